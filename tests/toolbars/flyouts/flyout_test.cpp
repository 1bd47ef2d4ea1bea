/*
 * Exercises flyouts, toolbars that a button or the host opens for a while, from opening to
 * choosing, closing and dragging away. The fixture's tables tie buttons to bars, StartToolbox lays
 * out a visible toolbox and three bars that start hidden, and Flyout() gives the open flyout or
 * null. Tests open one by a click, a held press or LaunchFlyout, then check the commands, the
 * sounds and where the window went. Commands and sounds gather across a test, so a later check
 * also counts what earlier steps left unless the list was cleared.
 */
#include <algorithm>

#include "controls/settings.h"
#include "controls/state_bitmap.h"
#include "support/toolbar_fixture.h"

namespace {

using testing::ElementsAre;
using Commands = std::vector<WPARAM>;
using Sounds = std::vector<std::string>;
using Bars = WZorvaToolBar;

constexpr UINT kPlain = 401;
constexpr UINT kTimed = 402;
constexpr UINT kState = 403;
constexpr UINT kBuddy = 404;
constexpr UINT kWide = 405;  // Has the buddy as its companion.
constexpr UINT kWithoutBar = 406;

constexpr UINT kToolbox = 1;
constexpr UINT kPlainBar = 2;
constexpr UINT kTimedBar = 3;
constexpr UINT kStateBar = 4;

class Flyouts : public ToolBarTest {
protected:
    Flyouts() {
        m_itemTable.insert(m_itemTable.end(), {{kPlain, 0, WZorvaFlyoutButton::ConstructItem},
                                               {kTimed, 0, WZorvaTimedFlyoutButton::ConstructItem},
                                               {kState, 0, WZorvaStateFlyoutButton::ConstructItem, 0, 9},
                                               {kBuddy, 0, WZorvaFlyoutBuddyButton::ConstructItem},
                                               {kWide, kBuddy, WZorvaToolBarButton::ConstructItem, 0, 5},
                                               {kWithoutBar, 0, WZorvaFlyoutButton::ConstructItem}});
        // Button, bar, first tool, columns. kState thus starts with tool 121 and lays its items
        // out three to a row, while kWithoutBar has no entry and opens nothing.
        m_flyoutTable = {{kPlain, kPlainBar, 0, 0}, {kTimed, kTimedBar, 111, 0}, {kState, kStateBar, 121, 3}};
    }

    void StartToolbox(UINT style = kBarSideLeft) {
        AddDefaultBar(kToolbox, "Toolbox", {kPlain, kTimed, kState, kWide, kWithoutBar}, kBarVisible | style);
        AddDefaultBar(kPlainBar, "Plain", {101, 102, kTimed}, 0);
        AddDefaultBar(kTimedBar, "Timed", {111, 112, 113}, 0);
        AddDefaultBar(kStateBar, "State", {121, 122, 123, 124, 125, 126, 127}, 0);
        Start();
    }

