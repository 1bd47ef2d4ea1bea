// Small operations on the system's menus. An item's name is its text without the mnemonic and without what
// follows a tab.
#pragma once

#include "framework/string.h"
#include "zrvui/api.h"

class CMDIFrameWnd;

inline constexpr int kMenuEnd = -1;

// Deletes every item, popups with their menus. Returns -1 if the handle is neither null nor a menu, else 0.
ZRVUI_INTERNAL int ClearMenu(HMENU menu);

// Returns the new popup, which `menu` owns. Throws CMemoryException when the system runs out of menus.
HMENU InsertEmptyPopup(HMENU menu, int position, const char* text);

// Removes every item with this ID, at any depth. The ID 0, which all separators share, removes nothing.
void RemoveCommandFromMenu(HMENU menu, UINT id);

// The position of the first, or the last, top-level item of that name; kMenuEnd if there is none.
int FindMenuItemByName(HMENU menu, const char* name, BOOL last);
// That item's menu; null if it is not a popup.
ZRVUI_INTERNAL HMENU FindSubMenuByName(HMENU menu, const char* name, BOOL last = FALSE);
// The same, and `text` gets the item's text up to its tab, mnemonic kept, or is empty when no item has the
// name.
ZRVUI_INTERNAL HMENU FindSubMenuByName(HMENU menu, const char* name, CString& text, BOOL last = FALSE);

// The thread's main window, if it is a multi-document frame.
CMDIFrameWnd* GetMainMDIFrame();
BOOL IsActiveMDIChildZoomed();

// A maximised child puts its system menu, which has no text, at the start of the menu bar, and three buttons
// at the end.
bool HasChildSystemMenu(HMENU menu);
inline bool IsChildWindowButton(UINT id) {
    return id == SC_MINIMIZE || id == SC_RESTORE || id == SC_CLOSE;
}
