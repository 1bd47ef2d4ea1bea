/*
 * Paints in layers from back to front: desk, page shadow, page, shapes, grid and last the handles
 * of the selection. Shapes keep page coordinates, and the viewport turns them into window pixels
 * just before each GDI call. Pens, brushes and fonts belong to local owners declared before the
 * ScopedSelect that uses them, so they are destroyed after it; GDI does not delete an object that
 * is still selected.
 */
#include "editor/painter.h"

#include <algorithm>

#include "model/colors.h"

namespace {

constexpr COLORREF kDeskColor = RGB(176, 182, 192);
constexpr COLORREF kPageShadowColor = RGB(128, 134, 146);
constexpr COLORREF kGridColor = RGB(120, 130, 150);
constexpr int kPageShadow = 4;

UniqueFont MakeTextFont(int height) {
    // A positive height is that of the whole character cell, so a line of text fills its box. It
    // is at least 1, because 0 would make GDI choose a default size.
    LOGFONT font = {.lfHeight = std::max(height, 1),
                    .lfWeight = FW_BOLD,
                    .lfCharSet = DEFAULT_CHARSET,
                    .lfQuality = ANTIALIASED_QUALITY,
                    .lfFaceName = "Tahoma"};
    return UniqueFont(CreateFontIndirect(&font));
}

UniquePen MakePen(const Paint& paint, int width) {
    // The 0 for an empty paint is never drawn with, as the null pen is chosen below.
    const LOGBRUSH ink = {BS_SOLID, paint.value_or(0), 0};
    // The width is already scaled by the zoom and may have come down to 0, so at least one pixel
    // is kept.
    return UniquePen(paint ? ExtCreatePen(PS_GEOMETRIC | PS_JOIN_ROUND, std::max(width, 1), &ink, 0, nullptr)
                           : CreatePen(PS_NULL, 0, 0));
}

void PaintText(CDC& dc, CRect box, const Shape& shape) {
    const UniqueFont font = MakeTextFont(box.Height());
    const ScopedSelect selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // Words take the fill colour; the outline plays no part in a text shape.
    SetTextColor(dc, shape.style.fill.value_or(kBlack));
    // The box was measured at page scale, and glyph widths do not scale exactly with the zoom.
    // DT_NOCLIP keeps the last letter whole when it runs over, and DT_NOPREFIX shows an ampersand
    // as typed.
    DrawText(dc, shape.text, -1, &box, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

void PaintShape(CDC& dc, const Viewport& viewport, const Shape& shape) {
    const CRect box = viewport.ToWindow(shape.Bounds());
    if (shape.kind == ShapeKind::Text) return PaintText(dc, box, shape);

    const ShapeStyle& style = shape.style;
    // A line without an outline colour would be lost.
    const Paint outline = shape.kind == ShapeKind::Line ? style.outline.value_or(kBlack) : style.outline;
    const UniquePen pen = MakePen(outline, viewport.ToWindow(style.lineWidth));
    const UniqueBrush brush(style.fill ? CreateSolidBrush(*style.fill) : nullptr);
    const ScopedSelect selectedPen(dc, pen);
    // Without a fill the null brush leaves the inside untouched, so shapes behind show through.
    const ScopedSelect selectedBrush(dc, brush ? brush.Get() : GetStockObject(NULL_BRUSH));
    if (shape.kind == ShapeKind::Ellipse) {
        // GDI leaves out the right and bottom edges of an ellipse's rectangle. The extra pixel
        // makes the curve reach box.right and box.bottom themselves.
        Ellipse(dc, box.left, box.top, box.right + 1, box.bottom + 1);
        return;
    }
    std::vector<POINT> points;
    for (const CPoint vertex : shape.Vertices()) points.push_back(viewport.ToWindow(vertex));
    Polygon(dc, points.data(), static_cast<int>(points.size()));
}

void PaintGrid(CDC& dc, const Viewport& viewport, const CRect& page) {
    const UniquePen pen(CreatePen(PS_DOT, 1, kGridColor));
    const ScopedSelect selected(dc, pen);
    SetBkMode(dc, TRANSPARENT);
    // One loop serves both directions up to the longer side. On a page of 800 by 560 with steps of
    // 20, vertical lines run from 20 to 780 and horizontal ones stop at 540; the page's edges get
    // none.
    for (int step = kGridStep; step < std::max(kPageSize.cx, kPageSize.cy); step += kGridStep) {
        const CPoint at = viewport.ToWindow(CPoint(step, step));
        const POINT lines[] = {{at.x, page.top}, {at.x, page.bottom}, {page.left, at.y}, {page.right, at.y}};
        if (step < kPageSize.cx) Polyline(dc, lines, 2);
        if (step < kPageSize.cy) Polyline(dc, lines + 2, 2);
    }
}

void PaintHandles(CDC& dc, const Viewport& viewport, const Shape& shape) {
    for (const CPoint handle : shape.Handles()) {
        // One pixel grown by 4 on each side gives a square of 9 by 9 around the point, the same
        // area in which SketchView::HandleAt accepts the mouse.
        CRect box(viewport.ToWindow(handle), CSize(1, 1));
        box.InflateRect(kHandleReach, kHandleReach);
        dc.FillSolidRect(box, kWhite);
        dc.Draw3dRect(box, kBlack, kBlack);
    }
}

}  // namespace

void PaintDrawing(CDC& dc, const Viewport& viewport, const Drawing& drawing, bool showGrid) {
    const CRect page = viewport.ToWindow(CRect(CPoint(), kPageSize));
    // The view does not erase its background, so this fill has to reach every pixel of the window.
    dc.FillSolidRect(CRect(CPoint(), viewport.window), kDeskColor);
    dc.FillSolidRect(page + CSize(kPageShadow, kPageShadow), kPageShadowColor);
    dc.FillSolidRect(page, kWhite);

    for (const Shape& shape : drawing.shapes) PaintShape(dc, viewport, shape);
    if (showGrid) PaintGrid(dc, viewport, page);
    if (const Shape* selection = drawing.Selection()) PaintHandles(dc, viewport, *selection);
}

void FitBoxToText(Shape& shape) {
    // Taken before the corners are overwritten. Afterwards `from` is the top left and `to` the
    // bottom right of the box, and the height, which sets the font size, is unchanged.
    const CRect box = shape.Bounds();
    const CClientDC screen(nullptr);
    const UniqueFont font = MakeTextFont(box.Height());
    const ScopedSelect selected(screen, font);
    shape.from = box.TopLeft();
    shape.to = CPoint(box.left + screen.GetTextExtent(shape.text.Str()).cx, box.bottom);
}
