// Where a docker goes on a docking bar, and how it gets there.
#include <memory>
#include <ranges>
#include <vector>

#include "docking/dockers/dock_geometry.h"
#include "docking/dockers/docker_helpers.h"
#include "framework/dock_rows.h"
#include "zrvui/docking/dock_page.h"
#include "zrvui/docking/docking_bar.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/float_frame.h"

namespace {

// Whether the target is a group of the kind that the docker, or its items, can go into.
bool CanJoin(WZorvaDockObj& docker, WZorvaDockObj& target) {
    // A group can merge with a group of its own class or one derived from it, and a page needs its
    // container class. A docker that has no such class cannot join anything.
    const CRuntimeClass* groupClass =
        docker.IsContainerItem() ? docker.GetDockWindow()->GetRuntimeClass() : docker.GetDockingContainer();
    return groupClass && target.GetDockWindow()->IsKindOf(groupClass);
}

}  // namespace

// For a floating docker this is the frame around it, so the title and borders of the frame count
// as part of it when the user points there.
CRect WZorvaDockBar::GetObjectVisibleRect(WZorvaDockObj& docker) {
    const CWnd* frame = docker.FindFloatFrame();
    return (frame ? frame : docker.GetDockWindow())->GetWindowRect();
}

TPDOInfo WZorvaDockBar::FindPlaceOnSide(WZorvaDockObj& docker, CPoint point) const {
    // Into, but without a target, means that the bar is empty. PlaceDockObj and GetDropTargetRect
    // both test for the missing target.
    if (m_dockers.empty()) return {kWhereInto};

    const bool horizontal = IsHorizontal();
    std::vector<DockedRect> rows;
    // Everything is compared in screen coordinates and in the horizontal form. The rows keep the
    // order of m_dockers, so an index into one is valid for the other.
    for (WZorvaDockObj* listed : m_dockers) {
        rows.push_back({AsHorizontal(GetObjectVisibleRect(*listed), horizontal), listed->GetDockLine()});
    }
    point = AsHorizontal(point, horizontal);
    const int index = IndexFromPoint(rows, point);
    WZorvaDockObj* target = m_dockers[index];
    // Dropped on itself, or on the group whose sole page it is, the docker stays put. PlaceDockObj
    // stops at the first case and MoveDockObjectsIntoContainer at the second.
    if (target == &docker || target == SoleGroupOf(docker)) return {kWhereInto, target};

    DockWhere where = GetTargetLocation(rows[index].rect, point, CanJoin(docker, *target));
    // A docker hidden from this side, whose line number is that of the target, is on its way back.
    // It goes beside the target instead of getting a line of its own. With a target from 0 to 100,
    // a point at 70 puts it to the right and one at 50 to the left.
    const bool returning =
        docker.GetDockPos() == HiddenPos(m_nDockPos) && docker.GetDockLine() == rows[index].line;
    if (returning && where != kWhereInto) {
        where = point.x > rows[index].rect.CenterPoint().x ? kWhereRight : kWhereLeft;
    }
    // On a vertical bar the direction is turned back to the one seen on the screen.
    return {AsHorizontal(where, horizontal), target};
}

WZorvaDockObj* WZorvaDockBar::FindFloatingGroupAt(WZorvaDockObj& docker, CPoint point) const {
    // A docker without a window, or one that is hidden, does not fall into a group that happens to
    // lie at its point. It floats by itself.
    if (!docker.GetDockHwnd() || IsHiddenPos(docker.GetDockPos())) return nullptr;
    for (WZorvaDockObj* group : m_dockers) {
        // The first match in the list wins where groups overlap, and Float puts newcomers at the
        // front.
        if (group != &docker && CanJoin(docker, *group) && GetObjectVisibleRect(*group).PtInRect(point))
            return group;
    }
    return nullptr;
}

