// Moving a docker by drag and drop: its own side, and that of the docking bars.
#include "docking/dockers/docker_drag.h"

#include "controls/drag_payload.h"
#include "controls/sounds.h"
#include "docking/dockers/dock_geometry.h"
#include "docking/dockers/docker_helpers.h"
#include "docking/dockers/docker_sounds.h"
#include "framework/app.h"
#include "framework/dock_rows.h"
#include "framework/mdi.h"
#include "framework/module.h"
#include "framework/tracking_loop.h"
#include "utilities/platform_info.h"
#include "utilities/screens.h"
#include "zrvui/docking/dock_object.h"
#include "zrvui/docking/docking_bar.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/float_frame.h"
#include "zrvui/docking/resources.h"

// It needs the declarations of the system that the headers above bring.
#include <shellapi.h>

namespace {

// Pixels on each side of the start point. A drag from (100, 100) begins once the pointer leaves
// the square from 95 to 105.
constexpr int kStartDistance = 5;
constexpr int kGrabInset = 15;  // How far inside its outline the pointer holds a docker.
constexpr DROPEFFECT kLitterEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;

// Set while DoDrag runs. It refuses a second drag inside the first and, through
// IsDockerDragRunning, holds back the manager's sweep of retired groups.
bool g_dragging = false;

// Ctrl keeps a docker from docking and from snapping.
bool IsCtrlDown() {
    return GetKeyState(VK_CONTROL) < 0;
}

// Floating is the fallback: it is the answer with Ctrl down, with no side bar in reach, and when
// the docker refuses the position found.
DockBarPos ChoosePosition(WZorvaDockObj& docker, CPoint point) {
    const DockBarPos position = IsCtrlDown() ? kDockBarFloating : WZorvaDockObj::GetClosestDockBarPos(point);
    return docker.CanDockHere(position) ? position : kDockBarFloating;
}

// The bar at the position supplies the rectangle. Unless the bar calls it fixed, its corner goes
// to the pointer plus the grab offset: pointer (300, 200) and offset (-15, -15) give (285, 185).
// The bar must exist, since it is used without a test.
CRect OutlineAt(WZorvaDockObj& docker, DockBarPos position, CPoint point) {
    CRect rect;
    BOOL fixed = FALSE;
    DockBarAt(position)->GetDropTargetRect(&docker, point, rect, fixed);
    if (!fixed) rect.MoveToXY(point + docker.GetGrabOffset());
    return rect;
}

// Keeps the outline's caption below the top of the screen and out of the taskbar.
CPoint KeepOnScreen(CPoint offset, CPoint point) {
    // With the screen's top at 0, a pointer at y 10 and an offset of -15, the outline would start
    // at -5. The offset becomes -10, which puts it at 0.
    if (const int top = GetVirtualScreenRect().top; point.y + offset.y <= top)
        return {offset.x, top - point.y};

    APPBARDATA taskbar{.cbSize = sizeof taskbar};
    if (!IsPointInPrimaryMonitor(point) || !SHAppBarMessage(ABM_GETTASKBARPOS, &taskbar)) return offset;
    const bool level = taskbar.uEdge == ABE_TOP || taskbar.uEdge == ABE_BOTTOM;
    const CRect row = AsHorizontal(CRect(taskbar.rc), level);
    // The taskbar is handled as if it lay level, so one comparison serves all four edges. For a
    // taskbar at the bottom from 1040 to 1080 and a pointer at y 1050, the offset becomes 1040 -
    // 15 - 1050 = -25, and the outline starts at 1025, above the taskbar.
    const int across = AsHorizontal(point, level).y;
    if (across > row.top && across < row.bottom) {
        const int innerEdge = taskbar.uEdge == ABE_TOP || taskbar.uEdge == ABE_LEFT ? row.bottom : row.top;
        (level ? offset.y : offset.x) = innerEdge - kGrabInset - across;
    }
    return offset;
}

// Null when the drop changes too little to be heard.
const char* SoundOf(WZorvaDockObj& docker, const TPDOInfo& place) {
    WZorvaDockObj* group = docker.FindGroup();
    if (place.where == kWhereFloating) {
        // A floating docker that takes no leave of a side, a hidden position or fellow pages is
        // merely moved, which is silent.
        const bool leaves = docker.GetDockPos() != kDockBarFloating || (group && group->GetItemCount() > 1);
        return leaves ? kSoundDockerUnDock : nullptr;
    }
    if (place.where != kWhereInto) return kSoundDockerStack;
    if (!place.target) return kSoundDockerDock;
    // Dropping a docker into itself or into the group it is already in changes nothing, so it
    // stays silent.
    return place.target != &docker && place.target != group ? kSoundDockerAddGroup : nullptr;
}

// The source of the drag, if that is this process's own and its docker is still there.
WZorvaDockObj::WDockDragSourceManager* SourceOf(const COleDataObject* data) {
    const auto payload = ReadOwnPayload<DockerPayload>(data, WZorvaDockObj::GetClipFormat());
    // The application pointer is compared before the source is touched: the source is a bare
    // address that means something in the dragging process alone.
    return payload && payload->app == AfxGetApp() && payload->source->GetDocker() ? payload->source : nullptr;
}

}  // namespace

