// How the page lies in a window: centred while it fits, and scrolled when it does not.
#pragma once

#include "model/drawing.h"

struct Viewport {
    static constexpr int kMinZoom = 10;
    static constexpr int kMaxZoom = 800;
    static constexpr int kMargin = 16;

    CSize window;
    int zoom = 100;  // In percent.
    CPoint scroll;

    int ToWindow(int length) const { return MulDiv(length, zoom, 100); }
    int ToPage(int length) const { return MulDiv(length, 100, zoom); }
    CPoint ToWindow(CPoint point) const { return Origin() + CSize(ToWindow(point.x), ToWindow(point.y)); }
    CRect ToWindow(const CRect& rect) const {
        return {ToWindow(rect.TopLeft()), ToWindow(rect.BottomRight())};
    }
    CPoint ToPage(CPoint point) const { return {ToPage(point.x - Origin().x), ToPage(point.y - Origin().y)}; }

    // The page with its margins, in pixels.
    CSize Extent() const {
        return {ToWindow(kPageSize.cx) + 2 * kMargin, ToWindow(kPageSize.cy) + 2 * kMargin};
    }
    // The largest zoom that shows the whole page.
    int FittingZoom() const;

    void ScrollTo(CPoint position);
    // Keeps the middle of the window on the same point of the page, as far as scrolling allows.
    void ZoomTo(int percent);

private:
    CPoint Origin() const;
};
