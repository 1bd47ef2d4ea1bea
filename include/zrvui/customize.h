// The customisation dialogs: the customise sheet, its pages and the toolbar list dialog.
#pragma once

#include "zrvui/customize/bar_list_resources.h"
#include "zrvui/customize/sheet.h"
#include "zrvui/customize/toolbar_list_dialog.h"
#include "zrvui/customize/toolbars_page.h"
