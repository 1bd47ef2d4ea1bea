// The templates of the commands page, which the host supplies, and the controls that they must have. Resource
// scripts can include this file.
#pragma once

// The host's templates of the page, without and with a workspace manager, and their controls.
#define IDD_ZRVUI_COMMANDS_PAGE 23040
#define IDD_ZRVUI_COMMANDS_PAGE_WORKSPACE 23049
#define IDC_ZRVUI_CMD_HELP_TEXT 1000
#define IDC_ZRVUI_CMD_BAR_PLACE 1001
#define IDC_ZRVUI_CMD_TREE 1002
#define IDC_ZRVUI_CMD_EMPTY_TEXT 1003
#define IDC_ZRVUI_CMD_MODE_COMBO 1038
#define IDC_ZRVUI_CMD_MODE_LABEL 1039
#define IDC_ZRVUI_CMD_BAR_LIST 1065
#define IDC_ZRVUI_CMD_CATEGORY_BUTTON 1097
#define IDC_ZRVUI_CMD_TREE_LABEL 1098
