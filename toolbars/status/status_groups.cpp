// The status bar's four lists of items: finding, walking and updating them.
#include "zrvui/toolbars/status_bar.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kHandleGroupShift = 14;
constexpr WORD kHandleIndexMask = (1 << kHandleGroupShift) - 1;
constexpr WORD kNoHandle = 0xFFFF;

}  // namespace

WTBIArray* WZorvaStatusBar::GetItemArray(UINT group) {
    const auto found = m_record.m_itemLists.find(group == kCurrentMode ? m_currentMode : group);
    return found == m_record.m_itemLists.end() ? nullptr : &found->second;
}

std::vector<WZorvaToolBarItem*> WZorvaStatusBar::AllItems() const {
    std::vector<WZorvaToolBarItem*> all;
    for (const auto& [group, items] : m_record.m_itemLists) all.insert(all.end(), items.begin(), items.end());
    return all;
}

int WZorvaStatusBar::IndexFromItem(WZorvaToolBarItem* item, UINT /*group*/) {
    for (const auto& [group, items] : m_record.m_itemLists) {
        if (const int index = items.IndexOf(item); index >= 0) {
            m_currentMode = group;
            return index;
        }
    }
    return -1;
}

WORD WZorvaStatusBar::GetItemHandle(WZorvaToolBarItem* item) {
    const int index = IndexFromItem(item);
    return index < 0 ? kNoHandle : static_cast<WORD>((m_currentMode - 1) << kHandleGroupShift | index);
}

WZorvaToolBarItem* WZorvaStatusBar::ItemFromHandle(WORD handle) {
    return GetItemArray((handle >> kHandleGroupShift) + 1)->GetAt(handle & kHandleIndexMask);
}

WZorvaToolBarItem* WZorvaStatusBar::ItemFromPoint(CPoint point) const {
    for (WZorvaToolBarItem* item : AllItems()) {
        if (item->IsItemVisible() && item->GetRect(DockPosition::Current).PtInRect(point)) return item;
    }
    return nullptr;
}

WZorvaToolBarItem* WZorvaStatusBar::GetNextItem(WZorvaToolBarItem* item, BOOL forward) {
    if (IndexFromItem(item) < 0) return nullptr;
    std::vector<WZorvaToolBarItem*> ring = AllItems();
    if (!forward) std::ranges::reverse(ring);
    std::ranges::rotate(ring, std::ranges::find(ring, item));

    const auto next = std::ranges::find_if(ring.begin() + 1, ring.end(), &WZorvaToolBarItem::IsItemEnabled);
    if (next == ring.end()) return nullptr;
    IndexFromItem(*next);
    return *next;
}

void WZorvaStatusBar::SwapStatusLines() {
    GetItemArray(kFirstLineRight)->Swap(*GetItemArray(kSecondLineRight));
    GetItemArray(kFirstLineLeft)->Swap(*GetItemArray(kSecondLineLeft));
    UpdateToolBar();
}

BOOL WZorvaStatusBar::RemoveItemFromStatusBar(UINT commandId, DWORD_PTR instanceData) {
    // They are watched because a removal can take spacers with it.
    std::vector<Watch<WZorvaToolBarItem>> matches;
    for (WZorvaToolBarItem* item : AllItems()) {
        if (item->GetID() == commandId && item->CompareItemData(instanceData)) matches.emplace_back(item);
    }
    for (const auto& item : matches) {
        if (item) RemoveItem(item);
    }
    if (!matches.empty()) UpdateToolBar();
    return TRUE;
}

void WZorvaStatusBar::UpdateItemSizes() {
    for (WZorvaToolBarItem* item : AllItems()) {
        if (!item->GetParentBar()) item->SetParentBar(this);
        // A spacer gets its size when it is placed.
        if (!item->IsSpacer()) item->SetItemSize(GetItemWidth(), GetItemHeight());
    }
    m_itemSizesDirty = false;
}

void WZorvaStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    if (m_textShown || !m_bIdleUpdateOn || ::IsChild(m_hWnd, ::GetFocus())) return;
    UpdateItems(target, disableIfNoHandler);
}

void WZorvaStatusBar::UpdateItems(CFrameWnd* target, BOOL disableIfNoHandler) {
    if (!target) return;
    for (const auto& [group, items] : m_record.m_itemLists) {
        ForEachUpdatedItem(items, [&](ZTBCmdUI& ui, WZorvaToolBarItem& item) {
            if (m_bCust) {
                ui.Enable(TRUE);
                ui.SetCheck(0);
            } else if (item.IsItemVisible() && IsUpdateWanted(item)) {
                ui.DoUpdate(target, disableIfNoHandler);
                item.UpdateItem();
            }
        });
    }
}
