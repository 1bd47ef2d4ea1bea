// Where a dragged bar would go and how a floating frame is sized, on plain data in screen coordinates.
#pragma once

#include <optional>
#include <span>

#include "zrvui/api.h"
#include "zrvui/toolbars/bar_drag_state.h"

// The place of one side's dock bar, and of the palette docked there.
struct DockZone {
    DockPosition side;
    CRect dockBar;
    std::optional<CRect> palette;
};

// The first side whose zone the square around the pointer meets, or else floating.
ZRVUI_INTERNAL DockPosition ChooseSide(std::span<const DockZone> zones, const CRect& square,
                                       bool mayBeVertical);

// Moves the drag's three rectangles by the pointer's last motion. While an outline is dragged, those that
// the target does not use are centred on the pointer instead, ready for a change of target.
ZRVUI_INTERNAL void FollowPointer(BarDragState& drag, CSize motion);

// Moves a rectangle that overlaps a palette off it, away from the frame's edge.
ZRVUI_INTERNAL CRect MoveOffPalette(CRect rect, const CRect& palette, DockPosition side);

// Turns a hit on a corner of the window into one on the nearer edge, and leaves any other hit alone.
ZRVUI_INTERNAL LRESULT CornerToEdge(LRESULT hit, const CRect& window, CPoint point);
