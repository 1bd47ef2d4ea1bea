// The cell bar's size in each position, and the places of its grid and buttons.
#include <climits>

#include "framework/frame_window.h"
#include "palettes/cellbar/button_placement.h"
#include "zrvui/palettes/cell_bar_holder.h"

namespace {

// Cuts a one-line bar into scroll buttons, a popup button and the grid, and gives the bar its size
// and its children their places. LinePlacer takes one cell at a time off either end of the grid
// rectangle, so the order of its calls decides the order along the strip. PlaceLineButtons works
// on a left-to-right strip only; RepositionControls transposes a vertical bar before the call and
// the results after it. GetBarSize answers for the popup, floating and docked states, and
// RepositionControls then fills the client area and moves the grid window.
class LinePlacer {
public:
    LinePlacer(LineButtons& out, int cellLength) : m_out(out), m_cell(cellLength) {}

    void AtStart(CRect& button) {
        CRect& room = m_out.grid;
        if (m_failed) return;
        button = CRect(room.left, room.top, room.left + m_cell, room.bottom);
        if (button.right > room.right) return Fail(button);
        room.left = button.right;
    }

    // Ends flush with what is left of the room, so after PopupAtFinish the next button touches the
    // popup button.
    void AtFinish(CRect& button) { PlaceBefore(button, m_out.grid.right); }

    // Keeps a whole number of cells between the button and the start.
    void PopupAtFinish() { PlaceBefore(m_out.popup, m_out.grid.right - m_out.grid.Width() % m_cell); }

private:
    void PlaceBefore(CRect& button, int right) {
        CRect& room = m_out.grid;
        if (m_failed) return;
        button = CRect(right - m_cell, room.top, right, room.bottom);
        if (button.left < room.left) return Fail(button);
        room.right = button.left;
    }

    // Empties the grid and blocks later placements; buttons placed before the failure keep their
    // rectangles.
    void Fail(CRect& button) {
        button.SetRectEmpty();
        m_out.grid.SetRectEmpty();
        m_failed = true;
    }

    LineButtons& m_out;
    int m_cell;
    bool m_failed = false;
};

}  // namespace

LineButtons PlaceLineButtons(const CRect& client, const CRect& work, int cellLength, int cellCount,
                             UINT scrollButtonStyle, int sharedBorder) {
    LineButtons out{.grid = work, .repaint = client};
    // The first test also guards the division. When every cell fits, as 5 cells of 20 do in 105,
    // no button is placed and the grid keeps the whole work area.
    if (cellLength <= 0 || work.Width() / cellLength >= cellCount) return out;

    LinePlacer placer(out, cellLength);
    switch (scrollButtonStyle) {
        case kScrollButtonsStart:
            placer.AtStart(out.back);
            placer.AtStart(out.forward);
            placer.PopupAtFinish();
            break;
        case kScrollButtonsNone: placer.PopupAtFinish(); break;
        // Placed from the end inward: with a room of 105 and cells of 20, popup 80 to 100, forward
        // 60 to 80, back 40 to 60, grid 0 to 40.
        case kScrollButtonsFinish:
            placer.PopupAtFinish();
            placer.AtFinish(out.forward);
            placer.AtFinish(out.back);
            break;
        case kScrollButtonsApart:
            placer.AtStart(out.back);
            placer.PopupAtFinish();
            placer.AtFinish(out.forward);
            break;
        default: return out;
    }
    // What lies past the popup button belongs to neither grid nor button, so the bar has to
    // repaint it.
    if (!out.popup.IsRectEmpty()) out.repaint.left = out.popup.right;

    // RepositionControls widens the grid window by the shared border, so the buttons that follow
    // the grid move on by the same amount. Those before the grid stay.
    if (sharedBorder) {
        out.repaint.right -= sharedBorder;
        const auto moveRight = [&](CRect& button) {
            if (!button.IsRectEmpty()) button.OffsetRect(sharedBorder, 0);
        };
        moveRight(out.popup);
        if (scrollButtonStyle == kScrollButtonsFinish) moveRight(out.back);
        if (scrollButtonStyle == kScrollButtonsFinish || scrollButtonStyle == kScrollButtonsApart)
            moveRight(out.forward);
    }
    return out;
}

CSize WZorvaCellBar::GetBarSize(DockPos position) {
    // Tested first, because a popup palette also has m_dockPos set to floating.
    if (m_popupMode) return GetPopupSize();
    if (position == kCellBarFloating) {
        CRect rect;
        GetFloatingClientRect(rect);
        return rect.Size();
    }
    if (!IsDockedPos(position) || !m_grid) return {};

    const int margin = static_cast<int>(m_margin);
    CRect room = m_layoutRect;
    room.DeflateRect(margin, margin);
    if (position == kCellBarTop || position == kCellBarBottom) {
        // Only the thickness is worked out; INT_MAX leaves the length open. If the grid asks for
        // 41 for its lines and the margin is 3, the thickness is 47.
        const int lines = std::min(m_grid->GetMaxColRow(room, TRUE), m_dockedLines);
        return {INT_MAX, m_grid->GetRequiredGridSize(WGridPickerCtrl::kAll, lines).cy + 2 * margin};
    }
    const int lines = std::min(m_grid->GetMaxColRow(room, FALSE), m_dockedLines);
    return {m_grid->GetRequiredGridSize(lines, WGridPickerCtrl::kAll).cx + 2 * margin, INT_MAX};
}

