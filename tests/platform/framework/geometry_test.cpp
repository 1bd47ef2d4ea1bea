/*
 * Compares points and rectangles with the system's own results and checks a few moves and size
 * changes by value.
 */
#include "framework/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, MousePositionsKeepTheirSign) {
    // The two halves of an LPARAM are 16 bits wide; without sign extension -3 would come back as
    // 65533.
    EXPECT_EQ(CPoint(MAKELPARAM(-3, 7)), CPoint(-3, 7));
    EXPECT_EQ(CPoint(MAKELPARAM(3, -7)), CPoint(3, -7));
}

TEST(Geometry, RectanglesCombineAsTheSystemsDo) {
    // Among these are rectangles that touch, lie inside another, have no width or are turned
    // inside out.
    const CRect rects[] = {
        {0, 0, 10, 10}, {5, -5, 15, 5}, {10, 0, 20, 10}, {2, 2, 4, 4}, {3, 3, 3, 9}, {8, 8, 1, 1}, {}};
    for (const CRect& a : rects) {
        for (const CRect& b : rects) {
            CRect expected;
            CRect actual = a;
            // The target is also a source, so the result must not be written before both inputs
            // have been read.
            EXPECT_EQ(actual.IntersectRect(actual, b), IntersectRect(&expected, a, b) != FALSE);
            EXPECT_EQ(actual, expected);
            EXPECT_EQ(actual.UnionRect(a, b), UnionRect(&expected, a, b) != FALSE);
            EXPECT_EQ(actual, expected);
            EXPECT_EQ(a.PtInRect(b.TopLeft()), PtInRect(a, b.TopLeft()) != FALSE);
        }
    }
}

TEST(Geometry, RectanglesMoveAndChangeSize) {
    CRect rect(30, 40, 10, 20);
    rect.NormalizeRect();
    // After normalizing, the rectangle is (10, 20, 30, 40), and each side moves in by its own
    // amount.
    rect.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(rect, CRect(11, 22, 27, 36));
    rect.MoveToXY(1, 2);
    EXPECT_EQ(rect, CRect(1, 2, 17, 16));
    EXPECT_EQ(rect - CPoint(1, 2), CRect(CPoint(), rect.Size()));
}

}  // namespace
