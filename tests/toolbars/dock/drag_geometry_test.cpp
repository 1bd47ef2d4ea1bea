/*
 * Checks the arithmetic behind dragging a bar on plain rectangles and points, without a window.
 * The tests cover the side that a dragged square picks, the outlines that follow the pointer, the
 * way a rectangle gives way to a palette, and the edge that a corner hit stands for.
 */
#include "toolbars/dock/drag_geometry.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace {

using enum DockPosition;

TEST(DragGeometry, TheFirstZoneThatTheSquareMeetsGivesTheSide) {
    // The bottom and the right are empty, and a palette takes the outer part of the left.
    const DockZone zones[] = {{Top, {0, 0, 400, 30}},
                              {Bottom, {0, 300, 400, 300}},
                              {Left, {0, 30, 80, 300}, CRect(0, 30, 50, 300)},
                              {Right, {400, 30, 400, 300}}};
    const struct {
        CPoint point;
        DockPosition side;
        DockPosition withoutVertical;
    } cases[] = {
        {{60, 32}, Top, Top},        {{200, 35}, Floating, Floating}, {{200, 296}, Bottom, Bottom},
        {{60, 100}, Left, Floating}, {{20, 100}, Floating, Floating}, {{403, 100}, Right, Floating},
    };
    // The square reaches 5 pixels each way from the point. At (200, 35) it starts at y = 30 and
    // just misses the top zone; at (403, 100) it spans 398 to 408 and so meets the empty zone at x
    // = 400.
    for (const auto& [point, side, withoutVertical] : cases) {
        const CRect square(point - CSize(5, 5), CSize(10, 10));
        EXPECT_EQ(ChooseSide(zones, square, true), side) << point.x << ',' << point.y;
        EXPECT_EQ(ChooseSide(zones, square, false), withoutVertical) << point.x << ',' << point.y;
    }
}

TEST(DragGeometry, OnlyTheOutlineInUseKeepsItsGrip) {
    BarDragState drag{.last = {200, 100},
                      .horizontal = {0, 0, 90, 30},
                      .vertical = {0, 0, 30, 90},
                      .floating = {0, 0, 100, 50},
                      .target = Right};
    // The target is Right, so the vertical outline shifts by (7, 9). The other two are centred on
    // the last point: 90 wide around x = 200 gives 155 to 245.
    FollowPointer(drag, {7, 9});

    EXPECT_EQ(drag.vertical, CRect(7, 9, 37, 99));
    EXPECT_EQ(drag.horizontal, CRect(155, 85, 245, 115));
    EXPECT_EQ(drag.floating, CRect(150, 75, 250, 125));
}

TEST(DragGeometry, ARectangleLeavesThePaletteTowardsTheInside) {
    const CRect palette(100, 100, 200, 200);
    const CRect rect(150, 150, 170, 160);

    EXPECT_EQ(MoveOffPalette(rect, palette, Top), CRect(150, 200, 170, 210));
    EXPECT_EQ(MoveOffPalette(rect, palette, Bottom), CRect(150, 90, 170, 100));
    EXPECT_EQ(MoveOffPalette(rect, palette, Left), CRect(200, 150, 220, 160));
    EXPECT_EQ(MoveOffPalette(rect, palette, Right), CRect(80, 150, 100, 160));
    // Sharing just the corner (150, 150) is no overlap, so nothing moves.
    EXPECT_EQ(MoveOffPalette(rect, {0, 0, 150, 150}, Top), rect);
}

TEST(DragGeometry, ACornerBelongsToTheNearerEdgeAndATieToTheTopOrBottom) {
    const struct {
        LRESULT hit;
        CPoint point;
        LRESULT edge;
    } cases[] = {
        {HTTOPLEFT, {3, 5}, HTLEFT},         {HTTOPLEFT, {5, 3}, HTTOP},
        {HTTOPLEFT, {4, 4}, HTTOP},          {HTTOPRIGHT, {97, 5}, HTRIGHT},
        {HTTOPRIGHT, {96, 4}, HTTOP},        {HTBOTTOMLEFT, {3, 45}, HTLEFT},
        {HTBOTTOMLEFT, {4, 46}, HTBOTTOM},   {HTBOTTOMRIGHT, {97, 45}, HTRIGHT},
        {HTBOTTOMRIGHT, {96, 46}, HTBOTTOM}, {HTCAPTION, {20, 8}, HTCAPTION},
    };
    // In the 100 by 50 window (97, 5) is 3 from the right and 5 from the top, so the right wins;
    // (96, 4) is 4 from both.
    for (const auto& [hit, point, edge] : cases) {
        EXPECT_EQ(CornerToEdge(hit, {0, 0, 100, 50}, point), edge) << point.x << ',' << point.y;
    }
}

}  // namespace
