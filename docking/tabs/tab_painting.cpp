// What the tab control shows: the page border, the tabs with their contents, and the menu button.
#include <algorithm>

#include "controls/settings.h"
#include "controls/state_bitmap.h"
#include "controls/text.h"
#include "docking/tabs/tab_fitting.h"
#include "docking/tabs/tab_outlines.h"
#include "utilities/arrows.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/docking/tab_ctrl.h"

namespace {

using Tab = WZorvaTabCtrl::TC_TABITEM;

constexpr int kContentMargin = 2;
constexpr int kImageGap = 2;
constexpr int kTextGap = 4;

// The inside of a tab, and what its contents must allow for.
struct ContentArea {
    CRect rect;
    int padding;  // Along the row.
    int inset;    // Across it.
    bool cutAtEnd;
};

struct Content {
    CRect grip;
    CRect image;
    CRect text;
    CPoint textOrigin;
};

// Where something starts that is centred beside another, when the thicker of the two starts at 0.
int Centred(int thickness, int other) {
    return std::max(other - thickness, 0) / 2;
}

// Reads from left to right: grip, image, text.
Content ArrangeAcross(const Tab& tab, const ContentArea& area) {
    const CSize image = tab.imageRect.Size();
    const int top = area.rect.top + area.inset;
    const CRect grip(CPoint(area.rect.left, top), CSize(tab.icon.cx, std::max(tab.text.cy, image.cy)));
    const int imageLeft = grip.right + area.padding + (tab.image ? kImageGap : 0);
    const CRect picture(CPoint(imageLeft, top + Centred(image.cy, tab.text.cy)), image);

    CRect text = area.rect;
    text.left = picture.right + kTextGap;
    text.right -= area.padding + kTextGap;
    return {grip, picture, text, CPoint(text.left, top + Centred(tab.text.cy, image.cy))};
}

CRect GripOnTop(const Tab& tab, const ContentArea& area) {
    const int width = std::max<int>(tab.verticalText.cy, tab.imageRect.Width());
    return {CPoint(area.rect.left + area.inset, area.rect.top), CSize(width, tab.icon.cx)};
}

// Reads upwards: image, text, grip.
Content ArrangeUpwards(const Tab& tab, const ContentArea& area) {
    const CSize image = tab.imageRect.Size();
    const CRect grip = GripOnTop(tab, area);
    const int bottom = area.rect.bottom - area.padding - (tab.image && !area.cutAtEnd ? kImageGap : 0);
    const CRect picture(CPoint(grip.left + Centred(image.cx, tab.verticalText.cy), bottom - image.cy), image);

    CRect text = area.rect;
    text.top = grip.bottom + area.padding + kTextGap;
    text.bottom = picture.top - (area.cutAtEnd && !tab.image ? 0 : kTextGap);
    return {grip, picture, text, CPoint(grip.left + Centred(tab.verticalText.cy, image.cx), text.bottom)};
}

// Reads downwards: grip, image, text.
Content ArrangeDownwards(const Tab& tab, const ContentArea& area) {
    const CSize image = tab.imageRect.Size();
    const CRect grip = GripOnTop(tab, area);
    const int top = grip.bottom + area.padding + (tab.image ? kImageGap : 0);
    const CRect picture(CPoint(grip.left + Centred(image.cx, tab.verticalText.cy), top), image);

    CRect text = area.rect;
    text.top = picture.bottom + kTextGap;
    text.bottom -= area.padding + kTextGap;
    return {grip, picture, text, CPoint(grip.right - Centred(tab.verticalText.cy, image.cx), text.top)};
}

Content Arrange(const Tab& tab, const ContentArea& area, int side) {
    if (side == kTabsLeft) return ArrangeUpwards(tab, area);
    return side == kTabsRight ? ArrangeDownwards(tab, area) : ArrangeAcross(tab, area);
}

HFONT FontFor(int side) {
    WZrvUiData* data = GetZrvUiData();
    if (side == kTabsLeft) return data->GetBottomToTopFont();
    return side == kTabsRight ? data->GetTopToBottomFont() : data->GetDialogFont();
}

void DrawBorderAround(HDC dc, const CRect& page, const CRect& opening, bool flat) {
    const ScopedDCState state(dc);
    ExcludeClipRect(dc, opening.left, opening.top, opening.right, opening.bottom);
    DrawPageBorder(dc, page, flat);
}

}  // namespace

void WZorvaTabCtrl::OnPaint() {
    {
        const CPaintDC target(this);
        const CRect area = target.m_ps.rcPaint;
        CBufferedDC dc(target, area);
        dc.FillSolidRect(area, GetSysColor(COLOR_BTNFACE));
        const bool flat = IsFlatLookEnabled();
        if (QueryShowPageBorder()) flat ? PaintFlatBorders(&dc) : PaintBorders(&dc);
        PaintTabs(&dc, flat ? kLookFlat : kLook3D);
    }
    PaintMenuButton();
}

void WZorvaTabCtrl::PaintBorders(CDC* dc) {
    CRect opening;
    GetTabItemRect(m_selected, &opening);
    DrawBorderAround(*dc, GetPageRect(), opening, false);
}

// The border is open between the selected tab's outlines.
void WZorvaTabCtrl::PaintFlatBorders(CDC* dc) {
    CRect opening;
    GetTabItemRect(m_selected, &opening);
    if (!opening.IsRectEmpty()) opening.DeflateRect(VerticalTabs() ? CSize(0, 1) : CSize(1, 0));
    DrawBorderAround(*dc, GetPageRect(), opening, true);
}

