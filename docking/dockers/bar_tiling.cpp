// The size of a docking bar, the places of its dockers, and the user's changes to both.
#include <algorithm>
#include <climits>
#include <vector>

#include "docking/dockers/dock_geometry.h"
#include "framework/dock_rows.h"
#include "framework/drag_outline.h"
#include "framework/thread.h"
#include "framework/tracking_loop.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/docking/docking_bar.h"
#include "zrvui/docking/docking_manager.h"

namespace {

// How near the bar's edge may come to the opposite bar.
constexpr int kEdgeClearance = 5;

DockBarPos OppositeOf(DockBarPos side) {
    // This relies on the order of DockBarPos, where each far side directly follows the near side
    // opposite. It is meant for the four sides and for no other position.
    return static_cast<DockBarPos>(IsFarSide(side) ? side - 1 : side + 1);
}

// Answers false when the move was cancelled.
bool TrackResize(HWND bar, DockResize& resize, CPoint start, bool horizontal) {
    const ScopedCapture capture(bar);
    // Waiting paints are done before the outline appears, so that they do not draw over it.
    if (!DispatchPendingPaints()) return false;

    CDragOutline outline;
    CPoint end;
    const auto move = [&](CPoint point) {
        // The last point is kept beside the plan, since the plan alone cannot tell a click from a
        // drag that came back.
        end = point;
        resize.MoveTo(AsHorizontal(point, horizontal));
        outline.Show(AsHorizontal(resize.outline, horizontal), CDragOutline::Look::Frame);
    };
    // Shows the outline at once, before the pointer has moved, and gives `end` its first value.
    move(start);
    // The edge is grabbed a little inside, so a mere click would pull it in.
    return TrackDrag(bar, move) && (end != start || resize.kind != DockResize::Kind::Edge);
}

}  // namespace

CSize WZorvaDockBar::CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) {
    // The floating bar and an empty hidden one ask for no room in the frame.
    if (m_nDockPos == kDockBarFloating || (IsHiddenPos(m_nDockPos) && m_dockers.empty())) return {};
    return PositionObjects(FALSE);
}

// Without `move` this just measures, for CalcFixedLayout. With it, the same layout is also applied
// to the windows, so the size that the frame was told and the places of the dockers agree.
CSize WZorvaDockBar::PositionObjects(BOOL move) {
    const bool horizontal = IsHorizontal();
    std::vector<DockedRect> current;
    for (const WZorvaDockObj* docker : m_dockers) {
        current.push_back({AsHorizontal(docker->m_rectCur, horizontal), docker->GetDockLine()});
    }
    const DockRows rows =
        LayOutRows(current, AsHorizontal(GetClientRect(), horizontal).Width(), m_bMinimized);

    if (move && m_hWnd && IsSidePos(m_nDockPos)) {
        // The count is read anew in each round, because SetWindowPos sends messages that may
        // change the list.
        for (int index = 0; index < std::min(GetCount(), static_cast<int>(rows.rects.size())); ++index) {
            CWnd* window = m_dockers[index]->GetDockWindow();
            const CRect rect = AsHorizontal(rows.rects[index], horizontal);
            window->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
            // The rectangle is read back from the window, in screen coordinates, in case the
            // window did not accept the size it was given.
            m_dockers[index]->SetCurRect(window->GetWindowRect());
        }
        // The captions and the splitters have moved with the dockers.
        RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | (m_bMinimized ? RDW_ALLCHILDREN : 0));
    }
    // The thickness comes from the layout, and INT_MAX asks for all the length there is. On a
    // vertical bar the two change places.
    return AsHorizontal(CSize(INT_MAX, rows.thickness), horizontal);
}

