// Customisation: the customise sheet and its pages, the trees of commands and menus that the pages show, and
// the toolbar list dialog.
#pragma once

#include "zrvui/customize/bar_list_resources.h"
#include "zrvui/customize/category_button.h"
#include "zrvui/customize/command_tree.h"
#include "zrvui/customize/commands_page.h"
#include "zrvui/customize/commands_page_ids.h"
#include "zrvui/customize/menu_trees.h"
#include "zrvui/customize/menus_page.h"
#include "zrvui/customize/menus_page_ids.h"
#include "zrvui/customize/page_command_tree.h"
#include "zrvui/customize/resources.h"
#include "zrvui/customize/sheet.h"
#include "zrvui/customize/shortcut_list.h"
#include "zrvui/customize/shortcut_list_ids.h"
#include "zrvui/customize/shortcut_page.h"
#include "zrvui/customize/shortcut_page_ids.h"
#include "zrvui/customize/shortcut_tree.h"
#include "zrvui/customize/toolbar_list_dialog.h"
#include "zrvui/customize/toolbars_page.h"
