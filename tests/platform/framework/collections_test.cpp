#include "framework/collections.h"

#include <gmock/gmock.h>

namespace {

TEST(Collections, AnArrayGrowsToAnInsertionAndTakesItsOwnElements) {
    CArray<int> array{7};
    array.InsertAt(3, array[0]);
    array.InsertAt(0, 5);
    array.RemoveAt(1, 2);
    EXPECT_EQ(array.Add(9), 3);
    EXPECT_THAT(std::vector(array.begin(), array.end()), testing::ElementsAre(5, 0, 7, 9));
}

TEST(Collections, OnlyTheEndHasANullPosition) {
    EXPECT_NE(PositionFromIndex(0, 2), nullptr);
    EXPECT_EQ(IndexFromPosition(PositionFromIndex(1, 2)), 1U);
    EXPECT_EQ(PositionFromIndex(2, 2), nullptr);
}

}  // namespace
