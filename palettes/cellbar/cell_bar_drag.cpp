// Moving a cell bar with the mouse: the modal loop, the docking zones, the outline and the drop.
#include <algorithm>
#include <iterator>

#include "controls/settings.h"
#include "framework/dc.h"
#include "framework/frame_window.h"
#include "framework/tracking_loop.h"
#include "palettes/cellbar/docking_spaces.h"
#include "utilities/screens.h"
#include "zrvui/palettes/cell_bar.h"
#include "zrvui/palettes/cell_bar_holder.h"

namespace {

// How deep a docking zone reaches from its dock bar.
constexpr int kZoneDepth = 10;

// Shifts the rectangle without resizing it. A rectangle of (0, 0, 100, 40) has its centre at (50,
// 20); for the point (200, 100) it moves by (150, 80) to (150, 80, 250, 120).
CRect CenterRectOnPoint(const CRect& rect, CPoint point) {
    return rect + (point - rect.CenterPoint());
}

CPoint MessageScreenPoint(const MSG& message) {
    // The coordinates are signed, since a captured pointer can be left of or above the window and
    // screens can lie at negative positions. A low word of 0xFFF6 must read as -10, not 65526.
    CPoint point(static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam)));
    ::ClientToScreen(message.hwnd, &point);
    return point;
}

// An invisible window over the whole desktop, which keeps what lies under a bar dragged whole from
// taking the pointer's messages.
class CoverWindow {
public:
    explicit CoverWindow(HWND behind) {
        const CRect screen = GetVirtualScreenRect();
        const char* windowClass = AfxRegisterWndClass(0);
        m_window = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, windowClass, "", WS_POPUP,
                                  screen.left, screen.top, screen.Width(), screen.Height(), nullptr, nullptr,
                                  GetModuleHandle(nullptr), nullptr);
        if (!m_window) return;
        // The window goes directly below the given one in the Z order, so that one stays
        // reachable. It is shown without being activated, which would take the focus from the
        // frame.
        SetWindowPos(m_window, behind ? behind : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_SHOWWINDOW);
    }
    // The object owns its window handle; a copy would destroy the same window twice.
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;
    ~CoverWindow() { Remove(); }

    void Remove() {
        if (!m_window) return;
        ShowWindow(m_window, SW_HIDE);
        // The handle is cleared before the window is destroyed, so a second call returns at once.
        // Track removes the cover early and the destructor then calls this again.
        DestroyWindow(std::exchange(m_window, nullptr));
    }

private:
    HWND m_window = nullptr;
};

}  // namespace

// Gives the list for one docked side, or null for a floating position. Callers either test the
// result or have made sure that the position is docked.
std::list<WCellBarHolder*>* CB_DOCKINGSPACES::Holders(int position) {
    switch (position) {
        case kCellBarTop: return &top;
        case kCellBarBottom: return &bottom;
        case kCellBarLeft: return &left;
        case kCellBarRight: return &right;
        default: return nullptr;
    }
}

int* CB_DOCKINGSPACES::Total(int position) {
    switch (position) {
        case kCellBarTop: return &topTotal;
        case kCellBarBottom: return &bottomTotal;
        case kCellBarLeft: return &leftTotal;
        case kCellBarRight: return &rightTotal;
        default: return nullptr;
    }
}

namespace {

// The room a bar takes from its side: height at the top and bottom, width at the left and right. A
// bar of 600 by 40 counts 40 at the top.
int ThicknessOn(int position, const CRect& rect) {
    return position == kCellBarTop || position == kCellBarBottom ? rect.Height() : rect.Width();
}

}  // namespace

