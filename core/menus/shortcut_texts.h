// The shortcut keys that menu items show after a tab.
#pragma once

#include "framework/string.h"
#include "zrvui/api.h"

// `text`, followed by a tab and the command's first shortcut if it has one.
CString WithShortcutText(const CString& text, UINT id);

// Gives every item, at any depth, its current shortcut text; none while they are switched off.
ZRVUI_INTERNAL void UpdateMenuShortcutText(HMENU menu);

// Does so for the main menu and the three OLE menus.
void UpdateHeldMenusShortcutText();
