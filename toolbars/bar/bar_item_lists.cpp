// How a bar comes by its item lists: from what a file stored for it, or from the host's default definition.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "toolbars/storage/stored_items.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

// The command IDs of the mode with that index; none when the definition ends before it.
std::span<const UINT> IdsOfMode(std::span<const UINT> ids, int modeIndex) {
    auto first = ids.begin();
    for (; modeIndex > 0; --modeIndex) {
        first = std::find(first, ids.end(), kNextModeMarker);
        if (first != ids.end()) ++first;
    }
    return {first, std::find(first, ids.end(), kNextModeMarker)};
}

}  // namespace

UINT WZorvaToolBar::ResolveMode(UINT mode) const {
    if (!IsInspector()) return 0;
    if (mode != kCurrentMode) return mode;
    if (m_currentMode != 0) return m_currentMode;
    WZorvaToolBarManager* manager = GetToolBarManager();
    return manager ? manager->GetCurrentPropertyBarMode(m_frame) : 0;
}

WTBIArray* WZorvaToolBar::GetItemArray(UINT mode) {
    mode = ResolveMode(mode);
    // While a file older than item blocks is loaded, the loader hands the bars their lists.
    if (m_unConfigVersion >= kVersion402) {
        if (!m_storedItems.empty()) ReadStoredItems();
        if (!m_itemLists.contains(mode)) BuildDefaultItems(mode);
    }
    const auto found = m_itemLists.find(mode);
    return found == m_itemLists.end() ? nullptr : &found->second;
}

const WTBIArray& WZorvaToolBar::CurrentItems() {
    static const WTBIArray none;
    const WTBIArray* list = GetItemArray();
    return list ? *list : none;
}

WTBIArray& WZorvaToolBar::GetOrMakeItemArray(UINT mode) {
    WTBIArray* list = GetItemArray(mode);
    return list ? *list : m_itemLists[ResolveMode(mode)];
}

void WZorvaToolBar::ReadStoredItems() {
    // Only blocks of the current version are kept, though an older file may be open right now.
    const ScopedValue version(m_unConfigVersion, kCurrentVersion);
    AdoptItemLists(ParseItemBlock(std::exchange(m_storedItems, {}), GetToolBarManager(), m_style));
}

void WZorvaToolBar::AdoptItemLists(WTBIArrayMap lists) {
    m_itemLists = std::move(lists);
    for (const auto& [mode, list] : m_itemLists) {
        for (WZorvaToolBarItem* item : list) AdoptItem(*item);
    }
}

void WZorvaToolBar::BuildDefaultItems(UINT mode) {
    const WZorvaToolBarManager* manager = GetToolBarManager();
    const WBarData* definition = manager ? manager->GetDefaultBarData(m_id) : nullptr;
    if (!definition || definition->m_defaultIds.empty()) return;

    if (m_itemLists.empty()) BuildItemLists(definition->m_defaultIds);
    // The lists that exist may hold the user's changes, so a mode that lacks one gets just that.
    if (const int index = manager->GetModeIndex(mode); index >= 0 && !m_itemLists.contains(mode)) {
        BuildItemList(mode, IdsOfMode(definition->m_defaultIds, index));
    }
}

std::vector<UINT> WZorvaToolBar::GetModes() const {
    const WZorvaToolBarManager* manager = GetToolBarManager();
    if (!IsInspector() || !manager || !manager->ModesExist()) return {0};
    std::vector<UINT> modes;
    for (int index = 0; index < manager->GetModeCount(); ++index) {
        modes.push_back(manager->GetModeIDFromIndex(index));
    }
    return modes;
}

void WZorvaToolBar::BuildItemLists(std::span<const UINT> ids) {
    int index = 0;
    for (const UINT mode : GetModes()) BuildItemList(mode, IdsOfMode(ids, index++));
}

void WZorvaToolBar::BuildItemList(UINT mode, std::span<const UINT> ids) {
    WTBIArray& list = m_itemLists[mode];
    for (const UINT id : ids) AddItemHelper(list, id, -1);
}

void WZorvaToolBar::SetItems(WBarData& record) {
    if (record.m_itemLists.empty()) {
        SetItems(record.m_defaultIds.data(), static_cast<int>(record.m_defaultIds.size()));
        return;
    }
    DeleteItems(TRUE);
    AdoptItemLists(std::exchange(record.m_itemLists, {}));
}

void WZorvaToolBar::SetItems(const UINT* ids, int count) {
    DeleteItems(TRUE);
    m_currentMode = GetModes().front();
    BuildItemLists({ids, static_cast<size_t>(std::max(count, 0))});
}

void WZorvaToolBar::DeleteItems(BOOL all) {
    m_storedItems = {};
    for (auto& [mode, list] : m_itemLists) list.RemoveAll();
    if (all == TRUE) m_itemLists.clear();
}

BOOL WZorvaToolBar::ResetItems() {
    DeleteItems(TRUE);
    UpdateToolBar();
    return TRUE;
}
