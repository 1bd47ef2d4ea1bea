/*
 * Does the arithmetic of dragging and sizing on plain rectangles, without touching a window.
 * ChooseSide looks for the side under the pointer, FollowPointer moves the drag's rectangles
 * along, and MoveOffPalette and CornerToEdge correct a rectangle and a hit.
 */
#include "toolbars/dock/drag_geometry.h"

#include <algorithm>

namespace {

// An empty dock bar has no thickness, but must still be met.
CRect ZoneRect(const DockZone& zone) {
    CRect rect = zone.dockBar;
    // The palette's part is cut off: with a top dock bar from 0 to 60 and its palette from 0 to
    // 30, the zone runs from 30 to 60.
    if (zone.palette) {
        switch (zone.side) {
            case DockPosition::Top: rect.top = zone.palette->bottom; break;
            case DockPosition::Bottom: rect.bottom = zone.palette->top; break;
            case DockPosition::Left: rect.left = zone.palette->right; break;
            default: rect.right = zone.palette->left; break;
        }
    }
    rect.NormalizeRect();
    return {rect.TopLeft(), CSize(std::max(rect.Width(), 1), std::max(rect.Height(), 1))};
}

}  // namespace

DockPosition ChooseSide(std::span<const DockZone> zones, const CRect& square, bool mayBeVertical) {
    for (const DockZone& zone : zones) {
        if ((ZoneRect(zone) & square).IsRectEmpty()) continue;
        // The first zone met decides. If it is vertical and the bar may not be, the bar floats and
        // later zones are not tried.
        return mayBeVertical || !IsVerticalPosition(zone.side) ? zone.side : DockPosition::Floating;
    }
    return DockPosition::Floating;
}

void FollowPointer(BarDragState& drag, CSize motion) {
    for (CRect* rect : {&drag.horizontal, &drag.vertical, &drag.floating}) {
        // The target is recognised by its address, not by equal coordinates.
        const bool follows = drag.wholeWindow || rect == &drag.TargetRect();
        *rect += follows ? motion : drag.last - rect->CenterPoint();
    }
}

CRect MoveOffPalette(CRect rect, const CRect& palette, DockPosition side) {
    if ((rect & palette).IsRectEmpty()) return rect;
    switch (side) {
        case DockPosition::Top: return rect + CSize(0, palette.bottom - rect.top);
        case DockPosition::Bottom: return rect + CSize(0, palette.top - rect.bottom);
        case DockPosition::Left: return rect + CSize(palette.right - rect.left, 0);
        case DockPosition::Right: return rect + CSize(palette.left - rect.right, 0);
        default: return rect;
    }
}

LRESULT CornerToEdge(LRESULT hit, const CRect& window, CPoint point) {
    // At 3 pixels from the left and 5 from the top, a top left corner becomes HTLEFT. A tie goes
    // to the top or bottom edge.
    const CSize fromStart = point - window.TopLeft();
    const CSize fromEnd = window.BottomRight() - point;
    switch (hit) {
        case HTTOPLEFT: return fromStart.cx < fromStart.cy ? HTLEFT : HTTOP;
        case HTTOPRIGHT: return fromEnd.cx < fromStart.cy ? HTRIGHT : HTTOP;
        case HTBOTTOMLEFT: return fromStart.cx < fromEnd.cy ? HTLEFT : HTBOTTOM;
        case HTBOTTOMRIGHT: return fromEnd.cx < fromEnd.cy ? HTRIGHT : HTBOTTOM;
        default: return hit;
    }
}
