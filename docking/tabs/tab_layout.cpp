// The sizes and places of the tabs.
#include <algorithm>

#include "docking/tabs/tab_fitting.h"
#include "zrvui/docking/tab_ctrl.h"

namespace {

constexpr int kFullMargins = 12;
constexpr int kLeastMargins = 8;
constexpr int kThicknessMargins = 5;
constexpr int kPartGap = 2;
constexpr int kPageMargin = 4;

// A tab's text and image, each as a length and a thickness.
struct Contents {
    CSize text;
    CSize image;
};

Contents ContentsOf(const WZorvaTabCtrl::TC_TABITEM& tab, bool vertical) {
    if (!vertical) return {tab.text, tab.imageRect.Size()};
    return {tab.verticalText, CSize(tab.imageRect.Height(), tab.imageRect.Width())};
}

int GripLength(const WZorvaTabCtrl::TC_TABITEM& tab) {
    return tab.icon.cx > 0 ? tab.icon.cx + kPartGap : 0;
}

bool IsVertical(int side) {
    return side == kTabsLeft || side == kTabsRight;
}

CRect Transposed(const CRect& rect) {
    return {rect.top, rect.left, rect.bottom, rect.right};
}

void MoveEdgeOut(CRect& rect, int side, int distance) {
    if (side == kTabsLeft) rect.left -= distance;
    if (side == kTabsRight) rect.right += distance;
    if (side == kTabsTop) rect.top -= distance;
    if (side == kTabsBottom) rect.bottom += distance;
}

}  // namespace

int WZorvaTabCtrl::GetTabSide() const {
    const DWORD style = GetStyle();
    if (style & TCS_VERTICAL) return style & TCS_RIGHT ? kTabsRight : kTabsLeft;
    return style & TCS_BOTTOM ? kTabsBottom : kTabsTop;
}

void WZorvaTabCtrl::SetTabSide(int side) {
    switch (side) {
        case kTabsLeft: ModifyStyle(TCS_RIGHT, TCS_VERTICAL); break;
        case kTabsRight: ModifyStyle(0, TCS_VERTICAL | TCS_RIGHT); break;
        case kTabsTop: ModifyStyle(TCS_VERTICAL | TCS_BOTTOM, 0); break;
        case kTabsBottom: ModifyStyle(TCS_VERTICAL, TCS_BOTTOM); break;
        default: break;
    }
}

CSize WZorvaTabCtrl::GetTabSize(int index) const {
    const TC_TABITEM* tab = FindTab(index);
    if (!tab) return {};
    const auto [text, image] = ContentsOf(*tab, VerticalTabs());
    const int imageLength = image == CSize() ? 0 : image.cx + kPartGap;
    return CSize(text.cx + imageLength + GripLength(*tab) + 2 * m_padding.cx + kFullMargins,
                 std::max(text.cy, image.cy) + 2 * m_padding.cy + kThicknessMargins);
}

CSize WZorvaTabCtrl::GetMinTabSize(int index) const {
    const TC_TABITEM* tab = FindTab(index);
    if (!tab) return {};
    const auto [text, image] = ContentsOf(*tab, VerticalTabs());
    const int imageLength = tab->imageRect.IsRectEmpty() ? kTabImageSide : image.cx + kPartGap;
    return CSize(imageLength + GripLength(*tab) + kLeastMargins,
                 std::max(text.cy, image.cy) + kThicknessMargins);
}

CSize WZorvaTabCtrl::GetCurTabSize(int index) const {
    const TC_TABITEM* tab = FindTab(index);
    return tab ? tab->current : CSize();
}

CSize WZorvaTabCtrl::GetIconSize(int index) const {
    const TC_TABITEM* tab = FindTab(index);
    return tab ? tab->icon : CSize();
}

CSize WZorvaTabCtrl::GetImageSize(int index) const {
    const TC_TABITEM* tab = FindTab(index);
    return tab ? tab->imageRect.Size() : CSize();
}

CRect WZorvaTabCtrl::GetTabsRect(int side) const {
    CRect band = GetClientRect();
    band.DeflateRect(kTabRise, kTabRise);
    switch (ResolveSide(side)) {
        case kTabsLeft: band.right = band.left + GetThickness(); break;
        case kTabsRight: band.left = band.right - GetThickness(); break;
        case kTabsBottom: band.top = band.bottom - GetThickness(); break;
        default: band.bottom = band.top + GetThickness(); break;
    }
    return band;
}