    static WFlyoutBar* Flyout() { return Bars::GetFlyoutBar(); }
    static CRect FlyoutRect() { return Flyout()->GetDockingFrame()->GetWindowRect(); }
    static WZorvaToolBarButton& Button(UINT command) {
        return dynamic_cast<WZorvaToolBarButton&>(Item(command));
    }
    static CRect RectOf(UINT command) {
        return Bar(kToolbox).ClientToScreen(Item(command).GetRect(DockPosition::Current));
    }
    static CPoint InFlyout(int index) {
        const CRect rect = Flyout()->GetItemArray()->GetAt(index)->GetRect(DockPosition::Current);
        return Flyout()->ClientToScreen(rect.CenterPoint());
    }
    static bool IsDown(UINT command) {
        UINT state = 0;
        UINT layout = 0;
        Button(command).GetButtonAppearenceStyle(state, layout);
        return state & kButtonPressed;
    }
    static int ImageOf(UINT command) {
        int row = 0;
        int column = 0;
        Button(command).GetBitmapIndex(row, column);
        return column;
    }
    // KillTimer succeeds only if the timer exists, so asking also stops it.
    static bool TimerRuns() { return Bar(kToolbox).KillTimer(913); }
};

TEST_F(Flyouts, AClickOpensTheToolbarsItemsAndAChoiceClosesThem) {
    StartToolbox();
    // The new item goes in at the front, so index 1 is 101 and index 2 is the disabled 102.
    Bars::AddItemToToolBar(kPlainBar, 103, 0, 0);
    Frame().states[102].enabled = false;
    Click(CenterOfItem(kPlain));
    ASSERT_TRUE(Flyout());
    EXPECT_EQ(CommandsOf(*Flyout()), (std::vector<UINT>{103, 101, 102, kTimed}));
    EXPECT_FALSE(Flyout()->GetItemArray()->GetAt(2)->IsItemEnabled());
    EXPECT_EQ(FlyoutRect().TopLeft(), CPoint(RectOf(kPlain).right - 1, RectOf(kPlain).top));
    EXPECT_EQ(GetFocus(), Flyout()->m_hWnd);
    EXPECT_TRUE(IsDown(kPlain));

    // Turns false once the bar object is deleted, which a plain pointer could not tell.
    const Watch<WFlyoutBar> opened = Flyout();
    Click(InFlyout(1));
    EXPECT_EQ(Frame().commands, Commands{ButtonCommand(101)});
    EXPECT_FALSE(opened);
    EXPECT_FALSE(Flyout());
    EXPECT_FALSE(IsDown(kPlain));
    EXPECT_EQ(GetActiveWindow(), Frame().m_hWnd);
    EXPECT_EQ(m_sounds, (Sounds{"ToolbarFlyout", "ToolbarFlyin"}));
}

TEST_F(Flyouts, CloseWhenTheUserTurnsAwayOrTheirButtonGoes) {
    StartToolbox();
    // Removing the button has to come last, as every round starts by clicking it.
    const std::function<void()> ways[] = {
        [this] { Click(CenterOf(Frame())); },
        [] { PressKey(VK_ESCAPE); },
        [] { Flyout()->GetDockingFrame()->SendMessage(WM_CLOSE); },
        [] { Flyout()->GetDockingFrame()->SendMessage(WM_ACTIVATEAPP, FALSE); },
        [] { Bar(kToolbox).RemoveItem(&Item(kPlain)); },
    };
    for (const auto& way : ways) {
        Click(CenterOfItem(kPlain));
        ASSERT_TRUE(Flyout());
        way();
        ASSERT_FALSE(Flyout()) << &way - ways;
    }

    Click(CenterOfItem(kWithoutBar));
    EXPECT_FALSE(Flyout());
    EXPECT_FALSE(IsDown(kWithoutBar));
}

TEST_F(Flyouts, ATimedButtonPostsItsToolOnAShortClickUnlessThatIsChosen) {
    StartToolbox();
    // Sent, because injected input may take longer than the delay on a busy machine.
    const CPoint point = Item(kTimed).GetRect(DockPosition::Current).CenterPoint();
    // The first click posts tool 111 and makes it the chosen one; the second finds it chosen and
    // posts nothing, so one command arrives for two clicks.
    for (int click = 0; click < 2; ++click) {
        Bar(kToolbox).SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        Bar(kToolbox).SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        EXPECT_FALSE(TimerRuns());
    }
    PumpMessages();
    EXPECT_EQ(Frame().commands, Commands{ButtonCommand(111)});
    EXPECT_EQ(Button(kTimed).GetCheckState(), BST_CHECKED);
    EXPECT_FALSE(Flyout());
}

TEST_F(Flyouts, ATimedButtonOpensAtOnceInItsCornerAndItsTimerEndsWithIt) {
    StartToolbox(kBarSideTop);
    const CRect button = Item(kTimed).GetRect(DockPosition::Current);
    // 5 pixels in from the corner opens at once, without the timer that a press at the centre
    // starts.
    Item(kTimed).OnTBLButtonDown(MK_LBUTTON, button.BottomRight() - CSize(5, 5));
    ASSERT_TRUE(Flyout());
    EXPECT_EQ(FlyoutRect().TopLeft(), CPoint(RectOf(kTimed).left, RectOf(kTimed).bottom - 1));
    EXPECT_TRUE(Flyout()->IsSingleColumn());
    Item(kTimed).OnTBLButtonUp(0, CPoint(-50, -50));
    EXPECT_FALSE(Flyout());

    Item(kTimed).OnTBLButtonDown(MK_LBUTTON, button.CenterPoint());
    EXPECT_FALSE(Flyout());
    // The press at the centre has only started the timer. Removing the item must end it, or it
    // would fire for a button that is gone.
    Bar(kToolbox).RemoveItem(&Item(kTimed));
    EXPECT_FALSE(TimerRuns());
    EXPECT_EQ(Frame().commands, Commands{});
}

class FlyoutSlides : public Flyouts, public testing::WithParamInterface<UINT> {};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutPianoEffect, FlyoutSlides, testing::Values(0U, kBarPianoEffect));