void WZorvaCellBar::TakeDragDC() {
    const HWND desktop = GetDesktopWindow();
    // Outlines are drawn straight onto the screen, so other windows are kept from painting over
    // them meanwhile. Dragging whole windows needs them to repaint and takes no lock. The flag
    // records whether the lock succeeded, and with it DCX_LOCKWINDOWUPDATE lets this DC draw
    // despite the lock.
    m_drag.windowUpdateLocked = !IsFullWindowDragEnabled() && LockWindowUpdate(desktop);
    m_drag.dragDC = GetDCEx(desktop, nullptr,
                            DCX_WINDOW | DCX_CACHE | (m_drag.windowUpdateLocked ? DCX_LOCKWINDOWUPDATE : 0));
}

void WZorvaCellBar::ReleaseDragResources() {
    // The handle is cleared in the last step, so a repeated call ends here.
    if (!m_drag.dragDC) return;
    // Erasing the outline needs the drag DC and the last rectangle, so it comes before anything is
    // released.
    DrawFocusRect(TRUE);
    // Capture may have passed to another window during the drag; it is released only while this
    // bar still holds it.
    if (std::exchange(m_drag.captureTaken, false) && ::GetCapture() == m_hWnd) ReleaseCapture();
    if (std::exchange(m_drag.clipSaved, false)) ClipCursor(&m_drag.savedClip);
    if (std::exchange(m_drag.windowUpdateLocked, false)) LockWindowUpdate(nullptr);
    ReleaseDC(GetDesktopWindow(), std::exchange(m_drag.dragDC, nullptr));
}

void WZorvaCellBar::StartDrag(CPoint screenPoint) {
    if (m_popupMode) {
        if (CWnd* top = m_holder->GetTopLevelFrame()) top->SetFocus();
        return;
    }
    // Waiting paints are dispatched before the drag begins, so that they do not run across an
    // outline already on the screen. If that reports failure, no drag starts.
    if (m_drag.dragging || m_drag.resizing || !DispatchPendingPaints()) return;

    m_drag.dragging = TRUE;
    m_drag.lastOutline.SetRectEmpty();
    m_drag.startPoint = screenPoint;
    m_drag.lastPoint = screenPoint;
    m_drag.lastBorder = CSize();
    m_drag.nearStart = TRUE;
    SetDragRects();
    TakeDragDC();

    CB_DOCKINGSPACES spaces;
    if (const CFrameWnd* top = m_holder->GetTopLevelFrame()) {
        // Walks the frame's children from the top of the Z order down, so each list ends up in Z
        // order. UpdateDockedCellBarsOrdering relies on list and Z order agreeing when it moves a
        // holder in both.
        for (HWND child = ::GetTopWindow(*top); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            auto* holder = dynamic_cast<WCellBarHolder*>(CWnd::FromHandlePermanent(child));
            if (!holder || ::GetDlgCtrlID(child) != static_cast<int>(kCellBarHolderId)) continue;
            const WZorvaCellBar* bar = holder->GetCellBar();
            if (!bar || !IsDockedPos(bar->GetDockPos())) continue;
            *spaces.Total(bar->GetDockPos()) += ThicknessOn(bar->GetDockPos(), holder->GetWindowRect());
            spaces.Holders(bar->GetDockPos())->push_back(holder);
        }
    }

    // Move leaves early for a point outside the work area, and the drop position then has to be
    // the present one.
    m_drag.dropPosition = m_dockPos;
    // A first move by zero distance settles the rectangles and draws the first outline before the
    // pointer has moved.
    Move(screenPoint, spaces);
    Track(spaces);
}

