// The resources of the toolbars page and the toolbar list dialog: what the host supplies, and the controls
// that the dialog it supplies must have. Resource scripts can include this file.
#pragma once

// The library's own dialog, the toolbars page of the customise sheet. Its help-ID map has the same ID.
#define IDD_ZRVUI_TOOLBARS_PAGE 28031
// The host's dialog, the toolbar list that a bar's context menu opens.
#define IDD_ZRVUI_TOOLBAR_LIST 23043

// The controls of both.
#define IDC_ZRVUI_BAR_LIST 1028
#define IDC_ZRVUI_NEW_BAR 1032
#define IDC_ZRVUI_DELETE_BAR 1033
#define IDC_ZRVUI_SIZE_GROUP 1006
#define IDC_ZRVUI_APPEARANCE_GROUP 1007
#define IDC_ZRVUI_SIZE_SLIDER 1048
#define IDC_ZRVUI_BORDER_SLIDER 1049
#define IDC_ZRVUI_TEXT_ONLY 1003
#define IDC_ZRVUI_IMAGE_ONLY 1004
#define IDC_ZRVUI_TEXT_BELOW_IMAGE 1005
#define IDC_ZRVUI_FLOATING_TITLES 1041
// The customise command, as a button. The page shows it only on request.
#define IDC_ZRVUI_CUSTOMIZE_BUTTON 43099
// Only in the list dialog: collapses it to the list, and expands it again.
#define IDC_ZRVUI_EXPAND_LIST 1040

// The check boxes of the list: an unchecked and a checked image, each 15 pixels wide, on blue that stands
// for the background. The second bitmap is for a black button face.
#define IDB_ZRVUI_BAR_CHECKS 23041
#define IDB_ZRVUI_BAR_CHECKS_ON_BLACK 23046

// The list's context menu: the first popup of the resource, with rename, delete and reset in this order.
// Delete and reset both have the command of the Delete/Reset button.
#define IDR_ZRVUI_BAR_LIST_MENU 23049
#define ID_ZRVUI_RENAME_BAR 23050

// Texts. A refused name is told as the first string, the name and the second. The page asks before a reset
// with IDS_ZRVUI_RESET_QUESTION; the dialog with the name between 23053 and 23054.
#define IDS_ZRVUI_NAME_TAKEN_BEFORE 23049
#define IDS_ZRVUI_NAME_TAKEN_AFTER 23050
#define IDS_ZRVUI_DELETE_CAPTION 23051
// The Reset caption is the status bar's reset text, IDS_ZRVUI_RESET.
#define IDS_ZRVUI_LIST_RESET_BEFORE 23053
#define IDS_ZRVUI_LIST_RESET_AFTER 23054
#define IDS_ZRVUI_NAME_EMPTY 23055
#define IDS_ZRVUI_CANNOT_RENAME 23056
