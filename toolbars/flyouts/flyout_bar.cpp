// An open flyout: its input, its tearing off and its end.
#include "zrvui/toolbars/flyout_bar.h"

#include "controls/sounds.h"
#include "toolbars/upcalls.h"
#include "zrvui/toolbars/flyout_button.h"

IMPLEMENT_DYNAMIC(WFlyoutBar, WZorvaToolBar);
IMPLEMENT_DYNAMIC(WFlyoutBuddyBar, WFlyoutBar);

BEGIN_MESSAGE_MAP(WFlyoutBar, WZorvaToolBar)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_KEYDOWN, OnAnyKeyDown)
    ON_MESSAGE(WM_SYSKEYDOWN, OnAnyKeyDown)
    ON_WM_NCHITTEST()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

std::shared_ptr<WFlyoutBar> WFlyoutBar::HoldOpenFlyout() {
    return m_pFlyout ? m_pFlyout->m_self : nullptr;
}

LRESULT WFlyoutBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto hold = m_self;
    return WZorvaToolBar::WindowProc(message, wParam, lParam);
}

BOOL WFlyoutBar::PreTranslateMessage(MSG* message) {
    const auto hold = m_self;
    return WZorvaToolBar::PreTranslateMessage(message) || !m_hWnd;
}

void WFlyoutBar::StartPianoEffect(UINT flags, CPoint point) {
    const auto hold = m_self;
    if (IsPianoEffectOn() || m_drag.active) return;
    // The very first press may fall on a button that opens another flyout.
    SetDelayDelete(TRUE);
    const ScopeExit endDelay([this] { SetDelayDelete(FALSE); });
    WZorvaToolBar::StartPianoEffect(flags, point);
}

BOOL WFlyoutBar::TrackPianoEffect() {
    const auto hold = m_self;
    SetDelayDelete(TRUE);
    const ScopeExit endDelay([this] { SetDelayDelete(FALSE); });
    return WZorvaToolBar::TrackPianoEffect();
}

BOOL WFlyoutBar::Track() {
    const auto hold = m_self;
    SetDelayDelete(TRUE);
    const ScopeExit endDelay([this] { SetDelayDelete(FALSE); });
    return WZorvaToolBar::Track();
}

void WFlyoutBar::SetDelayDelete(BOOL delay) {
    m_delayDelete = delay;
    // It is this flyout that closes, even if another has been opened meanwhile.
    if (!delay && std::exchange(m_deletePending, false)) Close();
}

void WFlyoutBar::Close() {
    if (m_closing) return;
    if (IsOpenFlyout()) ReleaseFlyoutButton();
    if (m_delayDelete) {
        m_deletePending = true;
        return;
    }

    const auto hold = m_self;
    m_closing = true;
    GiveFocusToFrame();
    DestroyWindow();
    CMNUIPlaySound(kSoundToolbarFlyin);
}

void WFlyoutBar::ReleaseFlyoutButton() {
    if (WZorvaFlyoutButton* button = std::exchange(m_pFlyoutButton, nullptr)) {
        button->SetPushState(FALSE);
        button->OnTBMouseLeave();
    }
}

void WFlyoutBar::OnDestroy() {
    m_closing = true;
    // One of the items may be the caller.
    m_closedItems = std::exchange(m_itemLists, {});
    WZorvaToolBar::OnDestroy();
}

void WFlyoutBar::PostNcDestroy() {
    if (IsOpenFlyout()) {
        m_pFlyout = nullptr;
        ReleaseFlyoutButton();
    }
    const auto last = std::move(m_self);
}

BOOL WFlyoutBar::ShowGripper(int edge, DockPosition /*position*/) {
    return !IsDockingDisabled() && edge == (m_fromVertical ? kEdgeLeftRight : kEdgeTopBottom);
}

void WFlyoutBar::GiveFocusToFrame() {
    if (ContainsFocus()) m_frame->SetFocus();
}

LRESULT WFlyoutBar::OnAnyKeyDown(WPARAM, LPARAM) {
    GiveFocusToFrame();
    return 0;
}

void WFlyoutBar::OnLButtonDown(UINT flags, CPoint point) {
    WZorvaToolBarItem* item = MouseTarget(point);
    WZorvaToolBar* host = m_pFlyoutButton ? m_pFlyoutButton->GetParentBar() : nullptr;
    if (item && !item->IsSpacer() && !item->InCustomizeMode() && host && host->UsePianoEffect()) {
        // The slide can then go back to the bar that the flyout came from.
        host->StartPianoEffect(flags, host->ScreenToClient(ClientToScreen(point)));
    } else {
        WZorvaToolBar::OnLButtonDown(flags, point);
    }
}

void WFlyoutBar::EndDrag() {
    const auto hold = m_self;
    CancelDrag();
    WZorvaToolBar* toolBar = FindToolbar(m_toolbarId, m_frame);
    if (!toolBar) return;

    PutToolBarAtDragTarget(*toolBar);
    GiveFocusToFrame();
    if (m_autoDestroy) {
        // The drag is over, so nothing waits for the flyout any more: it closes before the toolbar's sound.
        SetDelayDelete(FALSE);
        Close();
    } else {
        UINT barId = m_toolbarId;
        NotifyApp(toolBar->GetOwnerWindow(), AppNotification::FlyoutTornOff, &barId);
    }
    CMNUIPlaySound(m_drag.target == DockPosition::Floating ? kSoundToolbarUndock : kSoundToolbarDock);
}

void WFlyoutBar::PutToolBarAtDragTarget(WZorvaToolBar& toolBar) {
    if (m_drag.target == DockPosition::Floating) {
        toolBar.SetFloatWidth(GetFloatWidth());
        ZRVUIFloatControlBar(m_frame, &toolBar, m_drag.floating.TopLeft(),
                             (m_dwStyle & CBRS_FLOAT_MULTI) | CBRS_ALIGN_TOP);
        // Without delay, because the drag may go on with this bar before there is any idle time.
        toolBar.Show(TRUE, FALSE);
    } else {
        toolBar.Show(TRUE, TRUE);
        ZRVUIDockControlBar(m_frame, &toolBar, DockPosToDockLoc(m_drag.target), &m_drag.TargetRect());
    }
    m_frame->RecalcLayout(TRUE);
}

void WFlyoutBar::TearOff(CPoint screenPoint) {
    constexpr int kStepBack = 10;
    constexpr int kInBorder = 2;

    // The press is moved towards the near end, so that it falls on no item.
    CPoint grab = ScreenToClient(screenPoint);
    const CRect client = GetClientRect();
    LONG& along = client.Width() > client.Height() ? grab.x : grab.y;
    along = along < kStepBack ? kInBorder : along - kStepBack;

    const Watch<WZorvaToolBar> toolBar = FindToolbar(m_toolbarId, m_frame);
    EndDrag();
    if (toolBar) toolBar->PostMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(grab.x, grab.y));
}