// The client area without the band of the tabs, up to and including its last row and column of pixels.
CRect WZorvaTabCtrl::GetPageRect() const {
    CRect page = GetClientRect();
    MoveEdgeOut(page, GetTabSide(), -GetThickness() - kTabRise);
    page.DeflateRect(0, 0, 1, 1);
    return page;
}

void WZorvaTabCtrl::TCAdjustRect(BOOL larger, CRect* rect, int side) const {
    const int outwards = larger ? 1 : -1;
    rect->InflateRect(outwards * kPageMargin, outwards * kPageMargin);
    MoveEdgeOut(*rect, ResolveSide(side), outwards * GetThickness());
}

CRect WZorvaTabCtrl::Raised(CRect rect) const {
    MoveEdgeOut(rect, GetTabSide(), kTabRise);
    return rect;
}

CSize WZorvaTabCtrl::GetFarSideOffset(int side) const {
    const CRect client = GetClientRect();
    return {side == kTabsRight ? client.Width() - GetThickness() : 0,
            side == kTabsBottom ? client.Height() - GetThickness() : 0};
}

CRect WZorvaTabCtrl::TopToCurrent(CRect rect) const {
    if (rect.IsRectEmpty()) return {};
    return (VerticalTabs() ? Transposed(rect) : rect) + GetFarSideOffset(GetTabSide());
}

CRect WZorvaTabCtrl::CurrentToTop(CRect rect) const {
    rect -= GetFarSideOffset(GetTabSide());
    return VerticalTabs() ? Transposed(rect) : rect;
}

void WZorvaTabCtrl::UpdateShownItems() {
    std::vector<CSize> least;
    std::vector<int> allowances;
    for (int index = 0; index < GetNbTabs(); ++index) {
        least.push_back(GetMinTabSize(index));
        allowances.push_back(GetTabSize(index).cx - least.back().cx);
    }
    const FittedTabs fitted = FitTabs(least, m_selected, CurrentToTop(GetTabsRect()));
    const std::vector<int> growth = ShareSpareLength(allowances, fitted.spare);
    for (int index = 0; index < GetNbTabs(); ++index)
        m_tabs[index].current = least[index] + CSize(growth[index], 0);

    m_row = fitted.row;
    for (CRect* mark : {&m_row.menuButton, &m_row.endStrip, &m_row.startStrip}) *mark = TopToCurrent(*mark);
}

void WZorvaTabCtrl::RecalcLayout() {
    InvalidateTabCtrl(FALSE);
    UpdateShownItems();
}

CRect WZorvaTabCtrl::GetTabSlot(int index) const {
    if (!FindTab(index) || !IsVisibleItem(index)) return {};
    const auto lengthOf = [this](const CRect& mark) { return CurrentToTop(mark).Width(); };

    CRect slot = CurrentToTop(GetTabsRect());
    slot.DeflateRect(lengthOf(m_row.startStrip), 0, lengthOf(m_row.endStrip) + lengthOf(m_row.menuButton), 0);
    for (int earlier = m_row.first; earlier < index; ++earlier) slot.left += m_tabs[earlier].current.cx;
    slot.right = std::min(slot.right, slot.left + m_tabs[index].current.cx);
    return slot.IsRectEmpty() ? CRect() : slot;
}

void WZorvaTabCtrl::GetTabItemRect(int index, CRect* rect, int side) const {
    *rect = GetTabSlot(index);
    if (rect->IsRectEmpty()) return;
    if (IsVisibleItem(m_selected)) {
        if (index == m_selected - 1) rect->right -= kTabRise;
        if (index == m_selected + 1) rect->left += kTabRise;
        if (index == m_selected) rect->InflateRect(kTabRise, kTabRise);
    }
    *rect = TopToCurrent(*rect);
    if (ResolveSide(side) == GetTabSide()) return;

    // The same stretch of the row, in the band of the other side.
    CRect along = *rect - GetTabsRect().TopLeft();
    if (IsVertical(side) != IsVertical(GetTabSide())) along = Transposed(along);
    *rect = along + GetTabsRect(side).TopLeft();
}

int WZorvaTabCtrl::TCHitTest(CPoint point) const {
    if (m_row.menuButton.PtInRect(point)) return kTabHitMenuButton;
    if (m_row.startStrip.PtInRect(point) || m_row.endStrip.PtInRect(point) || !GetTabsRect().PtInRect(point))
        return kTabHitNothing;

    for (int index = m_row.first; index <= m_row.last; ++index) {
        CRect rect;
        GetTabItemRect(index, &rect);
        if (rect.PtInRect(point)) return index;
    }
    return kTabHitNothing;
}
