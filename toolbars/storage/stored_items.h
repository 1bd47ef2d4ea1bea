// The stored form of item lists. A list is a 32-bit count, then for each pair the command ID, the primary's
// record and the companion's record. Records are read in the version WZorvaToolBar::m_unConfigVersion.
#pragma once

#include "framework/archive.h"
#include "zrvui/toolbars/item_array.h"

class WZorvaToolBarManager;

// Reads one pair and appends it under the command that now stands for it. Null when its command is unknown
// or was withdrawn, and for a spacer that would follow a spacer.
WZorvaToolBarItem* LoadStoredItem(CArchive& archive, WZorvaToolBarManager* manager, WTBIArray& list);
void LoadItemList(CArchive& archive, WZorvaToolBarManager* manager, WTBIArray& list);

// All lists of a bar: a single one, or with `byMode` a count and then each mode's ID and list.
WTBIArrayMap LoadItemLists(CArchive& archive, WZorvaToolBarManager* manager, bool byMode);
// Stores them by mode.
void StoreItemLists(CArchive& archive, const WTBIArrayMap& lists);
