#include "toolbars/bar/item_layout.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace {

using testing::ElementsAre;

// 'b' is a small button, 'W' an item 100 wide and 30 high, and '|' a spacer.
std::vector<LayoutItem> Items(std::string_view pattern) {
    std::vector<LayoutItem> items;
    for (const char kind : pattern)
        items.push_back({kind == 'W' ? CSize(100, 30) : CSize(24, 22), kind == '|'});
    return items;
}

LayoutRules Rules(DockPosition position) {
    return {.position = position, .cell = {24, 22}, .margin = {4, 4}, .screenWidth = 1024};
}

std::vector<CPoint> Positions(const ItemLayout& layout) {
    std::vector<CPoint> positions;
    for (const PlacedItem& place : layout.places) positions.push_back(place.position);
    return positions;
}

// The pattern with a '/' wherever a new line begins.
std::string Wrapped(std::string_view pattern, int width) {
    const auto positions = Positions(PlaceLayout(Items(pattern), Rules(DockPosition::Floating), {}, width));
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (i > 0 && positions[i].x <= positions[i - 1].x) text += '/';
        text += pattern[i];
    }
    return text;
}

TEST(ItemLayout, WrapsBetweenGroupsWhereItCan) {
    constexpr int kThreeButtons = 3 * 24 + 8;
    EXPECT_EQ(Wrapped("bbbb", kThreeButtons), "bbb/b");
    EXPECT_EQ(Wrapped("bbbb", kThreeButtons - 1), "bb/bb");
    EXPECT_EQ(Wrapped("b|bbb", kThreeButtons), "b|/bbb") << "a group moves down as a whole";
    EXPECT_EQ(Wrapped("bbb|b", kThreeButtons), "bbb|/b") << "a spacer may overhang";
    EXPECT_EQ(Wrapped("bbbb|b|b", kThreeButtons), "bbb/b|/b|b") << "a broken group ends its line";
    EXPECT_EQ(Wrapped("bbbbW", 1), "bbbb/W") << "the widest item sets the width";
}

TEST(ItemLayout, AFloatingBarStaysNarrowerThanTheScreen) {
    LayoutRules rules = Rules(DockPosition::Floating);
    rules.screenWidth = 100;
    EXPECT_EQ(MeasureLayout(Items("bbbbbb"), rules, INT_MAX), CSize(80, 52));
}

TEST(ItemLayout, AnEmptyBarIsOneCellWithItsGripper) {
    LayoutRules rules = Rules(DockPosition::Top);
    EXPECT_EQ(MeasureLayout({}, rules, INT_MAX), CSize(32, 30));
    rules.gripperLeft = true;
    EXPECT_EQ(MeasureLayout({}, rules, INT_MAX), CSize(40, 30));
    rules.gripperTop = true;
    EXPECT_EQ(MeasureLayout({}, rules, INT_MAX), CSize(32, 38));
}

TEST(ItemLayout, CentresItemsInRegulatedCells) {
    const auto place = [](const LayoutRules& rules) {
        return PlaceLayout(Items("bW"), rules, {2, 2}, INT_MAX);
    };
    LayoutRules rules = Rules(DockPosition::Top);
    EXPECT_THAT(Positions(place(rules)), ElementsAre(CPoint(6, 6), CPoint(30, 2)));
    EXPECT_EQ(place(rules).size, CSize(132, 30));

    rules.position = DockPosition::Floating;
    EXPECT_THAT(Positions(place(rules)), ElementsAre(CPoint(6, 10), CPoint(30, 6)));

    rules.regulated = false;
    EXPECT_THAT(Positions(place(rules)), ElementsAre(CPoint(6, 6), CPoint(30, 6)));
    EXPECT_EQ(place(rules).size, CSize(132, 38));
}

TEST(ItemLayout, ItemMarginsCountOnlyBetweenItems) {
    std::vector<LayoutItem> items = Items("bb");
    for (LayoutItem& item : items) item = {item.size, false, 3, 5};
    const ItemLayout layout = PlaceLayout(items, Rules(DockPosition::Top), {}, INT_MAX);
    EXPECT_THAT(Positions(layout), ElementsAre(CPoint(4, 4), CPoint(36, 4)));
    EXPECT_EQ(layout.size.cx, 64);
}

TEST(ItemLayout, ASpacerThatEndsAFlatFloatingLineDividesTheBar) {
    LayoutRules rules = Rules(DockPosition::Floating);
    rules.flat = true;
    rules.clientWidth = 60;
    const ItemLayout layout = PlaceLayout(Items("bb|bb"), rules, {2, 2}, 56);
    EXPECT_EQ(layout.places[2].position, CPoint(4, 28));
    EXPECT_EQ(layout.places[2].spacerSize, CSize(52, 6));
    EXPECT_EQ(layout.places[3].position, CPoint(6, 34));
    EXPECT_EQ(layout.size, CSize(56, 58));
}

TEST(ItemLayout, WithoutCaptionsTheLongerSideGetsRoomForAGripper) {
    LayoutRules rules = Rules(DockPosition::Floating);
    rules.captions = false;
    EXPECT_EQ(MeasureLayout(Items("bbb"), rules, INT_MAX), CSize(88, 30));
    EXPECT_EQ(MeasureLayout(Items("bbb"), rules, 1), CSize(32, 82));
}

TEST(ItemLayout, FitsToTheNarrowestWidthThatKeepsAHeight) {
    const std::vector<LayoutItem> items = Items("bbbbbb");
    const LayoutRules rules = Rules(DockPosition::Floating);
    EXPECT_EQ(FitLayoutToHeight(items, rules, 60), CSize(80, 52));
    EXPECT_EQ(FitLayoutToHeight(items, rules, 5), CSize(152, 30));
    EXPECT_EQ(FitLayoutToHeight(items, rules, 80), CSize(56, 74));
}

}  // namespace