// Prepares one rectangle in screen coordinates for each way the bar can land: a horizontal strip,
// a vertical strip and a floating frame. Move shifts them and DrawFocusRect picks the one that
// fits the drop position.
void WZorvaCellBar::SetDragRects() {
    const CRect bar = GetWindowRect();
    const CFrameWnd* top = m_holder->GetTopLevelFrame();
    const CWnd* parentFrame = GetParentFrame();
    const CRect parent = parentFrame ? parentFrame->GetWindowRect() : bar;
    const CRect client = top ? top->GetClientRect() : CRect();
    const CPoint origin = top ? top->ClientToScreen(CPoint()) : CPoint();
    const int margin = static_cast<int>(m_margin);

    if (IsFloating()) {
        m_drag.floatRect = parent;
        const CSize cells = m_grid->GetRequiredGridSize(m_dockedLines, m_dockedLines);
        // The strip spans the client width and is as high as the docked cells plus a margin on
        // either side. Cells 40 high with a margin of 3 give 46.
        m_drag.horzRect =
            CRect(origin.x, origin.y, origin.x + client.Width(), origin.y + cells.cy + 2 * margin);
        m_drag.vertRect =
            CRect(origin.x, origin.y, origin.x + cells.cx + 2 * margin, origin.y + client.Height());
        return;
    }
    if (m_dockPos == kCellBarTop || m_dockPos == kCellBarBottom) {
        m_drag.horzRect = bar;
        // The bar's thickness carries over when it turns: a bar 46 high at the top becomes a strip
        // 46 wide at the side.
        m_drag.vertRect = CRect(origin.x, origin.y, origin.x + bar.Height(), origin.y + client.Height());
    } else {
        m_drag.vertRect = bar;
        m_drag.horzRect = CRect(origin.x, origin.y, origin.x + client.Width(), origin.y + bar.Width());
    }

    CRect floating;
    if (m_floatColumns != 0) {
        GetFloatingClientRect(floating);
    } else {
        // Without a column count for floating, the horizontal strip gives the client size.
        floating = m_drag.horzRect;
    }
    CalculateFloatingFrameRect(floating);
    m_drag.floatRect = floating;
    // Dragging the whole window only offsets this rectangle, so it has to start under the pointer.
    // Outline dragging needs no such step, because Move centres it while the drop position is a
    // docked one.
    if (IsFullWindowDragEnabled()) m_drag.floatRect = CenterRectOnPoint(floating, m_drag.startPoint);
}

// Turns a client rectangle into a frame rectangle by asking a short-lived frame of the right
// style. The frame deletes itself, both when Create fails and after DestroyWindow, so there is no
// delete here. On failure the rectangle stays as it was.
void WZorvaCellBar::CalculateFloatingFrameRect(CRect& rect) {
    auto* frame = new WCellBarMiniFrameWnd;
    const DWORD style = m_popupMode ? 0 : WCellBarMiniFrameWnd::kSizingBorder;
    if (!frame->Create(m_holder->GetTopLevelFrame(), style, m_drag.floatRect)) return;
    frame->CalcWindowRect(&rect);
    frame->DestroyWindow();
}

