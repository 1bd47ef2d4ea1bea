/*
 * Drives a floating bar's small frame window through mouse clicks, menu queries and calls to
 * FloatBar. The fixture floats bar 1 at (400, 300) before each test, and Mini looks the frame up
 * anew at each call, because floating the bar again can replace the window.
 */
#include "zrvui/toolbars/mini_frame.h"

#include "support/toolbar_fixture.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class MiniFrameTest : public ToolBarTest {
protected:
    MiniFrameTest() {
        const POINT place{400, 300};
        AddDefaultBar(1, "Tools", {101, 102, 103}, kBarVisible | kBarSideFloating, &place);
        Start();
    }

    static CFrameWnd& Mini() { return *Bar(1).GetDockingFrame(); }
    // WS_CAPTION is made of two style bits, so both have to be set; a test for nonzero would also
    // accept a plain border.
    bool HasCaption() const { return (Mini().GetStyle() & WS_CAPTION) == WS_CAPTION; }
};

TEST_F(MiniFrameTest, ItsButtonsWorkWithoutTakingTheActivation) {
    EXPECT_EQ(Mini().GetWindowText(), "Tools");
    Click(CenterOfItem(102));
    EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(102)));
    EXPECT_EQ(GetActiveWindow(), Frame().m_hWnd);
}

TEST_F(MiniFrameTest, TheCloseBoxHidesTheBarUntilItIsShownAgain) {
    const CRect place = Mini().GetWindowRect();
    Click({place.right - 12, place.top + 11});
    EXPECT_FALSE(Mini().IsWindowVisible());
    EXPECT_THAT(Frame().shownBars.back(), Pair(1, false));

    WZorvaToolBar::ShowZorvaToolBar(1, TRUE);
    EXPECT_TRUE(Bar(1).IsWindowVisible());
    EXPECT_EQ(Mini().GetWindowRect(), place);
}

TEST_F(MiniFrameTest, TheSystemMenuOffersToHideButNotToSize) {
    const HMENU menu = GetSystemMenu(Mini(), FALSE);
    const int last = GetMenuItemCount(menu) - 1;
    EXPECT_EQ(GetMenuItemID(menu, last), UINT{SC_CLOSE});
    EXPECT_EQ(GetMenuItemText(menu, last), "&Hide");
    // GetMenuState gives UINT_MAX, which is -1, for an entry that the menu does not have.
    EXPECT_EQ(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND), UINT_MAX);
}

TEST_F(MiniFrameTest, ANewFrameFollowsTheCaptionSwitchAndADisabledOwner) {
    EXPECT_TRUE(HasCaption());
    WZorvaToolBar::SetCaptionsOn(&Frame(), FALSE);
    Frame().EnableWindow(FALSE);
    // The owner is disabled before the bar floats, so the new frame has to start out disabled as
    // well.
    Frame().FloatBar(&Bar(1), {50, 60}, CBRS_ALIGN_TOP);
    EXPECT_FALSE(HasCaption());
    EXPECT_FALSE(Mini().IsWindowEnabled());

    Frame().EnableWindow(TRUE);
    EXPECT_TRUE(Mini().IsWindowEnabled());
}

TEST_F(MiniFrameTest, FloatingAgainKeepsOnlyAFrameOfTheSameAlignment) {
    const Watch<CFrameWnd> first = &Mini();
    Frame().FloatBar(&Bar(1), {50, 60}, CBRS_ALIGN_LEFT);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetWindowRect().TopLeft(), CPoint(50, 60));

    // The frame survived the call with CBRS_ALIGN_LEFT; the other alignment destroys it, which
    // empties the watch, and Mini finds its successor.
    Frame().FloatBar(&Bar(1), {70, 80}, CBRS_ALIGN_TOP);
    EXPECT_FALSE(first);
    EXPECT_EQ(Mini().GetWindowRect().TopLeft(), CPoint(70, 80));
}

}  // namespace
