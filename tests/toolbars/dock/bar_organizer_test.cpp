#include "toolbars/dock/bar_organizer.h"

#include "support/plain_bar.h"
#include "support/toolbar_fixture.h"

namespace {

using enum DockPosition;

class BarArrangementTest : public ToolBarTest {
protected:
    // A bar of 94 by 34 pixels, or 36 by 90 when it stands upright.
    void AddBar(UINT id, UINT side, std::optional<POINT> place) {
        AddDefaultBar(id, std::to_string(id).c_str(), {101, 102, kSpacerCommand, 103}, kBarVisible | side,
                      place ? &*place : nullptr);
    }

    CDockBar& Side(DockPosition side) const { return *WZorvaToolBar::GetDockBar(&Frame(), side); }
    static CPoint PlaceOf(const CWnd& bar) {
        return bar.GetParent()->ScreenToClient(bar.GetWindowRect().TopLeft());
    }

    void MoveTo(CWnd& bar, CPoint place) const {
        bar.SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Frame().RecalcLayout();
    }
};

TEST_F(BarArrangementTest, RecordedPlacesGiveRowsInOrderWhateverTheOrderOfTheRecords) {
    AddBar(1, kBarSideTop, POINT{300, 30});
    AddBar(2, kBarSideTop, POINT{10, -2});
    AddBar(3, kBarSideTop, POINT{-2, -2});
    AddBar(4, kBarSideLeft, POINT{-2, 150});
    AddBar(5, kBarSideLeft, POINT{-2, -2});
    AddBar(6, kBarSideBottom, std::nullopt);
    AddBar(7, kBarSideBottom, std::nullopt);
    Start();

    const CPoint expected[] = {{300, 30}, {90, -2}, {-2, -2}, {-2, 150}, {-2, -2}, {-2, -2}, {-2, 30}};
    for (UINT id = 1; id <= std::size(expected); ++id) EXPECT_EQ(PlaceOf(Bar(id)), expected[id - 1]) << id;
}

TEST_F(BarArrangementTest, PlacingTwiceGivesTheSamePlace) {
    AddBar(1, kBarSideTop, POINT{120, -2});
    Start();
    WBarOrganizer organizer;
    organizer.Initialize(&Frame(), WZorvaToolBar::GetToolBarArray());
    organizer.PlaceSavedBars();
    Frame().RecalcLayout();
    EXPECT_EQ(PlaceOf(Bar(1)), CPoint(120, -2));
}

TEST_F(BarArrangementTest, ABarFlowsIntoANewRowOnlyOnceItRunsOutOfSight) {
    AddBar(1, kBarSideTop, POINT{-2, -2});
    AddBar(2, kBarSideTop, POINT{200, -2});
    Start();
    const int end = Side(Top).GetClientRect().right;
    const int width = Bar(2).GetWindowRect().Width();

    // No more than its border and margin lie past the end.
    MoveTo(Bar(2), {end - width + 4, -2});
    WZorvaToolBar::FlowBars(&Frame());
    EXPECT_EQ(PlaceOf(Bar(2)), CPoint(end - width + 4, -2));

    MoveTo(Bar(2), {end - 1, -2});
    WZorvaToolBar::FlowBars(&Frame());
    EXPECT_EQ(PlaceOf(Bar(2)), CPoint(-2, 30));
}

TEST_F(BarArrangementTest, ABarDroppedAtTheEndOfARowKeepsEveryButtonInReach) {
    AddBar(1, kBarSideBottom, std::nullopt);
    AddDefaultBar(2, "Second", {111, 112, 113}, kBarVisible | kBarSideTop);
    Start();
    const CRect row = Side(Bottom).GetWindowRect();
    // Its grip is near its start, so a drop leaves it starting in sight: with no more than its margin past
    // the end it stays, with its last button past the end it goes on to the next row.
    for (const auto& [fromEnd, flowsOn] : {std::pair{41, false}, {20, true}}) {
        WZorvaToolBar::DockToolBar(2, Top, 0, 0);
        PumpMessages();
        Drag(FreePointOf(Bar(2)), CPoint(row.right - fromEnd, row.CenterPoint().y));

        ASSERT_EQ(Bar(2).GetDockPosition(), Bottom);
        EXPECT_EQ(PlaceOf(Bar(2)).y, flowsOn ? 30 : -2) << fromEnd;
        for (const UINT command : {111, 112, 113}) {
            EXPECT_EQ(WindowFromPoint(CenterOfItem(command)), Bar(2).m_hWnd) << fromEnd << ' ' << command;
        }
    }
}

TEST_F(BarArrangementTest, AnOverfullColumnFlowsOnInOrderUntilEverythingIsInSight) {
    for (UINT id = 1; id <= 12; ++id)
        AddBar(id, kBarSideRight, POINT{-2, -2 + static_cast<int>(id - 1) * 88});
    Start();

    // Of the last bar of a column, no more than its border and margin lie past the end.
    const int perColumn = (Side(Right).GetClientRect().Height() - 84) / 88 + 1;
    ASSERT_LT(2 * perColumn, 12);
    for (int index = 0; index < 12; ++index) {
        EXPECT_EQ(PlaceOf(Bar(index + 1)), CPoint(-2 + index / perColumn * 34, -2 + index % perColumn * 88));
    }
}

TEST_F(BarArrangementTest, WithoutSmartDockingABarIsPushedBackInside) {
    WZorvaToolBar::DisableSmartDocking(TRUE);
    AddBar(1, kBarSideTop, POINT{2000, -2});
    Start();
    EXPECT_EQ(Bar(1).GetWindowRect().right, Side(Top).GetWindowRect().right);
}

TEST_F(BarArrangementTest, BarsFlowClearOfAVisiblePalette) {
    AddBar(1, kBarSideTop, POINT{200, -2});
    Start();
    PlainBar palette(Frame(), {100, 70});
    const CRect beside = Side(Top).ClientToScreen(CRect(-2, -2, 98, 20));
    Frame().DockControlBar(&palette, AFX_IDW_DOCKBAR_TOP, &beside);
    MoveTo(Bar(1), {2000, -2});

    WZorvaToolBar::OnPaletteMoved(&palette);
    EXPECT_EQ(PlaceOf(Bar(1)), CPoint(-2, 66));
    EXPECT_EQ(WZorvaToolBar::GetPalette(&Frame(), Top), &palette);
    EXPECT_EQ(WZorvaToolBar::GetPalette(&Frame(), Left), nullptr);

    Frame().ShowControlBar(&palette, FALSE, FALSE);
    EXPECT_EQ(WZorvaToolBar::GetPalette(&Frame()), nullptr);
}

TEST_F(BarArrangementTest, ASideHasItsOuterBorderOnlyWithABarBeyondIt) {
    AddBar(1, kBarSideBottom, std::nullopt);
    Start();
    EXPECT_EQ(Side(Bottom).GetWindowRect().Height(), 30);

    PlainBar status(Frame(), {INT_MAX, 20}, CBRS_ALIGN_BOTTOM, AFX_IDW_STATUS_BAR);
    status.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Frame().RecalcLayout();
    EXPECT_EQ(Side(Bottom).GetWindowRect().Height(), 32);
    EXPECT_EQ(Side(Bottom).GetClientRect().Height(), 30);
}

}  // namespace
