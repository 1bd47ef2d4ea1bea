// How a bar hands the mouse and the keyboard to its items.
#include "zrvui/toolbars/toolbar.h"

#include "controls/settings.h"
#include "framework/thread.h"
#include "toolbars/items/item_queries.h"
#include "zrvui/toolbars/flyout_button.h"

namespace {

// Routes mouse, keyboard and timer messages to the bar's items. Mouse buttons go to the item that
// MouseTarget picks, the capturing one before the one under the point, and keys go to the focus
// item. The bar remembers these items in m_input as plain pointers, so ForgetItem has to clear
// them for an item that is going away. On a flat bar, the pointer messages keep the hot item up to
// date through SetHotItem.
constexpr UINT_PTR kFlyoutTimer = 913;
constexpr UINT kFlyoutDelay = 250;

bool IsEnabled(WZorvaToolBarItem* item) {
    return item && item->IsItemEnabled();
}

// A spacer counts as free area of the bar.
bool IsFreeArea(WZorvaToolBarItem* item) {
    return !item || item->IsSpacer();
}

}  // namespace

void WZorvaToolBar::SetItemCapture(WZorvaToolBarItem* item) {
    SetCapture();
    m_input.capture = item;
}

void WZorvaToolBar::ReleaseItemCapture() {
    // The pointer is cleared first because releasing the capture sends WM_CAPTURECHANGED, which
    // leads back here; the second call then finds no item to tell.
    if (WZorvaToolBarItem* item = std::exchange(m_input.capture, nullptr)) item->OnReleaseCapture();
    ::ReleaseCapture();
}

BOOL WZorvaToolBar::IsMouseCaptured() const {
    const HWND holder = ::GetCapture();
    // The bar's own capture does not count, only that of another window.
    return holder && holder != m_hWnd;
}