// Tests a small square around the pointer against a zone at each dock bar and returns the side it
// touches, or floating. The order decides at corners: a square touching both the top and the left
// zone docks at the top.
DockPos WZorvaCellBar::CanDock(CB_DOCKINGSPACES& spaces) {
    const int half = GetSystemMetrics(SM_CXHTHUMB);
    const CRect square(m_drag.lastPoint.x - half, m_drag.lastPoint.y - half, m_drag.lastPoint.x + half,
                       m_drag.lastPoint.y + half);
    // Small movements must not undock the bar. With a half width of 17 and the pointer at (100,
    // 100), the square runs from 83 to 117, and a start point inside it keeps the present
    // position. Once the pointer has left, the flag stays off for this drag, even if it returns.
    if (m_drag.nearStart) {
        if (square.PtInRect(m_drag.startPoint)) return m_dockPos;
        m_drag.nearStart = FALSE;
    }

    const CFrameWnd* top = m_holder->GetTopLevelFrame();
    const auto zone = [&](UINT dockBarId) -> std::optional<CRect> {
        const CControlBar* dockBar = top ? top->GetControlBar(dockBarId) : nullptr;
        if (!dockBar) return std::nullopt;
        return dockBar->GetWindowRect();
    };
    const auto touches = [&](CRect rect) {
        rect.NormalizeRect();
        CRect common;
        return common.IntersectRect(square, rect) != FALSE;
    };

    if (auto rect = zone(AFX_IDW_DOCKBAR_TOP)) {
        // A dock bar without any bars can have no width, and an empty rectangle intersects
        // nothing, so at least one pixel is kept.
        rect->right = std::max(rect->right, rect->left + 1);
        rect->bottom = rect->top + kZoneDepth;
        rect->NormalizeRect();
        // Cell bars docked at the top lie above the dock bar, so the zone grows over them. With
        // the dock bar at 100 and a total of 40 it runs from 60 to 110.
        rect->top -= spaces.topTotal;
        if (touches(*rect)) return kCellBarTop;
    }
    if (auto rect = zone(AFX_IDW_DOCKBAR_BOTTOM)) {
        rect->right = std::max(rect->right, rect->left + 1);
        // The zone starts at the dock bar's lower edge and reaches outwards. An edge at 500 and a
        // total of 40 give 500 to 550.
        rect->top = rect->bottom;
        rect->bottom += kZoneDepth;
        rect->NormalizeRect();
        rect->bottom += spaces.bottomTotal;
        if (touches(*rect)) return kCellBarBottom;
    }
    if (auto rect = zone(AFX_IDW_DOCKBAR_LEFT)) {
        rect->right = rect->left + kZoneDepth;
        rect->bottom = std::max(rect->bottom, rect->top + 1);
        rect->NormalizeRect();
        rect->left -= spaces.leftTotal;
        if (touches(*rect)) return kCellBarLeft;
    }
    if (auto rect = zone(AFX_IDW_DOCKBAR_RIGHT)) {
        rect->left = rect->right;
        rect->right += kZoneDepth;
        rect->bottom = std::max(rect->bottom, rect->top + 1);
        rect->NormalizeRect();
        rect->right += spaces.rightTotal;
        if (touches(*rect)) return kCellBarRight;
    }
    return kCellBarFloating;
}

void WZorvaCellBar::Move(CPoint point, CB_DOCKINGSPACES& spaces) {
    // SPI_GETWORKAREA describes the primary monitor only, so points on other monitors skip this
    // test.
    if (IsPointInPrimaryMonitor(point)) {
        CRect workArea;
        SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
        // Leaving before lastPoint is updated loses no distance: if the pointer goes from x 100
        // over a skipped point to 130, the next delta is 30.
        if (!workArea.PtInRect(point)) return;
    }
    const CSize delta = point - m_drag.lastPoint;
    m_drag.lastPoint = point;
    // CanDock reads lastPoint, so the new point has to be stored first.
    m_drag.dropPosition = CanDock(spaces);

    const bool full = IsFullWindowDragEnabled();
    if (full) {
        m_drag.horzRect.OffsetRect(delta);
        m_drag.vertRect.OffsetRect(delta);
        m_drag.floatRect.OffsetRect(delta);
    } else if (m_drag.dropPosition == kCellBarTop || m_drag.dropPosition == kCellBarBottom) {
        // While docked at the top or bottom, the strip follows the pointer only up and down. The
        // other two rectangles are centred on it, so that the outline is in place when the drop
        // position changes.
        m_drag.horzRect.OffsetRect(0, delta.cy);
        m_drag.vertRect =
            CenterRectOnPoint(m_drag.vertRect, CPoint(point.x, m_drag.vertRect.CenterPoint().y));
        m_drag.floatRect = CenterRectOnPoint(m_drag.floatRect, point);
    } else if (m_drag.dropPosition == kCellBarLeft || m_drag.dropPosition == kCellBarRight) {
        m_drag.horzRect =
            CenterRectOnPoint(m_drag.horzRect, CPoint(m_drag.horzRect.CenterPoint().x, point.y));
        m_drag.vertRect.OffsetRect(delta.cx, 0);
        m_drag.floatRect = CenterRectOnPoint(m_drag.floatRect, point);
    } else {
        m_drag.horzRect =
            CenterRectOnPoint(m_drag.horzRect, CPoint(m_drag.horzRect.CenterPoint().x, point.y));
        m_drag.vertRect =
            CenterRectOnPoint(m_drag.vertRect, CPoint(point.x, m_drag.vertRect.CenterPoint().y));
        m_drag.floatRect.OffsetRect(delta);
    }

    DrawFocusRect(FALSE);
    // A bar dragged whole docks or floats during each move; with an outline this waits for
    // EndDrag.
    if (full) DockOrFloatCellBar(point, spaces);
}

