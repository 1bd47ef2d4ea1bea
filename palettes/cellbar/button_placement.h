// Where a bar of one line puts its scroll and pop-up buttons around the grid, on plain data.
//
// The arithmetic is that of a horizontal bar; a vertical one is placed turned on its side (Transpose).
#pragma once

#include "framework/geometry.h"
#include "zrvui/api.h"

struct LineButtons {
    CRect back;     // left or up
    CRect forward;  // right or down
    CRect popup;
    CRect grid;     // What is left for the cells.
    CRect repaint;  // The part of the client area that the buttons change.
};

// `work` is the client area less the margin and what the grid needs besides its cells; `cellLength` is a
// cell's width. With every cell in view there are no buttons.
ZRVUI_INTERNAL LineButtons PlaceLineButtons(const CRect& client, const CRect& work, int cellLength,
                                            int cellCount, UINT scrollButtonStyle, int sharedBorder);

// Swaps the axes.
inline CRect Transpose(const CRect& rect) {
    return {rect.top, rect.left, rect.bottom, rect.right};
}
