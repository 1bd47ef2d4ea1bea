// What the time and date items of the status bar run when the user double-clicks them.
#pragma once

#include "framework/string.h"
#include "zrvui/api.h"

// The command line that opens the system's date and time settings. It names the program by its full path, so
// that one of that name in the current folder is not started instead; it is empty when that path is unknown.
ZRVUI_INTERNAL CString GetDateTimePanelCommand();
