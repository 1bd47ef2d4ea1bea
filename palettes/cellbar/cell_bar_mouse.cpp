// The cell bar under the pointer: hit testing, hot tracking, the scroll buttons and the mouse buttons.
#include "framework/watch.h"
#include "zrvui/palettes/cell_bar.h"
#include "zrvui/palettes/cell_bar_holder.h"

namespace {

// Turns pointer messages, grid notifications and timers into one hit code, m_indexUnderCursor,
// which the painting code reads to draw the hot button. Moves over the bar arrive in OnMouseMove
// and moves over the grid in OnCellUnderCursor; both start a timer that notices when the pointer
// has gone. A press goes through ScrollButtonDown, which captures the mouse and scrolls at once,
// after which two timers repeat the scrolling until ReleasePressedScrollButton. The button
// handlers set m_buttonDown first, because it chooses between scrolling by line and by page.
constexpr UINT kFirstScrollDelay = 150;
constexpr UINT kScrollRepeat = 75;
constexpr UINT kCursorWatch = 100;

}  // namespace

// Takes screen coordinates and asks the grid first. A cell index passes through unchanged; only
// when the grid reports outside, or there is no grid, is the bar itself examined. All scroll
// buttons share one code here, whereas OnMouseMove tells them apart.
int WZorvaCellBar::CellBarHitTest(CPoint screenPoint) const {
    const int hit = m_grid ? m_grid->GridHitTest(screenPoint) : kGridHitOutside;
    switch (hit) {
        case kGridHitNothing: return kCellBarHitNothing;
        case kGridHitEmpty: return kCellBarHitGridEmpty;
        case kGridHitEdge: return kCellBarHitGridEdge;
        case kGridHitOutside: break;
        default: return hit;
    }
    if (IsFloating()) {
        const WCellBarMiniFrameWnd* frame = GetFloatingFrame();
        if (!frame || !frame->GetWindowRect().PtInRect(screenPoint)) return kCellBarHitOutside;
        // Inside the floating frame but not on the bar means the frame's own border or caption.
        if (!GetWindowRect().PtInRect(screenPoint)) return kCellBarHitFrame;
    } else if (!GetWindowRect().PtInRect(screenPoint)) {
        return kCellBarHitOutside;
    }
    const CPoint point = ScreenToClient(screenPoint);
    for (const CRect* button : {&m_leftButton, &m_rightButton, &m_upButton, &m_downButton}) {
        if (button->PtInRect(point)) return kCellBarHitScrollButton;
    }
    return kCellBarHitBar;
}

// The order matters: the old button is only invalidated, then the new code is stored, and the
// final update paints both at once. Updating before the store would draw the old button hot again.
void WZorvaCellBar::SetCellIndexUnderCursor(int oldIndex, int newIndex) {
    if (m_grid && m_grid->GetHotTrackDisplay() && oldIndex != newIndex) {
        UpdateHotTrackDisplay(oldIndex, FALSE);
        m_indexUnderCursor = newIndex;
        UpdateHotTrackDisplay(newIndex, TRUE);
    } else {
        m_indexUnderCursor = newIndex;
    }
}

void WZorvaCellBar::UpdateHotTrackDisplay(int code, BOOL update) {
    const CRect* button = nullptr;
    switch (code) {
        case kCellBarHitLeft: button = &m_leftButton; break;
        case kCellBarHitRight: button = &m_rightButton; break;
        case kCellBarHitUp: button = &m_upButton; break;
        case kCellBarHitDown: button = &m_downButton; break;
        case kCellBarHitPopup: button = &m_popupButton; break;
        default: break;
    }
    if (button) InvalidateRect(button, FALSE);
    // Runs even if the code names no button, so that leaving a button for a cell still paints the
    // button just invalidated.
    if (update) UpdateWindow();
}

void WZorvaCellBar::ResetIndexUnderCursorPos() {
    SetCellIndexUnderCursor(m_indexUnderCursor, kCellBarHitReset);
    if (m_grid) m_grid->ResetIndexUnderCursorPos();
}