void WZorvaCellBar::DrawFocusRect(BOOL remove) {
    // Draws the outline for the present drop position and erases the one before it. When removing,
    // the new border is zero, so just the old outline goes.
    CRect rect;
    CSize border;
    const DockPos drop = m_drag.resizing ? kCellBarFloating : m_drag.dropPosition;
    if (drop == kCellBarTop || drop == kCellBarBottom) {
        rect = m_drag.horzRect;
        border = CSize(1, 1);
    } else if (drop == kCellBarLeft || drop == kCellBarRight) {
        rect = m_drag.vertRect;
        border = CSize(1, 1);
    } else {
        rect = m_drag.floatRect;
        border = CSize(GetSystemMetrics(SM_CXFRAME) - 1, GetSystemMetrics(SM_CYFRAME) - 1);
    }
    if (remove) border = CSize();

    if (!IsFullWindowDragEnabled() && m_drag.dragDC) {
        CDC dc(m_drag.dragDC);
        dc.DrawDragRect(rect, border, m_drag.outlineDrawn ? &m_drag.lastOutline : nullptr, m_drag.lastBorder);
    }
    // Stored even when nothing is drawn, since DockOrFloatCellBar compares the bar's window with
    // this rectangle.
    m_drag.lastOutline = rect;
    m_drag.lastBorder = border;
    m_drag.outlineDrawn = TRUE;
}

BOOL WZorvaCellBar::Track(CB_DOCKINGSPACES& spaces) {
    // Another window's capture is not ours to take, nor to give back.
    if (::GetCapture()) {
        CancelDrag();
        return FALSE;
    }
    SetCapture();
    m_drag.captureTaken = true;
    // The old clipping rectangle is saved before the new one is set; ReleaseDragResources restores
    // it if saving succeeded.
    m_drag.clipSaved = GetClipCursor(&m_drag.savedClip) != FALSE;
    const CRect screen = GetVirtualScreenRect();
    ClipCursor(&screen);

    std::optional<CoverWindow> cover;
    if (IsFullWindowDragEnabled()) cover.emplace(::GetParent(*m_holder));

    // The loop dispatches messages that may destroy the bar, so no member is touched after it
    // until this has been tested.
    const Watch self(this);
    CPoint released;
    const bool finished = RunTrackingLoop(m_hWnd, [&](const MSG& message) {
        if (message.message == WM_MOUSEMOVE) Move(MessageScreenPoint(message), spaces);
        if (message.message == WM_LBUTTONUP) released = MessageScreenPoint(message);
        return UsualDragRule(message);
    });
    if (!self) return FALSE;
    if (cover) cover->Remove();
    if (!finished) {
        CancelDrag();
        return FALSE;
    }
    EndDrag(released, spaces);
    return TRUE;
}

void WZorvaCellBar::CancelDrag() {
    m_drag.dragging = FALSE;
    ReleaseDragResources();
}

void WZorvaCellBar::EndDrag(CPoint point, CB_DOCKINGSPACES& spaces) {
    // The outline, capture and screen lock have to go before windows are moved or docked. The drop
    // position and rectangles outlast this call and are used below.
    CancelDrag();
    const Watch self(this);
    DockOrFloatCellBar(point, spaces);
    if (!self || !m_hWnd || GetGetFocus()) return;
    if (CWnd* top = m_holder->GetTopLevelFrame()) top->SetFocus();
}

