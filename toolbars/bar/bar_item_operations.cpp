// The host's operations on the items of its bars, by command.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "core/upcalls.h"
#include "zrvui/toolbars/macro_button.h"
#include "zrvui/toolbars/status_bar.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

constexpr SIZE kCellOfFirstMacroBar{16, 16};

// A pair answers to the commands of both its members, whichever of them shows.
template <class Test>
WZorvaToolBarItem* FindEntry(const WTBIArray* list, UINT commandId, Test test) {
    if (!list) return nullptr;
    for (WZorvaToolBarItem* entry : *list) {
        for (WZorvaToolBarItem* member : ItemPair(*entry)) {
            if (member->GetID() == commandId && test(*entry, *member)) return entry;
        }
    }
    return nullptr;
}

struct BarInMode {
    WZorvaToolBar* bar;
    UINT mode;
};

// The first visible one of the candidates that holds the command, or else the first hidden one.
std::optional<BarInMode> FindHolder(std::span<const BarInMode> candidates, UINT commandId) {
    std::optional<BarInMode> hidden;
    for (const BarInMode& candidate : candidates) {
        const WTBIArray* list = candidate.bar->GetItemArray(candidate.mode);
        if (!FindEntry(list, commandId, [](auto&, auto&) { return true; })) continue;
        if (candidate.bar->IsVisible()) return candidate;
        if (!hidden) hidden = candidate;
    }
    return hidden;
}

}  // namespace

BOOL WZorvaToolBar::AddItemToToolBar(BarKey key, UINT commandId, DWORD_PTR instanceData, int index,
                                     CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    WZorvaToolBarItem* item = bar ? bar->AddItem(index == -1 ? INT_MAX : index, commandId, FALSE) : nullptr;
    if (!item) return FALSE;
    item->SetItemInstanceData(instanceData);
    bar->UpdateToolBar();
    return TRUE;
}

BOOL WZorvaToolBar::AddZorvaToolBarButton(CWnd* frame, const char* barName, const char* category,
                                          const char* command, int image, BOOL atEnd) {
    WZorvaToolBar* existing = FindToolbar(barName, frame);
    if (existing) {
        existing->Show(TRUE, TRUE);
    } else {
        const CSize cell = GetFirstBarCell(frame, kCellOfFirstMacroBar);
        if (!barName || !NewToolBar(frame, barName, cell.cx, cell.cy, kDefaultFloatPosition, TRUE))
            return FALSE;
    }
    WZorvaToolBar* bar = FindToolbar(barName, frame);
    if (!bar) return FALSE;

    WZorvaToolBarItem* item = bar->AddItem(atEnd ? INT_MAX : 0, kMacroButtonCommand, FALSE);
    if (!item) {
        if (!existing) bar->DeleteBar();
        return FALSE;
    }
    if (auto* button = dynamic_cast<WZorvaMacroButton*>(item)) {
        const int preset = std::max(image, 0);
        button->Initialise(category, command, kFirstPresetRow + preset / kPresetsInRow,
                           preset % kPresetsInRow);
        if (image < 0) button->SetItemTextMode(TRUE);
    }
    bar->MarkChanged();
    bar->UpdateToolBar();
    return TRUE;
}

bool WZorvaToolBar::RemoveMatchingItems(UINT commandId, DWORD_PTR instanceData) {
    if (IsReadOnly()) return false;
    const auto hasData = [instanceData](auto&, auto& member) { return member.CompareItemData(instanceData); };
    bool removed = false;
    for (const UINT mode : GetModes()) {
        // Searched afresh each time, because a removal can take spacers with it.
        while (WZorvaToolBarItem* item = FindEntry(GetItemArray(mode), commandId, hasData)) {
            RemoveItem(item, mode);
            removed = true;
        }
    }
    if (removed) UpdateToolBar();
    return removed;
}

