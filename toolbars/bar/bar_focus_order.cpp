// The order in which the keyboard focus visits a bar's items.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

namespace {

using ItemTest = bool (*)(WZorvaToolBarItem*);

bool IsEnabled(WZorvaToolBarItem* item) {
    return item->IsItemEnabled();
}

bool IsEnabledWindow(WZorvaToolBarItem* item) {
    return item->IsItemEnabled() && item->IsWindow();
}

bool TakesFocus(WZorvaToolBarItem* item) {
    return item->IsItemEnabled() && item->CanHaveFocus();
}

WZorvaToolBarItem* FindFirst(const WTBIArray& items, ItemTest wanted) {
    const auto found = std::ranges::find_if(items, wanted);
    return found == items.end() ? nullptr : *found;
}

WZorvaToolBarItem* FindNext(const WTBIArray& items, int start, bool forward, ItemTest wanted) {
    if (start < 0) return nullptr;
    const int count = items.GetSize();
    // The walk stops one short of a full round, so the item at start is never returned and a list
    // of one gives null.
    for (int step = 1; step < count; ++step) {
        // Adding count - step keeps the sum from going negative, which % would pass on. Backwards
        // from 1 in a list of five this gives 0, then 4, 3 and 2.
        WZorvaToolBarItem* next = items.GetAt((start + (forward ? step : count - step)) % count);
        if (wanted(next)) return next;
    }
    return nullptr;
}

}  // namespace

WZorvaToolBarItem* WZorvaToolBar::GetFirstItem() {
    return FindFirst(CurrentItems(), TakesFocus);
}

WZorvaToolBarItem* WZorvaToolBar::GetFirstWindowItem() {
    return FindFirst(CurrentItems(), IsEnabledWindow);
}

// Asks only whether the item is enabled; GetNextFocusItem tests CanHaveFocus itself.
WZorvaToolBarItem* WZorvaToolBar::GetNextItem(WZorvaToolBarItem* item, BOOL forward) {
    return FindNext(CurrentItems(), IndexFromItem(item), forward, IsEnabled);
}

WZorvaToolBarItem* WZorvaToolBar::GetNextWindowItem(WZorvaToolBarItem* item, BOOL forward) {
    return FindNext(CurrentItems(), IndexFromItem(item), forward, IsEnabledWindow);
}

// Null means that no other item is enabled. Getting the same item back means that the focus moved
// inside it or that no other item can take it.
WZorvaToolBarItem* WZorvaToolBar::GetNextFocusItem(WZorvaToolBarItem* item, BOOL forward) {
    WZorvaToolBarItem* const first = GetNextItem(item, forward);
    if (!first) return nullptr;
    if (item->IsWindow() && item->ItemHasFocus() && item->OnTab(forward)) return item;

    // A disabled `item` is never met again, so the walk also ends when it is back at its first step.
    WZorvaToolBarItem* next = first;
    while (next != item && !next->CanHaveFocus()) {
        next = GetNextItem(next, forward);
        if (!next || next == first) return item;
    }
    return next;
}