TEST_P(FlyoutSlides, AHeldButtonOpensAndTheReleaseChoosesOrCloses) {
    StartToolbox(kBarSideLeft | GetParam());
    const CPoint timed = CenterOfItem(kTimed);
    const CPoint nowhere = CenterOf(Frame());
    for (const bool choose : {true, false}) {
        RunScript([&] {
            MouseDown(timed);
            // Stays at the frame's centre if no flyout opens in time, so the script still releases
            // the button and the checks below report the failure.
            CPoint tool = nowhere;
            if (WaitUntil([] { return Flyout() != nullptr; })) OnUiThread([&] { tool = InFlyout(1); });
            GlideMouse(tool);
            // The second round passes over the tool and lets go elsewhere, so the command list
            // still holds only the 112 of the first.
            if (!choose) GlideMouse(nowhere);
            MouseUp();
        });
        EXPECT_EQ(Frame().commands, Commands{ButtonCommand(112)});
        EXPECT_FALSE(Flyout());
        EXPECT_FALSE(IsDown(kTimed));
        EXPECT_EQ(GetCapture(), nullptr);
    }

    Click(RectOf(kTimed).BottomRight() - CSize(3, 3));
    ASSERT_TRUE(Flyout());
    // The release decides: pressed on 111 and let go on 113, it posts 113.
    Drag(InFlyout(0), InFlyout(2));
    EXPECT_EQ(Frame().commands, (Commands{ButtonCommand(112), ButtonCommand(113)}));
    EXPECT_FALSE(Flyout());
}

TEST_F(Flyouts, AStateButtonShowsTheCurrentToolExceptWhileCustomising) {
    StartToolbox();
    EXPECT_EQ(Item(kState).GetToolTipID(), 121U);
    Item(kState).SetTool(123);
    // 7777 is not on the bar, so 123 stays the current tool with its image in column 3.
    Item(kState).SetTool(7777);
    EXPECT_EQ(ImageOf(kState), 3);
    // Pumping lets the bar paint first. An update region found after setting the same tool again
    // would then come from a needless redraw.
    PumpMessages();
    Item(kState).SetTool(123);
    EXPECT_FALSE(GetUpdateRect(Bar(kToolbox), nullptr, FALSE));

    // While customising, the button shows itself: its own ID and column 9 from the item table.
    Bars::SetCustomizeMode(TRUE);
    EXPECT_EQ(Item(kState).GetToolTipID(), kState);
    EXPECT_EQ(ImageOf(kState), 9);
}

TEST_F(Flyouts, ABuddyStandsInForItsPrimaryAndFliesItOut) {
    StartToolbox();
    // Found by position, since it answers GetID with its primary's ID.
    auto& buddy = dynamic_cast<WZorvaFlyoutBuddyButton&>(*Bar(kToolbox).GetItemArray()->GetAt(3));
    EXPECT_EQ(buddy.GetID(), kWide);
    EXPECT_EQ(buddy.GetCustomizingID(), kBuddy);

    Click(Bar(kToolbox).ClientToScreen(buddy.GetRect(DockPosition::Current).CenterPoint()));
    ASSERT_TRUE(dynamic_cast<WFlyoutBuddyBar*>(Flyout()));
    const CRect place = FlyoutRect();
    Drag(FreePointOf(*Flyout()), CenterOf(Frame()));
    EXPECT_EQ(FlyoutRect(), place);
    Click(InFlyout(0));
    EXPECT_EQ(Frame().commands, Commands{ButtonCommand(kWide)});
}

TEST_F(Flyouts, TheHostLaunchesAndDestroysThem) {
    StartToolbox();
    EXPECT_FALSE(Bars::LaunchFlyout(kToolbox, {300, 300}, 0));
    ASSERT_TRUE(Bars::LaunchFlyout("State", {300, 300}, 0));
    EXPECT_EQ(Flyout()->GetFloatWidth(), 3 * kSmallButtonSize.cx + 2 * Bars::GetBorderSize());
    // Neither choosing the seventh item nor clicking the frame closes it, as it was launched
    // without kFlyoutAutoDestroy.
    Click(InFlyout(6));
    Click(CenterOf(Frame()) + CSize(100, 100));
    ASSERT_TRUE(Flyout()) << "it is not one that closes by itself";
    EXPECT_TRUE(Bars::DestroyFlyout(kStateBar));
    EXPECT_FALSE(Flyout());

    const int bottom = GetSystemMetrics(SM_CYSCREEN) - 10;
    Bars::LaunchFlyout(kPlainBar, {300, 300}, 0);
    m_sounds.clear();
    Bars::LaunchFlyout(kTimedBar, {300, bottom}, kFlyoutAutoDestroy);
    EXPECT_EQ(m_sounds, (Sounds{"ToolbarFlyin", "ToolbarFlyout"}));
    // There is no room below the point, so the flyout goes above it, raised by its own height and
    // one button's width more.
    EXPECT_EQ(FlyoutRect().top, bottom - Flyout()->GetWindowRect().Height() - kSmallButtonSize.cx);
    EXPECT_TRUE(Flyout()->GetDockingFrame()->GetExStyle() & WS_EX_TOPMOST);
    // This flyout was launched to close by itself, and DestroyFlyout leaves such a one open.
    EXPECT_FALSE(Bars::DestroyFlyout(kTimedBar));
    EXPECT_TRUE(Flyout());
}

