// Moving a command bar with the mouse.
#include <vector>

#include "controls/settings.h"
#include "controls/sounds.h"
#include "framework/app.h"
#include "framework/exception.h"
#include "framework/mini_frame.h"
#include "framework/tracking_loop.h"
#include "toolbars/dock/drag_geometry.h"
#include "toolbars/upcalls.h"
#include "utilities/screens.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/mini_frame.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// Lies unseen between the frame and the other applications, so that they do not get the pointer while the
// dragged bar passes from one parent to the next. Where windows are buffered, one that never paints is black,
// but a layered one that is given no image is not drawn at all.
class DragShield : public CWnd {
public:
    explicit DragShield(const CWnd& frame) {
        if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_LAYERED, nullptr, "", WS_POPUP,
                      GetVirtualScreenRect(), nullptr, 0)) {
            return;
        }
        const HWND below = ::GetWindow(frame, GW_HWNDNEXT);
        SetWindowPos(below ? below : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_SHOWWINDOW);
    }
};

// The outer size of the floating frame that the bar would get with this much room inside. Its look, and so
// its borders, depend on the kind of bar and on whether floating bars have captions.
CSize FramedSize(CFrameWnd& site, WZorvaToolBar& bar, CSize inside) {
    auto* frame = new WZorvaMiniFrameWnd;
    if (!frame->Create(&site, CBRS_ALIGN_LEFT, &bar)) throw CResourceException();
    CRect rect(CPoint(), inside);
    frame->CalcWindowRect(&rect);
    frame->DestroyWindow();
    return rect.Size();
}

}  // namespace

void WZorvaToolBar::SetDragSizes() {
    m_dock.horizontalSize = GetBarSize(DockPosition::Top);
    m_dock.floatSize = GetBarSize(DockPosition::Floating);
    m_dock.verticalSize = GetBarSize(DockPosition::Left);
}

void WZorvaToolBar::StartDrag(CPoint screenPoint) {
    if (IsDockingDisabled() || m_drag.active || IsPianoEffectOn() || !DispatchPendingPaints()) return;

    SetDragSizes();
    const CRect place = PlaceOnScreen();
    const CSize floatSize = IsFloating() ? place.Size() : FramedSize(*m_frame, *this, m_dock.floatSize);

    BeginDrag(screenPoint, IsFullWindowDragEnabled());
    m_drag.horizontal = {place.TopLeft(), m_dock.horizontalSize};
    m_drag.vertical = {place.TopLeft(), m_dock.verticalSize};
    m_drag.floating = {place.TopLeft(), floatSize};
    m_drag.target = CanDock();
    if (m_drag.wholeWindow && IsOpenFlyout()) return m_pFlyout->TearOff(screenPoint);

    Move(screenPoint);
    Track();
}

void WZorvaToolBar::BeginDrag(CPoint screenPoint, bool wholeWindow) {
    m_drag = {.active = true,
              .wholeWindow = wholeWindow,
              .nearStart = true,
              .start = screenPoint,
              .last = screenPoint,
              .positionAtStart = m_dock.position,
              .previousAtStart = m_dock.previousPosition,
              .outline = wholeWindow ? nullptr : std::make_unique<CDragOutline>()};
}

BOOL WZorvaToolBar::Track() {
    const Watch<WZorvaToolBar> self(this);
    const DockState dockAtStart = m_dock;
    const CRect placeAtStart = PlaceOnScreen();
    bool dropped = false;
    {
        // However the loop ends, the screen must not stay locked.
        const ScopeExit cancel([&] {
            if (self && !dropped) CancelDrag();
        });
        if (GetCapture()) return FALSE;

        SetCapture();
        const auto shield = m_drag.wholeWindow ? std::make_unique<DragShield>(*m_frame) : nullptr;
        dropped = RunTrackingLoop(m_hWnd, [this](const MSG& message) {
            FollowDragInput(message);
            return UsualDragRule(message);
        });
    }
    if (dropped) {
        EndDrag();
    } else if (self && m_drag.wholeWindow) {
        ReturnToDragStart(dockAtStart, placeAtStart);
    }
    return dropped;
}

void WZorvaToolBar::FollowDragInput(const MSG& message) {
    if (message.message == WM_MOUSEMOVE) return Move(message.pt);

    const bool down = message.message == WM_KEYDOWN;
    const bool isControl = (down || message.message == WM_KEYUP) && message.wParam == VK_CONTROL;
    if (!isControl || down == m_drag.forceFloat) return;

    m_drag.forceFloat = down;
    ChooseDragTarget();
    DrawFocusRect(FALSE);
}

