// The shortcuts of one table, as a test compares them.
#pragma once

#include <string>

#include "framework/win32.h"

// Every shortcut of the process's table, "F7=4712 Ctrl+O=57601", in the order of the commands.
std::string ShortcutTableText(UINT tableId);
