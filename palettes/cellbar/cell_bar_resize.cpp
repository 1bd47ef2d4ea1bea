// Resizing a floating cell bar by its frame's border, always to whole columns and rows of cells.
#include <algorithm>
#include <cstdlib>

#include "controls/settings.h"
#include "framework/tracking_loop.h"
#include "zrvui/palettes/cell_bar.h"
#include "zrvui/palettes/cell_bar_holder.h"

namespace {

constexpr int kMostFloatLines = 100;

// A corner counts for both of its sides, so it passes one of the two horizontal tests and one of
// the two vertical ones.
bool MovesLeft(UINT hit) {
    return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
}
bool MovesRight(UINT hit) {
    return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
}
bool MovesTop(UINT hit) {
    return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
}
bool MovesBottom(UINT hit) {
    return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
}

// Whole lines only: a length of 130 with cells of 16 gives 8, and a length of 10 gives 0, which is
// raised to 1. A cell size of 0 is taken as 1 to keep the division valid.
int Lines(int length, int cell) {
    return std::clamp(length / std::max(cell, 1), 1, kMostFloatLines);
}

// As many of the lines as fit in the room beside the fixed part, and never fewer than one.
int LinesThatFit(int lines, int cell, int fixed, int room) {
    // With 500 of room, 20 of it fixed and cells of 16, there is space for 30 lines: 40 lines
    // become 30, while 12 stay 12. The inner maximum gives one line even when the fixed part alone
    // is larger than the room.
    return std::min(lines, std::max((room - fixed) / std::max(cell, 1), 1));
}

}  // namespace

// More than a getter: with a column count of 0 it chooses the counts, and perhaps the scroll bar,
// and stores them in the bar. Later calls then find a count and keep it. The rectangle starts at
// the origin and includes the margins, but not the frame's borders.
void WZorvaCellBar::GetFloatingClientRect(CRect& rect) {
    const int margin = static_cast<int>(m_margin);
    const int cellCount = m_grid->GetNumberOfCells();
    if (m_floatColumns == 0) {
        if (m_drag.horzRect.IsRectEmpty()) SetDragRects();
        CRect room = m_drag.horzRect;
        room.DeflateRect(margin, margin);
        m_grid->AdjustGridRect(room);
        m_floatColumns = Lines(room.Width(), m_grid->GetCellWidth());
        m_floatRows = Lines(room.Height(), m_grid->GetCellHeight());
        const int withBar = m_grid->GetRequiredGridSize(1, WGridPickerCtrl::kAll, GridScrollBar::Vertical).cx;
        // The cells do not all fit, and there is width for a column beside a scroll bar. The bar
        // takes its width from the columns, so only they are counted again: with cells of 16 and a
        // bar of 17, a room of 100 drops from 6 columns to 5.
        if (m_floatColumns * m_floatRows < cellCount && room.Width() >= withBar) {
            room.right -= GetSystemMetrics(SM_CXVSCROLL);
            m_floatScrollBar = TRUE;
            m_floatColumns = Lines(room.Width(), m_grid->GetCellWidth());
        }
    }
    // The row count can still be 0 here, when the profile gave columns but no rows, so both are
    // raised to one for the measuring.
    const CSize size =
        m_grid->GetRequiredGridSize(std::max(m_floatColumns, 1), std::max(m_floatRows, 1),
                                    m_floatScrollBar ? GridScrollBar::Vertical : GridScrollBar::None);
    rect = CRect(CPoint(), size);
    rect.InflateRect(margin, margin);
}