void WZorvaCellBar::DockOrFloatCellBar(CPoint point, CB_DOCKINGSPACES& spaces) {
    // The bar already fills the target, so there is nothing to move or dock.
    if (GetWindowRect() == m_drag.lastOutline) return;

    const DockPos drop = m_drag.dropPosition;
    if (drop == kCellBarFloating) {
        m_floatPosition = m_drag.floatRect.TopLeft();
        if (IsFloating()) {
            if (WCellBarMiniFrameWnd* frame = GetFloatingFrame()) {
                frame->SetWindowPos(nullptr, m_floatPosition.x, m_floatPosition.y, 0, 0,
                                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            return;
        }
        if (auto* holders = spaces.Holders(m_dockPos)) {
            *spaces.Total(m_dockPos) -= ThicknessOn(m_dockPos, GetWindowRect());
            // Leaves the old side's list before SetDockPos, while m_dockPos still names that side.
            holders->remove(m_holder.get());
        }
        SetDockPos(kCellBarFloating);
        return;
    }
    if (drop != m_dockPos) {
        SetDockPos(drop);
        // Docking can leave the bar without a window, and measuring it needs one.
        if (!m_hWnd) return;
        *spaces.Total(drop) += ThicknessOn(drop, GetWindowRect());
        auto& holders = *spaces.Holders(drop);
        // A holder stands in the list at most once, or the ordering would count it twice.
        if (std::ranges::find(holders, m_holder.get()) == holders.end()) holders.push_back(m_holder.get());
    }
    UpdateDockedCellBarsOrdering(point, spaces);
}

// Moves the holder to the place of the one under the pointer, first in the list and then in the Z
// order, by which the frame lays out its children. Fewer than two holders leave nothing to order.
void WZorvaCellBar::UpdateDockedCellBarsOrdering(CPoint point, CB_DOCKINGSPACES& spaces) {
    auto* side = spaces.Holders(m_dockPos);
    if (!side || side->size() < 2) return;
    auto& holders = *side;

    int target = -1;
    int own = -1;
    int index = 0;
    CRect last;
    for (WCellBarHolder* holder : holders) {
        last = holder->GetWindowRect();
        if (target < 0 && last.PtInRect(point)) target = index;
        if (holder == m_holder.get()) own = index;
        ++index;
    }
    if (own < 0) return;
    const int lastIndex = static_cast<int>(holders.size()) - 1;
    if (target < 0) {
        // The pointer is over none of the holders. The list starts with the outermost one, so a
        // point on the outer side of the last rectangle means first place, and otherwise last
        // place.
        bool first = false;
        switch (m_dockPos) {
            case kCellBarTop: first = point.y < last.top; break;
            case kCellBarBottom: first = point.y > last.top; break;
            case kCellBarLeft: first = point.x < last.left; break;
            default: first = point.x > last.right; break;
        }
        target = first ? 0 : lastIndex;
    }
    if (target == own) return;

    // With A, B, C and A dragged onto C, erasing leaves B, C; the adjusted target is C and A goes
    // behind it: B, C, A. With C dragged onto A, C goes in front: C, A, B.
    holders.erase(std::next(holders.begin(), own));
    // The list lost one node ahead of a larger target.
    auto at = std::next(holders.begin(), target < own ? target : target - 1);
    WCellBarHolder* targetHolder = *at;
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (target < own) {
        holders.insert(at, m_holder.get());
        // SetWindowPos places a window behind the one it names, so going in front of the target
        // means naming its predecessor, or the top if there is none.
        const HWND before = ::GetWindow(*targetHolder, GW_HWNDPREV);
        m_holder->SetWindowPos(before ? before : HWND_TOP, 0, 0, 0, 0, flags);
    } else {
        holders.insert(std::next(at), m_holder.get());
        m_holder->SetWindowPos(*targetHolder, 0, 0, 0, 0, flags);
    }
    if (CFrameWnd* top = m_holder->GetTopLevelFrame()) top->RecalcLayout(TRUE);
}
