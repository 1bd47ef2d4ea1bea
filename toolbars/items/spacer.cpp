#include "zrvui/toolbars/spacer.h"

#include "utilities/stock_objects.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

void DrawLine(HDC dc, StockObject pen, CPoint from, CSize length) {
    const ScopedSelect select(dc, ZorvaGetStockGDIObject(pen));
    const POINT ends[] = {from, from + length};
    Polyline(dc, ends, 2);
}

}  // namespace

WZorvaToolBarSpacer::WZorvaToolBarSpacer() {
    m_horzRect = CRect(0, 0, kThickness, m_height);
    m_vertRect = CRect(0, 0, m_width, kThickness);
}

WZorvaToolBarItem* WZorvaToolBarSpacer::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarSpacer>();
}

void WZorvaToolBarSpacer::SetItemSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    m_horzRect = CRect(m_horzRect.TopLeft(), CSize(width, height));
    m_vertRect = CRect(m_vertRect.TopLeft(), CSize(height, width));
}

void WZorvaToolBarSpacer::GetToolBarItemRect(CRect* rect, DockPosition position) {
    *rect = IsVerticalPosition(ResolvePosition(position)) ? m_vertRect : m_horzRect;
}

void WZorvaToolBarSpacer::Draw(CDC* dc) {
    if (!IsItemVisible() || !GetParentBar()->IsFlat()) return;
    const CRect rect = GetRect(DockPosition::Current);
    if (rect.Width() <= kThickness) {
        const int x = rect.left + rect.Width() / 2;
        DrawLine(*dc, kStockShadowPen, CPoint(x - 1, rect.top), CSize(0, rect.Height()));
        DrawLine(*dc, kStockHighlightPen, CPoint(x, rect.top + 1), CSize(0, rect.Height()));
    } else {
        const int y = rect.top + rect.Height() / 2;
        DrawLine(*dc, kStockShadowPen, CPoint(rect.left, y), CSize(rect.Width(), 0));
        DrawLine(*dc, kStockHighlightPen, CPoint(rect.left, y + 1), CSize(rect.Width(), 0));
    }
}

WZorvaToolBarItem* WZorvaToolBarInvisibleSpacer::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarInvisibleSpacer>();
}