void WZorvaCellBar::ScrollToStart() {
    ScrollAllTheWay(SB_LEFT, SB_TOP);
}

void WZorvaCellBar::ScrollToEnd() {
    ScrollAllTheWay(SB_RIGHT, SB_BOTTOM);
}

// Both scroll buttons change: one is at its end now, and the other is not.
void WZorvaCellBar::ScrollAllTheWay(UINT horizontal, UINT vertical) {
    if (IsHoriz()) {
        m_grid->HorzScroll(horizontal);
        InvalidateRect(&m_leftButton, FALSE);
        InvalidateRect(&m_rightButton, FALSE);
    } else {
        m_grid->VertScroll(vertical);
        InvalidateRect(&m_upButton, FALSE);
        InvalidateRect(&m_downButton, FALSE);
    }
}

void WZorvaCellBar::StartCursorTimer() {
    // Setting a running timer again would restart its interval. OnTimer clears the flag when the
    // pointer has left.
    if (m_cursorTimerRunning) return;
    m_cursorTimerRunning = TRUE;
    SetTimer(kCellBarCursorTimer, kCursorWatch);
}

void WZorvaCellBar::OnCellUnderCursor(NMHDR* notification, LRESULT* /*result*/) {
    const int under = reinterpret_cast<const NMGRIDPICKER*>(notification)->indexUnderCursor;
    const int old = m_indexUnderCursor;
    int code = under;
    switch (under) {
        case kGridHitNothing: code = kCellBarHitNothing; break;
        case kGridHitEdge: code = kCellBarHitGridEdge; break;
        case kGridHitEmpty: code = kCellBarHitGridEmpty; break;
        // The last code is kept here; the timer finds out whether the pointer has left the bar
        // altogether.
        case kGridHitOutside:
        case kGridHitHorzScrollBar:
        case kGridHitVertScrollBar: StartCursorTimer(); return;
        default: break;
    }
    // CBCellUnderCursor may destroy the bar, so self is tested before any member is read again.
    const Watch self(this);
    // The button codes run from kCellBarHitPopup up to kCellBarHitLeft, and this test depends on
    // that order. Only a button that was hot needs repainting; otherwise storing the code is
    // enough.
    if (old >= kCellBarHitPopup && old <= kCellBarHitLeft) {
        SetCellIndexUnderCursor(old, code);
    } else {
        m_indexUnderCursor = code;
    }
    CBCellUnderCursor(code);
    if (self && m_hWnd) StartCursorTimer();
}

// The scroll buttons

const CRect& WZorvaCellBar::ScrollButtonRect(int button) const {
    switch (button) {
        case kLeftButton: return m_leftButton;
        case kRightButton: return m_rightButton;
        case kUpButton: return m_upButton;
        // Any other value, kNoButton included, gives the down button, so callers rule out
        // kNoButton first.
        default: return m_downButton;
    }
}

bool WZorvaCellBar::IsAtEndOf(int button) const {
    return button == kLeftButton || button == kUpButton ? m_grid->IsAtScrollBegin() : m_grid->IsAtScrollEnd();
}

void WZorvaCellBar::ScrollOnce(int button, bool page) {
    // The vertical codes also serve HorzScroll, since Windows gives SB_LINELEFT and SB_PAGELEFT
    // the same values as SB_LINEUP and SB_PAGEUP.
    const UINT back = page ? SB_PAGEUP : SB_LINEUP;
    const UINT forward = page ? SB_PAGEDOWN : SB_LINEDOWN;
    switch (button) {
        case kLeftButton: m_grid->HorzScroll(back); break;
        case kRightButton: m_grid->HorzScroll(forward); break;
        case kUpButton: m_grid->VertScroll(back); break;
        case kDownButton: m_grid->VertScroll(forward); break;
        default: break;
    }
}

