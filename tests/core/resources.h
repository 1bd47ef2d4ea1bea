// The resources of the core's tests.
#pragma once

#define IDR_MASTER 1
#define IDR_MAIN 2
#define IDR_NO_DOCUMENT 3
#define IDR_CONTEXT 4
#define IDR_OLE 5
#define IDR_MISSING 6

// Factory images of the menu file.
#define IDR_MENUS_CURRENT 11
#define IDR_MENUS_OLD 12
#define IDR_MENUS_DAMAGED 13

#define ID_ZOOM 501
#define ID_GRID 502
#define ID_TWO_TEXTS 510
#define ID_THREE_TEXTS 511
#define ID_TAGGED 512
