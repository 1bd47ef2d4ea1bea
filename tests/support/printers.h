// Makes failed expectations show the framework's values readably.
#pragma once

#include <ostream>

#include "framework/geometry.h"
#include "framework/string.h"

// GoogleTest finds these overloads by the argument's type.
inline void PrintTo(const CPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CSize& size, std::ostream* out) {
    *out << size.cx << " x " << size.cy;
}

// Shows the four edges, so the last two numbers are right and bottom, not width and height.
inline void PrintTo(const CRect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

// The quotes make empty text and outer blanks visible.
inline void PrintTo(const CString& text, std::ostream* out) {
    *out << '"' << text.GetString() << '"';
}
