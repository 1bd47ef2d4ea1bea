// Customisation: the pages in which users change bars, menus and shortcut keys, and the trees of commands and
// menus that the pages show.
#pragma once

#include "zrvui/customize/category_button.h"
#include "zrvui/customize/command_tree.h"
#include "zrvui/customize/menu_trees.h"
#include "zrvui/customize/page_command_tree.h"
#include "zrvui/customize/resources.h"
#include "zrvui/customize/shortcut_page.h"
#include "zrvui/customize/shortcut_page_ids.h"
#include "zrvui/customize/shortcut_tree.h"
