// The host's resources of the shortcut-key page: its two templates and the IDs of their controls.
#pragma once

#define IDD_ZRVUI_SHORTCUT_PAGE 23046
#define IDD_ZRVUI_SHORTCUT_PAGE_WORKSPACE 23051  // Used while a workspace manager is registered.

#define IDC_SCK_HELP_TEXT 1000
#define IDC_SCK_COMMAND_TREE 1072
#define IDC_SCK_TABLE_COMBO 1073
#define IDC_SCK_TABLE_LABEL 1074
#define IDC_SCK_KEY_EDIT 1075
#define IDC_SCK_CONFLICT_TEXT 1078
#define IDC_SCK_GO_TO_LOSER 1079  // Check box: select the command that lost its assignment.
#define IDC_SCK_KEY_LIST 1080
#define IDC_SCK_FILE_NAME 1082
#define IDC_SCK_ASSIGN 1083
#define IDC_SCK_DELETE 1084
#define IDC_SCK_LOAD 1085
#define IDC_SCK_SAVE_AS 1086
#define IDC_SCK_VIEW_ALL 1087
#define IDC_SCK_RESET 1088
#define IDC_SCK_REPLACE 1089          // Check box: an assignment may take a sequence from another command.
#define IDC_SCK_TABLE_EXTRA 1095      // Hidden with the table combo in the workspace template.
#define IDC_SCK_CATEGORY_BUTTON 1097  // Its caption is the format of its text, with one "%s".
#define IDC_SCK_COMMANDS_LABEL 1098   // Hidden while the category button is in use.
