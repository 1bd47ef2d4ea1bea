/*
 * Converts between page and window with one zoom and one scroll position, both measured from the
 * page's top left corner that Origin() finds.
 */
#include "model/viewport.h"

#include <algorithm>

int Viewport::FittingZoom() const {
    return std::min((window.cx - 2 * kMargin) * 100 / kPageSize.cx,
                    (window.cy - 2 * kMargin) * 100 / kPageSize.cy);
}

void Viewport::ScrollTo(CPoint position) {
    const CSize hidden = Extent() - window;
    // When the page fits, the hidden part is negative, and the outer maximum holds the scroll at
    // 0.
    scroll.x = std::max(0L, std::min(position.x, hidden.cx));
    scroll.y = std::max(0L, std::min(position.y, hidden.cy));
}

void Viewport::ZoomTo(int percent) {
    const CPoint middle(window.cx / 2, window.cy / 2);
    // Must be read before the zoom changes, as ToPage() depends on the current zoom and scroll.
    const CPoint anchor = ToPage(middle);
    zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    ScrollTo(CPoint(kMargin + ToWindow(anchor.x) - middle.x, kMargin + ToWindow(anchor.y) - middle.y));
}

CPoint Viewport::Origin() const {
    // Spare room is negative once the page outgrows the window, and then adds nothing.
    const CSize spare = window - Extent();
    return CPoint(kMargin + std::max(0L, spare.cx / 2), kMargin + std::max(0L, spare.cy / 2)) - CSize(scroll);
}