void WZorvaToolBar::Move(CPoint screenPoint) {
    if (screenPoint == m_drag.last) return;

    const CSize motion = screenPoint - std::exchange(m_drag.last, screenPoint);
    ChooseDragTarget();
    FollowPointer(m_drag, motion);
    DrawFocusRect(FALSE);
    if (m_drag.wholeWindow) DockOrFloatToolbar(FALSE);
}

void WZorvaToolBar::ChooseDragTarget() {
    m_drag.target = m_drag.forceFloat ? DockPosition::Floating : CanDock();
}

DockPosition WZorvaToolBar::CanDock() {
    CRect square(m_drag.last, CSize());
    square.InflateRect(GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CXHTHUMB));
    m_drag.nearStart = m_drag.nearStart && square.PtInRect(m_drag.start);
    if (m_drag.nearStart) return m_dock.position;

    std::vector<DockZone> zones;
    for (const auto side :
         {DockPosition::Top, DockPosition::Bottom, DockPosition::Left, DockPosition::Right}) {
        const CWnd* dockBar = GetDockBar(m_frame, side);
        if (!dockBar) continue;
        zones.push_back({side, dockBar->GetWindowRect()});
        if (const CWnd* palette = GetPalette(m_frame, side)) zones.back().palette = palette->GetWindowRect();
    }
    return ChooseSide(zones, square, !IsNoVerticalDock());
}

void WZorvaToolBar::DrawFocusRect(BOOL remove) {
    const bool floating = m_drag.target == DockPosition::Floating;
    m_drag.shown = m_drag.TargetRect();
    if (floating) m_drag.shown.DeflateRect(1, 1);

    if (!m_drag.outline) return;
    m_drag.outline->Show(remove ? CRect() : m_drag.shown,
                         floating ? CDragOutline::Look::Frame : CDragOutline::Look::Thin);
}

void WZorvaToolBar::CancelDrag() {
    if (!std::exchange(m_drag.active, false)) return;

    DrawFocusRect(TRUE);
    m_drag.outline.reset();
    if (GetCapture() == m_hWnd) ReleaseCapture();
}

void WZorvaToolBar::EndDrag() {
    CancelDrag();
    DockOrFloatToolbar(TRUE);
    m_frame->SetFocus();
    MarkChanged();
}

void WZorvaToolBar::DockOrFloatToolbar(BOOL final) {
    if (!final && GetWindowRect() == m_drag.shown) return;

    const bool floats = m_drag.target == DockPosition::Floating;
    if (floats) {
        FloatAt(m_drag.floating.TopLeft());
    } else {
        DockAtDragTarget();
    }

    const bool moved = m_drag.target != m_drag.positionAtStart;
    if (final && moved) CMNUIPlaySound(floats ? kSoundToolbarUndock : kSoundToolbarDock);
    // The sides that the bar passed on its way do not count.
    if (final && m_drag.wholeWindow) {
        m_dock.previousPosition = moved ? m_drag.positionAtStart : m_drag.previousAtStart;
    }
    if (InCustomizeMode() && AfxGetApp()) AfxGetApp()->OnIdle(0);
}

CRect WZorvaToolBar::PlaceOnScreen() {
    return IsFloating() ? GetDockingFrame()->GetWindowRect() : GetWindowRect();
}

void WZorvaToolBar::ReturnToDragStart(const DockState& start, const CRect& place) {
    if (m_dock.position == start.position && PlaceOnScreen() == place) return;

    if (start.position == DockPosition::Floating) {
        FloatAt(place.TopLeft());
    } else {
        const ScopedScreenLock lock;
        DockAt(start.position, place);
    }
    RedrawWindow(*GetDockingFrame(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The places that the bar passed on its way are not where it was.
    m_dock.previousPosition = start.previousPosition;
    m_dock.dockedRect = start.dockedRect;
    m_dock.floatPosition = start.floatPosition;
    // The bars that it pushed aside may not all find their places again, and what is shown must be kept.
    MarkChanged();
}

void WZorvaToolBar::DockAtDragTarget() {
    CRect rect = m_drag.shown;
    if (m_drag.wholeWindow && m_drag.positionAtStart == DockPosition::Floating) rect.MoveToXY(m_drag.last);
    AdjustDragRect(rect, DockPosToDockLoc(m_drag.target));
    {
        const ScopedScreenLock lock;
        DockAt(m_drag.target, rect);
    }
    RedrawWindow(*GetDockingFrame(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
