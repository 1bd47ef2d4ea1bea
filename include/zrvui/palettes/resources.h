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