// A stored size may be one that no screen holds, and a frame larger than its work area has borders and cells
// that the user cannot reach. The frame keeps the most lines that fit.
void WZorvaCellBar::FitFloatingLinesToWorkArea() {
    WCellBarMiniFrameWnd* frame = GetFloatingFrame();
    if (!frame || m_popupMode) return;
    // GetFloatingClientRect must run before the counts are read below, because it may be what sets
    // them.
    CRect outer;
    GetFloatingClientRect(outer);
    frame->CalcWindowRect(&outer);
    const int columns = std::max(m_floatColumns, 1);
    const int rows = std::max(m_floatRows, 1);
    const CSize cell(m_grid->GetCellWidth(), m_grid->GetCellHeight());
    // Whatever is left of the outer size once the cells are taken away: margins, borders, caption
    // and scroll bar. This part does not shrink with the counts.
    const CSize fixed = outer.Size() - CSize(columns * cell.cx, rows * cell.cy);

    // The nearest monitor is asked for, so a stored position that lies off every screen still
    // finds a work area to measure against.
    const CRect place(m_floatPosition, outer.Size());
    MONITORINFO monitor{sizeof monitor};
    if (!GetMonitorInfo(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const CRect area(monitor.rcWork);
    // Counts that fit stay as they are, 0 among them, so that a sound file is saved as it was read.
    if (const int fitting = LinesThatFit(columns, cell.cx, fixed.cx, area.Width()); fitting < columns)
        m_floatColumns = fitting;
    if (const int fitting = LinesThatFit(rows, cell.cy, fixed.cy, area.Height()); fitting < rows)
        m_floatRows = fitting;
}

// Does nothing in popup mode, without a floating frame, or while another drag or resize is
// running. Pending paints are dispatched only after those tests have passed, and before any
// outline is drawn. The call returns when the resizing is over, since TrackResizing runs its own
// message loop.
void WZorvaCellBar::StartResize(UINT hitCode, CPoint screenPoint) {
    WCellBarMiniFrameWnd* frame = GetFloatingFrame();
    if (m_popupMode || !frame || m_drag.dragging || m_drag.resizing || !DispatchPendingPaints()) return;

    m_drag.resizing = TRUE;
    m_drag.resizeHit = hitCode;
    m_drag.lastOutline.SetRectEmpty();
    m_drag.lastBorder = CSize();
    m_drag.startPoint = screenPoint;
    // The starting rectangles have to be recorded before the first Resize, which works out every
    // later size from them.
    m_drag.startFrame = frame->GetWindowRect();
    m_drag.startClient = frame->GetClientRect();
    m_drag.newClient = m_drag.startClient;
    m_drag.floatRect = m_drag.startFrame;
    TakeDragDC();
    m_drag.dropPosition = m_dockPos;
    // A first step with no movement draws the outline before the mouse has moved.
    Resize(screenPoint);
    TrackResizing();
}

BOOL WZorvaCellBar::TrackResizing() {
    // Some window already holds the capture, so the mouse messages would not come here and the
    // resizing is given up.
    if (::GetCapture()) {
        CancelResizing();
        return FALSE;
    }
    SetCapture();
    m_drag.captureTaken = true;

    // Messages are dispatched inside the loop and may destroy the bar. The watch tells, and after
    // that no member may be touched.
    const Watch self(this);
    const bool finished = RunTrackingLoop(m_hWnd, [&](const MSG& message) {
        if (message.message == WM_MOUSEMOVE) Resize(message.pt);
        return UsualDragRule(message);
    });
    if (!self) return FALSE;
    if (!finished) {
        CancelResizing();
        return FALSE;
    }
    EndResizing();
    return TRUE;
}

void WZorvaCellBar::CancelResizing() {
    ReleaseDragResources();
    m_drag.resizing = FALSE;
}

void WZorvaCellBar::EndResizing() {
    // UpdateResizing still reads newClient and floatRect, so the release must leave the rectangles
    // of m_drag as they are.
    CancelResizing();
    UpdateResizing();
    if (GetGetFocus()) return;
    if (CWnd* top = m_holder->GetTopLevelFrame()) top->SetFocus();
}

// Each step starts again from the rectangles at the start and the whole distance since then, never
// from the step before, so the rounding to whole cells does not add up over a drag.
void WZorvaCellBar::Resize(CPoint point) {
    const UINT hit = m_drag.resizeHit;
    // The hit codes for the four sides and four corners are consecutive, from HTLEFT to
    // HTBOTTOMRIGHT; other codes move no edge.
    if (hit < HTLEFT || hit > HTBOTTOMRIGHT) return;

    const int margin = static_cast<int>(m_margin);
    const int cellWidth = m_grid->GetCellWidth();
    const int cellHeight = m_grid->GetCellHeight();
    const int cellCount = m_grid->GetNumberOfCells();
    const int oneColumn = m_grid->GetRequiredGridSize(1, WGridPickerCtrl::kAll).cx + 2 * margin;
    const int oneRow = m_grid->GetRequiredGridSize(WGridPickerCtrl::kAll, 1).cy + 2 * margin;
    const int scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int scrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    // True when that many lines of one cell hold every cell, or when the scroll buttons are shown.
    // Either way no width or height is set aside for a scroll bar.
    const auto fits = [&](int count) { return count >= cellCount || AreButtonsShown(); };

    const CSize delta = point - m_drag.startPoint;
    CRect& c = m_drag.newClient;
    c = m_drag.startClient;

    // Each answers whether the edge was pinned to one line, which leaves it out of the snapping.
    const auto moveVertical = [&]() {
        LONG& edge = MovesLeft(hit) ? c.left : c.right;
        edge += delta.cx;
        // With one column 20 wide and a scroll bar of 17, a width of 38 or more is left to the
        // snapping. At 37 or less, even below zero when the edge is dragged past its opposite, the
        // width becomes 20 if all cells fit and 37 if not.
        if (oneColumn + scrollWidth < c.Width()) return false;
        const bool allFit = fits(c.Height() / cellHeight);
        const int width = allFit ? oneColumn : oneColumn + scrollWidth;
        if (MovesLeft(hit)) {
            c.left = c.right - width;
        } else {
            c.right = c.left + width;
        }
        // With a scroll bar the width is not final, so the answer is false and the snapping still
        // follows.
        return allFit;
    };
    const auto moveHorizontal = [&]() {
        LONG& edge = MovesTop(hit) ? c.top : c.bottom;
        edge += delta.cy;
        if (oneRow + scrollHeight < c.Height()) return false;
        const bool allFit = fits(c.Width() / cellWidth);
        const int height = allFit ? oneRow : oneRow + scrollHeight;
        if (MovesTop(hit)) {
            c.top = c.bottom - height;
        } else {
            c.bottom = c.top + height;
        }
        return allFit;
    };
    // The moving edges take the size of the largest grid of whole cells that fits.
    const auto snap = [&](BOOL widthLeads) {
        // The grid is measured without the margins, which are put back at the end. On each axis
        // the edge that is not being dragged stays in place. When only a side is dragged, the
        // bottom edge takes up the change in height.
        CRect inner = c;
        inner.DeflateRect(margin, margin);
        const CSize size = m_grid->GetRequiredGridSize(inner, widthLeads, GridScrollBar::Vertical);
        if (MovesLeft(hit)) {
            inner.left = inner.right - size.cx;
        } else {
            inner.right = inner.left + size.cx;
        }
        if (MovesTop(hit)) {
            inner.top = inner.bottom - size.cy;
        } else {
            inner.bottom = inner.top + size.cy;
        }
        inner.InflateRect(margin, margin);
        c = inner;
    };

    if (hit == HTLEFT || hit == HTRIGHT) {
        if (!moveVertical()) snap(TRUE);
    } else if (hit == HTTOP || hit == HTBOTTOM) {
        if (!moveHorizontal()) snap(FALSE);
    } else {
        // Both must be called, so they are not joined in one condition. The second sees the width
        // that the first has just set.
        const bool widthPinned = moveVertical();
        const bool heightPinned = moveHorizontal();
        // A pinned direction gives the lead to the other one, and with both pinned there is
        // nothing to snap. Otherwise the longer movement leads: 30 across and 10 down lets the
        // width decide, 10 across and 30 down the height.
        if (!widthPinned || !heightPinned)
            snap(!widthPinned && (heightPinned || std::abs(delta.cx) >= std::abs(delta.cy)));
    }

    // The frame's edges follow those of the client area.
    CRect& frame = m_drag.floatRect;
    frame = m_drag.startFrame;
    const CRect& start = m_drag.startClient;
    const bool sideOnly = hit == HTLEFT || hit == HTRIGHT;
    const bool endOnly = hit == HTTOP || hit == HTBOTTOM;
    if (MovesLeft(hit)) frame.left += c.left - start.left;
    // Dragging the top or bottom can change the width through the snapping, and dragging a side
    // can change the height. The right and bottom edges of the frame therefore follow in those
    // cases too.
    if (MovesRight(hit) || endOnly) frame.right += c.right - start.right;
    if (MovesTop(hit)) frame.top += c.top - start.top;
    if (MovesBottom(hit) || sideOnly) frame.bottom += c.bottom - start.bottom;

    if (IsFullWindowDragEnabled()) UpdateResizing();
    DrawFocusRect(FALSE);
}

// Turns the rectangles of the last Resize into line counts, scroll bar and frame position. It runs
// at each step when windows are dragged in full, and once more when the resizing ends.
void WZorvaCellBar::UpdateResizing() {
    const int margin = static_cast<int>(m_margin);
    CRect inner = m_drag.newClient;
    inner.DeflateRect(margin, margin);
    m_floatColumns = Lines(inner.Width(), m_grid->GetCellWidth());
    m_floatRows = Lines(inner.Height(), m_grid->GetCellHeight());
    const int withBar = m_grid->GetRequiredGridSize(1, WGridPickerCtrl::kAll, GridScrollBar::Vertical).cx;
    // No scroll bar if all cells fit, if there is no width for a column beside it, or if there is
    // only one row. Otherwise the columns are counted again: 160 wide with cells of 16 and a bar
    // of 17 goes from 10 columns to 8.
    if (m_floatColumns * m_floatRows >= m_grid->GetNumberOfCells() || inner.Width() < withBar ||
        m_floatRows < 2) {
        m_floatScrollBar = FALSE;
    } else {
        inner.right -= GetSystemMetrics(SM_CXVSCROLL);
        m_floatScrollBar = TRUE;
        m_floatColumns = Lines(inner.Width(), m_grid->GetCellWidth());
    }
    // The position kept is the corner of the outer frame, not of the client area;
    // FitFloatingLinesToWorkArea relies on this too.
    m_floatPosition = m_drag.floatRect.TopLeft();
    if (WCellBarMiniFrameWnd* frame = GetFloatingFrame()) {
        const CRect& rect = m_drag.floatRect;
        frame->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
        frame->RecalcLayout(TRUE);
    }
}