// Windows gives the same number to every process that registers this name, so data in this format
// can also come from another process. Registered formats lie between 0xC000 and 0xFFFF and fit a
// WORD.
const WORD WZorvaDockObj::ms_cfZorvaDockObject =
    static_cast<WORD>(RegisterClipboardFormat("Zorva DockObject"));

bool IsDockerDragRunning() {
    return g_dragging;
}

// The docker

DockBarPos WZorvaDockObj::GetClosestDockBarPos(CPoint point) {
    // A square around the pointer, reaching one scroll thumb's width each way, is tested against
    // the side bars. The first bar it touches wins, in the order of kDockBarSides, even if a later
    // one is nearer.
    CRect reach(point, CSize());
    reach.InflateRect(GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CXHTHUMB));
    for (const DockBarPos side : kDockBarSides) {
        const WZorvaDockBar* bar = DockBarAt(side);
        if (!bar) break;
        CRect row = AsHorizontal(bar->GetWindowRect(), bar->IsHorizontal());
        // An empty bar has no thickness and would intersect nothing. It gets one pixel, upwards on
        // a far side and downwards otherwise, so that a docker can be dropped there: a near bar
        // from 80 to 80 becomes 80 to 81.
        if (row.IsRectEmpty()) row.InflateRect(0, IsFarSide(side), 0, !IsFarSide(side));
        if (!(AsHorizontal(row, bar->IsHorizontal()) & reach).IsRectEmpty()) return side;
    }
    return kDockBarFloating;
}

// Returns the pointer moved by what brings the floating outline flush with the frame's client area
// or with other float frames. Near a side bar the point stays as it is, because the docker would
// dock there instead of floating.
CPoint WZorvaDockObj::ForceSnapping(CPoint point) {
    const WZorvaDockBar* floating = DockBarAt(kDockBarFloating);
    if (!floating || !m_pDockManager->IsSnappingOn() || GetClosestDockBarPos(point) != kDockBarFloating)
        return point;

    const CRect outline = OutlineAt(*this, kDockBarFloating, point);
    if (const auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()); frame && frame->m_hWndMDIClient) {
        point += SnapInside(outline, CWnd::FromHandle(frame->m_hWndMDIClient)->GetWindowRect());
    }
    // A page that is alone in its group takes that group's frame along.
    const WZorvaDockObj* sole = SoleGroupOf(*this);
    const WZorvaDockObj* moving = sole ? sole : this;
    for (WZorvaDockObj* other : floating->GetDockers()) {
        const WDockingFloatFrame* frame = other->FindFloatFrame();
        // The frame that is being dragged must be left out, or the outline would snap to its own
        // old place.
        if (other != moving && frame) point += SnapBeside(outline, frame->GetWindowRect());
    }
    return point;
}

BOOL WZorvaDockObj::DoDrag(CPoint /*point*/) {
    // The floating bar is required up front because ChoosePosition falls back to it and OutlineAt
    // uses it untested.
    if (g_dragging || !GetDockWindow() || !DockBarAt(kDockBarFloating)) return FALSE;
    // Where the pointer was when the message that starts the drag came: the press, or for a tab the move that
    // went far enough (the callers give their points in differing coordinates). The pointer may have gone on
    // before that message is handled, even so far that the release came before it left an area around it.
    const CPoint start(static_cast<LPARAM>(GetMessagePos()));

    WDockDragSourceManager source(*this);
    source.SetLittering(kLitterEffects);
    source.SetLitterCursor(LoadResourceCursor(IDC_ZRVUI_DOCKER_FLOAT));
    COleDataSource data;
    // The payload holds the address of a local object, so it is good for no longer than the
    // DoDragDrop call below.
    CachePayload(data, GetClipFormat(), DockerPayload{AfxGetApp(), GetDockWindow(), &source});

    RememberPlace();
    const WDockingFloatFrame* frame = FindFloatFrame();
    // The offset leads from the pointer to the outline's corner and is usually negative: a frame
    // at (200, 100) taken at (260, 110) gives (-60, -10). GiveFeedback sets the vertical part
    // anew.
    m_ptGrabOffset =
        frame ? CPoint(frame->GetWindowRect().TopLeft() - start) : CPoint(-kGrabInset, -kGrabInset);
    CRect startArea(start, CSize());
    startArea.InflateRect(kStartDistance, kStartDistance);

    const ScopedValue dragging(g_dragging, true);
    const DROPEFFECT effect = data.DoDragDrop(DROPEFFECT_MOVE, startArea, source);
    source.EraseOutline();
    const bool placed = effect != DROPEFFECT_NONE;
    // No effect means that no drop target took the docker. GetDocker comes first, since the docker
    // may have been destroyed during the drag.
    if (source.GetDocker() && source.IsDragged() && !source.IsCanceled() && !placed) DropOutsideTargets();
    // A sweep that came during the drag did nothing. The flag is still set here, but the new sweep
    // is posted and so runs after it has been cleared.
    if (m_pDockManager) m_pDockManager->ScheduleSweep();
    return source.IsDragged();
}

