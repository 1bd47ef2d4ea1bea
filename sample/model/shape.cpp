/*
 * Works out the geometry of a shape from its two stored corners, which may lie in either order.
 * Vertices() turns each kind into a polygon, and Contains() tests a point against the edges and
 * the interior of that polygon. Handles() and WithHandleAt() share one numbering of the corners,
 * so they must change together.
 */
#include "model/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kEllipseCorners = 48;
constexpr int kStarCorners = 10;
constexpr double kStarWaist = 0.42;

// Corners at equal angles around the middle of `bounds`, from the top; every other one is drawn in to
// `waist`.
std::vector<CPoint> CornersAround(const CRect& bounds, int count, double waist) {
    std::vector<CPoint> corners;
    for (int index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * index / count;
        // Reach is a share of the full width or height: 1.0 becomes 0.5, which touches the bounds,
        // and a waist of 0.42 becomes 0.21.
        const double reach = (index % 2 ? waist : 1.0) / 2;
        corners.push_back(bounds.CenterPoint() +
                          CSize(std::lround(std::sin(angle) * reach * bounds.Width()),
                                -std::lround(std::cos(angle) * reach * bounds.Height())));
    }
    return corners;
}

double DistanceToSegment(CPoint point, CPoint start, CPoint end) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const CSize offset = point - start;
    // The floor of 1.0 keeps a segment of no length from dividing by zero; `along` is then 0, and
    // the distance is that to its start.
    const double along =
        std::clamp((offset.cx * dx + offset.cy * dy) / std::max(dx * dx + dy * dy, 1.0), 0.0, 1.0);
    return std::hypot(offset.cx - along * dx, offset.cy - along * dy);
}

// Whether a ray from the point to the right crosses the segment.
bool RayCrosses(CPoint point, CPoint start, CPoint end) {
    // Only one end counts as lying at the point's own height, so a ray through a corner is not
    // counted twice where the outline passes on. Level segments drop out here, which keeps the
    // division below from a zero height.
    if ((start.y > point.y) == (end.y > point.y)) return false;
    return point.x < start.x + MulDiv(point.y - start.y, end.x - start.x, end.y - start.y);
}

}  // namespace

CRect Shape::Bounds() const {
    CRect bounds(from, to);
    bounds.NormalizeRect();
    return bounds;
}

Shape Shape::Moved(CSize offset) const {
    Shape moved = *this;
    moved.from += offset;
    moved.to += offset;
    return moved;
}

std::vector<CPoint> Shape::Vertices() const {
    switch (kind) {
        case ShapeKind::Line: return {from, to};
        case ShapeKind::Ellipse: return CornersAround(Bounds(), kEllipseCorners, 1.0);
        case ShapeKind::Star: return CornersAround(Bounds(), kStarCorners, kStarWaist);
        case ShapeKind::Triangle: return {CPoint((from.x + to.x) / 2, from.y), to, CPoint(from.x, to.y)};
        default: return {from, CPoint(to.x, from.y), to, CPoint(from.x, to.y)};
    }
}

bool Shape::Contains(CPoint point, int tolerance) const {
    const std::vector<CPoint> vertices = Vertices();
    bool inside = false;
    // Starting at the last corner adds the edge that closes the polygon.
    CPoint previous = vertices.back();
    for (const CPoint vertex : vertices) {
        if (DistanceToSegment(point, previous, vertex) <= tolerance + style.lineWidth / 2.0) return true;
        if (RayCrosses(point, previous, vertex)) inside = !inside;
        previous = vertex;
    }
    // Text counts as solid even without a fill, so a point between its letters still hits it.
    return inside && (style.fill || kind == ShapeKind::Text);
}

std::vector<CPoint> Shape::Handles() const {
    if (kind == ShapeKind::Line) return {from, to};
    return {from, to, CPoint(from.x, to.y), CPoint(to.x, from.y)};
}

Shape Shape::WithHandleAt(std::size_t handle, CPoint point) const {
    // Handle 2 is at from.x and to.y, handle 3 at to.x and from.y. Moving 2 therefore changes just
    // those two coordinates and leaves 3, the opposite corner, in place.
    Shape resized = *this;
    (handle == 0 || handle == 2 ? resized.from : resized.to).x = point.x;
    (handle == 0 || handle == 3 ? resized.from : resized.to).y = point.y;
    return resized;
}
