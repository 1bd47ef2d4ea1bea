// The resources and commands of the customisation trees that the host supplies. Resource scripts can include
// this file.
#pragma once

// The trees' icons: a strip of 16-pixel images on green (0x00FF00), which stands for transparent.
#define IDB_ZRVUI_TREE_ICONS 23040

// The command tree's context menu. The create entry's text is a format that takes the category's name.
#define IDS_ZRVUI_EMPTY_COMMAND_NAME 23041
#define IDS_ZRVUI_CREATE_COMMAND 23042
#define IDS_ZRVUI_RENAME_COMMAND 23043
#define IDS_ZRVUI_DELETE_COMMAND 23044
#define IDS_ZRVUI_COMMAND_PROPERTIES 23045
#define IDS_ZRVUI_COPY_COMMAND 23046

// Its commands: one create entry for each of the first two categories that can create commands.
#define ID_ZRVUI_CREATE_COMMAND_FIRST 23052
#define ID_ZRVUI_CREATE_COMMAND_LAST 23053
#define ID_ZRVUI_RENAME_COMMAND 23054
#define ID_ZRVUI_DELETE_COMMAND 23055
#define ID_ZRVUI_COMMAND_PROPERTIES 23056
#define ID_ZRVUI_COPY_COMMAND 23057

// The menu tree's context menu: the first popup of the resource, with these entries.
#define IDR_ZRVUI_MENU_TREE_MENU 23040
#define ID_ZRVUI_MENU_TREE_CUT 23041
#define ID_ZRVUI_MENU_TREE_COPY 23042
#define ID_ZRVUI_MENU_TREE_PASTE 23043
#define ID_ZRVUI_MENU_TREE_RENAME 23044
#define ID_ZRVUI_MENU_TREE_DELETE 23045

// The question before the toolbars page resets a bar or the menus page a menu: a format that takes the bar's
// or the menu's name.
#define IDS_ZRVUI_RESET_QUESTION 23173

// The menus page's Add and Remove, which the trees send to their parent.
#define IDC_ZRVUI_MENU_PAGE_ADD 1005
#define IDC_ZRVUI_MENU_PAGE_REMOVE 1006
