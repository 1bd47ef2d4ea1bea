// The three-way merge of one item list, for the toolbars and the status bar.
#pragma once

#include "zrvui/toolbars/item_array.h"

// The index of the first pair in the list that is a copy of the item's, or -1.
int FindItemCopy(const WTBIArray& list, WZorvaToolBarItem& item);

// Repeats on `current`, which is the bar's list of that mode, what the user did to the older defaults to
// arrive at `user`. That list is used up. The items that `current` gains have no parent bar yet.
void MergeItemList(WZorvaToolBar& bar, UINT mode, WTBIArray& current, const WTBIArrayMap& olderDefaults,
                   WTBIArray& user);
