// Turns the menus page's menu tree back into a menu.
#pragma once

#include "framework/win32.h"
#include "zrvui/api.h"

class WTreeCtrl;

// Appends the tree item, with its children, to `target`. Its item data, a WMenuItemData or none, makes it a
// command, a place holder (with the master menu's text) or a dynamic command (which takes a reference to an
// ID); an item without data is a popup, unless it is the separator marker or the empty marker, which adds
// nothing. `withShortcuts` adds each command's first shortcut after a tab, in the popups too. A dynamic
// command that gets no ID is left out. Throws CMemoryException when the system runs out of menus.
ZRVUI_INTERNAL void BuildMenuFromTree(WTreeCtrl* tree, HTREEITEM item, HMENU target, BOOL withShortcuts);