// With `query` set, nothing moves and `info` receives the place that would be taken. Without it,
// the result tells whether the docker arrived.
BOOL WZorvaDockBar::PlaceDockObj(WZorvaDockObj* docker, CPoint point, BOOL query, TPDOInfo* info) {
    if (!docker || !docker->GetDockWindow()) return FALSE;
    // A hidden bar has no places to choose from. A query succeeds at once and leaves `info` as it
    // was.
    if (IsHiddenPos(m_nDockPos)) return query || FitObjectIntoArray(*docker, nullptr, kWhereUndecided);

    TPDOInfo unused;
    // Callers that do not want the place pass null, and the local one takes the answers instead.
    TPDOInfo& place = info ? *info : unused;
    if (m_nDockPos == kDockBarFloating) return PlaceFloatingDockObj(*docker, point, query, place);

    const TPDOInfo found = FindPlaceOnSide(*docker, point);
    // Only these two fields are copied. Assigning the whole structure would wipe the caller's dx
    // and dy.
    place.where = found.where;
    place.target = found.target;
    if (query || place.target == docker) return TRUE;
    if (place.where != kWhereInto || !place.target)
        return FitObjectIntoArray(*docker, place.target, place.where);
    MoveDockObjectsIntoContainer(*place.target, *docker);
    return TRUE;
}

BOOL WZorvaDockBar::PlaceFloatingDockObj(WZorvaDockObj& docker, CPoint point, BOOL query, TPDOInfo& info) {
    info.target = FindFloatingGroupAt(docker, point);
    info.where = info.target ? kWhereInto : kWhereFloating;
    if (query) return TRUE;
    if (info.target) {
        MoveDockObjectsIntoContainer(*info.target, docker);
        return TRUE;
    }
    // What comes back may be a new group around the page, so that is the one to float. With the
    // point at (200, 150) and dx and dy of -10 and -5, its corner goes to (190, 145).
    WZorvaDockObj* floated = TakeOver(docker, point);
    return floated && Float(*floated, point + CSize(info.dx, info.dy));
}

BOOL WZorvaDockBar::PlaceDockObj(WZorvaDockObj* docker) {
    if (!docker) return FALSE;
    // Without a point from the user, a page first looks for a group on this bar with its own group
    // number. Zero stands for no group and is never matched.
    if (docker->GetDockingContainer() && docker->GetGroupID() != 0) {
        for (WZorvaDockObj* group : m_dockers) {
            if (!group->IsContainerItem() || group->GetGroupID() != docker->GetGroupID()) continue;
            MoveDockObjectsIntoContainer(*group, *docker);
            return TRUE;
        }
    }
    // The sole page of a group takes its group along, so no new group has to be made. It is made
    // active first, while `docker` still refers to the page.
    if (WZorvaDockObj* group = SoleGroupOf(*docker)) {
        group->ActivateDockItem(docker);
        docker = group;
    }
    docker->RememberPlace();
    CRect last;
    docker->GetLastRect(m_nDockPos, last);
    // The corner of the docker's last rectangle on this bar stands in for the pointer.
    return PlaceDockObj(docker, last.TopLeft(), FALSE, nullptr);
}

BOOL WZorvaDockBar::_MovePageToSheet(WZorvaDockPPage* page, HWND sheet) {
    // A window without a permanent CWnd object cannot be a group here. The group must also be in
    // sight, as pages are not moved into a hidden one.
    WZorvaDockObj* group = WZorvaDockObj::FromWindow(CWnd::FromHandlePermanent(sheet));
    if (!page || !group || !group->IsContainerItem() || IsHiddenPos(group->GetDockPos())) return FALSE;
    MoveDockObjectsIntoContainer(*group, *page);
    return TRUE;
}

