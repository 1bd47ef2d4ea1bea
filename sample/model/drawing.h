// A drawing: a page of shapes, one of which may be selected. It is a plain value, so undo keeps copies.
#pragma once

#include <optional>
#include <vector>

#include "model/shape.h"

class CArchive;

constexpr CSize kPageSize(800, 560);
constexpr int kGridStep = 20;

CPoint SnapToGrid(CPoint point);

struct Drawing {
    std::vector<Shape> shapes;  // From the back to the front.
    std::optional<std::size_t> selected;

    // Null when nothing is selected.
    Shape* Selection() { return selected ? &shapes[*selected] : nullptr; }
    const Shape* Selection() const { return selected ? &shapes[*selected] : nullptr; }

    // The foremost shape at the point.
    std::optional<std::size_t> ShapeAt(CPoint point, int tolerance) const;

    // Puts the shape in front and selects it.
    void Add(const Shape& shape);
    void DeleteSelection();
    // Moves the selection so many places towards the front, or as far as it goes.
    void RaiseSelection(int places);
};

// The picture that greets the user.
Drawing StarterDrawing();

void StoreDrawing(CArchive& archive, const Drawing& drawing);
// Throws CArchiveException for anything but a sound drawing.
Drawing LoadDrawing(CArchive& archive);
