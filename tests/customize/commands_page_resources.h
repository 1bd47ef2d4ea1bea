// The resources of the commands page's tests.
#pragma once

#define IDR_CMD_PAGE_MASTER 40
#define ID_CMD_PAGE_CUT 101
#define ID_CMD_PAGE_COPY 102
#define ID_CMD_PAGE_PASTE 103
#define ID_CMD_PAGE_MENU_ONLY 104
