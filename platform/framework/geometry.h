// Points, sizes and rectangles as values. They derive from the system's structures, so they can be passed
// wherever those are expected, and they start at zero. A rectangle excludes its right and bottom edges.
#pragma once

#include <algorithm>
#include <utility>

#include "framework/win32.h"

class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
    constexpr explicit CSize(POINT point) : SIZE{point.x, point.y} {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
    constexpr CSize operator-() const { return {-cx, -cy}; }
    constexpr CSize operator+(SIZE size) const { return {cx + size.cx, cy + size.cy}; }
    constexpr CSize operator-(SIZE size) const { return {cx - size.cx, cy - size.cy}; }
    constexpr CSize& operator+=(SIZE size) { return *this = *this + size; }
    constexpr CSize& operator-=(SIZE size) { return *this = *this - size; }
};

class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int initialX, int initialY) : POINT{initialX, initialY} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    constexpr explicit CPoint(SIZE size) : POINT{size.cx, size.cy} {}
    // Unpacks the position of a mouse message. Both halves are signed.
    constexpr explicit CPoint(LPARAM packed)
        : POINT{static_cast<short>(packed), static_cast<short>(packed >> 16)} {}

    constexpr void Offset(int dx, int dy) { *this += CSize(dx, dy); }
    constexpr void Offset(POINT offset) { *this += offset; }
    constexpr void Offset(SIZE offset) { *this += offset; }

    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint operator+(SIZE size) const { return {x + size.cx, y + size.cy}; }
    constexpr CPoint operator-(SIZE size) const { return {x - size.cx, y - size.cy}; }
    constexpr CPoint operator+(POINT point) const { return {x + point.x, y + point.y}; }
    constexpr CSize operator-(POINT point) const { return {x - point.x, y - point.y}; }
    constexpr CPoint& operator+=(SIZE size) { return *this = *this + size; }
    constexpr CPoint& operator-=(SIZE size) { return *this = *this - size; }
    constexpr CPoint& operator+=(POINT point) { return *this += CSize(point); }
    constexpr CPoint& operator-=(POINT point) { return *this -= CSize(point); }
};

class CRect : public RECT {
public:
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT origin, SIZE size)
        : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    constexpr operator RECT*() { return this; }
    constexpr operator const RECT*() const { return this; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    // The corners are copies: changing one does not change the rectangle.
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void SetRect(int l, int t, int r, int b) { *this = {l, t, r, b}; }
    constexpr void SetRectEmpty() { *this = {}; }

    constexpr void OffsetRect(int dx, int dy) { InflateRect(-dx, -dy, dx, dy); }
    constexpr void OffsetRect(POINT offset) { OffsetRect(offset.x, offset.y); }
    constexpr void OffsetRect(SIZE offset) { OffsetRect(offset.cx, offset.cy); }
    constexpr void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    constexpr void MoveToXY(POINT origin) { MoveToXY(origin.x, origin.y); }

    constexpr void InflateRect(int l, int t, int r, int b) {
        SetRect(left - l, top - t, right + r, bottom + b);
    }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(SIZE size) { DeflateRect(size.cx, size.cy); }

    constexpr void NormalizeRect() {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }

    // Both answer whether the result is not empty.
    constexpr bool IntersectRect(const RECT& a, const RECT& b) {
        return !(*this = CRect(a) & b).IsRectEmpty();
    }
    constexpr bool UnionRect(const RECT& a, const RECT& b) { return !(*this = CRect(a) | b).IsRectEmpty(); }

    constexpr bool operator==(const CRect& other) const {
        return TopLeft() == other.TopLeft() && BottomRight() == other.BottomRight();
    }
    constexpr CRect operator+(POINT offset) const { return {TopLeft() + offset, Size()}; }
    constexpr CRect operator+(SIZE offset) const { return {TopLeft() + offset, Size()}; }
    constexpr CRect operator-(POINT offset) const { return *this - CSize(offset); }
    constexpr CRect operator-(SIZE offset) const { return {TopLeft() - offset, Size()}; }
    constexpr CRect& operator+=(POINT offset) { return *this = *this + offset; }
    constexpr CRect& operator+=(SIZE offset) { return *this = *this + offset; }
    constexpr CRect& operator-=(POINT offset) { return *this = *this - offset; }
    constexpr CRect& operator-=(SIZE offset) { return *this = *this - offset; }

    // The common area; all zero when there is none.
    constexpr CRect operator&(const RECT& other) const {
        const CRect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom));
        return common.IsRectEmpty() ? CRect() : common;
    }
    // The smallest rectangle around both; an empty one takes no part.
    constexpr CRect operator|(const RECT& other) const {
        if (CRect(other).IsRectEmpty()) return IsRectEmpty() ? CRect() : *this;
        if (IsRectEmpty()) return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr CRect& operator&=(const RECT& other) { return *this = *this & other; }
    constexpr CRect& operator|=(const RECT& other) { return *this = *this | other; }
};