// Returns whether a button took the press; the left-button handlers start a drag or change the
// dock position if not. The popup button is only marked as pressed here and launches the palette
// on release.
BOOL WZorvaCellBar::ScrollButtonDown(CPoint clientPoint) {
    BOOL taken = FALSE;
    if (m_popupButton.PtInRect(clientPoint) && m_buttonDown == kLeftMouseButton) {
        SetCapture();
        m_popupPressed = TRUE;
        InvalidateRect(&m_popupButton, FALSE);
        taken = TRUE;
    }

    ScrollButton button = kNoButton;
    if (IsHoriz()) {
        if (m_leftButton.PtInRect(clientPoint)) button = kLeftButton;
        if (m_rightButton.PtInRect(clientPoint)) button = kRightButton;
    } else {
        if (m_upButton.PtInRect(clientPoint)) button = kUpButton;
        if (m_downButton.PtInRect(clientPoint)) button = kDownButton;
    }
    // A scroll button with nothing left to scroll does not take the press.
    if (button == kNoButton || IsAtEndOf(button)) return taken;

    SetCapture();
    ScrollOnce(button, m_buttonDown == kRightMouseButton);
    SetTimer(kCellBarScrollDelayTimer, kFirstScrollDelay);
    m_pressedScrollButton = button;
    InvalidateRect(&ScrollButtonRect(button), FALSE);
    // The opposite button is enabled now.
    const ScrollButton opposite = button == kLeftButton    ? kRightButton
                                  : button == kRightButton ? kLeftButton
                                  : button == kUpButton    ? kDownButton
                                                           : kUpButton;
    // m_atStart and m_atEnd date from the last painting and so tell how the opposite button was
    // drawn; the grid would already answer for the position after ScrollOnce. After a first step
    // right from the start, m_atStart is still true and the left button is redrawn.
    const bool oppositeWasAtEnd = opposite == kLeftButton || opposite == kUpButton ? m_atStart : m_atEnd;
    if (oppositeWasAtEnd) InvalidateRect(&ScrollButtonRect(opposite), FALSE);
    return TRUE;
}

void WZorvaCellBar::StopScrollTimers() {
    KillTimer(kCellBarScrollDelayTimer);
    KillTimer(kCellBarScrollRepeatTimer);
}

void WZorvaCellBar::ReleasePressedScrollButton() {
    if (m_pressedScrollButton == kNoButton) return;
    // The pressed state is cleared before the capture is given up, so a further call returns at
    // once.
    InvalidateRect(&ScrollButtonRect(std::exchange(m_pressedScrollButton, kNoButton)), FALSE);
    if (::GetCapture() == m_hWnd) ReleaseCapture();
    StopScrollTimers();
}

void WZorvaCellBar::OnTimer(UINT_PTR timer) {
    switch (timer) {
        // With the step made on the press, scrolling happens at 0, 225 and 300 ms and so on: the
        // delay of 150 ms only starts the repeat timer. Windows timers recur, so this one must be
        // killed.
        case kCellBarScrollDelayTimer:
            KillTimer(kCellBarScrollDelayTimer);
            SetTimer(kCellBarScrollRepeatTimer, kScrollRepeat);
            break;
        case kCellBarScrollRepeatTimer:
            if (m_pressedScrollButton == kNoButton) {
                StopScrollTimers();
                break;
            }
            ScrollOnce(m_pressedScrollButton, m_buttonDown == kRightMouseButton);
            // Reaching the end lets go of the button although the mouse is still held.
            if (IsAtEndOf(m_pressedScrollButton)) ReleasePressedScrollButton();
            break;
        case kCellBarCursorTimer: {
            CPoint pointer;
            GetCursorPos(&pointer);
            if (CellBarHitTest(pointer) != kCellBarHitOutside) break;
            m_cursorTimerRunning = FALSE;
            ResetIndexUnderCursorPos();
            KillTimer(kCellBarCursorTimer);
            // Comes last, since it may destroy the bar and nothing here touches a member
            // afterwards.
            CBCellUnderCursor(kCellBarHitBar);
            break;
        }
        default: CControlBar::OnTimer(timer); break;
    }
}

// The mouse

