#include "controls/grid_layout.h"

#include <algorithm>

namespace {

// A grid of one place has no room to keep a cell fixed.
int FixedPlaces(const GridLayout& layout) {
    return layout.fixedCell && layout.Capacity() > 1 ? 1 : 0;
}

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

int CountGridLines(int cellCount, int lineLength) {
    return std::max(cellCount - 1, 0) / std::max(lineLength, 1) + 1;
}

int GridLayout::Step() const {
    // With one line in view, a whole line's step would leave a cell under the fixed one for good.
    return LinesInView() == 1 ? LineLength() - FixedPlaces(*this) : LineLength();
}

int GridLayout::MaxStart() const {
    return RoundUp(std::max(cellCount - Capacity(), 0), Step());
}

int GridLayout::AlignStart(int wanted) const {
    return std::clamp(wanted, 0, MaxStart()) / Step() * Step();
}

int GridLayout::StartShowing(int index) const {
    if (!CellRect(index).IsRectEmpty()) return start;
    if (index <= start) return AlignStart(index - FixedPlaces(*this));
    return AlignStart(RoundUp(index + 1 - Capacity(), Step()));
}

std::optional<int> GridLayout::CellInPlace(int place) const {
    const int index = place < FixedPlaces(*this) ? place : start + place;
    return index < cellCount ? std::optional(index) : std::nullopt;
}

std::optional<int> GridLayout::CellAt(CPoint point) const {
    if (!CRect(0, 0, columns * cellSize.cx, rows * cellSize.cy).PtInRect(point)) return std::nullopt;
    const int column = point.x / cellSize.cx;
    const int row = point.y / cellSize.cy;
    return CellInPlace(vertical ? row * columns + column : column * rows + row);
}

CRect GridLayout::PlaceRect(int place) const {
    const int line = place / LineLength();
    const int inLine = place % LineLength();
    const CPoint position = vertical ? CPoint(inLine, line) : CPoint(line, inLine);
    return {CPoint(position.x * cellSize.cx, position.y * cellSize.cy), cellSize};
}

CRect GridLayout::CellRect(int index) const {
    const int place = index < FixedPlaces(*this) ? index : index - start;
    return place >= 0 && place < Capacity() && CellInPlace(place) == index ? PlaceRect(place) : CRect();
}
