// What lies under the pointer on a docking bar, and what pointing and clicking there does.
#include <utility>

#include "controls/sounds.h"
#include "controls/tool_tips.h"
#include "docking/dockers/dock_geometry.h"
#include "docking/dockers/docker_sounds.h"
#include "framework/dock_rows.h"
#include "zrvui/core/settings.h"
#include "zrvui/docking/dock_sheet.h"
#include "zrvui/docking/docking_bar.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/resources.h"

namespace {

constexpr UINT_PTR kCursorTimer = 0x8101;
// Every 100 ms OnTimer looks where the pointer is, because a bar gets no cursor message once the
// pointer has left it.
constexpr UINT kCursorInterval = 100;
constexpr int kEdgeZone = 4;

// These three codes light up under the pointer and have a tool tip. A splitter lights up too, so
// SetHot tests for it separately.
bool IsButton(DockBarHit code) {
    return code == kDockHitClose || code == kDockHitMinimize || code == kDockHitClosePage;
}

// Whether the part is the one by which a docker is moved.
bool IsHandle(DockBarHit code, bool minimized) {
    return code == (minimized ? kDockHitDocker : kDockHitCaption);
}

CPoint CursorIn(const CWnd& window) {
    CPoint point;
    GetCursorPos(&point);
    return window.ScreenToClient(point);
}

// Null for a docker that is not a sheet. The page button that leads here is laid out for a docker
// with more than one item.
WZorvaDockObj* ActivePageOf(WZorvaDockObj& group) {
    const auto* sheet = dynamic_cast<WZorvaDockPSheet*>(&group);
    return sheet ? WZorvaDockObj::FromWindow(sheet->GetActivePage()) : nullptr;
}

CString TipOf(int tool, bool minimized) {
    switch (tool) {
        case kDockHitMinimize:
            return LoadResourceString(minimized ? IDS_ZRVUI_EXPAND_DOCKER : IDS_ZRVUI_COLLAPSE_DOCKER);
        case kDockHitClose: return LoadResourceString(IDS_ZRVUI_CLOSE_DOCKER_GROUP);
        case kDockHitClosePage: return LoadResourceString(IDS_ZRVUI_CLOSE_ACTIVE_DOCKER);
        default: return {};
    }
}

}  // namespace

// The button stands at the foot of the left edge on a horizontal bar and at the top of it on a
// vertical one, in client coordinates.
CRect WZorvaDockBar::GetBarMinButtonRect() const {
    const int top = IsHorizontal() ? GetClientRect().bottom - kDockMargin - kDockButtonSize : kDockMargin;
    return {CPoint(kDockMargin, top), CSize(kDockButtonSize, kDockButtonSize)};
}

// Painting and hit testing both take their rectangles from here, so what is drawn and what reacts
// stay in step. A minimised bar fills in the window alone, and its dockers then have no caption,
// buttons or splitter.
DockerParts WZorvaDockBar::GetParts(int index) const {
    using enum DockerParts::Splitter;
    WZorvaDockObj& docker = *m_dockers[index];
    const CRect window = ScreenToClient(docker.GetDockWindow()->GetWindowRect());
    if (m_bMinimized) return {.window = window};

    const auto splitter = IsIndexEndOfLine(m_dockers, index) ? BetweenLines : WithinLine;
    return PartsAround(window, GetClientRect(), IsHorizontal(), docker.GetItemCount() > 1,
                       index + 1 == GetCount() ? None : splitter);
}

WZorvaDockBar::Hit WZorvaDockBar::Hittest(CPoint point) const {
    // During a drag the answer is frozen at the part that was grabbed, so the highlight and the
    // cursor do not change as the pointer crosses other parts.
    if (m_bDragging) return m_hot;
    if (m_dockers.empty()) return {};
    // The bar's button is tested before the dockers because it can lie over the first caption. Its
    // index of -1 belongs to no docker and must not be used to look one up.
    if (const CRect button = GetBarMinButtonRect(); button.PtInRect(point))
        return {kDockHitMinimize, -1, button};

    for (int index = 0; index < GetCount(); ++index) {
        const DockerParts parts = GetParts(index);
        // The first match wins, so the buttons come before the caption.
        for (const auto& [code, rect] :
             {std::pair(kDockHitDocker, parts.window), std::pair(kDockHitClose, parts.close),
              std::pair(kDockHitClosePage, parts.closePage), std::pair(kDockHitCaption, parts.caption),
              std::pair(kDockHitSplitter, parts.splitter)}) {
            if (rect.PtInRect(point)) return {code, index, rect};
        }
    }
    return {};
}

bool WZorvaDockBar::IsAtInnerEdge(CPoint point) const {
    if (m_bMinimized) return false;
    // Turned into the horizontal form, one test does for all four sides. For a bar 100 thick, the
    // zone is 96 and up on a near side, and below 4 on a far side, whose inner edge comes first.
    const int across = AsHorizontal(point, IsHorizontal()).y;
    const int thickness = AsHorizontal(GetClientRect(), IsHorizontal()).Height();
    return IsFarSide(m_nDockPos) ? across < kEdgeZone : across >= thickness - kEdgeZone;
}