void WZorvaToolBar::ForgetItem(const WZorvaToolBarItem* item) {
    if (m_input.hot == item) m_input.hot = nullptr;
    if (m_input.menu == item) m_input.menu = nullptr;
    // This calls OnTBKillFocus on the item, so the item must still be usable when it is forgotten.
    if (m_input.focus == item) SetFocusItem(nullptr);
    if (m_input.timedFlyout == item) KillFlyoutTimer();
    if (m_resize.item == item) CancelItemResize();
    if (m_input.capture == item) {
        // Cleared before the release, so that OnCaptureChanged does not call the item. A capture
        // that another window holds is left alone.
        m_input.capture = nullptr;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
}

WZorvaToolBarItem* WZorvaToolBar::MouseTarget(CPoint point) {
    return m_input.capture ? m_input.capture : ItemFromPoint(point);
}

void WZorvaToolBar::OnLButtonDown(UINT flags, CPoint point) {
    // A press while the other button is down is ignored, here and in the right button's handler.
    if (flags & MK_RBUTTON) return;
    WZorvaToolBarItem* item = MouseTarget(point);
    if (IsFreeArea(item)) {
        if (m_pDockBar) StartDrag(ClientToScreen(point));
    } else if (item->InCustomizeMode()) {
        DragBegin(point);
    } else if (UsePianoEffect()) {
        StartPianoEffect(flags, point);
    } else if (IsEnabled(item)) {
        item->OnTBLButtonDown(flags, point);
    }
}

void WZorvaToolBar::OnLButtonUp(UINT flags, CPoint point) {
    WZorvaToolBarItem* item = MouseTarget(point);
    if ((flags & MK_RBUTTON) || !IsEnabled(item)) return;

    // Once the item has handled the click, a focus that is still in a bar goes back to the owner
    // window.
    if (item->OnTBLButtonUp(flags, point) && GetToolBarWithFocus(m_frame)) ::SetFocus(GetOwnerWindow());
}

void WZorvaToolBar::OnLButtonDblClk(UINT flags, CPoint point) {
    WZorvaToolBarItem* item = MouseTarget(point);
    if (IsFreeArea(item)) {
        RestorePreviousDockState();
    } else if (IsEnabled(item)) {
        item->OnTBLButtonDblClk(flags, point);
    }
}

void WZorvaToolBar::OnRButtonDown(UINT flags, CPoint point) {
    WZorvaToolBarItem* item = MouseTarget(point);
    if ((flags & MK_LBUTTON) || IsFreeArea(item)) return;
    if (item->InCustomizeMode()) {
        // The wait for a drag has taken the release, from which the context menu follows.
        if (!DragBegin(point)) SendMessage(WM_RBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    } else if (IsEnabled(item)) {
        item->OnTBRButtonDown(flags, point);
    }
}

void WZorvaToolBar::OnRButtonUp(UINT flags, CPoint point) {
    if (flags & MK_LBUTTON) return;
    WZorvaToolBarItem* item = MouseTarget(point);
    // The default handling of the release is what brings up WM_CONTEXTMENU, so it runs unless the
    // item took the click.
    if (!IsEnabled(item) || !item->OnTBRButtonUp(flags, point)) Default();
}

void WZorvaToolBar::OnRButtonDblClk(UINT flags, CPoint point) {
    if (WZorvaToolBarItem* item = MouseTarget(point); IsEnabled(item)) item->OnTBRButtonDblClk(flags, point);
}

void WZorvaToolBar::OnMouseMove(UINT flags, CPoint point) {
    if (WZorvaToolBarItem* item = MouseTarget(point); IsEnabled(item)) item->OnTBMouseMove(flags, point);

    if (!IsFlat() || !m_input.pointerInside) return;
    // The capture is left out here on purpose of the highlight: the hot item is the one really
    // under the pointer, even while another gets the mouse moves.
    WZorvaToolBarItem* under = ItemFromPoint(point);
    if (under != m_input.hot && IsActiveAppWindow(*m_frame)) SetHotItem(under);
}

void WZorvaToolBar::SetHotItem(WZorvaToolBarItem* item) {
    // The new item is stored before either call. A disabled item can be hot, but it gets no enter
    // or leave call while disabled.
    if (WZorvaToolBarItem* old = std::exchange(m_input.hot, item); IsEnabled(old)) old->OnTBMouseLeave();
    if (IsEnabled(item)) item->OnTBMouseEnter();
}

LRESULT WZorvaToolBar::OnPointerEntered(WPARAM, LPARAM) {
    m_input.pointerInside = true;
    return 0;
}

LRESULT WZorvaToolBar::OnPointerLeft(WPARAM newWindow, LPARAM) {
    m_input.pointerInside = false;
    // The pointer has not left an item whose own window it moved into.
    const HWND hotWindow = m_input.hot ? WindowOfItem(*m_input.hot) : nullptr;
    // Clearing the pointer first keeps SetHotItem from telling the item that the pointer left.
    if (hotWindow && hotWindow == reinterpret_cast<HWND>(newWindow)) m_input.hot = nullptr;
    SetHotItem(nullptr);
    HideToolTip();
    return 0;
}

void WZorvaToolBar::OnCancelMode() {
    if (m_input.capture) m_input.capture->OnTBCancelMode();
    CControlBar::OnCancelMode();
}

void WZorvaToolBar::OnCaptureChanged(CWnd* newWindow) {
    // Null means that the capture was released and not passed to another window; only then are the
    // captured item, hot item and piano effect given up.
    if (!newWindow) {
        ReleaseItemCapture();
        SetHotItem(nullptr);
        if (CWnd* main = AfxGetMainWnd(); main && ::GetFocus() == m_hWnd) main->SetFocus();
        if (IsPianoEffectOn()) {
            CancelPianoEffect();
            DeleteFlyout();
        }
    }
    CControlBar::OnCaptureChanged(newWindow);
}

BOOL WZorvaToolBar::SetFlyoutTimer(WZorvaTimedFlyoutButton* button) {
    if (!button || !SetTimer(kFlyoutTimer, kFlyoutDelay)) return FALSE;
    // Stored only once the timer runs, so a failed start leaves no button waiting.
    m_input.timedFlyout = button;
    return TRUE;
}

BOOL WZorvaToolBar::KillFlyoutTimer() {
    // With no button waiting there is nothing to stop, which counts as success.
    return !std::exchange(m_input.timedFlyout, nullptr) || KillTimer(kFlyoutTimer);
}

void WZorvaToolBar::OnTimer(UINT_PTR timer) {
    if (timer == kFlyoutTimer) {
        // Copied first, because KillFlyoutTimer clears the field. Stopping the timer before the
        // flyout opens makes it fire just once.
        WZorvaTimedFlyoutButton* button = m_input.timedFlyout;
        KillFlyoutTimer();
        if (!button) return;
        button->DisplayFlyout();
    }
    CControlBar::OnTimer(timer);
}

void WZorvaToolBar::OnChar(UINT key, UINT repeatCount, UINT flags) {
    if (m_input.focus) m_input.focus->OnTBChar(key, repeatCount, flags);
}

void WZorvaToolBar::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (m_input.focus) m_input.focus->OnTBKeyDown(key, repeatCount, flags);
}

void WZorvaToolBar::OnKeyUp(UINT key, UINT repeatCount, UINT flags) {
    if (m_input.focus) m_input.focus->OnTBKeyUp(key, repeatCount, flags);
}
