// The order in which the keyboard focus visits a bar's items.
#include "zrvui/toolbars/toolbar.h"

WZorvaToolBarItem* WZorvaToolBar::GetNextItem(WZorvaToolBarItem* item, BOOL forward) {
    const WTBIArray& items = CurrentItems();
    const int count = items.GetSize();
    const int start = IndexFromItem(item);
    if (start < 0) return nullptr;
    for (int step = 1; step < count; ++step) {
        WZorvaToolBarItem* next = items.GetAt((start + (forward ? step : count - step)) % count);
        if (next->IsItemEnabled()) return next;
    }
    return nullptr;
}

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