HCURSOR WZorvaDockBar::ChooseCursor(CPoint point, const Hit& hit) const {
    const bool atEdge = IsAtInnerEdge(point);
    // Past this line the hit is a splitter unless the pointer is at the edge, and the edge is
    // asked first below, so the index is looked up for splitters alone.
    if (!atEdge && hit.code != kDockHitSplitter) return LoadCursor(nullptr, IDC_ARROW);

    const BOOL acrossLines = atEdge || IsIndexEndOfLine(m_dockers, hit.index);
    // The edge of a horizontal bar moves up and down, and a splitter within one of its lines moves
    // left and right. On a vertical bar both are the other way round.
    return LoadCursor(nullptr, acrossLines == IsHorizontal() ? IDC_SIZENS : IDC_SIZEWE);
}

// Answers whether the hot part has changed, which OnTimer uses to decide when to stop.
bool WZorvaDockBar::SetHot(const Hit& hit) {
    if (hit == m_hot) return false;
    // The exchange yields the old part while storing the new one, so both are repainted. Nothing
    // is erased, since DoPaint fills the background itself.
    for (const Hit& changed : {std::exchange(m_hot, hit), hit}) {
        if (IsButton(changed.code) || changed.code == kDockHitSplitter) InvalidateRect(changed.rect, FALSE);
    }
    return true;
}

void WZorvaDockBar::StartCursorTimer() {
    // The flag keeps it to one timer, however many cursor messages arrive.
    if (!std::exchange(m_bCursorTimer, TRUE)) SetTimer(kCursorTimer, kCursorInterval);
}

BOOL WZorvaDockBar::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    const CPoint point = CursorIn(*this);
    // Over a child window the answer is not the bar itself, and the base class deals with the
    // message.
    if (ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT) != m_hWnd) {
        return CControlBar::OnSetCursor(window, hitTest, message);
    }
    StartCursorTimer();
    SetHot(Hittest(point));
    SetCursor(ChooseCursor(point, m_hot));
    return TRUE;
}

void WZorvaDockBar::OnTimer(UINT_PTR timer) {
    if (timer != kCursorTimer) return CControlBar::OnTimer(timer);
    // The timer runs on while the pointer stays on the same part. Once the part changes it stops,
    // and the next OnSetCursor over the bar starts it again.
    if (!SetHot(Hittest(CursorIn(*this)))) return;
    KillTimer(kCursorTimer);
    m_bCursorTimer = FALSE;
}

void WZorvaDockBar::OnLButtonDown(UINT keys, CPoint point) {
    const Hit hit = Hittest(point);
    // The edge goes before everything else under the pointer. The empty hit tells PlanResize to
    // move the edge of the bar instead of a splitter.
    if (IsAtInnerEdge(point)) return StartDrag(point, {});
    if (hit.code == kDockHitSplitter) return StartDrag(point, hit);

    if (IsHandle(hit.code, m_bMinimized)) {
        // The docker's handler can run a whole drag, in which the bar may be destroyed. No member
        // may be touched after it until `self` has been checked.
        const Watch<WZorvaDockBar> self = this;
        if (m_dockers[hit.index]->OnObjectLButtonDown(keys, point) || !self) return;
        // The wait for a drag has swallowed the release.
        PostMessage(WM_LBUTTONUP, keys, MAKELPARAM(point.x, point.y));
    }
    // Posted rather than sent, the release above is handled after this flag is set, and so counts
    // as a click.
    m_bLButtonDown = TRUE;
}

void WZorvaDockBar::OnLButtonUp(UINT keys, CPoint point) {
    // A release counts if the press was noted here, and the exchange uses up that press. After a
    // press elsewhere the hit is empty and the base class gets the message.
    const Hit hit = std::exchange(m_bLButtonDown, FALSE) ? Hittest(point) : Hit();
    if (hit.code == kDockHitClose) {
        m_pManager->_ShowDockingWindow(m_dockers[hit.index], FALSE);
    } else if (hit.code == kDockHitClosePage) {
        m_pManager->_ShowDockingWindow(ActivePageOf(*m_dockers[hit.index]), FALSE);
    } else if (hit.code == kDockHitMinimize || (hit.code == kDockHitDocker && m_bMinimized)) {
        // While the bar is minimised, a click on any docker's title button opens the bar, just as
        // the bar's own button does.
        MinimizeBar();
    } else {
        CControlBar::OnLButtonUp(keys, point);
    }
}

void WZorvaDockBar::OnLButtonDblClk(UINT keys, CPoint point) {
    const Hit hit = Hittest(point);
    if (!IsHandle(hit.code, m_bMinimized)) return CControlBar::OnLButtonDblClk(keys, point);

    WZorvaDockObj* docker = m_dockers[hit.index];
    CRect last;
    // The docker floats again where it last floated. The sound is kept for a move that succeeded.
    docker->GetLastRect(kDockBarFloating, last);
    if (m_pManager->GetDockBar(kDockBarFloating)->PlaceDockObj(docker, last.TopLeft(), FALSE, nullptr)) {
        CMNUIPlaySound(kSoundDockerUnDock);
    }
}

LRESULT WZorvaDockBar::OnCMNotifyWnd(WPARAM question, LPARAM query) {
    const auto toolAt = [this](CPoint point) {
        const DockBarHit code = Hittest(ScreenToClient(point)).code;
        // The hit code itself serves as the tool's number, and TipOf turns it back into a text.
        // The query's point is in screen coordinates, unlike those of Hittest.
        return IsButton(code) ? code : kNoTool;
    };
    return AnswerToolTipQuery(question, query, ZRVUIIsToolTipsEnabled(), toolAt,
                              [this](int tool) { return TipOf(tool, m_bMinimized); });
}