BOOL WZorvaToolBar::RemoveItemFromToolbar(BarKey key, UINT commandId, DWORD_PTR instanceData, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    if (!bar || bar->IsReadOnly()) return FALSE;
    bar->RemoveMatchingItems(commandId, instanceData);
    return TRUE;
}

BOOL WZorvaToolBar::RemoveItemFromAllToolbars(UINT commandId, DWORD_PTR instanceData, CWnd* frame) {
    for (WZorvaToolBar* bar : BarsOf(frame)) bar->RemoveMatchingItems(commandId, instanceData);
    return TRUE;
}

BOOL WZorvaToolBar::RemoveItemFromAllToolbarsOnAllManagers(UINT commandId, DWORD_PTR instanceData) {
    for (const auto& [frame, record] : m_ToolBarData) {
        for (WZorvaToolBar* bar : record.bars) {
            if (bar->RemoveMatchingItems(commandId, instanceData)) bar->MarkChanged();
        }
    }
    if (m_pStatusBar) m_pStatusBar->RemoveItemFromStatusBar(commandId, instanceData);
    return TRUE;
}

BOOL WZorvaToolBar::RemoveAllItemsFromToolBar(BarKey key, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    if (!bar || bar->IsReadOnly()) return FALSE;
    // A list that is missing now would be filled from the defaults later.
    for (const UINT mode : bar->GetModes()) bar->GetItemArray(mode);
    bar->DeleteItems(FALSE);
    bar->UpdateToolBar();
    return TRUE;
}

BOOL WZorvaToolBar::GetToolBarItemFromIndex(BarKey key, int index, UINT& commandId, DWORD_PTR& instanceData,
                                            CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    if (!bar) return FALSE;
    WZorvaToolBarItem* item = bar->CurrentItems().GetAt(index);
    commandId = item ? item->GetID() : 0;
    instanceData = item ? item->GetItemInstanceData() : 0;
    return item != nullptr;
}

int WZorvaToolBar::ToolBarFromItem(UINT commandId, int& mode, CWnd* frame) {
    mode = -1;
    std::vector<BarInMode> current;
    std::vector<BarInMode> others;
    for (WZorvaToolBar* bar : BarsOf(frame)) {
        const UINT applicationMode = bar->GetToolBarManager()->GetCurrentPropertyBarMode(bar->m_frame);
        current.push_back({bar, applicationMode});
        if (!bar->IsInspector()) continue;
        for (const UINT other : bar->GetModes()) {
            if (other != applicationMode) others.push_back({bar, other});
        }
    }

    if (const auto holder = FindHolder(current, commandId)) return static_cast<int>(holder->bar->m_id);
    const auto holder = FindHolder(others, commandId);
    if (!holder) return -1;
    mode = static_cast<int>(holder->mode);
    return static_cast<int>(holder->bar->m_id);
}

BOOL WZorvaToolBar::GetItemRect(UINT commandId, CRect& rect, CWnd* frame) {
    const auto isShown = [](auto& entry, auto&) { return entry.IsItemVisible(); };
    for (WZorvaToolBar* bar : BarsOf(frame)) {
        WZorvaToolBarItem* item =
            bar->IsVisible() ? FindEntry(bar->GetItemArray(), commandId, isShown) : nullptr;
        if (!item) continue;
        rect = bar->ClientToScreen(item->GetRect(bar->m_dock.position));
        return TRUE;
    }
    return FALSE;
}

BOOL AddMacroButtonToToolBar(CFrameWnd* frame, const char* barName, const char* category, const char* command,
                             int image, BOOL atEnd) {
    return WZorvaToolBar::AddZorvaToolBarButton(frame, barName, category, command, image, atEnd);
}

void RemoveMacroButtonsFromToolBars(const DYNAMIC_COMMAND_INFO& command) {
    WZorvaToolBar::RemoveItemFromAllToolbarsOnAllManagers(kMacroButtonCommand,
                                                          reinterpret_cast<DWORD_PTR>(&command));
}
