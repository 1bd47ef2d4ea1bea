// The piano effect: while the pressed pointer slides over a bar and its open flyout, the button under it is
// down and all others are up. Releasing the mouse button activates that one.
#include "zrvui/toolbars/toolbar.h"

#include "framework/ids.h"
#include "framework/tracking_loop.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/flyout_button.h"

namespace {

// The item under the pointer, and the pointer's place in that item's bar.
struct PianoKey {
    WZorvaToolBar* bar = nullptr;
    Watch<WZorvaToolBarItem> item;
    CPoint point{0, 0};
};

PianoKey FindKey(const WZorvaToolBar& player, CPoint screenPoint) {
    WZorvaToolBar* bar = WZorvaToolBar::ToolBarFromPoint(screenPoint);
    if (bar != &player && !dynamic_cast<WFlyoutBar*>(bar)) return {};
    const CPoint point = bar->ScreenToClient(screenPoint);
    WZorvaToolBarItem* item = bar->ItemFromPoint(point);
    return item ? PianoKey{bar, item, point} : PianoKey{};
}

// An item that is raised with a point inside it takes that for a click.
CPoint PointBeyond(const WZorvaToolBar& bar) {
    return bar.GetClientRect().BottomRight() + CSize(2, 2);
}

void RaiseKeys(WZorvaToolBar& bar, const WZorvaToolBarItem* except, UINT flags, CPoint point) {
    const WTBIArray* list = bar.UsePianoEffect() ? bar.GetItemArray() : nullptr;
    for (int index = 0; list && index < list->GetSize(); ++index) {
        WZorvaToolBarItem* item = list->GetAt(index);
        if (item != except && item->IsItemEnabled()) item->OnTBPianoUp(flags, point);
    }
}

// A text, or the ID of one.
void ShowInStatusLine(const WZorvaToolBar& bar, auto text) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(bar.GetOwner())) frame->SetMessageText(text);
}

// With the focus, a flyout that stays open after the slide can be worked with the keyboard.
void FocusFlyout() {
    if (WFlyoutBar* flyout = WZorvaToolBar::GetFlyoutBar(); flyout && flyout->IsAutoDestroy())
        flyout->SetFocus();
}

void CloseFlyoutUnlessAt(CPoint screenPoint) {
    WZorvaFlyoutButton* button = WZorvaToolBar::GetFlyoutButton();
    if (!button || WZorvaToolBar::ToolBarFromPoint(screenPoint) == WZorvaToolBar::GetFlyoutBar()) return;
    const CRect buttonRect = button->GetParentBar()->ClientToScreen(button->GetRect(DockPosition::Current));
    if (!buttonRect.PtInRect(screenPoint)) WZorvaToolBar::DeleteFlyout();
}

}  // namespace

void WZorvaToolBar::StartPianoEffect(UINT flags, CPoint point) {
    if (m_drag.active || IsPianoEffectOn() || !DispatchPendingPaints()) return;
    const auto hold = WFlyoutBar::HoldOpenFlyout();
    const Watch<WZorvaToolBar> self(this);

    SetPianoEffect(TRUE);
    MovePianoEffect(flags, point);
    if (TrackPianoEffect()) return;
    if (self) SetPianoEffect(FALSE);
    FocusFlyout();
}

BOOL WZorvaToolBar::TrackPianoEffect() {
    // A flyout has closed by now if the press opened another in its place.
    if (!m_hWnd || ::GetCapture()) return FALSE;

    const Watch<WZorvaToolBar> self(this);
    UINT flags = 0;
    CPoint point;
    SetCapture();
    const bool released = RunTrackingLoop(m_hWnd, [&](const MSG& message) {
        if (message.message != WM_MOUSEMOVE && message.message != WM_LBUTTONUP) return Tracking::Dispatch;
        flags = static_cast<UINT>(message.wParam);
        point = CPoint(message.lParam);
        if (message.message == WM_LBUTTONUP) return Tracking::Finish;
        MovePianoEffect(flags, point);
        return Tracking::Swallow;
    });

    if (released) {
        EndPianoEffect(flags, point);
    } else if (self) {
        CancelPianoEffect();
        // The key that was down has had no release.
        if (!m_pFlyoutButton) RaiseKeys(*this, nullptr, flags, PointBeyond(*this));
    }
    return released;
}

void WZorvaToolBar::MovePianoEffect(UINT flags, CPoint point) {
    if (!IsPianoEffectOn()) return;
    const auto flyout = WFlyoutBar::HoldOpenFlyout();
    const PianoKey key = FindKey(*this, ClientToScreen(point));

    if (flyout && key.bar != flyout.get()) RaiseKeys(*flyout, nullptr, flags, PointBeyond(*flyout));
    if (key.bar) {
        RaiseKeys(*key.bar, key.item, flags, key.point);
    } else if (!flyout) {
        // There is an item at the point when another window covers this bar.
        RaiseKeys(*this, nullptr, flags, ItemFromPoint(point) ? PointBeyond(*this) : point);
    }

    if (!key.item) {
        ShowInStatusLine(*this, UINT{AFX_IDS_IDLEMESSAGE});
    } else if (key.item->IsItemEnabled()) {
        CString help;
        key.item->GetHelpText(help);
        key.item->OnTBPianoDown(flags, key.point);
        ShowInStatusLine(*this, help.GetString());
    }
}

void WZorvaToolBar::EndPianoEffect(UINT flags, CPoint point) {
    const auto hold = WFlyoutBar::HoldOpenFlyout();
    const CPoint screenPoint = ClientToScreen(point);
    CancelPianoEffect();

    const PianoKey key = FindKey(*this, screenPoint);
    if (!key.item) return CloseFlyoutUnlessAt(screenPoint);

    // An item that opens a menu runs its loop here, in which the host may destroy this bar.
    CFrameWnd* frame = m_frame;
    const HWND owner = GetOwnerWindow();
    const bool acted = key.item->IsItemEnabled() && key.item->OnTBPianoUp(flags, key.point);
    if (acted && GetToolBarWithFocus(frame)) ::SetFocus(owner);
}

void WZorvaToolBar::CancelPianoEffect() {
    if (!IsPianoEffectOn()) return;
    SetPianoEffect(FALSE);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    FocusFlyout();
    ShowInStatusLine(*this, UINT{AFX_IDS_IDLEMESSAGE});
}
