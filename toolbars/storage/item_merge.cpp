#include "toolbars/storage/item_merge.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "zrvui/toolbars/toolbar.h"

namespace {

auto IsCopyOf(WZorvaToolBarItem& item) {
    return [primary = ItemPair(item).Primary()](WZorvaToolBarItem* entry) {
        return ItemPair(*entry).Primary()->IsCopy(*primary);
    };
}

void RemoveCopies(WZorvaToolBar& bar, UINT mode, const WTBIArray& list, WZorvaToolBarItem& item) {
    std::vector<WZorvaToolBarItem*> copies;
    std::ranges::copy_if(list, std::back_inserter(copies), IsCopyOf(item));
    for (WZorvaToolBarItem* copy : copies) bar.RemoveItem(copy, mode);
}

void AppendWithSpacing(WTBIArray& list, UniqueItem item, WZorvaToolBarManager* manager) {
    if (item->ItemRequiresSpacing()) {
        if (UniqueItem spacer = WZorvaToolBar::ConstructItem(kSpacerCommand, manager))
            list.Add(std::move(spacer));
    }
    list.Add(std::move(item));
}

}  // namespace

int FindItemCopy(const WTBIArray& list, WZorvaToolBarItem& item) {
    const auto copy = std::ranges::find_if(list, IsCopyOf(item));
    return copy == list.end() ? -1 : static_cast<int>(copy - list.begin());
}

void MergeItemList(WZorvaToolBar& bar, UINT mode, WTBIArray& current, const WTBIArrayMap& olderDefaults,
                   WTBIArray& user) {
    const WTBIArray none;
    const WTBIArray& older = olderDefaults.contains(mode) ? olderDefaults.at(mode) : none;
    for (WZorvaToolBarItem* item : older) {
        if (!item->IsSpacer() && FindItemCopy(user, *item) < 0) RemoveCopies(bar, mode, current, *item);
    }

    while (UniqueItem item = user.RemoveAt(0)) {
        if (item->IsSpacer()) continue;
        if (const int index = FindItemCopy(current, *item); index >= 0) {
            current.RemoveAt(index);
            current.InsertAt(index, std::move(item));
        } else if (FindItemCopy(older, *item) < 0) {
            AppendWithSpacing(current, std::move(item), bar.GetToolBarManager());
        }
    }
}
