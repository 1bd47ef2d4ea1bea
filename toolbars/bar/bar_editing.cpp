// What a drop does to a bar's items. While a flyout is open, each change to it or to the toolbar that it
// shows is made in the other as well, so that an index means the same item in both.
#include "zrvui/toolbars/toolbar.h"

#include "zrvui/toolbars/flyout_bar.h"

namespace {

// Finds the place in a bar that a point stands for and makes the edits there. ClosestItemFromPoint
// picks the item that is to follow the point and GetDropTargets adds the one before it. The marker
// rectangle and InsertItem both start from that pair, so the item lands where the marker showed.
// Spacers are entries of the same list, so each one added or removed shifts the indexes behind it,
// and the order of edits matters. Spacer changes and removals are repeated through
// ChangeShownToolBar in the open flyout or the toolbar it shows.
constexpr int kMarkerThickness = 6;

CRect RectOf(WZorvaToolBarItem* item) {
    return item->GetRect(DockPosition::Current);
}

bool IsSpacer(WZorvaToolBarItem* item) {
    return item && item->IsSpacer();
}

bool IsRealItem(WZorvaToolBarItem* item) {
    return item && !item->IsSpacer();
}

}  // namespace

void WZorvaToolBar::ChangeShownToolBar(const std::function<void(WZorvaToolBar&)>& change) const {
    // An item dragged between the two changes both of them, once from each side; the change that reaches the
    // other bar goes no further.
    static bool mirroring = false;
    // During a mirrored change this is null, so a nested call finds no other bar and returns at
    // once.
    WZorvaToolBar* shown = m_pFlyout && !mirroring ? FindToolbar(m_pFlyout->GetToolbarID()) : nullptr;
    WZorvaToolBar* other = IsOpenFlyout() ? shown : shown == this ? m_pFlyout : nullptr;
    if (!other) return;

    // The guard also covers UpdateToolBar, so whatever that changes is not sent back to this bar.
    const ScopedValue guard(mirroring, true);
    change(*other);
    other->UpdateToolBar();
}

WZorvaToolBarItem* WZorvaToolBar::ClosestItemFromPoint(CPoint point) {
    const bool column = IsSingleColumn();
    bool inRow = false;
    for (WZorvaToolBarItem* item : CurrentItems()) {
        const CRect rect = RectOf(item);
        // Once set, this stays set for the later items. With rows at y 0-20 and 20-40, a point at
        // y 25 skips the whole first row, even items to its right, and compares x from the second
        // row on. To the right of that row's last item, the first item of a third row follows by
        // its top alone.
        inRow = inRow || point.y < rect.bottom;
        const bool follows = column ? point.y < rect.CenterPoint().y
                                    : point.y < rect.top || (inRow && point.x < rect.CenterPoint().x);
        if (follows) return item;
    }
    return nullptr;
}

void WZorvaToolBar::GetDropTargets(WZorvaToolBarItem*& previous, WZorvaToolBarItem*& next, CPoint point) {
    next = ClosestItemFromPoint(point);
    const WTBIArray& list = CurrentItems();
    // Without a next item this is the last one. With next at index 0, or an empty list, it asks
    // for index -1 and relies on GetAt giving null there.
    previous = list.GetAt((next ? list.IndexOf(next) : list.GetSize()) - 1);
}

CRect WZorvaToolBar::ClosestTargetFromPoint(CPoint point, int& flag) {
    flag = 0;
    WZorvaToolBarItem* previous = nullptr;
    WZorvaToolBarItem* next = nullptr;
    GetDropTargets(previous, next, point);
    // Only a bar without items has neither neighbour, and it gets an empty marker.
    if (!previous && !next) return {0, 0, 0, 0};

    const CRect rect = RectOf(next ? next : previous);
    if (IsSingleColumn()) {
        const int y = next ? rect.top : rect.bottom;
        // The marker is centred on the edge between the neighbours: a next item with its top at 40
        // gives a strip from 37 to 43.
        return {CPoint(rect.left, y - kMarkerThickness / 2), CSize(GetItemWidth(), kMarkerThickness)};
    }
    const int x = next ? rect.left : rect.right;
    return {CPoint(x - kMarkerThickness / 2, rect.top), CSize(kMarkerThickness, GetItemHeight())};
}

// The order of the arguments counts: the first must be the earlier item. Rows that just touch,
// bottom 20 and top 20, are separate; a missing item gives false.
BOOL WZorvaToolBar::OnSeparateRows(WZorvaToolBarItem* first, WZorvaToolBarItem* second) {
    return first && second && RectOf(first).bottom <= RectOf(second).top;
}

BOOL WZorvaToolBar::OnSeparateRows(int first, int second) {
    return OnSeparateRows(CurrentItems().GetAt(first), CurrentItems().GetAt(second));
}