BOOL WZorvaDockBar::GetDropTargetRect(WZorvaDockObj* docker, CPoint point, CRect& rect, BOOL& fixed) {
    TPDOInfo place;
    // Asking PlaceDockObj itself keeps the outline true to what a drop at the same point would do.
    if (!PlaceDockObj(docker, point, TRUE, &place)) return FALSE;

    const bool horizontal = IsHorizontal();
    fixed = place.where != kWhereFloating;
    docker->GetLastRect(m_nDockPos, rect);
    if (!fixed) {
        // A docker that is floating already keeps its present size. Any other shows the size it
        // last had when floating.
        if (docker->GetDockPos() == kDockBarFloating) rect = GetObjectVisibleRect(*docker);
    } else if (!place.target) {
        const int thickness = AsHorizontal(rect, horizontal).Height();
        CRect row = AsHorizontal(GetWindowRect(), horizontal);
        // The first docker of an empty bar lies along the bar's outer edge. On a far side whose
        // bottom is at 504, a thickness of 100 gives the rows from 404 to 504. On a near side they
        // are counted down from the top.
        row.top = IsFarSide(m_nDockPos) ? row.bottom - thickness : row.top;
        row.bottom = row.top + thickness;
        rect = AsHorizontal(row, horizontal);
    } else if (place.where == kWhereInto) {
        rect = GetObjectVisibleRect(*place.target);
    } else {
        const CRect strip =
            InsertionStrip(AsHorizontal(GetObjectVisibleRect(*place.target), horizontal),
                           AsHorizontal(GetWindowRect(), horizontal), AsHorizontal(place.where, horizontal));
        rect = AsHorizontal(strip, horizontal);
    }
    return TRUE;
}

// Taking a docker from its old place

WZorvaDockObj* WZorvaDockBar::TakeOver(WZorvaDockObj& docker, CPoint point) {
    // A page cannot stand on a bar by itself, so a group is made for it and returned in its place.
    // Callers must go on with the result and not with the docker they passed.
    if (docker.GetDockingContainer()) return WrapInGroup(docker, point);

    // Noted before a window is made, because the place of a docker that had none until now is not
    // worth remembering.
    const bool hadWindow = docker.GetDockHwnd();
    if (!hadWindow && !CreateWindowHere(docker, point)) return nullptr;

    // Looked up while the docker is still inside it. After SetParent there would be no way from
    // the docker to its old frame.
    WDockingFloatFrame* frame = docker.FindFloatFrame();
    if (WZorvaDockBar* old = m_pManager->FindBarOf(docker)) {
        if (hadWindow) docker.RememberPlace();
        old->Unlist(docker);
        // This bar is tiled later by FitObjectIntoArray, once the docker has its new place in the
        // list.
        if (old != this) old->UpdateTiling();
    }
    CWnd* window = docker.GetDockWindow();
    window->ShowWindow(SW_HIDE);
    // A bar without a window cannot be a parent, so the docker goes to the top-level frame. The
    // old frame is dismissed after this, because destroying a window destroys its children too.
    window->SetParent(m_hWnd ? static_cast<CWnd*>(this) : m_pMainFrame->GetTopLevelFrame());
    DismissFloatFrame(frame);
    return &docker;
}

bool WZorvaDockBar::CreateWindowHere(WZorvaDockObj& docker, CPoint point) {
    // The old state is kept so that a failed creation can be undone. The line number is put back
    // in either case.
    const DockBarPos position = docker.m_nDockPos;
    const DockBarPos previous = docker.m_nPrevDockPos;
    const int line = docker.m_nDockLine;

    // Coming from a hidden position in this way, the docker still knows the side that it was last on.
    docker.SetDockPos(m_nDockPos);
    const bool created = docker.CreateObj(docker.GetDockWindow()->GetRuntimeClass(), m_nDockPos, point);
    docker.m_nDockLine = line;
    if (created) return true;

    docker.SetDockPos(position);
    // Written after SetDockPos, so that this value is the one that remains.
    docker.m_nPrevDockPos = previous;
    return false;
}

