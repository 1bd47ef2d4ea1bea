// A shape of a drawing, as a plain value. Coordinates are those of the page.
#pragma once

#include <optional>
#include <vector>

#include "framework/geometry.h"
#include "framework/string.h"

// In the order of the tool commands. Files hold these numbers.
enum class ShapeKind : BYTE { Rectangle, Ellipse, Triangle, Star, Line, Text };

// Empty for "no colour".
using Paint = std::optional<COLORREF>;

struct ShapeStyle {
    static constexpr int kMaxLineWidth = 32;

    Paint fill;  // Also the colour of text.
    Paint outline;
    int lineWidth = 1;

    bool operator==(const ShapeStyle&) const = default;
};

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    // The ends of a line, or two opposite corners of any other shape.
    CPoint from;
    CPoint to;
    ShapeStyle style;
    CString text;

    bool operator==(const Shape&) const = default;

    CRect Bounds() const;
    Shape Moved(CSize offset) const;

    // The outline as a polygon, which for an ellipse is an approximation.
    std::vector<CPoint> Vertices() const;
    // Whether the point is on the outline, give or take `tolerance`, or inside a shape that is not hollow.
    bool Contains(CPoint point, int tolerance) const;

    // The points by which the shape is resized, and the shape with one of them moved.
    std::vector<CPoint> Handles() const;
    Shape WithHandleAt(std::size_t handle, CPoint point) const;
};