void WZorvaCellBar::OnMouseMove(UINT keys, CPoint point) {
    const int old = m_indexUnderCursor;
    // A move that reaches the bar itself is not over the grid, so the grid forgets its cell.
    if (m_grid) m_grid->ResetIndexUnderCursorPos();

    int code = kCellBarHitBar;
    if (IsFloating()) {
        const WCellBarMiniFrameWnd* frame = GetFloatingFrame();
        if (frame && !frame->ClientToScreen(frame->GetClientRect()).PtInRect(ClientToScreen(point)))
            code = kCellBarHitFrame;
    }
    if (m_leftButton.PtInRect(point)) code = kCellBarHitLeft;
    if (m_rightButton.PtInRect(point)) code = kCellBarHitRight;
    if (m_upButton.PtInRect(point)) code = kCellBarHitUp;
    if (m_downButton.PtInRect(point)) code = kCellBarHitDown;
    if (m_popupButton.PtInRect(point)) code = kCellBarHitPopup;

    // A held button that the pointer leaves comes up.
    if (m_pressedScrollButton != kNoButton && (keys & (MK_LBUTTON | MK_RBUTTON))) {
        if (!ScrollButtonRect(m_pressedScrollButton).PtInRect(point)) ReleasePressedScrollButton();
    }
    // Once cleared, the release no longer launches the palette, even if the pointer comes back.
    if (m_popupPressed && !m_popupButton.PtInRect(point)) {
        m_popupPressed = FALSE;
        InvalidateRect(&m_popupButton, FALSE);
        if (::GetCapture() == m_hWnd) ReleaseCapture();
    }

    // Only a change of code is reported, so moving within one button causes no repaint or
    // callback.
    if (code != old) {
        const Watch self(this);
        SetCellIndexUnderCursor(old, code);
        CBCellUnderCursor(code);
        if (!self || !m_hWnd) return;
        StartCursorTimer();
    }
}

void WZorvaCellBar::OnLButtonDown(UINT /*keys*/, CPoint point) {
    m_buttonDown = kLeftMouseButton;
    // Dragging may destroy the bar, hence the check before Default.
    const Watch self(this);
    if (!ScrollButtonDown(point)) StartDrag(ClientToScreen(point));
    if (self && m_hWnd) Default();
}

void WZorvaCellBar::OnLButtonDblClk(UINT /*keys*/, CPoint point) {
    m_buttonDown = kLeftMouseButton;
    const Watch self(this);
    // A quick second press on a scroll button arrives as a double click and must scroll again;
    // elsewhere it docks or floats the bar.
    if (!ScrollButtonDown(point)) ToggleDockPos();
    if (!self || !m_hWnd) return;
    Default();
    ApplyFocusRule();
}

void WZorvaCellBar::OnRButtonDown(UINT /*keys*/, CPoint point) {
    m_buttonDown = kRightMouseButton;
    if (!ScrollButtonDown(point)) Default();
}

void WZorvaCellBar::OnRButtonDblClk(UINT keys, CPoint point) {
    OnRButtonDown(keys, point);
    ApplyFocusRule();
}

void WZorvaCellBar::OnLButtonUp(UINT /*keys*/, CPoint /*point*/) {
    if (m_buttonDown == kLeftMouseButton) {
        m_buttonDown = kNoMouseButton;
        ReleasePressedScrollButton();
    }
    Default();
    if (m_popupPressed) {
        // All press state is settled before the launch, which moves the bar into another frame.
        m_popupPressed = FALSE;
        if (::GetCapture() == m_hWnd) ReleaseCapture();
        InvalidateRect(&m_popupButton, FALSE);
        LaunchPopupPalette();
    } else {
        ApplyFocusRule();
    }
}

void WZorvaCellBar::OnRButtonUp(UINT /*keys*/, CPoint /*point*/) {
    bool released = false;
    if (m_buttonDown == kRightMouseButton) {
        m_buttonDown = kNoMouseButton;
        // Read before the release clears it. Default would turn the button-up into a context menu
        // request, which is not wanted after paging with the right button.
        released = m_pressedScrollButton != kNoButton;
        ReleasePressedScrollButton();
    }
    if (!released) Default();
    ApplyFocusRule();
}
