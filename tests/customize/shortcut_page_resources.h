// The resources of the shortcut page's tests.
#pragma once

#define IDR_SCK_PAGE_MASTER 4701
#define IDR_SCK_PAGE_MAIN_KEYS 4702
#define IDR_SCK_PAGE_AUX_KEYS 4703

#define ID_SCK_MENU_ONLY 4711
#define ID_SCK_COMMENT 4712
#define ID_SCK_UNCOMMENT 4713
#define ID_SCK_RULER 4714
