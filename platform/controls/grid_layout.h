// The arithmetic of a scrolling grid of equal cells, on plain data.
//
// Cells fill lines, and the lines follow each other in the direction of scrolling: rows in a grid that
// scrolls vertically, columns in one that scrolls horizontally. A place is a position in view, counted in
// the same order.
#pragma once

#include <optional>

#include "controls/api.h"
#include "framework/geometry.h"

struct ZRVCTL_API GridLayout {
    int cellCount = 0;
    CSize cellSize{16, 16};
    int columns = 1;  // in view, at least 1
    int rows = 1;
    bool vertical = true;
    bool fixedCell = false;  // Cell 0 keeps the first place while the others scroll.
    int start = 0;           // How many cells are scrolled out of view; a multiple of the step.

    int Capacity() const { return columns * rows; }
    int LineLength() const { return vertical ? columns : rows; }
    int LinesInView() const { return vertical ? rows : columns; }

    // By how many cells the grid scrolls at a time.
    int Step() const;
    int MaxStart() const;
    // The start that shows the line of `wanted` first, as far as the grid can scroll.
    int AlignStart(int wanted) const;
    // The start nearest to the present one that shows the cell.
    int StartShowing(int index) const;

    std::optional<int> CellInPlace(int place) const;
    std::optional<int> CellAt(CPoint point) const;
    CRect PlaceRect(int place) const;
    // Empty for a cell that is out of view.
    CRect CellRect(int index) const;
};

// How many lines of that length the cells fill; at least 1.
ZRVCTL_API int CountGridLines(int cellCount, int lineLength);