WZorvaDockObj* WZorvaDockBar::WrapInGroup(WZorvaDockObj& page, CPoint point) {
    // The pointer owns the new group until it is released at the end, so each early return deletes
    // it.
    std::unique_ptr<WZorvaDockObj> group(m_pManager->ConstructDockingObject(page.GetDockingContainer()));
    if (!group) return nullptr;
    // The group takes over the page's history first, so SetDockPos moves it on from where the page
    // was.
    group->m_nDockPos = page.m_nDockPos;
    group->m_nPrevDockPos = page.m_nPrevDockPos;
    group->SetDockPos(m_nDockPos);

    WZorvaDockObj* oldGroup = page.FindGroup();
    // The place is stored while the page is still in its old group.
    page.RememberPlace();
    if (oldGroup) oldGroup->RemoveDockItem(&page);
    if (!group->InsertDockItem(&page) || !CreateWindowHere(*group, point)) {
        // The page must leave before the new group is deleted, and it then returns to the group
        // that it came from.
        group->RemoveDockItem(&page);
        if (oldGroup) oldGroup->InsertDockItem(&page);
        return nullptr;
    }
    // The old group is kept until now because a failure above would need it again.
    DisposeIfEmpty(oldGroup);
    return group.release();
}

void WZorvaDockBar::MoveDockObjectsIntoContainer(WZorvaDockObj& group, WZorvaDockObj& docker) {
    // A group gives up all its items, and a page just itself. The source is null for a page that
    // is in no group.
    WZorvaDockObj* source = docker.IsContainerItem() ? &docker : docker.FindGroup();
    if (source == &group) return;

    // A copy, because RemoveDockItem changes the source's own list during the loop.
    const DockObjArray items = source == &docker ? ItemsOf(docker) : DockObjArray{&docker};
    for (WZorvaDockObj* item : std::views::reverse(items)) {
        // Each item's place is stored before it leaves its old group, and it leaves that group
        // before it enters the new one.
        item->RememberPlace();
        if (source) source->RemoveDockItem(item);
        group.InsertDockItem(item);
    }
    DisposeIfEmpty(source);
    Invalidate(FALSE);  // A group of several pages has one more button.
}

// Accepts null and groups that are on no bar, and does nothing for them. The caller must not use
// the group afterwards, as an empty one is handed to the manager.
void WZorvaDockBar::DisposeIfEmpty(WZorvaDockObj* group) {
    WZorvaDockBar* bar = group ? m_pManager->FindBarOf(*group) : nullptr;
    if (!bar) return;
    // A group that still has pages is repainted, since it may have lost its second close button.
    if (group->GetItemCount() > 0) return bar->Invalidate(FALSE);

    // Fetched before the group is taken apart. The list must let go of the group before Retire
    // takes ownership of it.
    WDockingFloatFrame* frame = group->FindFloatFrame();
    bar->Unlist(*group);
    if (const HWND window = group->GetDockHwnd()) ::ShowWindow(window, SW_HIDE);
    DismissFloatFrame(frame);
    m_pManager->Retire(std::unique_ptr<WZorvaDockObj>(group));
    bar->UpdateTiling();
}

// Giving it its new place

BOOL WZorvaDockBar::FitObjectIntoArray(WZorvaDockObj& docker, WZorvaDockObj* target, DockWhere where) {
    // TakeOver removes the docker from its old list, which may be this one. It has to come before
    // InsertBeside, or the target's index could be out by one.
    WZorvaDockObj* placed = TakeOver(docker, CPoint());
    if (!placed) return FALSE;

    placed->SetDockPos(m_nDockPos);
    if (target) {
        InsertBeside(*placed, *target, where);
    } else {
        m_dockers.insert(m_dockers.begin(), placed);
        placed->SetDockLine(0);
    }
    if (IsHiddenPos(m_nDockPos)) return TRUE;

    // Read after InsertBeside, because TakeRoomFrom may have replaced the last length with the
    // default one.
    CRect last;
    placed->GetLastRect(m_nDockPos, last);
    placed->SetCurRect(last);
    placed->SetNewMinimizedState(m_bMinimized);
    UpdateTiling();
    return TRUE;
}

