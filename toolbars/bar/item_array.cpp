#include "zrvui/toolbars/item_array.h"

#include <algorithm>

#include "zrvui/toolbars/toolbar.h"

void DestroyItemPair::operator()(WZorvaToolBarItem* item) const {
    WZorvaToolBar::DestroyItem(item);
}

ItemPair::ItemPair(WZorvaToolBarItem& member)
    : m_members{member.GetItem(TRUE) ? member.GetItem(TRUE) : &member, member.GetItem(FALSE)} {}

bool WTBIArray::IsSpacerAt(int index) const {
    WZorvaToolBarItem* item = GetAt(index);
    return item && item->IsSpacer();
}

int WTBIArray::IndexOf(const WZorvaToolBarItem* item) const {
    if (!item) return -1;
    const auto found = std::ranges::find_if(m_items, [item](WZorvaToolBarItem* entry) {
        const ItemPair pair(*entry);
        return pair.Primary() == item || pair.Companion() == item;
    });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

WZorvaToolBarItem* WTBIArray::InsertAt(int index, UniqueItem item) {
    m_items.insert(m_items.begin() + std::clamp(index, 0, GetSize()), item.get());
    return item.release();
}

UniqueItem WTBIArray::RemoveAt(int index) {
    UniqueItem item(GetAt(index));
    if (item) m_items.erase(m_items.begin() + index);
    return item;
}

void WTBIArray::RemoveAll() {
    // One at a time, because the end of an item's window can make its bar look at the list.
    while (!IsEmpty()) RemoveAt(GetSize() - 1);
}

WZorvaToolBarItem* WTBIArray::Orient(int index, bool horizontal) {
    return m_items[index] = ItemPair(*m_items[index]).For(horizontal);
}
