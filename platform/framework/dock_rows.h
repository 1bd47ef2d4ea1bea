// The geometry of bars in rows, on plain data. Everything here is horizontal: for a vertical side the caller
// transposes what goes in and what comes out.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/geometry.h"

// Swaps x and y unless `horizontal`. Doing it twice gives the value back.
constexpr CPoint AsHorizontal(CPoint point, bool horizontal) {
    return horizontal ? point : CPoint(point.y, point.x);
}
constexpr CSize AsHorizontal(CSize size, bool horizontal) {
    return horizontal ? size : CSize(size.cy, size.cx);
}
constexpr CRect AsHorizontal(const CRect& rect, bool horizontal) {
    return horizontal ? rect : CRect(rect.top, rect.left, rect.bottom, rect.right);
}

// One slot of a dock bar: where its bar would like to be, or nothing for the end of a row. A hidden bar has
// an empty rectangle.
using DockSlot = std::optional<CRect>;

struct RowLayout {
    std::vector<CRect> places;  // One for each slot.
    std::vector<size_t> wraps;  // The slots whose bars found their row full and began a new one.
    CSize size;
};

// Packs the bars into rows, overlapping by their borders. A bar keeps its distance from the start of the row
// as far as its neighbours and `length` allow.
ZRVFW_API RowLayout PackRows(std::span<const DockSlot> slots, int length);

struct DockPlace {
    size_t slot;  // The new bar goes in before this one.
    bool ownRow;

    bool operator==(const DockPlace&) const = default;
};

// The place for a bar whose leading edge is at `point.x` and whose middle is at `point.y`.
ZRVFW_API DockPlace FindDockPlace(std::span<const DockSlot> slots, CPoint point);
