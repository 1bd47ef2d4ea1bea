// The data of a command, place holder or separator item of the menus page's menu tree, from which the menus
// are built again.
#pragma once

#include "framework/string.h"

struct WMenuItemData {
    int id = 0;  // -1 for a dynamic command, which the two names identify
    CString command;
    CString category;  // empty for commands of the master menu
};
