// The passes that keep the items up to date: command states, the application mode and system changes.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "framework/thread.h"
#include "zrvui/core/settings.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/status_bar.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

bool IsShuttingDown(CWnd* frame) {
    const WZorvaToolBarManager* manager = WZorvaToolBar::GetToolBarManager(frame);
    return manager && manager->IsShutdownInProgress();
}

void UpdateAndRepaint(WZorvaToolBar* bar, CFrameWnd* target) {
    if (!bar || !bar->IsVisible()) return;
    bar->UpdateItems(target, TRUE);
    bar->UpdateWindow();
}

}  // namespace

void WZorvaToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    FollowMode();
    if (!m_bIdleUpdateOn || IsTypingInItem() || dynamic_cast<WFlyoutBuddyBar*>(m_pFlyout)) return;
    UpdateItems(target, disableIfNoHandler);
}

bool WZorvaToolBar::IsTypingInItem() {
    // This runs in every idle pass, so the system is asked only where the answer can be yes.
    return std::ranges::any_of(CurrentItems(), &WZorvaToolBarItem::IsWindow) &&
           ::IsChild(m_hWnd, ::GetFocus());
}

bool WZorvaToolBar::IsUpdateWanted(const WZorvaToolBarItem& item) {
    return m_bIdleUpdateOn || m_dwHint == 0 || (m_dwHint & item.GetUpdateHints());
}

void WZorvaToolBar::ForEachUpdatedItem(const std::function<void(ZTBCmdUI&, WZorvaToolBarItem&)>& update) {
    ForEachUpdatedItem(CurrentItems(), update);
}

void WZorvaToolBar::ForEachUpdatedItem(const WTBIArray& list,
                                       const std::function<void(ZTBCmdUI&, WZorvaToolBarItem&)>& update) {
    ZTBCmdUI ui;
    ui.m_pOther = this;
    for (int index = 0; index < list.GetSize(); ++index) {
        WZorvaToolBarItem* item = list.GetAt(index);
        if (!item->IsCreated() || item->IsSpacer()) continue;
        ui.m_pItem = item;
        ui.m_nID = item->GetUpdateUIID();
        ui.m_nIndex = index;
        ui.m_nIndexMax = list.GetSize();
        update(ui, *item);
    }
}

void WZorvaToolBar::ShowItemsAvailable() {
    ForEachUpdatedItem([](ZTBCmdUI& ui, WZorvaToolBarItem&) {
        ui.Enable(TRUE);
        ui.SetCheck(0);
    });
}

void WZorvaToolBar::UpdateItems(CFrameWnd* target, BOOL disableIfNoHandler) {
    if (!target) return;
    if (m_bCust) {
        ShowItemsAvailable();
        return;
    }
    ForEachUpdatedItem([&](ZTBCmdUI& ui, WZorvaToolBarItem& item) {
        if (!IsUpdateWanted(item)) return;
        ui.DoUpdate(target, disableIfNoHandler);
        if (item.HasUpdateItem()) item.UpdateItem();
    });
}

void WZorvaToolBar::FollowMode() {
    if (IsInspector() && UpdateMode()) UpdateToolBar(kUpdatePositions | kUpdateFrameLayout);
}

BOOL WZorvaToolBar::UpdateMode() {
    WZorvaToolBarManager* manager = GetToolBarManager();
    if (!manager) return FALSE;
    const UINT mode = m_bCust ? manager->GetCustomizeMode() : manager->GetCurrentPropertyBarMode(m_frame);
    if (mode == m_currentMode) return FALSE;

    if (const WBarData* definition = manager->GetDefaultBarData(m_id)) {
        SetCaption(FormatResourceString(IDS_ZRVUI_PROPERTY_BAR_CAPTION, definition->m_name,
                                        LoadResourceString(mode)));
    }
    const bool hadItems = GetItemArray() != nullptr;
    if (ContainsFocus()) ::SetFocus(GetOwnerWindow());
    for (WZorvaToolBarItem* item : CurrentItems()) item->ShowItem(FALSE);
    DiscardAllItems();

    m_currentMode = mode;
    CreateAllItems();
    UpdateOrientation(IsHorizontal());
    return hadItems || GetItemArray();
}

void WZorvaToolBar::ForceUpdate(DWORD hint, CWnd* frame) {
    if (!frame) frame = AfxGetMainWnd();
    if (IsShuttingDown(frame)) return;
    const ScopedValue idleUpdate(m_bIdleUpdateOn, FALSE);
    const ScopedValue forcedHint(m_dwHint, hint);

    UpdateAndRepaint(m_pStatusBar, dynamic_cast<CFrameWnd*>(frame));
    UpdateAndRepaint(m_pFlyout, dynamic_cast<CFrameWnd*>(frame));
    for (WZorvaToolBar* bar : BarsOf(frame)) {
        if (hint == 0 && bar->IsVisible()) bar->FollowMode();
        UpdateAndRepaint(bar, GetToolBarOwner(frame));
    }
}

void WZorvaToolBar::BroadcastSystemMessage(CWnd* frame) {
    if (!GetCurrentMessage() || IsShuttingDown(frame)) return;
    const MSG message = *GetCurrentMessage();
    if (message.message == WM_SETTINGCHANGE)
        ZRVUI_OnSettingChange(static_cast<UINT>(message.wParam), message.lParam);
    if (!IsZorvaToolBarsLoaded(frame)) return;

    for (WZorvaToolBar* bar : BarsOf(frame)) bar->BroadcastToItems(message);
    if (message.message != WM_SYSCOLORCHANGE) return;
    for (const auto& [window, record] : m_ToolBarData) {
        if (record.manager) record.manager->GetBitmapManager()->OnSysColorChange();
    }
}

void WZorvaToolBar::BroadcastToItems(const MSG& message) {
    for (const auto& [mode, list] : m_itemLists) {
        for (WZorvaToolBarItem* entry : list) {
            for (WZorvaToolBarItem* item : ItemPair(*entry)) {
                item->OnTBBroadcastMessage(message.message, message.wParam, message.lParam);
            }
        }
    }
    UpdateToolBar();
}
