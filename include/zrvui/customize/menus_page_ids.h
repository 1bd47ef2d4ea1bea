// The host's resources of the menus page: its two templates, the IDs of their controls and its texts.
#pragma once

#include "zrvui/customize/resources.h"

#define IDD_ZRVUI_MENUS_PAGE 23041
#define IDD_ZRVUI_MENUS_PAGE_WORKSPACE 23050  // Used while a workspace manager is registered.

#define IDC_MNU_HELP_TEXT 1000
#define IDC_MNU_COMMAND_TREE 1004
#define IDC_MNU_ADD IDC_ZRVUI_MENU_PAGE_ADD
#define IDC_MNU_REMOVE IDC_ZRVUI_MENU_PAGE_REMOVE
#define IDC_MNU_SEPARATOR 1007
#define IDC_MNU_ADD_MENU 1008
#define IDC_MNU_MOVE_UP 1009
#define IDC_MNU_MOVE_DOWN 1010
#define IDC_MNU_MENU_TREE 1011
#define IDC_MNU_RESET_ALL 1012
#define IDC_MNU_MENU_COMBO 1034       // Hidden with its label, and its room given to the menu tree, without
#define IDC_MNU_MENU_LABEL 1035       // context menus.
#define IDC_MNU_CATEGORY_BUTTON 1097  // Its caption is the format of its text, with one "%s".
#define IDC_MNU_COMMANDS_LABEL 1098   // Hidden while the category button is in use.

#define IDS_ZRVUI_MENU_NAME_EMPTY 23067
// The question before a popup is removed: the first text, the popup's and the second.
#define IDS_ZRVUI_REMOVE_POPUP_BEFORE 23070
#define IDS_ZRVUI_REMOVE_POPUP_AFTER 23071
#define IDS_ZRVUI_NEW_MENU_NAME 23072
#define IDS_ZRVUI_MAIN_MENU_NAME 23171
// A format that takes a menu's name: whether to apply the changes before another menu is edited. The reset
// question with a menu's name is the toolbars page's, IDS_ZRVUI_RESET_QUESTION.
#define IDS_ZRVUI_APPLY_MENU_QUESTION 23172
#define IDS_ZRVUI_RESET_MENUS_QUESTION 23174  // Without context menus; it takes no name.