void WZorvaToolBar::GetSpacerRect(WZorvaToolBarItem* spacer, CRect& rect) {
    constexpr int kOverhang = 3;

    WZorvaToolBarItem* previous = nullptr;
    WZorvaToolBarItem* next = nullptr;
    GetAdjacentItems(previous, next, spacer);
    CRect active;
    GetActiveRect(active);

    rect = RectOf(spacer);
    // In a column the spacer becomes a strip across the active width. Where it ends a row it is
    // stretched past the right edge instead; elsewhere it keeps its own rectangle.
    if (previous && IsSingleColumn()) {
        rect =
            CRect(CPoint(active.left, RectOf(previous).bottom - 1), CSize(active.Width(), kMarkerThickness));
    } else if (OnSeparateRows(previous, next)) {
        rect.right = active.right + kOverhang;
    }
}

WZorvaToolBarItem* WZorvaToolBar::InsertItem(CPoint point, WZorvaToolBarItem* source) {
    WZorvaToolBarItem* previous = nullptr;
    WZorvaToolBarItem* next = nullptr;
    GetDropTargets(previous, next, point);
    const int index = next ? IndexFromItem(next) : CurrentItems().GetSize();
    // Taken before the insertion, while the two items are still neighbours. A spacer that parted
    // two rows must be matched by one behind the new item, or the break before next would be lost.
    const bool afterRowBreak = IsSpacer(previous) && OnSeparateRows(previous, next);

    WZorvaToolBarItem* item = AddItem(index, source, FALSE);
    if (!item) return nullptr;
    SelectItem(item, TRUE);

    const bool spaced = item->ItemRequiresSpacing();
    // The spacer behind goes in first, while index still names the new item. For index 2 the
    // spacers go to 3 and then 2, which leaves the item at 3. A neighbour that is missing or a
    // spacer calls for no further spacing.
    if ((spaced && IsRealItem(next)) || afterRowBreak) InsertSpacer(index + 1);
    if (spaced && IsRealItem(previous)) InsertSpacer(index);
    return item;
}

// The order of the items never changes here; an item shifts because a spacer beside it is added or
// removed. Towards the end, a gap opens before the item if a real item precedes it, otherwise the
// spacer behind it closes up.
void WZorvaToolBar::ShiftItem(BOOL towardsEnd, WZorvaToolBarItem* item) {
    WZorvaToolBarItem* previous = nullptr;
    WZorvaToolBarItem* next = nullptr;
    GetAdjacentItems(previous, next, item);
    const int index = IndexFromItem(item);

    if (towardsEnd && IsRealItem(previous)) {
        InsertSpacer(index);
    } else if (towardsEnd && IsSpacer(next)) {
        RemoveSpacer(index + 1);
    } else if (!towardsEnd && IsSpacer(previous)) {
        RemoveSpacer(index - 1);
    } else if (!towardsEnd && IsRealItem(next)) {
        InsertSpacer(index + 1);
    } else {
        return;
    }
    UpdateToolBar();
}

void WZorvaToolBar::InsertSpacer(int index) {
    AddItem(index, kSpacerCommand, FALSE);
    ChangeShownToolBar([index](WZorvaToolBar& bar) { bar.InsertSpacer(index); });
}

void WZorvaToolBar::RemoveSpacer(int index) {
    // The test keeps a real item from being removed by a stale index. The other bar makes the same
    // test on its own list.
    if (CurrentItems().IsSpacerAt(index)) GetItemArray()->RemoveAt(index);
    ChangeShownToolBar([index](WZorvaToolBar& bar) { bar.RemoveSpacer(index); });
}

void WZorvaToolBar::RemoveItem(WZorvaToolBarItem* item, UINT mode) {
    WTBIArray* list = GetItemArray(mode);
    const int index = list ? list->IndexOf(item) : -1;
    if (index < 0) return;

    // The flyout shows the current list only.
    if (list == GetItemArray()) {
        const UINT command = ItemPair(*item).Primary()->GetID();
        ChangeShownToolBar([index, mode, command](WZorvaToolBar& bar) {
            const WTBIArray* shown = bar.GetItemArray(mode);
            WZorvaToolBarItem* same = shown ? shown->GetAt(index) : nullptr;
            // The index alone is not enough: the other bar loses its item only if the command
            // there is the same.
            if (same && ItemPair(*same).Primary()->GetID() == command) bar.RemoveItem(same, mode);
        });
    }
    // The later spacer goes first so that index stays valid. From item, spacer, item, spacer,
    // item, removing index 2 takes out 3 and then 2, which leaves one spacer between the outer
    // items.
    if (list->IsSpacerAt(index - 1) && list->IsSpacerAt(index + 1)) list->RemoveAt(index + 1);
    list->RemoveAt(index);
    while (list->IsSpacerAt(0)) list->RemoveAt(0);
    while (list->IsSpacerAt(list->GetSize() - 1)) list->RemoveAt(list->GetSize() - 1);
}