void WZorvaTabCtrl::PaintTabs(CDC* dc, int look) {
    for (int index = m_row.first; index <= m_row.last; ++index) {
        if (index != m_selected) PaintWholeTab(dc, index, look);
    }
    PaintWholeTab(dc, m_selected, look);
}

UINT WZorvaTabCtrl::GetOutlineFlags(int index) const {
    UINT flags = 0;
    if (IsCutAtStart(index)) flags |= kTabCutAtStart;
    if (IsCutAtEnd(index)) flags |= kTabCutAtEnd;
    if (index == m_selected) {
        const CRect slot = GetTabSlot(index);
        const CRect band = CurrentToTop(GetTabsRect());
        if (slot.left == band.left) flags |= kTabStartsRow;
        if (slot.right == band.right) flags |= kTabEndsRow;
    } else if (IsVisibleItem(m_selected)) {
        if (index == m_selected + 1) flags |= kTabAfterSelected;
        if (index == m_selected - 1) flags |= kTabBeforeSelected;
    }
    return flags;
}

void WZorvaTabCtrl::PaintWholeTab(CDC* dc, int index, int look) {
    CRect rect = TopToCurrent(GetTabSlot(index));
    if (rect.IsRectEmpty()) return;

    const bool selected = index == m_selected;
    const bool hot = look == kLookFlat && IsHot(index);
    if (hot && !selected) rect = Raised(rect);
    CRect outline = rect;
    if (selected) outline.InflateRect(kTabRise, kTabRise);

    const UINT flags = GetOutlineFlags(index);
    PaintTab(dc, outline, hot ? kLook3D : look, flags, selected);
    PaintTabContent(index, dc, rect);
    for (const UINT cut : {kTabCutAtEnd, kTabCutAtStart}) {
        if (flags & cut) PaintCutOff(dc, outline, cut, selected);
    }
}

void WZorvaTabCtrl::PaintTab(CDC* dc, const CRect& rect, int look, UINT flags, BOOL selected) {
    DrawTabOutline(*dc, rect, GetTabSide(), look == kLookFlat, flags, selected);
}

void WZorvaTabCtrl::PaintCutOff(CDC* dc, CRect rect, UINT which, BOOL selected) {
    // The selected tab reaches into the page, where the wave stops short.
    if (selected) rect.DeflateRect(RightTabs(), BottomTabs(), LeftTabs(), TopTabs());
    const bool atEnd = which == kTabCutAtEnd;
    const int swing = atEnd ? 1 : -1;
    if (HorzTabs()) {
        DrawWave(*dc, CPoint(atEnd ? rect.right - 1 : rect.left + 1, rect.top), rect.Height(), true, swing);
    } else {
        DrawWave(*dc, CPoint(rect.left, atEnd ? rect.bottom - 1 : rect.top + 1), rect.Width(), false, swing);
    }
}

void WZorvaTabCtrl::PaintTabContent(int index, CDC* dc, CRect rect) {
    const TC_TABITEM* tab = FindTab(index);
    if (!tab) return;

    const bool selected = index == m_selected;
    rect.DeflateRect(kContentMargin, kContentMargin);
    if (IsCutAtEnd(index)) (HorzTabs() ? rect.right : rect.bottom) += selected ? 1 + kTabRise : 1;
    if (tab->icon.cx > 0) (HorzTabs() ? rect.left : rect.top) += kContentMargin;
    const bool pushed = !selected && IsHot(index) && IsFlatLookEnabled();
    const int inset = m_padding.cy + (TopTabs() || LeftTabs() ? 1 : 0) + (pushed ? 1 : 0);
    const Content content = Arrange(*tab, {rect, m_padding.cx, inset, IsCutAtEnd(index)}, GetTabSide());

    const ScopedDCState state(*dc);
    SelectObject(*dc, FontFor(GetTabSide()));
    SetBkColor(*dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(*dc, GetSysColor(COLOR_BTNTEXT));
    PaintIcon(dc, content.grip & rect);
    if (const CRect image = content.image & rect; !image.IsRectEmpty())
        PaintImage(dc, tab->image, tab->imageRect, image);
    if (content.text.IsRectEmpty()) return;

    CString text = tab->label;
    FitTextToRect(*dc, text, content.text, VerticalTabs());
    ExtTextOut(*dc, content.textOrigin.x, content.textOrigin.y, ETO_CLIPPED, &content.text, text,
               text.GetLength(), nullptr);
}

void WZorvaTabCtrl::PaintIcon(CDC* dc, const CRect& rect) {
    if (GetHasIconStyle()) DrawEtchedGrip(*dc, rect, HorzTabs());
}

void WZorvaTabCtrl::PaintImage(CDC* dc, HBITMAP image, const CRect& source, const CRect& target) {
    WStateBitmap bitmap;
    bitmap.Initialize(image);
    bitmap.Draw(*dc, target, source, kButtonCentered);
}

void WZorvaTabCtrl::PaintMenuButton() {
    if (m_row.menuButton.IsRectEmpty()) return;

    UINT state = kButtonFramed;
    UINT arrow = kArrowDown;
    if (IsFlatLookEnabled()) state |= IsHot(kTabHitMenuButton) ? kButtonFlat : kButtonFlat | kButtonAtRest;
    if (!IsWindowEnabled()) {
        state |= kButtonDisabled;
        arrow |= kArrowDisabled;
    }
    if (m_menuButtonPressed) {
        state |= kButtonPressed;
        arrow |= kArrowPressed;
    }
    CClientDC dc(this);
    CRect rect = m_row.menuButton;
    WStateBitmap::DrawButtonFrame(dc, rect, state);
    BMBDrawPlainArrow(dc, rect, arrow);
}
