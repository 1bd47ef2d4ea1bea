// What the tips and the accessible objects need to know of an item, whatever its kind.
#pragma once

#include "zrvui/toolbars/toolbar_item.h"

// Null for a painted item.
HWND WindowOfItem(WZorvaToolBarItem& item);

// The command's shortcuts, one to a line. Empty until there are both shortcut keys and an ID manager.
CString GetCommandKeyTexts(UINT commandId);
