// How a bar paints itself: off screen, and only what the clip box needs.
#include "zrvui/toolbars/toolbar.h"

#include "utilities/stock_objects.h"

namespace {

constexpr int kGripperInset = 5;
constexpr int kGripperThickness = 5;

struct GripperLine {
    int offset;
    StockObject pen;
};

constexpr GripperLine kGripperLines[] = {
    {0, kStockHighlightPen}, {1, kStockShadowPen}, {3, kStockHighlightPen}, {4, kStockShadowPen}};

}  // namespace

void WZorvaToolBar::DoPaint(CDC* dc) {
    CRect clip;
    GetClipBox(*dc, &clip);
    if (clip.IsRectEmpty()) return;
    {
        CBufferedDC buffer(*dc, clip);
        PaintContents(buffer, clip);
    }
    WZorvaToolBarItem* selected = m_bCust ? m_pSelectedItem : nullptr;
    if (CurrentItems().IndexOf(selected) >= 0) selected->DrawSelection(dc);
}

void WZorvaToolBar::PaintContents(CDC& dc, const CRect& clip) {
    dc.FillSolidRect(clip, GetSysColor(COLOR_BTNFACE));
    CControlBar::DoPaint(&dc);

    CRect inside = GetClientRect();
    inside.DeflateRect(kGripperInset, kGripperInset);
    if (ShowGripper(kEdgeTopBottom, m_dock.position)) {
        PaintGripper(&dc, CRect(inside.TopLeft(), CSize(inside.Width(), kGripperThickness)), TRUE);
    }
    if (ShowGripper(kEdgeLeftRight, m_dock.position)) {
        PaintGripper(&dc, CRect(inside.TopLeft(), CSize(kGripperThickness, inside.Height())), FALSE);
    }

    for (WZorvaToolBarItem* item : CurrentItems()) {
        if (!(item->GetRect(m_dock.position) & clip).IsRectEmpty()) item->Draw(&dc);
    }
}

void WZorvaToolBar::PaintGripper(CDC* dc, const CRect& rect, BOOL horizontal) {
    if (rect.IsRectEmpty()) return;
    for (const auto [offset, pen] : kGripperLines) {
        if (offset >= (horizontal ? rect.Height() : rect.Width())) break;
        const ScopedSelect select(*dc, ZorvaGetStockGDIObject(pen));
        const CPoint from = rect.TopLeft() + (horizontal ? CSize(0, offset) : CSize(offset, 0));
        const CPoint to = horizontal ? CPoint(rect.right, from.y) : CPoint(from.x, rect.bottom);
        MoveToEx(*dc, from.x, from.y, nullptr);
        LineTo(*dc, to.x, to.y);
    }
}
