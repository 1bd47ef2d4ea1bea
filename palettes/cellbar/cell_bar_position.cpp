// Where a cell bar is: docked in its holder beside a dock bar of the frame, or floating in a frame of its
// own.
#include <optional>

#include "framework/frame_window.h"
#include "zrvui/palettes/cell_bar.h"
#include "zrvui/palettes/cell_bar_holder.h"

namespace {

// Moves the bar between its two possible parents, the holder and a WCellBarMiniFrameWnd, and keeps
// the style bits of bar and holder in step. SetDockPos drives a change: it records the position,
// sets the styles, changes the parent if needed, places the holder among the frame's children and
// asks for a new layout. FloatCellBar and DockCellBar do the change of parent and also serve the
// pop-up palette. The actual parent window, not m_dockPos, tells whether a floating frame exists.
constexpr DWORD kBorderBits = CBRS_BORDER_ANY;
constexpr DWORD kPlacementBits = CBRS_ALIGN_ANY | CBRS_BORDER_ANY;
constexpr DWORD kFloatingBits = CBRS_ALIGN_ANY | CBRS_FLOATING;

// The holder only gets the alignment; the borders belong to the bar.
struct SideStyles {
    DWORD bar;
    DWORD holder;
};

std::optional<SideStyles> StylesOf(DockPos position) {
    constexpr DWORD kEnds = CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D;
    switch (position) {
        case kCellBarTop:
            return SideStyles{CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_BORDER_3D, CBRS_ALIGN_TOP};
        case kCellBarBottom:
            return SideStyles{CBRS_ALIGN_BOTTOM | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D, CBRS_ALIGN_BOTTOM};
        case kCellBarLeft: return SideStyles{CBRS_ALIGN_LEFT | CBRS_BORDER_LEFT | kEnds, CBRS_ALIGN_LEFT};
        case kCellBarRight: return SideStyles{CBRS_ALIGN_RIGHT | CBRS_BORDER_RIGHT | kEnds, CBRS_ALIGN_RIGHT};
        default: return std::nullopt;
    }
}

}  // namespace

BOOL WZorvaCellBar::IsHoriz() const {
    // A palette launched from a floating bar counts as horizontal.
    if (m_popupMode) return m_popupLaunchPos != kCellBarLeft && m_popupLaunchPos != kCellBarRight;
    // A floating bar is vertical only with a single column and no scroll bar.
    if (m_dockPos == kCellBarFloating) return !(m_floatColumns == 1 && !m_floatScrollBar);
    return m_dockPos == kCellBarTop || m_dockPos == kCellBarBottom;
}

WCellBarMiniFrameWnd* WZorvaCellBar::GetFloatingFrame() const {
    if (!m_hWnd) return nullptr;
    // Null while the holder is the parent; callers take that to mean there is no floating frame.
    return dynamic_cast<WCellBarMiniFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void WZorvaCellBar::ToggleDockPos() {
    if (m_popupMode) {
        // Taking the activation away from the palette's frame closes it.
        if (CWnd* top = m_holder->GetTopLevelFrame()) top->SetFocus();
    } else if (IsFloating()) {
        SetDockPos(m_previousDockPos);
    } else {
        SetDockPos(kCellBarFloating);
    }
}

void WZorvaCellBar::SetBorderStyles(DockPos position) {
    if (position == kCellBarFloating) {
        m_dwStyle = (m_dwStyle & ~kBorderBits) | kFloatingBits;
        return;
    }
    // Old alignment and borders go first, so that two sides never add up.
    m_holder->SetBarStyle(m_holder->GetBarStyle() & ~kPlacementBits);
    if (const auto styles = StylesOf(position)) {
        m_dwStyle = (m_dwStyle & ~kPlacementBits) | styles->bar;
        m_holder->SetBarStyle(m_holder->GetBarStyle() | styles->holder);
    }
}

void WZorvaCellBar::SetDockPos(DockPos position) {
    const DockPos before = m_dockPos;
    m_previousDockPos = before;
    m_dockPos = position;
    SetBorderStyles(position);
    // Before the window exists, only the position and styles are recorded.
    if (!m_hWnd) return;

    if (before == kCellBarFloating && position != kCellBarFloating) DockCellBar();

    CFrameWnd* top = m_holder->GetTopLevelFrame();
    if (position == kCellBarFloating) {
        // Asked before the move: in a new frame that is not yet shown, the bar would count as
        // invisible.
        const bool visible = ::IsWindowVisible(m_hWnd);
        FloatCellBar();
        WCellBarMiniFrameWnd* frame = GetFloatingFrame();
        if (!frame) {
            // The bar stays where it was.
            m_dockPos = before;
            SetBorderStyles(before);
            return;
        }
        frame->SetWindowPos(nullptr, m_floatPosition.x, m_floatPosition.y, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Done once the frame is in place and before RecalcLayout measures the bar.
        FitFloatingLinesToWorkArea();
        frame->RecalcLayout(TRUE);
        if (visible) frame->ShowWindow(SW_SHOWNA);
    } else if (IsDockedPos(position) && position != m_holder->GetDockPos()) {
        const bool horizontal = position == kCellBarTop || position == kCellBarBottom;
        const CControlBar* dockBar =
            top ? top->GetControlBar(horizontal ? AFX_IDW_DOCKBAR_TOP : AFX_IDW_DOCKBAR_LEFT) : nullptr;
        if (dockBar) {
            // Just before the dock bar, which the frame lays out after it.
            const HWND preceding = ::GetWindow(*dockBar, GW_HWNDPREV);
            if (preceding != m_holder->m_hWnd) {
                // Inserting after the window that precedes the dock bar puts the holder directly
                // before it; HWND_TOP serves when the dock bar comes first. If the holder itself
                // precedes, it is already there.
                m_holder->SetWindowPos(preceding ? preceding : HWND_TOP, 0, 0, 0, 0,
                                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
            m_holder->SetDockPos(position);
        } else {
            // Differs from the wanted side, so the next SetDockPos tries again.
            m_holder->SetDockPos(kCellBarUnplaced);
        }
    }
    RequestLayout(top);
}

// Reports no failure; callers look at GetFloatingFrame afterwards, which finds the frame only once
// SetParent has run.
void WZorvaCellBar::FloatCellBar() {
    if (GetFloatingFrame()) return;
    CFrameWnd* top = m_holder->GetTopLevelFrame();
    if (!top) return;

    auto* frame = new WCellBarMiniFrameWnd;
    frame->SetCellBar(this);
    const DWORD creationStyle = m_popupMode ? 0 : WCellBarMiniFrameWnd::kSizingBorder;
    if (!frame->Create(top, creationStyle, CRect())) return;
    frame->SetOwner(CWnd::FromHandle(m_ownerWindow));
    SetParent(frame);
}

void WZorvaCellBar::DockCellBar() {
    WCellBarMiniFrameWnd* frame = GetFloatingFrame();
    if (frame) {
        frame->SetWindowPos(nullptr, 0, 0, 0, 0,
                            SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The bar must leave the frame before it closes, because destroying a window destroys its
    // children.
    SetParent(m_holder.get());
    if (frame) {
        frame->SetCellBar(nullptr);
        // Posted rather than sent, so the frame outlives the message being handled now.
        frame->PostMessage(WM_CLOSE);
    }
    const CRect client = m_holder->GetClientRect();
    SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
