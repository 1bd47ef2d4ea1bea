// The panes of the status bar, and the long commands that borrow room on it.
#pragma once

#define IDS_STATUS_NO_DRAWING 560
#define IDS_STATUS_DRAWING 561
#define IDS_STATUS_TOOL 562
#define IDS_STATUS_TOOLS 563
#define IDS_TIDY_UP_LABEL 564
#define IDS_CHECK_ALL_ON_PAGE 565
#define IDS_CHECK_OFF_PAGE 566

#define ID_STATUS_DRAWING 34300
#define ID_STATUS_TOOL 34301
#define ID_STATUS_CAPS_LOCK 34302
#define ID_STATUS_NUM_LOCK 34303
#define ID_STATUS_SCROLL_LOCK 34304
#define ID_STATUS_TIME 34305
#define ID_STATUS_DATE 34306
