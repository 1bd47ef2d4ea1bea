#include "tests/core/menus/menu_host.h"

IMPLEMENT_DYNCREATE(BlankView, CView);
