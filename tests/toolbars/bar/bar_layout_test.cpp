/*
 * Checks the geometry, styles and painting of toolbars in exact pixels, docked and floating. A
 * test registers its bars, lets Start create them, then docks, floats or restyles them and reads
 * bar sizes and item rectangles back. Many expected numbers build on a normal button of 24 by 22
 * and margins that add 12 in total, so a change to either shifts results in several tests.
 */
#include "support/toolbar_fixture.h"

namespace {

using BarLayout = ToolBarTest;

CSize SizeOf(const WZorvaToolBar& bar) {
    return bar.GetWindowRect().Size();
}

TEST_F(BarLayout, AFlatBarHasItsSizeOnEachSide) {
    AddDefaultBar(1, "Standard", {101, 102, kSpacerCommand, 103});
    Start();
    // The height is 6 + 22 + 6 = 34. Across, item 103 ends at 90 and 4 more pixels follow it,
    // which gives 94.
    EXPECT_EQ(SizeOf(Bar(1)), CSize(94, 34));
    EXPECT_EQ(Item(103).GetRect(DockPosition::Current), CRect(66, 6, 90, 28));

    WZorvaToolBar::DockToolBar(1, DockPosition::Left, -1, -1);
    EXPECT_EQ(SizeOf(Bar(1)), CSize(36, 90));
    EXPECT_EQ(Item(103).GetRect(DockPosition::Current), CRect(6, 64, 30, 86));
    EXPECT_TRUE(Bar(1).IsSingleColumn());

    WZorvaToolBar::SetBorderSize(nullptr, 6);
    // The buttons stay 24 wide, so going from 36 to 40 means 2 more pixels on each long side; the
    // length does not change.
    EXPECT_EQ(SizeOf(Bar(1)), CSize(40, 90));

    WZorvaToolBar::DisableDocking(TRUE);
    EXPECT_EQ(Bar(1).GetBarSize(DockPosition::Top), CSize(94, 38)) << "full margins in place of the gripper";
}

TEST_F(BarLayout, ButtonSizeAndTextFollowTheStyle) {
    AddDefaultBar(1, "Large", {101, 102}, kBarVisible | kBarLargeButtons);
    AddDefaultBar(2, "Labelled", {103}, kBarVisible | kBarTextBelowImage);
    Start();
    EXPECT_EQ(SizeOf(Bar(1)), CSize(80, 42));
    EXPECT_TRUE(Bar(2).IsButtonLarge()) << "the first bar's size became the default";
    EXPECT_EQ(Bar(2).GetItemHeight(), 30 + WTBBitmapManager::GetButtonTextHeight(0));

    Bar(1).SetItemSizes(5, 5);
    EXPECT_EQ(Bar(1).GetItemHeight(), 22) << "the font does not fit the request";

    // The system style replaces what the bars had: bar 2 loses its text below the image and keeps
    // only its visible bit.
    WZorvaToolBar::SetSystemStyle(kBarDim | kBarHugeButtons | kBarTextOnly);
    EXPECT_EQ(Bar(2).GetTBStyle(),
              kBarVisible | kBarSystemDefined | kBarDim | kBarHugeButtons | kBarTextOnly);
    // Clearing text-only leaves it in force, while choosing image-only swaps it out of the style
    // that the bars share.
    Bar(1).SetTextOnlyButton(FALSE);
    EXPECT_TRUE(Bar(1).IsTextOnlyButton());
    Bar(1).SetBMPOnlyButton(TRUE);
    EXPECT_EQ(WZorvaToolBar::GetSystemStyle(), kBarDim | kBarHugeButtons | kBarImageOnly);
}

TEST_F(BarLayout, VerticalBarsShowTheCompanionEvenIfDockedWhileHidden) {
    AddDefaultBar(1, "Pair", {101, kTestPair});
    Start();
    EXPECT_THAT(CommandsOf(Bar(1)), testing::ElementsAre(101, kTestPair));

    Bar(1).Show(FALSE, FALSE);
    WZorvaToolBar::DockToolBar(1, DockPosition::Right, -1, -1);
    Bar(1).Show(TRUE, FALSE);
    EXPECT_THAT(CommandsOf(Bar(1)), testing::ElementsAre(101, kTestCompanion));
    EXPECT_TRUE(Item(kTestCompanion).IsItemVisible());
    EXPECT_FALSE(Item(kTestPair).IsItemVisible());

    WZorvaToolBar::FloatToolBar(1, {50, 50}, -1);
    EXPECT_THAT(CommandsOf(Bar(1)), testing::ElementsAre(101, kTestPair));
    EXPECT_FALSE(Item(kTestCompanion).IsItemVisible());
}

TEST_F(BarLayout, AFloatingBarWrapsAtItsWidthAndGetsAGripperWithoutCaption) {
    AddDefaultBar(1, "Tools", {101, 102, 103, 104, 105, 106});
    Start();
    WZorvaToolBar::FloatToolBar(1, {50, 50}, 80);
    // Three buttons of 24 fit into 80, so six make two rows: 72 + 12 across and 44 + 12 down.
    EXPECT_EQ(SizeOf(Bar(1)), CSize(84, 56));
    EXPECT_FALSE(Bar(1).ShowGripper(kEdgeLeftRight, DockPosition::Floating));

    WZorvaToolBar::FloatToolBar(1, {60, 60}, -1);
    EXPECT_EQ(SizeOf(Bar(1)), CSize(156, 34));

    WZorvaToolBar::SetCaptionsOn(nullptr, FALSE);
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared; a
    // test for nonzero would take a mere border for a caption.
    EXPECT_NE(Bar(1).GetFloatingFrame()->GetStyle() & WS_CAPTION, DWORD{WS_CAPTION});
    EXPECT_TRUE(Bar(1).ShowGripper(kEdgeLeftRight, DockPosition::Floating));
    EXPECT_EQ(Item(101).GetRect(DockPosition::Current).TopLeft(), CPoint(14, 6));
    EXPECT_EQ(Item(106).GetRect(DockPosition::Current).top, 6);
}

TEST_F(BarLayout, AFloatingBarIsKeptWithinTheHeightOfTheScreen) {
    std::vector<UINT> commands;
    for (UINT command = kFirstTestButton; command <= kLastTestButton; ++command) commands.push_back(command);
    AddDefaultBar(1, "Tall", commands);
    Start();
    WZorvaToolBar::FloatToolBar(1, {0, 0}, 1);
    // The single column must be taller than the screen, or the update would have nothing to
    // correct. The test depends on the display here.
    ASSERT_GT(SizeOf(Bar(1)).cy, GetSystemMetrics(SM_CYSCREEN));
    Bar(1).UpdateToolBar();
    EXPECT_EQ(SizeOf(Bar(1)), CSize(60, 25 * 22 + 12));
}

TEST_F(BarLayout, PaintsTheGripperAndOnlyTheItemsInTheClipBox) {
    AddDefaultBar(1, "Probes", {kTestProbe, kSecondTestProbe, 110});
    Start();
    const CClientDC dc(&Bar(1));
    const int colors[] = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNFACE,
                          COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNFACE};
    int x = 5;
    for (const int color : colors) EXPECT_EQ(GetPixel(dc, x++, 17), GetSysColor(color)) << x;
    const CPoint image = Bar(1).ScreenToClient(CenterOfItem(110));
    EXPECT_NE(GetPixel(dc, image.x, image.y), GetSysColor(COLOR_BTNFACE));

    Probe(kTestProbe).draws = Probe(kSecondTestProbe).draws = 0;
    // Only the second probe's rectangle becomes invalid, so the next paint has to skip the first
    // although both sit on one bar.
    Probe(kSecondTestProbe).Invalidate(FALSE);
    PumpMessages();
    EXPECT_EQ(Probe(kTestProbe).draws, 0);
    EXPECT_EQ(Probe(kSecondTestProbe).draws, 1);
}

}  // namespace
