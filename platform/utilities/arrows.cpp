/*
 * Paints arrows, alone or on a button, in system colours. A button is built from the back to the
 * front: face, edge, then the arrow in the space inside. The flags choose direction and state, and
 * each arrow is made of one-pixel strokes whose number depends on the room.
 */
#include "utilities/arrows.h"

#include <algorithm>

#include "framework/geometry.h"

namespace {

// Fills a triangle line by line, which gives the same crisp shape on every display.
void FillArrow(HDC dc, const CRect& rect, UINT flags, int colour) {
    constexpr int kMaxLines = 4;

    const bool vertical = flags & (kArrowUp | kArrowDown);
    const bool tipFirst = flags & (kArrowUp | kArrowLeft);
    const int along = vertical ? rect.Height() : rect.Width();
    const int across = vertical ? rect.Width() : rect.Height();
    // The base is 2 * lines - 1 pixels wide, and these limits keep it inside. A down arrow in a
    // space 9 wide and 5 high gets min(4, 3, 4) = 3 lines, 5, 3 and 1 pixels wide, in rows 1 to 3.
    const int lines = std::min({kMaxLines, (along + 1) / 2, across / 2});
    const int middle = (across - 1) / 2;

    for (int line = 0; line < lines; ++line) {
        const int reach = tipFirst ? line : lines - 1 - line;
        const int start = (along - lines) / 2 + line;
        const CRect stroke = vertical ? CRect(middle - reach, start, middle + reach + 1, start + 1)
                                      : CRect(start, middle - reach, start + 1, middle + reach + 1);
        FillRect(dc, stroke + rect.TopLeft(), GetSysColorBrush(colour));
    }
    if (!(flags & kArrowOnBar) || lines == 0) return;

    // One pixel clear of the base, as wide as the base.
    const int at = tipFirst ? (along - lines) / 2 + lines + 1 : (along - lines) / 2 - 2;
    const int reach = lines - 1;
    const CRect bar = vertical ? CRect(middle - reach, at, middle + reach + 1, at + 1)
                               : CRect(at, middle - reach, at + 1, middle + reach + 1);
    // Without room the line is left out: in a height of 5, a down arrow of 3 lines would put it at
    // row -1.
    if (at >= 0 && at < along) FillRect(dc, bar + rect.TopLeft(), GetSysColorBrush(colour));
}

void DrawButtonEdge(HDC dc, CRect rect, UINT flags) {
    const bool pressed = flags & kArrowPressed;
    // Flat is tested first and so wins over a thin edge.
    if (flags & kArrowFlat) {
        if (pressed || (flags & kArrowOutlined)) FrameRect(dc, rect, GetSysColorBrush(COLOR_BTNSHADOW));
    } else if (flags & kArrowThinEdge) {
        DrawEdge(dc, rect, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    } else {
        DrawEdge(dc, rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
}

}  // namespace

void BMBDrawPlainArrow(HDC dc, const RECT& rect, UINT flags) {
    const CRect shifted = CRect(rect) + CSize(1, 1);
    if (flags & kArrowDisabled) {
        // The light copy, one pixel down and to the right, has to come first, so that the dark one
        // covers it and the arrow looks engraved.
        FillArrow(dc, shifted, flags, COLOR_BTNHIGHLIGHT);
        FillArrow(dc, rect, flags, COLOR_BTNSHADOW);
        return;
    }
    const bool sunk = (flags & kArrowPressed) && !(flags & kArrowBorderless);
    FillArrow(dc, sunk ? shifted : CRect(rect), flags, COLOR_BTNTEXT);
}

void BMBDrawArrowButton(HDC dc, const RECT& rect, UINT flags) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawButtonEdge(dc, rect, flags);

    CRect inside = rect;
    inside.DeflateRect(2, 1);
    BMBDrawPlainArrow(dc, inside, flags);
}
