/*
 * Checks how WCustomizeMgr converts version numbers, carries old command IDs forward and finds
 * default resources. AddVersionInformation stores resource IDs and an optional command map under a
 * version index. Later lookups walk these entries, forwards for commands and backwards for
 * resources, and SetCompatibleVersionRange limits what they use.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "zrvui/core/customize_mgr.h"

namespace {

TEST(Versions, NumbersAndIndicesConvertBothWays) {
    // A number has a meaning only together with its kind: 12 is index 1 for kinds 1 and 3, but
    // index 3 for kind 2.
    const std::tuple<int, UINT, int> known[] = {
        {5, 1, 0},  {12, 1, 1},  {30, 1, 3},  {12, 2, 3},  {3, 2, 0},   {2, 4, 2},   {4, 4, 3},
        {12, 3, 1}, {100, 4, 4}, {402, 1, 7}, {510, 2, 9}, {510, 0, 9}, {530, 4, 11}};
    for (const auto& [number, kind, index] : known) {
        EXPECT_EQ(WCustomizeMgr::GetVgrUIVersion(number, kind), index) << number << ", kind " << kind;
        EXPECT_EQ(WCustomizeMgr::GetModuleVersion(index, kind), number) << index << ", kind " << kind;
    }
    for (const int number : {-1, 0, 3, 12, 511})
        EXPECT_FALSE(WCustomizeMgr::IsMajorVersion(number, 4)) << number;
    for (const int index : {-1, 0, 1, 12}) EXPECT_EQ(WCustomizeMgr::GetModuleVersion(index, 4), -1) << index;
}

TEST(Versions, ACommandFollowsEveryLaterMap) {
    const CmdUpgradeMapEntry into4[] = {{50, 0, 60}, {100, 200, 0}};
    const CmdUpgradeMapEntry into6[] = {{60, 61, 0}, {70, 70, 0}, {200, 300, 0}};
    WCustomizeMgr manager;
    manager.AddVersionInformation(4, 0, 0, 0, 0, into4, std::size(into4));
    manager.AddVersionInformation(6, 0, 0, 0, 0, into6, std::size(into6));
    const auto map = [&](int from, UINT id) {
        // Starting at 1 shows that both outputs are written even if nothing changes; the
        // alternative then becomes 0.
        UINT newId = 1;
        UINT altId = 1;
        const BOOL changed = manager.MapCommand(from, id, newId, &altId);
        return std::tuple<BOOL, int, int>(changed, newId, altId);
    };

    // From 3, the map into 4 turns 100 into 200 and the map into 6 turns that into 300. From 4,
    // only the map into 6 applies, and it does not list 100.
    EXPECT_EQ(map(3, 100), std::tuple(TRUE, 300, 0));
    EXPECT_EQ(map(5, 200), std::tuple(TRUE, 300, 0));
    EXPECT_EQ(map(4, 100), std::tuple(FALSE, 100, 0));
    EXPECT_EQ(map(3, 70), std::tuple(FALSE, 70, 0));
    // The new ID is 0, but the alternative 60 is carried on by the later map to 61.
    EXPECT_EQ(map(3, 50), std::tuple(TRUE, 0, 61));

    manager.SetCompatibleVersionRange(4);
    EXPECT_EQ(map(3, 100), std::tuple(FALSE, 100, 0));
    EXPECT_EQ(map(3, 200), std::tuple(TRUE, 300, 0));
}

TEST(Versions, AVersionWithoutADefaultUsesTheNearestEarlierOne) {
    WCustomizeMgr manager;
    EXPECT_TRUE(manager.AddVersionInformation(4, 41, 42, 43, 44));
    EXPECT_TRUE(manager.AddVersionInformation(6, 0, 62, 0, 64));
    // Index 6 is refused because it has just been added.
    for (const int index : {-1, 6, 10})
        EXPECT_FALSE(manager.AddVersionInformation(index, 1, 1, 1, 1)) << index;

    std::array<UINT, 4> ids{};
    EXPECT_TRUE(manager.GetToolBarResID(7, ids[0]) && manager.GetMenuResID(7, ids[1]) &&
                manager.GetStatusResID(7, ids[2]) && manager.GetShortCutKeyResID(7, ids[3]));
    // A 0 means no default, so version 7 takes 62 and 64 from version 6 but 41 and 43 from version
    // 4.
    EXPECT_EQ(ids, (std::array<UINT, 4>{41, 62, 43, 64}));

    manager.SetCompatibleVersionRange(4);
    for (const int index : {-1, 5, 10}) EXPECT_FALSE(manager.GetMenuResID(index, ids[1])) << index;
    // Index 5 would fall back to version 4, which no longer counts. The earlier 62 must be
    // overwritten with 0.
    EXPECT_EQ(ids[1], 0U);
}

}  // namespace
