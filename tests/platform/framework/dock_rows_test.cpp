/*
 * Checks how docked bars are packed into rows and where a dropped bar goes. Both functions read a
 * list of slots in which empty entries end the rows, and both answer with indexes into it.
 */
#include "framework/dock_rows.h"

#include <climits>

#include <gmock/gmock.h>

#include "support/printers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr DockSlot kRowEnd = std::nullopt;

DockSlot Bar(int left, int width, int height = 30) {
    return CRect(CPoint(left, 0), CSize(width, height));
}

TEST(DockRows, NeighboursOverlapAndABarFurtherAlongKeepsItsPlace) {
    // Neighbours share two pixels: the second bar asks for 10, but the first ends at 98, so it
    // starts at 96. The tallest bar ends at 38, so the next visible row starts at 36.
    const DockSlot slots[] = {kRowEnd,      Bar(-2, 100), Bar(10, 50, 40), Bar(300, 50), kRowEnd,
                              Bar(0, 0, 0), kRowEnd,      Bar(-2, 60),     kRowEnd};
    const RowLayout layout = PackRows(slots, INT_MAX);

    EXPECT_EQ(layout.places[1], CRect(-2, -2, 98, 28));
    EXPECT_EQ(layout.places[2], CRect(96, -2, 146, 38));
    EXPECT_EQ(layout.places[3], CRect(300, -2, 350, 28));
    EXPECT_EQ(layout.places[7], CRect(-2, 36, 58, 66)) << "a row of hidden bars takes no room";
    EXPECT_EQ(layout.size, CSize(348, 64));
    EXPECT_THAT(layout.wraps, IsEmpty());
}

TEST(DockRows, ALimitedLengthPushesBarsBackAndThenWraps) {
    // The first bar slides back from 500 to 100 to end at 200. That leaves no room on its right,
    // so slot 2 starts a new row at 28 - 2 = 26.
    const DockSlot slots[] = {kRowEnd, Bar(500, 100), Bar(600, 80), kRowEnd};
    const RowLayout layout = PackRows(slots, 200);

    EXPECT_EQ(layout.places[1], CRect(100, -2, 200, 28));
    EXPECT_EQ(layout.places[2], CRect(120, 26, 200, 56));
    EXPECT_THAT(layout.wraps, ElementsAre(2));
}

TEST(DockRows, ABarDocksInTheRowUnderItsMiddle) {
    const DockSlot slots[] = {kRowEnd, Bar(-2, 100), Bar(96, 50), kRowEnd, Bar(40, 50), kRowEnd};
    // Rows change at y = 28, and the flag is set above the first row and below the last. Within a
    // row the place is before the first bar starting at x or later: 96 gives slot 2, 97 the row
    // end at 3.
    const std::pair<CPoint, DockPlace> cases[] = {
        {{50, -1}, {1, true}}, {{-2, 0}, {1, false}},  {{96, 27}, {2, false}}, {{97, 27}, {3, false}},
        {{0, 28}, {4, false}}, {{41, 55}, {5, false}}, {{0, 56}, {6, true}},
    };
    for (const auto& [point, place] : cases)
        EXPECT_EQ(FindDockPlace(slots, point), place) << point.x << ',' << point.y;
}

}  // namespace
