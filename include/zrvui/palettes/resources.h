// The resources that the palettes and the special items take from their host. Resource scripts can include
// this file.
#pragma once

// The labels of the lock keys.
#define IDS_ZRVUI_CAPS_LOCK 23168
#define IDS_ZRVUI_NUM_LOCK 23169
#define IDS_ZRVUI_SCROLL_LOCK 23170
// What the date shows until its first update. It gives the item its first length.
#define IDS_ZRVUI_DATE 23183
// The header of the table-size grid while nothing is picked.
#define IDS_ZRVUI_TABLE_NO_PICK 23184

// The palette properties: the page, the page for a host with a workspace manager, and the dialog.
#define IDD_ZRVUI_PALETTE_PAGE 23047
#define IDD_ZRVUI_PALETTE_DIALOG 23048
#define IDD_ZRVUI_PALETTE_WORKSPACE_PAGE 23052
// Their controls.
#define IDC_ZRVUI_PALETTE_MORE 1003              // a button that does nothing
#define IDC_ZRVUI_PALETTE_PLAIN_LOOK 1005        // check box: the alternate look is off
#define IDC_ZRVUI_PALETTE_FIXED_CELL 1006        // check box
#define IDC_ZRVUI_PALETTE_LARGE_SWATCHES 1007    // check box
#define IDC_ZRVUI_PALETTE_RIGHT_MENU 1008        // radio: the right button asks for a menu
#define IDC_ZRVUI_PALETTE_RIGHT_PICKS 1009       // radio: the right button picks too
#define IDC_ZRVUI_PALETTE_ROWS 1010              // edit box: the docked rows or columns
#define IDC_ZRVUI_PALETTE_RIGHT_PICKS_NOTE 1012  // shown while the right button picks
#define IDC_ZRVUI_PALETTE_RIGHT_PICKS_PAGE_NOTE 1015
