// The small solid arrows of spin, scroll and drop-down buttons.
#pragma once

#include "utilities/api.h"

// One direction, with any of the other bits.
enum ArrowFlags : UINT {
    kArrowPressed = 0x2,
    kArrowDisabled = 0x4,
    kArrowFlat = 0x10,        // The button has no raised edge.
    kArrowThinEdge = 0x20,    // Its edge is one pixel wide instead of two.
    kArrowOutlined = 0x40,    // A flat button has a line around it.
    kArrowBorderless = 0x80,  // The button under a plain arrow shows no edge, so it cannot sink.
    kArrowRight = 0x100,
    kArrowDown = 0x200,
    kArrowLeft = 0x400,
    kArrowUp = 0x800,
    kArrowOnBar = 0x4000,  // A line stands across the arrow's base, as on a button that opens a palette.
};

// Draws only the arrow, centred in the rectangle.
ZRVUTL_API void BMBDrawPlainArrow(HDC dc, const RECT& rect, UINT flags);

// Draws a whole button: face, edge and arrow.
ZRVUTL_API void BMBDrawArrowButton(HDC dc, const RECT& rect, UINT flags);
