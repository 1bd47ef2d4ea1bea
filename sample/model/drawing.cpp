/*
 * Changes the list of shapes and the selected index together, so that the index keeps naming the
 * right shape, or none, after each operation.
 */
#include "model/drawing.h"

#include <algorithm>
#include <utility>

CPoint SnapToGrid(CPoint point) {
    // MulDiv rounds to the nearest whole number, so with a step of 20, 29 becomes 20 and 30
    // becomes 40.
    return {MulDiv(point.x, 1, kGridStep) * kGridStep, MulDiv(point.y, 1, kGridStep) * kGridStep};
}

std::optional<std::size_t> Drawing::ShapeAt(CPoint point, int tolerance) const {
    // Runs backwards, since the last shape is the foremost. The index is unsigned, so it is
    // compared before it is decreased.
    for (std::size_t index = shapes.size(); index-- > 0;) {
        if (shapes[index].Contains(point, tolerance)) return index;
    }
    return std::nullopt;
}

void Drawing::Add(const Shape& shape) {
    // The size before the push is the index of the new shape.
    selected = shapes.size();
    shapes.push_back(shape);
}

void Drawing::DeleteSelection() {
    if (selected) shapes.erase(shapes.begin() + static_cast<int>(*selected));
    selected.reset();
}

void Drawing::RaiseSelection(int places) {
    if (!selected) return;
    const int index = static_cast<int>(*selected);
    // Clamping before adding keeps INT_MAX and INT_MIN from overflowing. At index 2 of five
    // shapes, INT_MAX becomes 2 and the target 4.
    const int target = index + std::clamp(places, -index, static_cast<int>(shapes.size()) - 1 - index);
    Shape shape = std::move(shapes[index]);
    shapes.erase(shapes.begin() + index);
    shapes.insert(shapes.begin() + target, std::move(shape));
    selected = target;
}