void WZorvaDockBar::UpdateTiling() {
    // A hidden bar has no length to lay out in, and its dockers are to keep their sizes.
    if (!IsSidePos(m_nDockPos) || !m_hWnd || !m_pMainFrame) return;

    const CSize before = GetWindowRect().Size();
    m_pMainFrame->RecalcLayout();
    // A new size reaches OnWindowPosChanged, which places the dockers. If the size has stayed the
    // same, that does not happen and they are placed here.
    if (GetWindowRect().Size() == before) PositionObjects(TRUE);

    // The container of an in-place server needs a second round to give the server its share.
    const CWnd* main = AfxGetMainWnd();
    const LRESULT container = main ? NotifyApp(*main, AppNotification::MainFrameWanted) : 0;
    if (reinterpret_cast<HWND>(container) == m_pMainFrame->m_hWnd) m_pMainFrame->RecalcLayout();
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void WZorvaDockBar::OnWindowPosChanged(WINDOWPOS* position) {
    // A mere move or a change of visibility leaves the layout as it is.
    if (!(position->flags & SWP_NOSIZE)) PositionObjects(TRUE);

    WZorvaDockBar* floating = m_pManager->GetDockBar(kDockBarFloating);
    // The top bar speaks for the whole frame: when it is shown or hidden, the floating dockers
    // follow. Limiting this to one bar keeps it from being done once for each side.
    if (m_nDockPos == kDockBarTop && floating && (position->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
        floating->OleShowFloatingDockedWindows((position->flags & SWP_SHOWWINDOW) != 0);
    }
}

void WZorvaDockBar::MinimizeBar() {
    if (!IsSidePos(m_nDockPos)) return;
    m_bMinimized = !m_bMinimized;
    for (WZorvaDockObj* docker : m_dockers) docker->SetNewMinimizedState(m_bMinimized);
    // The hot part's rectangle and index belong to the old layout.
    m_hot = {};
    UpdateTiling();
}

void WZorvaDockBar::StartDrag(CPoint point, const Hit& hit) {
    // Another window or drag has the mouse, and taking it away would break that off.
    if (GetCapture()) return;

    const Watch<WZorvaDockBar> self = this;
    // A copy to compare with afterwards, as the plan and the index in `hit` hold for this very
    // list.
    const DockObjArray dockers = m_dockers;
    DockResize resize = PlanResize(hit);
    // Hittest returns this part for as long as m_bDragging is set, so the splitter stays lit
    // during the drag.
    m_hot = hit;
    m_bDragging = TRUE;
    const bool finished = TrackResize(m_hWnd, resize, ClientToScreen(point), IsHorizontal());
    // The bar can be destroyed while the drag runs its message loop, and then not even the flag
    // may be reset.
    if (!self) return;
    m_bDragging = FALSE;
    // The host's timers run during the move, and may have changed the list.
    if (!finished || m_dockers != dockers) return;

    // Changes the stored rectangles alone. The windows follow in UpdateTiling.
    ApplyResize(resize, hit.index);
    UpdateTiling();
    if (CFrameWnd* frame = GetTopLevelFrame()) frame->SetFocus();
}

// Works out the outline to drag and the least and greatest position of the moving edge, all in
// screen coordinates and in the horizontal form. Nothing is changed yet.
DockResize WZorvaDockBar::PlanResize(const Hit& hit) const {
    const bool horizontal = IsHorizontal();
    const auto rowOf = [&](const CWnd* window) { return AsHorizontal(window->GetWindowRect(), horizontal); };
    const auto leastOf = [&](int index) {
        return AsHorizontal(m_dockers[index]->GetMinRect(), horizontal).Size();
    };
    const bool farSide = IsFarSide(m_nDockPos);
    const CRect bar = rowOf(this);
    const CRect opposite = rowOf(m_pManager->GetDockBar(OppositeOf(m_nDockPos)));

    if (hit.code != kDockHitSplitter) {
        if (farSide) return {DockResize::Kind::Edge, true, bar, opposite.bottom + kEdgeClearance, bar.bottom};
        // A left bar that begins at 0, facing a right one that begins at 1000, can be drawn to any
        // position from 0 to 995. On a far side the limits are mirrored.
        return {DockResize::Kind::Edge, false, bar, bar.top, opposite.top - kEdgeClearance};
    }

    const CRect row = rowOf(m_dockers[hit.index]->GetDockWindow());
    // There is a next docker, since GetParts gives the last one no splitter.
    const CRect next = rowOf(m_dockers[hit.index + 1]->GetDockWindow());
    if (!IsIndexEndOfLine(m_dockers, hit.index)) {
        const CRect strip(row.right + kDockMargin, row.top - kDockMargin, row.right + 2 * kDockMargin,
                          row.bottom + kDockMargin);
        // Both dockers keep their least length. If the first begins at 0 and needs 80, and the
        // second ends at 400 and needs 100, the position runs from 80 to 300 less kDockGap.
        return {DockResize::Kind::WithinLine, farSide, strip, row.left + leastOf(hit.index).cx,
                next.right - leastOf(hit.index + 1).cx - kDockGap};
    }

    // Of the two lines, the one nearer to the frame's edge changes.
    const auto [first, last] = GetLineAround(farSide ? hit.index + 1 : hit.index);
    // The whole line shares one thickness, so the docker that needs most sets the limit.
    int thinnest = 0;
    for (int index = first; index <= last; ++index)
        thinnest = std::max<int>(thinnest, leastOf(index).cy + kDockMargin);
    const CRect& line = farSide ? next : row;
    const int inset = horizontal ? kDockMargin : -kDockMargin;
    const CRect outline(bar.left + inset, line.top, bar.right - inset, line.bottom);
    if (farSide) {
        // The lines between this one and the bar's inner edge keep their thickness and are pushed
        // along. If the bar starts at 700 and this line at 760, then 60 stays reserved for them.
        return {DockResize::Kind::BetweenLines, true, outline,
                opposite.bottom + (line.top - bar.top) + kDockLead, line.bottom - thinnest};
    }
    // The same on a near side: with the line ending at 120 and the bar at 200, 80 stays reserved
    // towards the opposite bar.
    return {DockResize::Kind::BetweenLines, false, outline, line.top + thinnest,
            opposite.top - (bar.bottom - line.bottom) - kDockLead};
}

void WZorvaDockBar::ApplyResize(const DockResize& resize, int index) {
    const bool horizontal = IsHorizontal();
    // Moves one edge of a docker's present rectangle and leaves the other three. Edges are named
    // in the horizontal form, so on a vertical bar `right` is the lower end on the screen.
    const auto setEdge = [&](int at, LONG RECT::*edge, int position) {
        CRect row = AsHorizontal(m_dockers[at]->GetDockWindow()->GetWindowRect(), horizontal);
        row.*edge = position;
        m_dockers[at]->SetCurRect(AsHorizontal(row, horizontal));
    };

    if (resize.kind == DockResize::Kind::Edge) {
        int delta = resize.outline.Height() - AsHorizontal(GetWindowRect(), horizontal).Height();
        ResizeBar(delta);
    } else if (resize.kind == DockResize::Kind::WithinLine) {
        setEdge(index, &RECT::right, resize.position);
        // The gap between the two dockers holds the splitter and stays the same, so one gains what
        // the other loses.
        setEdge(index + 1, &RECT::left, resize.position + kDockGap);
    } else {
        // The same line as in PlanResize. All its dockers get the same edge, or the line would end
        // up uneven.
        const auto [first, last] = GetLineAround(resize.farSide ? index + 1 : index);
        for (int at = first; at <= last; ++at)
            setEdge(at, resize.farSide ? &RECT::top : &RECT::bottom, resize.position);
    }
}

BOOL WZorvaDockBar::ResizeBar(int& delta) {
    // The change is rounded up until it divides evenly among the lines, and the caller sees the
    // result. With three lines, 10 becomes 12, or 4 a line, and -10 becomes -9, or -3 a line.
    const int lines = FindLastLine(kDockTypeWindow) + 1;
    while (delta % lines != 0) ++delta;

    const CSize growth = AsHorizontal(CSize(0, delta / lines), IsHorizontal());
    for (WZorvaDockObj* docker : m_dockers) {
        // The corner and the length stay, and the thickness alone grows or shrinks. The layout
        // then moves the lines to their new places.
        docker->SetCurRect(CRect(docker->m_rectCur.TopLeft(), docker->m_rectCur.Size() + growth));
    }
    return delta != 0;
}