TEST_F(Flyouts, ADelayedClosingSparesTheSuccessorAndAHeldFlyoutOutlivesItsWindow) {
    StartToolbox();
    Bars::LaunchFlyout(kPlainBar, {300, 300}, kFlyoutAutoDestroy);
    auto first = WFlyoutBar::HoldOpenFlyout();
    WZorvaToolBarItem* item = first->GetItemArray()->GetAt(0);
    // Holds off the closing that the next launch would bring, so two flyout windows exist for a
    // while.
    first->SetDelayDelete(TRUE);
    Bars::LaunchFlyout(kTimedBar, {400, 300}, kFlyoutAutoDestroy);
    EXPECT_TRUE(first->m_hWnd);

    first->SetDelayDelete(FALSE);
    EXPECT_FALSE(first->m_hWnd);
    // The window is gone, but the held pointer keeps the bar and its items alive, so the item may
    // still be asked. Letting go then deletes the bar.
    EXPECT_EQ(item->GetParentBar(), first.get());
    const Watch<WFlyoutBar> watch = first.get();
    first.reset();
    EXPECT_FALSE(watch);
    ASSERT_TRUE(Flyout());
    EXPECT_EQ(Flyout()->GetToolbarID(), kTimedBar);
}

TEST_F(Flyouts, AButtonOnAFlyoutOpensItsOwnInThatOnesPlace) {
    StartToolbox();
    Click(CenterOfItem(kPlain));
    // Index 2 is kTimed; the offset from its centre reaches the corner that opens without delay.
    Click(InFlyout(2) + CSize(8, 7));
    ASSERT_TRUE(Flyout());
    EXPECT_EQ(Flyout()->GetToolbarID(), kTimedBar);
    EXPECT_FALSE(IsDown(kPlain));
}

TEST_F(Flyouts, DraggingOneAwayPutsItsToolbarThere) {
    StartToolbox();
    for (const bool wholeWindow : {false, true}) {
        SCOPED_TRACE(wholeWindow);
        GetSettingOverrides().fullWindowDrag = wholeWindow;
        m_sounds.clear();
        Click(CenterOfItem(kState));
        ASSERT_TRUE(Flyout());
        const CPoint grip = FreePointOf(*Flyout());
        const CPoint expected = FlyoutRect().TopLeft() + CSize(150, 120);
        const int width = Flyout()->GetFloatWidth();
        Drag(grip, grip + CSize(150, 120));

        EXPECT_FALSE(Flyout());
        ASSERT_TRUE(Bar(kStateBar).IsWindowVisible() && Bar(kStateBar).IsFloating());
        EXPECT_EQ(Bar(kStateBar).GetFloatWidth(), width);
        const CRect place = Bar(kStateBar).GetFloatingFrame()->GetWindowRect();
        // When only an outline is dragged the place must be exact; a whole window may be off by up
        // to 20 pixels across and 30 down.
        EXPECT_NEAR(place.left, expected.x, wholeWindow ? 20 : 0);
        EXPECT_NEAR(place.top, expected.y, wholeWindow ? 30 : 0);
        EXPECT_EQ(m_sounds, (Sounds{"ToolbarFlyout", "ToolbarFlyin", "ToolbarUndock"}));
        Bars::ShowZorvaToolBar(kStateBar, FALSE);
    }
    EXPECT_TRUE(Frame().tornOffBars.empty());

    GetSettingOverrides().fullWindowDrag = false;
    Bars::LaunchFlyout(kTimedBar, {400, 300}, kFlyoutVertical);
    // Let go two pixels below the top of the client area, the bar docks there. Only this docked
    // one is listed as torn off, not the two floated above.
    Drag(FreePointOf(*Flyout()), Frame().ClientToScreen(CPoint(200, 2)));
    EXPECT_EQ(Bar(kTimedBar).GetDockPosition(), DockPosition::Top);
    EXPECT_TRUE(Bar(kTimedBar).IsWindowVisible());
    EXPECT_THAT(Frame().tornOffBars, ElementsAre(kTimedBar));
    EXPECT_EQ(m_sounds.back(), "ToolbarDock");
}

}  // namespace
