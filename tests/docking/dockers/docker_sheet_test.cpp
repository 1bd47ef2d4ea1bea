// What the user does to the pages of a group through its tabs and keys.
#include "tests/docking/dockers/docker_host.h"

namespace {

constexpr CPoint kOpenSpace(500, 250);

class DockerSheet : public DockerTest {
protected:
    // A group of two pages on the left, whose second page is active.
    DockerSheet() {
        Add<LayoutPageA>(1, kDockBarLeft);
        Add<LayoutPageB>(2, kDockBarLeft);
    }

    WZorvaDockPSheet& Group() const { return dynamic_cast<WZorvaDockPSheet&>(*Docker(1).FindGroup()); }

    const WZorvaTabCtrl& Tabs() const {
        return dynamic_cast<WZorvaTabCtrl&>(
            *CWnd::FromHandlePermanent(GetDlgItem(Group(), AFX_IDC_TAB_CONTROL)));
    }

    CPoint TabOf(int index) const {
        CRect rect;
        Tabs().GetTabItemRect(index, &rect);
        return Tabs().ClientToScreen(rect.CenterPoint());
    }

    void HideFromMenu(int index) {
        const CPoint tab = TabOf(index);
        RunScript([&] {
            RightClick(tab);
            PressKey(VK_DOWN);
            PressKey(VK_RETURN);
        });
        PumpMessages();
    }
};

TEST_F(DockerSheet, KeysThatSwitchDialogPagesDoNothing) {
    ASSERT_EQ(Group().GetActiveIndex(), 1);
    Click(CenterOf(Docker(2).GetDockHwnd()));
    // The keys reach the group only from a window inside it, and the page has no control to take the focus.
    SetFocus(Docker(2).GetDockHwnd());
    ASSERT_TRUE(IsChild(Group(), GetFocus()));
    for (const int key : {VK_TAB, VK_PRIOR, VK_NEXT}) {
        RunScript([key] { WithKeyHeld(VK_CONTROL, [key] { PressKey(key); }); });
        PumpMessages();
        EXPECT_EQ(Group().GetActiveIndex(), 1) << key;
    }
    Click(TabOf(0));
    EXPECT_EQ(Group().GetActiveIndex(), 0);
}

TEST_F(DockerSheet, ATabDraggedBeyondTheThresholdTakesItsPageOut) {
    const CPoint tab = TabOf(0);
    Drag(tab, tab + CSize(1, 1));
    EXPECT_EQ(Lines(kDockBarLeft), "(1 2)");
    EXPECT_EQ(Group().GetActiveIndex(), 0);

    Drag(tab, kOpenSpace);
    EXPECT_EQ(Lines(kDockBarLeft), "(2)");
    EXPECT_EQ(Lines(kDockBarFloating), "(1)");
    EXPECT_EQ(m_sounds, std::vector<std::string>{"CMNUISoundDockerUnDock"});
}

TEST_F(DockerSheet, TheTabsMenuHidesAPageOrALonePagesGroup) {
    HideFromMenu(0);
    EXPECT_EQ(Lines(kDockBarLeft), "(2)");
    EXPECT_EQ(Lines(kDockBarHiddenLeft), "(1)");

    HideFromMenu(0);
    EXPECT_EQ(Lines(kDockBarLeft), "");
    EXPECT_EQ(Lines(kDockBarHiddenLeft), "(2) (1)");

    // Each comes back into the group that it left.
    m_docking.ShowDockingWindow(2, TRUE);
    m_docking.ShowDockingWindow(1, TRUE);
    EXPECT_EQ(Lines(kDockBarLeft), "(2 1)");
}

TEST_F(DockerSheet, AFloatingGroupTakesTheSizeOfEachPage) {
    m_docking.DestroyDockingObject(2);
    ASSERT_TRUE(Bar(kDockBarFloating).PlaceDockObj(Docker(1).FindGroup(), kOpenSpace, FALSE, nullptr));
    const CWnd& frame = *Docker(1).FindFloatFrame();
    Add<LayoutPageD>(2, kDockBarLeft);
    ASSERT_TRUE(
        Bar(kDockBarFloating).PlaceDockObj(&Docker(2), frame.GetWindowRect().CenterPoint(), FALSE, nullptr));
    ASSERT_EQ(Lines(kDockBarFloating), "(1 2)");

    CRect small;
    CRect large;
    Docker(1).GetLastRect(kDockBarFloating, small);
    Docker(2).GetLastRect(kDockBarFloating, large);
    ASSERT_GT(large.Width(), small.Width());
    const CSize withLarge = frame.GetWindowRect().Size();
    Click(TabOf(0));
    EXPECT_EQ(frame.GetWindowRect().Size(), withLarge - large.Size() + small.Size());
    Click(TabOf(1));
    EXPECT_EQ(frame.GetWindowRect().Size(), withLarge);
}

}  // namespace