void WZorvaDockObj::DropOutsideTargets() {
    CPoint point;
    if (!GetCursorPos(&point)) return;
    const DockBarPos position = ChoosePosition(*this, point);
    if (position == kDockBarFloating && !IsCtrlDown()) point = ForceSnapping(point);

    WZorvaDockBar& bar = *DockBarAt(position);
    TPDOInfo place{.dx = m_ptGrabOffset.x, .dy = m_ptGrabOffset.y};
    // This first call, with TRUE, is a trial that fills in the place. The sound is chosen from it
    // before anything moves, because SoundOf compares the place with the docker's present position
    // and group.
    bar.PlaceDockObj(this, point, TRUE, &place);
    if (const char* sound = SoundOf(*this, place)) CMNUIPlaySound(sound);

    WDockingFloatFrame* frame = FindFloatFrame();
    // A docker that has a frame to itself and stays floating needs no new placing; its frame is
    // moved. A page with fellow pages has to go through the bar.
    if (frame && place.where == kWhereFloating && (!FindGroup() || SoleGroupOf(*this))) {
        point += m_ptGrabOffset;
        frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // SetWindowPos runs no system move loop, so the message that ends such a loop is sent by
        // hand.
        frame->SendMessage(WM_EXITSIZEMOVE);
    } else {
        bar.PlaceDockObj(this, point, FALSE, &place);
    }
}

// The source

BOOL WZorvaDockObj::WDockDragSourceManager::OnBeginDrag(CWnd* window) {
    if (!WDragSourceManagerMultiLitter::OnBeginDrag(window)) return FALSE;
    DispatchPendingPaints();
    m_outline.emplace();
    return TRUE;
}

HRESULT WZorvaDockObj::WDockDragSourceManager::QueryContinueDrag(BOOL escapePressed, DWORD keys) {
    const HRESULT answer =
        WDragSourceManagerMultiLitter::QueryContinueDrag(escapePressed || !GetDocker(), keys);
    // Any answer but S_OK ends the drag, by drop or by cancel. The outline has to go before
    // windows are moved under it.
    if (answer != S_OK) EraseOutline();
    return answer;
}

HRESULT WZorvaDockObj::WDockDragSourceManager::GiveFeedback(DROPEFFECT effect) {
    CPoint cursor;
    WZorvaDockObj* docker = GetDocker();
    if (!docker || !GetCursorPos(&cursor)) return WDragSourceManagerMultiLitter::GiveFeedback(effect);

    const CPoint point = IsCtrlDown() ? cursor : docker->ForceSnapping(cursor);
    // Set anew each time, so that a vertical shift from KeepOnScreen does not outlast the place
    // that called for it. The offset stays in the docker, where both ways of dropping read it.
    docker->m_ptGrabOffset.y = -kGrabInset;
    if (!UTLIsPlatformWin95()) docker->m_ptGrabOffset = KeepOnScreen(docker->m_ptGrabOffset, point);

    // The position follows the real pointer, not the snapped point, so snapping cannot pull the
    // docker towards a bar or away from it.
    const DockBarPos position = ChoosePosition(*docker, cursor);
    SetLittering(kLitterEffects, position == kDockBarFloating);
    ShowOutline(*docker, position, point);
    return WDragSourceManagerMultiLitter::GiveFeedback(DROPEFFECT_NONE);
}

void WZorvaDockObj::WDockDragSourceManager::ShowOutline(WZorvaDockObj& docker, DockBarPos position,
                                                        CPoint point) {
    CRect rect = OutlineAt(docker, position, point);
    if (position == kDockBarFloating) rect.DeflateRect(1, 1);
    if (m_outline) m_outline->Show(rect, CDragOutline::Look::Frame);
}

void WZorvaDockObj::WDockDragSourceManager::LoadCursors() {
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    m_cursors = {arrow, arrow, arrow, arrow, arrow};
}

// The target

BOOL WZorvaDockBar::IsDataAcceptable(COleDataObject* data) {
    const auto* source = SourceOf(data);
    // With Ctrl down each bar refuses the data. The drop then finds no target here, and DoDrag
    // floats the docker through DropOutsideTargets.
    return source && !IsCtrlDown() && source->GetDocker()->CanDockHere(m_nDockPos);
}

BOOL WZorvaDockBar::OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) {
    const BOOL answer = WDragDropTarget::OnDrop(data, effect, point);
    auto* source = SourceOf(data);
    if (!source) return answer;

    source->EraseOutline();
    WZorvaDockObj* docker = source->GetDocker();
    TPDOInfo place{.dx = docker->GetGrabOffset().x, .dy = docker->GetGrabOffset().y};
    // The drop point comes in the bar's client coordinates, while PlaceDockObj gets screen
    // coordinates here as it does from DropOutsideTargets.
    PlaceDockObj(docker, ClientToScreen(point), FALSE, &place);
    // Reports the drop as taken, so that DoDrag does not place the docker a second time.
    return TRUE;
}