void WZorvaDockBar::InsertBeside(WZorvaDockObj& docker, WZorvaDockObj& target, DockWhere where) {
    where = AsHorizontal(where, IsHorizontal());
    // From here on the directions are those of the horizontal form: left and right are within a
    // line, above and below mean a new one.
    const bool after = where == kWhereRight || where == kWhereBelow;
    const bool ownLine = where == kWhereAbove || where == kWhereBelow;

    int index = IndexFromObj(m_dockers, &target);
    if (ownLine) index = after ? GetLineAround(index).second : GetLineAround(index).first;
    if (after) ++index;
    m_dockers.insert(m_dockers.begin() + index, &docker);
    // The docker counts as part of the target's line at first. BreakLine and AdjustObjectInLine
    // both start from that.
    docker.SetDockLine(target.GetDockLine());
    if (ownLine) {
        BreakLine(after ? index : index + 1);
    } else {
        AdjustObjectInLine(index);
    }
}

void WZorvaDockBar::AdjustObjectInLine(int index) {
    // The neighbours after the docker are asked for room first, nearest first, and then those
    // before it. One of them gives all the room or none.
    const auto [first, last] = GetLineAround(index);
    for (int other = index + 1; other <= last; ++other) {
        if (TakeRoomFrom(*m_dockers[other], *m_dockers[index])) return;
    }
    for (int other = index - 1; other >= first; --other) {
        if (TakeRoomFrom(*m_dockers[other], *m_dockers[index])) return;
    }
    // Nobody had room, so the line is split. In a line from 3 to 5, a docker at 3 keeps the line
    // and the break comes at 4. A docker at 4 starts the new line itself.
    BreakLine(index == first ? index + 1 : index);
}

// The neighbour keeps its default length. It gives the docker's last length if it can, or else the default.
bool WZorvaDockBar::TakeRoomFrom(WZorvaDockObj& neighbour, WZorvaDockObj& docker) {
    const bool horizontal = IsHorizontal();
    const auto lengthOf = [&](const CRect& rect) { return AsHorizontal(rect, horizontal).Width(); };
    const CRect present = neighbour.GetDockWindow()->GetWindowRect();
    // A neighbour 300 long with a default of 120 can spare 180 less kDockLead.
    const int spare = lengthOf(present) - lengthOf(neighbour.GetDefaultRect(m_nDockPos)) - kDockLead;

    CRect wanted;
    docker.GetLastRect(m_nDockPos, wanted);
    if (lengthOf(wanted) > spare) {
        wanted = docker.GetDefaultRect(m_nDockPos);
        if (lengthOf(wanted) > spare) return false;
        // Stored because FitObjectIntoArray reads the last rectangle next and would otherwise use
        // the length that did not fit.
        docker.SetLastRect(m_nDockPos, wanted);
    }

    const auto shortened = [&](const CRect& rect) {
        CRect row = AsHorizontal(rect, horizontal);
        // The start stays and the far end gives way. With 300 present and 150 wanted, 150 less
        // kDockLead remains.
        row.right = row.left + lengthOf(present) - lengthOf(wanted) - kDockLead;
        return AsHorizontal(row, horizontal);
    };
    neighbour.SetCurRect(shortened(present));
    // The rectangle kept for the minimised state gets the same length, so the neighbour makes room
    // there too.
    if (m_bMinimized) neighbour.SetMinimizedRect(shortened(neighbour.m_rectMinimized));
    return true;
}

bool WZorvaDockBar::Float(WZorvaDockObj& docker, CPoint topLeft) {
    m_dockers.insert(m_dockers.begin(), &docker);
    docker.SetDockLine(0);
    docker.SetDockPos(kDockBarFloating);
    // Floating dockers are shown in full, even when they come from a minimised bar.
    docker.SetNewMinimizedState(FALSE);

    // The frame deletes itself with its window, also when that cannot be created.
    if (!docker.GetWDockingFloatFrame()) docker.SetWDockingFloatFrame(new WCmnUIRollupDockingFloatFrame);
    if (docker.GetWDockingFloatFrame()->Create(docker.GetDockWindow(), topLeft, TRUE)) return true;

    // Hidden, the docker is out of the way and can be shown later.
    m_pManager->GetDockBar(kDockBarHiddenFloating)->FitObjectIntoArray(docker, nullptr, kWhereUndecided);
    // The docker is now listed on the hidden bar, and false tells the caller that it is not
    // floating.
    return false;
}
