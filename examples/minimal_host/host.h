// The host's own resource IDs, beside the library's and the framework's.
#pragma once

#include "framework/ids.h"

#define IDR_HOST_MENU 100
#define IDB_HOST_SMALL_BUTTONS 101
#define IDB_HOST_LARGE_BUTTONS 102
#define IDW_HOST_BAR 103
#define IDR_HOST_DOCUMENT 104

#define ID_HOST_CAPS_LOCK 200
#define ID_HOST_TIME 201
