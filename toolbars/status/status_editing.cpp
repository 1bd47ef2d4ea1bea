// The mouse on the status bar's items, and their editing in groups that run in opposite directions.
#include "zrvui/toolbars/status_bar.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMarkerWidth = 6;
constexpr int kResizeEdge = 3;

CRect RectOf(WZorvaToolBarItem* item) {
    return item->GetRect(DockPosition::Current);
}

// The index at which a drop lands: that of the first item whose middle lies further along the list than x.
int DropIndex(const WTBIArray& items, bool rightAligned, int x) {
    const auto follows = [&](WZorvaToolBarItem* item) {
        const int middle = RectOf(item).CenterPoint().x;
        return rightAligned ? middle < x : middle > x;
    };
    return static_cast<int>(std::ranges::find_if(items, follows) - items.begin());
}

}  // namespace

void WZorvaStatusBar::OnLButtonDown(UINT flags, CPoint point) {
    if (flags & MK_RBUTTON) return;
    RegionFromPoint(point);
    WZorvaToolBarItem* item = GetItemCapture() ? GetItemCapture() : std::as_const(*this).ItemFromPoint(point);
    if (!item || !item->IsItemVisible() || item->IsSpacer()) {
        m_resizing = GetCursor() == m_hVResizeCursor;
        StartDrag(ClientToScreen(point));
    } else if (item->InCustomizeMode()) {
        DragBegin(point);
    } else if (UsePianoEffect()) {
        StartPianoEffect(flags, point);
    } else if (item->IsItemEnabled()) {
        item->OnTBLButtonDown(flags, point);
    }
}

void WZorvaStatusBar::OnLButtonUp(UINT flags, CPoint point) {
    RegionFromPoint(point);
    WZorvaToolBar::OnLButtonUp(flags, point);
}

void WZorvaStatusBar::OnLButtonDblClk(UINT flags, CPoint point) {
    RegionFromPoint(point);
    WZorvaToolBar::OnLButtonDblClk(flags, point);
}

void WZorvaStatusBar::OnRButtonDown(UINT flags, CPoint point) {
    RegionFromPoint(point);
    WZorvaToolBar::OnRButtonDown(flags, point);
}

void WZorvaStatusBar::OnRButtonUp(UINT flags, CPoint point) {
    RegionFromPoint(point);
    WZorvaToolBar::OnRButtonUp(flags, point);
}

void WZorvaStatusBar::OnRButtonDblClk(UINT flags, CPoint point) {
    RegionFromPoint(point);
    WZorvaToolBar::OnRButtonDblClk(flags, point);
}

void WZorvaStatusBar::OnMouseMove(UINT flags, CPoint point) {
    RegionFromPoint(point);
    WZorvaToolBar::OnMouseMove(flags, point);
}

void WZorvaStatusBar::GetDropTargets(WZorvaToolBarItem*& previous, WZorvaToolBarItem*& next, CPoint point) {
    previous = next = nullptr;
    if (!GetClientRect().PtInRect(point)) return;
    const UINT group = RegionFromPoint(point);
    const WTBIArray& items = CurrentItems();
    const int index = DropIndex(items, IsRightAligned(group), point.x);
    previous = items.GetAt(index - 1);
    next = items.GetAt(index);
}

CRect WZorvaStatusBar::ClosestTargetFromPoint(CPoint point, int& /*flag*/) {
    const UINT group = RegionFromPoint(point);
    const bool rightAligned = IsRightAligned(group);
    const WTBIArray& items = CurrentItems();
    const int index = DropIndex(items, rightAligned, point.x);
    const CRect client = GetClientRect();

    int center = rightAligned ? client.right - 2 * kSideMargin : kMarkerWidth / 2;
    if (WZorvaToolBarItem* next = items.GetAt(index)) {
        center = rightAligned ? RectOf(next).right : RectOf(next).left;
    } else if (WZorvaToolBarItem* last = items.GetAt(index - 1)) {
        center = rightAligned ? RectOf(last).left : RectOf(last).right;
    }

    CRect marker(center - kMarkerWidth / 2, client.top, center + kMarkerWidth / 2, client.bottom);
    if (HasTwoLines()) (IsOnFirstLine(group) ? marker.bottom : marker.top) = client.Height() / 2;
    return marker;
}

void WZorvaStatusBar::ShiftItem(BOOL towardsEnd, WZorvaToolBarItem* item) {
    const int index = IndexFromItem(item);
    if (index < 0) return;
    if (!IsRightAligned(m_currentMode)) return WZorvaToolBar::ShiftItem(towardsEnd, item);

    // The rules of a command bar, with the neighbours exchanged: the list runs from the end of the bar.
    WZorvaToolBarItem* previous = nullptr;
    WZorvaToolBarItem* next = nullptr;
    GetAdjacentItems(previous, next, item);
    const auto isSpacer = [](WZorvaToolBarItem* neighbour) { return neighbour && neighbour->IsSpacer(); };
    const auto isRealItem = [](WZorvaToolBarItem* neighbour) { return neighbour && !neighbour->IsSpacer(); };
    if (towardsEnd && isRealItem(next)) {
        InsertSpacer(index + 1);
    } else if (towardsEnd && isSpacer(previous)) {
        RemoveSpacer(index - 1);
    } else if (!towardsEnd && isSpacer(next)) {
        RemoveSpacer(index + 1);
    } else if (!towardsEnd && isRealItem(previous)) {
        InsertSpacer(index);
    } else {
        return;
    }
    UpdateToolBar();
}

void WZorvaStatusBar::RemoveItem(WZorvaToolBarItem* item, UINT /*group*/) {
    if (IndexFromItem(item) >= 0) WZorvaToolBar::RemoveItem(item, kCurrentMode);
}

BOOL WZorvaStatusBar::CanSizeItem(WZorvaToolBarItem* item, CPoint point) {
    if (!item || item != m_pSelectedItem || !item->IsSizeable() || IsReadOnly()) return FALSE;
    if (IndexFromItem(item) < 0 || !IsHorizontal()) return FALSE;
    return IsRightAligned(m_currentMode) ? point.x <= RectOf(item).left + kResizeEdge
                                         : point.x >= RectOf(item).right - kResizeEdge;
}

void WZorvaStatusBar::ResizeItem(CPoint screenPoint) {
    if (IndexFromItem(m_resize.item) < 0) return;
    CRect rect = m_resize.rect;
    const int minimum = m_resize.item->GetMinimumLength();
    if (IsRightAligned(m_currentMode)) {
        rect.left = std::min(screenPoint.x, rect.right - minimum);
    } else {
        rect.right = std::max(screenPoint.x, rect.left + minimum);
    }
    MoveResizeOutline(rect);
}
