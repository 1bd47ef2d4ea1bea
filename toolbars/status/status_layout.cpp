// How the status bar places its items: each group from its end of the line, and then one stretchy item a line
// over what is left between them.
#include "zrvui/toolbars/status_bar.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr int kSpacerWidth = 6;
constexpr int kGapBetweenGroups = 6;
constexpr int kFirstLineTop = 3;
constexpr int kGapBetweenLines = 2;

CRect RectOf(WZorvaToolBarItem* item) {
    return item->GetRect(DockPosition::Current);
}

// Every layout starts from an item's own length, which a stretched item keeps in its stretchy rectangle.
void SizeItems(const WTBIArray& items, int lineHeight, int extra) {
    for (WZorvaToolBarItem* item : items) {
        CRect& kept = *item->GetStretchyRect();
        const CRect natural = kept.IsRectEmpty() ? RectOf(item) : kept;
        const int stretch = item->IsStretchy() ? std::exchange(extra, 0) : 0;
        kept = stretch != 0 ? natural : CRect(0, 0, 0, 0);
        item->SetItemLength(natural.Width() + stretch);
        if (item->IsSpacer()) item->SetItemSize(kSpacerWidth, lineHeight);
    }
}

int TopOfItem(WZorvaToolBarItem* item, bool firstLine, int lineHeight) {
    const int lineTop = kFirstLineTop + (firstLine ? 0 : lineHeight + kGapBetweenLines);
    return lineTop + (lineHeight - RectOf(item).Height()) / 2;
}

}  // namespace

int WZorvaStatusBar::GetRightMargin() const {
    return GetClientRect().right - GetGripWidth() - kSideMargin;
}

void WZorvaStatusBar::OnWindowPosChanged(WINDOWPOS* /*position*/) {
    LayOut();
}

void WZorvaStatusBar::LayOut() {
    if (m_sizeGrip.m_hWnd) {
        const CRect client = GetClientRect();
        m_sizeGrip.MoveWindow(CRect(CPoint(client.right - GetGripWidth(), client.top),
                                    CSize(m_sizeGrip.GetWindowRect().Width(), client.Height())));
        ShowSizeGrip();
    }
    LayOutRegions();
    LayOutItems();
    Invalidate();
    UpdateWindow();
}

void WZorvaStatusBar::LayOutItems() {
    CRect client = GetClientRect();
    PositionItems(&client, TRUE, m_dock.position);
}

void WZorvaStatusBar::PositionItems(CRect* rect, BOOL /*place*/, DockPosition /*position*/) {
    if (m_itemSizesDirty) UpdateItemSizes();
    int lineHeight = m_record.m_itemSize.cy;
    for (WZorvaToolBarItem* item : AllItems()) {
        CreateToolBarItem(item);
        if (!item->IsSpacer()) lineHeight = std::max(lineHeight, RectOf(item).Height());
    }

    const auto place = [&](UINT group, int extra) {
        if (IsRightAligned(group)) return PositionRightItems(group, lineHeight, rect, extra);
        PositionLeftItems(group, lineHeight, rect, extra);
    };
    for (const auto& [group, items] : m_record.m_itemLists) place(group, 0);
    ShowHideItems();
    for (const UINT line : {kFirstLineLeft, kSecondLineLeft}) {
        int extra = 0;
        if (const UINT group = GetStretchySpace(line, &extra)) {
            place(group, extra);
            ShowHideItems();
        }
    }

    rect->right = SHRT_MAX;
    rect->bottom = rect->top + (lineHeight + 1) * (HasTwoLines() ? 2 : 1);
}

void WZorvaStatusBar::PositionRightItems(UINT group, int lineHeight, CRect* rect, int extra) {
    const WTBIArray& items = *GetItemArray(group);
    SizeItems(items, lineHeight, extra);
    int x = GetRightMargin();
    for (WZorvaToolBarItem* item : items) {
        x -= RectOf(item).Width();
        item->SetPosition({x, rect->top + TopOfItem(item, IsOnFirstLine(group), lineHeight)});
    }
}

void WZorvaStatusBar::PositionLeftItems(UINT group, int lineHeight, CRect* rect, int extra) {
    const WTBIArray& items = *GetItemArray(group);
    SizeItems(items, lineHeight, extra);
    int x = rect->left + kSideMargin;
    for (WZorvaToolBarItem* item : items) {
        item->SetPosition({x, rect->top + TopOfItem(item, IsOnFirstLine(group), lineHeight)});
        x += RectOf(item).Width();
    }
}

WZorvaToolBarItem* WZorvaStatusBar::GetLastVisibleItem(const WTBIArray* list) {
    for (int index = list ? list->GetSize() - 1 : -1; index >= 0; --index) {
        if (list->GetAt(index)->IsItemVisible()) return list->GetAt(index);
    }
    return nullptr;
}

UINT WZorvaStatusBar::GetStretchySpace(UINT leftGroup, int* extra) {
    *extra = 0;
    const UINT rightGroup = leftGroup - 1;
    const auto hasStretchy = [this](UINT group) {
        return std::ranges::any_of(*GetItemArray(group), &WZorvaToolBarItem::IsStretchy);
    };
    const UINT group = hasStretchy(leftGroup) ? leftGroup : rightGroup;
    WZorvaToolBarItem* left = GetLastVisibleItem(GetItemArray(leftGroup));
    WZorvaToolBarItem* right = GetLastVisibleItem(GetItemArray(rightGroup));
    if (!hasStretchy(group) || (!left && !right)) return 0;

    *extra = (right ? RectOf(right).left : GetRightMargin()) - (left ? RectOf(left).right : kSideMargin);
    if (left && right) *extra -= kGapBetweenGroups;
    return group;
}

void WZorvaStatusBar::ShowHideItems() {
    const bool displaced = m_textShown || HasModalRegion();
    const int limit = GetRegionsEdge();
    const int rightMargin = GetRightMargin();
    int edge = rightMargin;
    for (const auto& [group, items] : m_record.m_itemLists) {
        // Each line begins with its right-aligned group, which the other one gives way to.
        if (IsRightAligned(group)) edge = rightMargin;
        for (WZorvaToolBarItem* item : items) {
            const CRect rect = RectOf(item);
            const bool fits = IsRightAligned(group) ? rect.left >= kSideMargin : rect.right <= edge;
            if (item->IsCreated()) item->ShowItem(fits && rect.right <= limit && !displaced);
            if (IsRightAligned(group)) edge = rect.left - 1;
        }
    }
}

UINT WZorvaStatusBar::RegionFromPoint(CPoint point) {
    const bool secondLine = HasTwoLines() && point.y > GetClientRect().Height() / 2;
    const UINT leftGroup = secondLine ? kSecondLineLeft : kFirstLineLeft;
    const UINT rightGroup = leftGroup - 1;
    WZorvaToolBarItem* left = GetLastVisibleItem(GetItemArray(leftGroup));
    WZorvaToolBarItem* right = GetLastVisibleItem(GetItemArray(rightGroup));

    const int gapStart = left ? RectOf(left).right : kSideMargin;
    const int gapEnd = right ? RectOf(right).left : GetRightMargin();
    m_currentMode = point.x > (gapStart + gapEnd) / 2 ? rightGroup : leftGroup;
    return m_currentMode;
}
