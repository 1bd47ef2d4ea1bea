// The lines around a tab and around its page. Light falls from the top left.
#pragma once

#include "framework/geometry.h"

// Start and end follow the row.
enum TabOutlineFlags : UINT {
    kTabCutAtStart = 0x01,
    kTabCutAtEnd = 0x02,
    kTabEndsRow = 0x04,    // The selected tab reaches the very end of the row.
    kTabStartsRow = 0x08,  // It begins at the very start.
    kTabAfterSelected = 0x10,
    kTabBeforeSelected = 0x20,
};

void DrawTabOutline(HDC dc, const CRect& rect, int side, bool flat, UINT flags, bool selected);

// The rectangle includes its right and bottom edges.
void DrawPageBorder(HDC dc, const CRect& page, bool flat);

// A wave that runs from `from` down, or to the right. It swings to `swing` first, which is 1 or -1.
void DrawWave(HDC dc, CPoint from, int length, bool down, int swing);

// Two etched lines across the rectangle, from its left or top edge on, as far as it has room for them.
void DrawEtchedGrip(HDC dc, const CRect& rect, bool upright);