CSize WZorvaCellBar::CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) {
    return GetBarSize(m_dockPos);
}

void WZorvaCellBar::RepositionControls() {
    if (!m_grid || !m_grid->m_hWnd) return;

    // A bar against the frame's edge needs no border there.
    const CFrameWnd* top = m_holder->GetTopLevelFrame();
    // Both rectangles are in screen coordinates, so their edges compare directly. The bit is set
    // again once the bar leaves the edge; a bar at the top keeps what SetBorderStyles gave it.
    if (top && !m_popupMode && IsDockedPos(m_dockPos)) {
        const CRect bar = GetWindowRect();
        const CRect frame = top->ClientToScreen(top->GetClientRect());
        const auto border = [&](DWORD bit, bool onEdge) {
            m_dwStyle = onEdge ? m_dwStyle & ~bit : m_dwStyle | bit;
        };
        if (m_dockPos == kCellBarBottom) border(CBRS_BORDER_BOTTOM, bar.bottom == frame.bottom);
        if (m_dockPos == kCellBarLeft) border(CBRS_BORDER_LEFT, bar.left == frame.left);
        if (m_dockPos == kCellBarRight) border(CBRS_BORDER_RIGHT, bar.right == frame.right);
    }

    // These are still the old places; without this, a button that moves or vanishes would leave
    // its picture behind.
    for (const CRect* button : {&m_leftButton, &m_rightButton, &m_upButton, &m_downButton, &m_popupButton})
        InvalidateRect(button, FALSE);

    const CRect client = GetClientRect();
    CRect work = client;
    // A palette launched from a docked strip has no margin, which matches GetPopupSize taking the
    // margins off its size.
    if (!m_popupMode || m_popupLaunchPos == kCellBarFloating) {
        const int margin = static_cast<int>(m_margin);
        work.DeflateRect(margin, margin);
    }
    // The four margin strips around the work area; with no margin they are empty and invalidate
    // nothing.
    for (const CRect& strip : {CRect(client.left, client.top, client.right, work.top),
                               CRect(client.left, work.bottom, client.right, client.bottom),
                               CRect(client.left, client.top, work.left, client.bottom),
                               CRect(work.right, client.top, client.right, client.bottom)}) {
        InvalidateRect(&strip, FALSE);
    }

    const bool horizontal = IsHoriz();
    const int sharedBorder = m_grid->GetSharedBorders() ? m_grid->GetBorderWidth() : 0;
    // The buttons replace the scroll bar only if a single line fills the work area exactly,
    // measured before AdjustGridRect gets the rectangle.
    const bool oneLine =
        AreButtonsShown() &&
        (horizontal ? m_grid->GetRequiredGridSize(WGridPickerCtrl::kAll, 1).cy == work.Height()
                    : m_grid->GetRequiredGridSize(1, WGridPickerCtrl::kAll).cx == work.Width());
    m_grid->AdjustGridRect(work);

    // The pair for the other direction is emptied, because the hit tests look at all four
    // rectangles.
    CRect& back = horizontal ? m_leftButton : m_upButton;
    CRect& forward = horizontal ? m_rightButton : m_downButton;
    (horizontal ? m_upButton : m_leftButton).SetRectEmpty();
    (horizontal ? m_downButton : m_rightButton).SetRectEmpty();

    CRect repaint = client;
    if (oneLine) {
        m_grid->ShowScrollBar(FALSE);
        // A single line scrolls along the bar, as ScrollOnce does; several lines scroll across it,
        // hence the opposite flag below.
        m_grid->SetSBOrientation(!horizontal);
        const auto turn = [&](const CRect& rect) { return horizontal ? rect : Transpose(rect); };
        const LineButtons placed = PlaceLineButtons(
            turn(client), turn(work), horizontal ? m_grid->GetCellWidth() : m_grid->GetCellHeight(),
            m_grid->GetNumberOfCells(), GetScrollButtonStyle(), sharedBorder);
        back = turn(placed.back);
        forward = turn(placed.forward);
        m_popupButton = turn(placed.popup);
        work = turn(placed.grid);
        repaint = turn(placed.repaint);
        for (const CRect* button : {&back, &forward, &m_popupButton}) InvalidateRect(button, FALSE);
    } else {
        m_grid->ShowScrollBar(TRUE);
        m_grid->SetSBOrientation(horizontal);
        back.SetRectEmpty();
        forward.SetRectEmpty();
        m_popupButton.SetRectEmpty();
    }
    InvalidateRect(&repaint, FALSE);

    CRect gridRect = work;
    // An empty grid must stay empty: a border of 1 would otherwise turn it into a window of 1 by
    // 1.
    if (sharedBorder && !gridRect.IsRectEmpty()) {
        gridRect.right += sharedBorder;
        gridRect.bottom += sharedBorder;
    }
    m_grid->SetWindowPos(nullptr, gridRect.left, gridRect.top, gridRect.Width(), gridRect.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
}
