#include "controls/grid_layout.h"

#include <gtest/gtest.h>

namespace {

GridLayout Layout(int cells, int columns, int rows, bool vertical, bool fixedCell, int start = 0) {
    return {.cellCount = cells,
            .cellSize = {16, 16},
            .columns = columns,
            .rows = rows,
            .vertical = vertical,
            .fixedCell = fixedCell,
            .start = start};
}

TEST(GridLayoutTest, ScrollsByLinesAsFarAsTheLastCell) {
    const struct {
        GridLayout layout;
        int step, maxStart;
    } cases[] = {
        {Layout(10, 3, 2, true, false), 3, 6},
        // One row in view: a step of a whole row would hide a cell under the fixed one for good.
        {Layout(30, 10, 1, true, true), 9, 27},
        {Layout(30, 10, 1, false, true), 1, 20},
        {Layout(5, 10, 1, true, true), 9, 0},
        {Layout(1000, 10, 4, true, true), 10, 960},
        // A single place has no room to keep a cell.
        {Layout(4, 1, 1, true, true), 1, 3},
    };
    for (const auto& [layout, step, maxStart] : cases) {
        EXPECT_EQ(layout.Step(), step) << layout.cellCount;
        EXPECT_EQ(layout.MaxStart(), maxStart) << layout.cellCount;
        // At the furthest start the last cell is in view.
        GridLayout last = layout;
        last.start = maxStart;
        EXPECT_FALSE(last.CellRect(layout.cellCount - 1).IsRectEmpty()) << layout.cellCount;
    }
}

TEST(GridLayoutTest, TheFixedCellKeepsTheFirstPlaceWhileTheOthersScroll) {
    const GridLayout strip = Layout(30, 10, 1, true, true, 9);
    EXPECT_EQ(strip.CellInPlace(0), 0);
    EXPECT_EQ(strip.CellInPlace(1), 10);
    EXPECT_EQ(strip.CellInPlace(9), 18);
    EXPECT_EQ(strip.CellRect(0), CRect(0, 0, 16, 16));
    EXPECT_EQ(strip.CellRect(10), CRect(16, 0, 32, 16));
    EXPECT_TRUE(strip.CellRect(9).IsRectEmpty());
    EXPECT_TRUE(strip.CellRect(19).IsRectEmpty());
    EXPECT_EQ(strip.CellAt({2, 2}), 0);
    EXPECT_EQ(strip.CellAt({16 * 3 + 2, 2}), 12);
    EXPECT_EQ(strip.CellAt({16 * 10, 2}), std::nullopt);

    // Bringing a cell into view scrolls as little as it can.
    EXPECT_EQ(strip.StartShowing(15), 9);
    EXPECT_EQ(strip.StartShowing(29), 27);
    EXPECT_EQ(strip.StartShowing(5), 0);

    // Beyond the last cell the places are empty.
    const GridLayout end = Layout(30, 10, 1, true, true, 27);
    EXPECT_EQ(end.CellInPlace(2), 29);
    EXPECT_EQ(end.CellInPlace(3), std::nullopt);
}

TEST(GridLayoutTest, AGridThatScrollsSidewaysFillsColumns) {
    const GridLayout grid = Layout(10, 3, 2, false, false, 2);
    // Two cells a column; the first column is scrolled away.
    EXPECT_EQ(grid.CellRect(2), CRect(0, 0, 16, 16));
    EXPECT_EQ(grid.CellRect(3), CRect(0, 16, 16, 32));
    EXPECT_EQ(grid.CellRect(4), CRect(16, 0, 32, 16));
    EXPECT_EQ(grid.CellAt({40, 20}), 7);
    EXPECT_EQ(CountGridLines(0, 5), 1);
    EXPECT_EQ(CountGridLines(10, 5), 2);
    EXPECT_EQ(CountGridLines(11, 5), 3);
}

}  // namespace
