// The plain flyout button and the buddy.
#include "zrvui/toolbars/flyout_button.h"

#include "zrvui/toolbars/flyout_bar.h"

WZorvaToolBarItem* WZorvaFlyoutButton::ConstructItem() {
    return NewToolBarItem<WZorvaFlyoutButton>();
}

BOOL WZorvaFlyoutButton::CreateFlyout(CPoint /*point*/) {
    CWnd* frame = GetParentBar()->GetTopLevelFrame();
    UINT barId = 0;
    if (!WZorvaToolBar::GetFlyoutToolBarID(frame, GetID(), barId)) return FALSE;
    const WBarData* definition = WZorvaToolBar::GetDefaultBarData(frame, barId);
    if (!definition) return FALSE;

    OpenFlyout((definition->m_style & kBarSmallButtons) != 0, definition->m_name, definition->m_defaultIds);
    return TRUE;
}

void WZorvaFlyoutButton::OpenFlyout(BOOL oneRowStyle, const CString& name, std::span<const UINT> commands) {
    WZorvaToolBar* bar = GetParentBar();
    const CRect barRect = bar->GetWindowRect();
    const bool horizontal = IsFloating() ? barRect.Width() > barRect.Height() : IsHorizontal();

    const CRect button = bar->ClientToScreen(GetRect(DockPosition::Current));
    const CPoint corner =
        horizontal ? CPoint(button.left, button.bottom - 1) : CPoint(button.right - 1, button.top);
    bar->CreateFlyout(this, corner, GetID(), horizontal, oneRowStyle, FALSE, m_width, m_height, name,
                      commands.data(), static_cast<int>(commands.size()));
}

WFlyoutBar* WZorvaFlyoutButton::GetOwnFlyout() const {
    return WZorvaToolBar::GetFlyoutButton() == this ? WZorvaToolBar::GetFlyoutBar() : nullptr;
}

bool WZorvaFlyoutButton::KeepsFlyoutOpen(CPoint point) {
    const WFlyoutBar* flyout = GetOwnFlyout();
    if (!flyout) return false;
    // The flyout's frame counts, or the pointer could not cross it on its way in.
    const CRect window = flyout->GetDockingFrame()->GetWindowRect();
    return Contains(point) || window.PtInRect(GetParentBar()->ClientToScreen(point));
}

void WZorvaFlyoutButton::CloseFlyoutAndRaise() {
    if (GetOwnFlyout()) WZorvaToolBar::DeleteFlyout();
    SetPushState(FALSE);
}

void WZorvaFlyoutButton::RepaintNow() {
    GetParentBar()->UpdateWindow();
    if (WFlyoutBar* flyout = GetOwnFlyout()) flyout->UpdateWindow();
}

void WZorvaFlyoutButton::SetPushState(BOOL pressed) {
    if (!pressed) GetDropDownPart().DDBReset();
    WZorvaToolBarButton::SetPushState(pressed);
}

BOOL WZorvaFlyoutButton::OnTBLButtonDown(UINT flags, CPoint point) {
    if (!IsItemEnabled()) return TRUE;
    GetParentBar()->SetItemCapture(this);
    CreateFlyout(point);
    if (ShowCornerArrow() || !OnDDBLButtonDown(flags, point)) SetPushState(TRUE);
    return TRUE;
}

BOOL WZorvaFlyoutButton::OnTBMouseMove(UINT flags, CPoint point) {
    WFlyoutBar* flyout = GetOwnFlyout();
    const bool down = m_pressed || GetDropDownPart().DDBIsDown();
    if (!flyout || !down || !HasItemCapture() || Contains(point)) return TRUE;

    GetParentBar()->ReleaseItemCapture();
    flyout->StartPianoEffect(flags, flyout->ScreenToClient(GetParentBar()->ClientToScreen(point)));
    return TRUE;
}

BOOL WZorvaFlyoutButton::OnTBLButtonUp(UINT flags, CPoint point) {
    if (!HasItemCapture()) return TRUE;
    GetParentBar()->ReleaseItemCapture();
    GetDropDownPart().OnDDBLButtonUp(flags, point);
    if (KeepsFlyoutOpen(point)) {
        GetOwnFlyout()->SetFocus();
    } else {
        CloseFlyoutAndRaise();
    }
    return TRUE;
}

BOOL WZorvaFlyoutButton::OnTBPianoDown(UINT /*flags*/, CPoint point) {
    if (m_pressed) return TRUE;
    m_hot = TRUE;
    SetPushState(TRUE);
    CreateFlyout(point);
    RepaintNow();
    return TRUE;
}

BOOL WZorvaFlyoutButton::OnTBPianoUp(UINT /*flags*/, CPoint point) {
    if (m_pressed) {
        if (!KeepsFlyoutOpen(point)) CloseFlyoutAndRaise();
        if (!Contains(point)) m_hot = FALSE;
        RepaintNow();
    }
    return WZorvaToolBar::GetFlyoutBar() == nullptr;
}

WZorvaToolBarItem* WZorvaFlyoutBuddyButton::ConstructItem() {
    return NewToolBarItem<WZorvaFlyoutBuddyButton>();
}

void WZorvaFlyoutBuddyButton::InitItem() {
    m_ownId = GetCustomizingID();
    if (const WZorvaToolBarItem* primary = GetItem(TRUE)) SetID(primary->GetID());
    if (const ItemData* row = WZorvaToolBar::FindItemData(GetParentBar()->GetTopLevelFrame(), GetID())) {
        m_firstBitmapIndex = row->firstBitmapIndex;
        m_secondBitmapIndex = row->secondBitmapIndex;
    }
    WZorvaFlyoutButton::InitItem();
}

BOOL WZorvaFlyoutBuddyButton::CreateFlyout(CPoint /*point*/) {
    const WZorvaToolBarItem* primary = GetItem(TRUE);
    if (!primary || primary == this) return FALSE;

    const UINT commands[] = {primary->GetID()};
    OpenFlyout(TRUE, "", commands);
    return TRUE;
}
