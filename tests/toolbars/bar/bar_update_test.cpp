/*
 * Checks how bars keep up with the host: the idle pass that refreshes item states, forced updates,
 * mode changes of property bars, hidden bars and relayed system messages. The host's side is
 * played by the frame, whose states table answers update requests and whose intercept hook can
 * relay messages. Probe items count updates and log events, which shows what reached them. Idle
 * updating, customize mode and the platform override are shared settings, so the order of calls
 * within a test matters.
 */
#include "support/toolbar_fixture.h"
#include "utilities/platform_info.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BarUpdate : public ToolBarTest {
protected:
    // The cast to a reference throws if the command is not a button, so a wrong id fails the test
    // instead of reading as unchecked.
    static int CheckOf(UINT command) {
        return dynamic_cast<WZorvaToolBarButton&>(Item(command)).GetCheckState();
    }

    // Has the frame pass a message on to its bars, as a single-document host does.
    void Broadcast(UINT relayed) {
        Frame().intercept = [&](UINT message, WPARAM, LPARAM) {
            if (message == relayed) WZorvaToolBar::BroadcastSystemMessage(&Frame());
            return std::nullopt;
        };
        Frame().SendMessage(relayed);
        // The handler holds a reference to this function's parameter and must not outlive the
        // call.
        Frame().intercept = nullptr;
    }
};

TEST_F(BarUpdate, TheIdlePassFollowsTheHostAndPaintsOnlyChanges) {
    AddDefaultBar(1, "Standard", {101, 102, kTestToggle, kUnhandledButton});
    Start();
    Frame().states = {{101, {.enabled = false}}, {102, {.check = 1}}};
    PumpMessages();
    EXPECT_FALSE(Item(101).IsItemEnabled());
    EXPECT_EQ(CheckOf(102), 1);
    EXPECT_FALSE(Item(kUnhandledButton).IsItemEnabled());

    // Nothing has changed since the last pass, so the bar must have no area waiting to be painted;
    // repainting on each idle pass would flicker.
    m_app.OnIdle(0);
    EXPECT_FALSE(GetUpdateRect(Bar(1), nullptr, FALSE));

    // While customizing, the host's answers are set aside: the items show enabled and unchecked so
    // that they can be worked on.
    WZorvaToolBar::SetCustomizeMode(TRUE);
    PumpMessages();
    EXPECT_TRUE(Item(101).IsItemEnabled());
    EXPECT_EQ(CheckOf(102), 0);
}

TEST_F(BarUpdate, TheIdlePassLeavesABarAloneWhileTheUserTypesInIt) {
    AddDefaultBar(1, "Standard", {kTestProbe, 101});
    Start();
    Probe().claimsWindow = true;
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &Bar(1), 1));
    // With the focus in a child window of the bar, the pass skips the whole bar, and 101 keeps its
    // old state until the focus leaves.
    edit.SetFocus();
    Frame().states[101].enabled = false;
    PumpMessages();
    EXPECT_TRUE(Item(101).IsItemEnabled());

    Frame().SetFocus();
    PumpMessages();
    EXPECT_FALSE(Item(101).IsItemEnabled());
}

TEST_F(BarUpdate, AForcedUpdateReachesTheItemsThatItsHintNames) {
    AddDefaultBar(1, "Probes", {kTestProbe, kSecondTestProbe});
    Start();
    // Without this, idle passes would add to the counts taken below.
    WZorvaToolBar::DisableIdleUpdate();
    Probe().SetUpdateHints(4);
    // Resets both counters, runs the work and returns the updates of the first and the second
    // probe.
    const auto updatesDuring = [](const std::function<void()>& work) {
        Probe().updates = Probe(kSecondTestProbe).updates = 0;
        work();
        return std::pair(Probe().updates, Probe(kSecondTestProbe).updates);
    };
    // A hint of 0 reaches all items. With 6, the first probe answers because 6 & 4 is 4, while the
    // second has no matching hint.
    EXPECT_EQ(updatesDuring([] { WZorvaToolBar::ForceUpdate(0); }), std::pair(1, 1));
    EXPECT_EQ(updatesDuring([] { WZorvaToolBar::ForceUpdate(6); }), std::pair(1, 0));
    EXPECT_EQ(updatesDuring(PumpMessages), std::pair(0, 0));

    WZorvaToolBar::EnableIdleUpdate();
    // The hint belongs to a frame without bars. If it stuck, the idle pass below would filter by
    // it and give (1, 0).
    WZorvaToolBar::ForceUpdate(4, &MakeFrame());
    EXPECT_EQ(updatesDuring([&] { m_app.OnIdle(0); }), std::pair(1, 1)) << "after a frame without bars";
}

TEST_F(BarUpdate, APropertyBarFollowsTheModeAndKeepsItsSize) {
    AddDefaultBar(1, "Properties", {101, kNextModeMarker, 102, 103, 104}, kBarVisible | kBarPropertyBar);
    Start();
    const CRect place = Bar(1).GetWindowRect();
    // Held as a reference so that its visibility can still be checked once another mode is
    // showing.
    WZorvaToolBarItem& first = Item(101);
    EXPECT_EQ(Bar(1).GetWindowText(), "Properties: Pick");

    SwitchMode(kModeB);
    EXPECT_THAT(CommandsOf(Bar(1)), ElementsAre(102, 103, 104));
    EXPECT_FALSE(first.IsItemVisible());
    // Mode B has three buttons and mode A only one, yet the docked bar keeps its place, so
    // neighbours do not move with each mode.
    EXPECT_EQ(Bar(1).GetWindowRect(), place);
    // The window text carries the mode, but the bar is still found by its plain name.
    EXPECT_EQ(Bar("Properties").GetWindowText(), "Properties: Text");
    Click(CenterOfItem(104));
    EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(104)));

    WZorvaToolBar::FloatToolBar(1, {50, 50}, -1);
    // While customizing, the manager's customize mode picks the items, not the mode the
    // application is in. The floating bar then shrinks to the single button of mode A.
    Manager().SetCustomizeMode(kModeA);
    WZorvaToolBar::SetCustomizeMode(TRUE);
    PumpMessages();
    EXPECT_EQ(Bar(1).GetFloatingFrame()->GetWindowText(), "Properties: Pick");
    EXPECT_LT(Bar(1).GetWindowRect().Width(), place.Width());
}

TEST_F(BarUpdate, AModeWithoutItemsCostsNoChangesAndCanBeLeft) {
    constexpr UINT kUnregisteredMode = 7999;
    AddDefaultBar(1, "Properties", {101, 102, kNextModeMarker, 103}, kBarVisible | kBarPropertyBar);
    Start();
    // Makes the bar differ from its defaults. Coming back from an empty mode must show 101 alone;
    // a reload of the defaults would bring 102 back.
    WZorvaToolBar::RemoveItemFromToolbar(1, 102, 0);
    for (const UINT mode : {kModeC, kUnregisteredMode}) {
        SwitchMode(mode);
        EXPECT_THAT(CommandsOf(Bar(1)), IsEmpty());
        SwitchMode(kModeA);
        EXPECT_THAT(CommandsOf(Bar(1)), ElementsAre(101));
        EXPECT_TRUE(Item(101).IsItemVisible());
    }
}

TEST_F(BarUpdate, OnlyTheWindows95FamilyDiscardsTheItemsOfAHiddenBar) {
    AddDefaultBar(1, "Probes", {kTestPair, 101});
    Start();
    // Hides the bar, notes whether the pair and its companion keep their windows, and shows it
    // again. The plain button must stay created in either case, and the pair must be back
    // afterwards.
    const auto isKeptWhileHidden = [] {
        Bar(1).Show(FALSE, FALSE);
        const bool kept = Item(kTestPair).IsCreated();
        EXPECT_EQ(Item(kTestCompanion).IsCreated(), kept);
        EXPECT_TRUE(Item(101).IsCreated());
        Bar(1).Show(TRUE, FALSE);
        EXPECT_TRUE(Item(kTestPair).IsCreated() && Item(kTestPair).IsItemVisible());
        return kept;
    };
    GetPlatformOverrides().system = OperatingSystem::WindowsNT;
    EXPECT_TRUE(isKeptWhileHidden());
    GetPlatformOverrides().system = OperatingSystem::Windows95;
    EXPECT_FALSE(isKeptWhileHidden());
    // Comes last because it turns the discarding off even for the system that was just seen to do
    // it.
    WZorvaToolBar::DisableOnTheFlyItemDiscards();
    EXPECT_TRUE(isKeptWhileHidden());
}

TEST_F(BarUpdate, ASystemMessageReachesEveryItemOfEveryModeOnce) {
    AddDefaultBar(1, "Properties", {kTestPair, kNextModeMarker, kTestProbe}, kBarVisible | kBarPropertyBar);
    Start();
    // Fetched straight from the array of mode B, since that mode is not showing.
    auto& otherMode = dynamic_cast<ProbeItem&>(*Bar(1).GetItemArray(kModeB)->GetAt(0));
    Broadcast(WM_TIMECHANGE);
    for (ProbeItem* probe : {&Probe(kTestPair), &Probe(kTestCompanion), &otherMode}) {
        // Taking the events also empties the log, so a message delivered twice would show up as a
        // second entry, and the check after shutdown begins starts clean.
        EXPECT_THAT(probe->TakeEvents(), ElementsAre("broadcast " + std::to_string(WM_TIMECHANGE)));
    }

    Manager().SetShutdownInProgress(TRUE);
    Broadcast(WM_TIMECHANGE);
    EXPECT_THAT(otherMode.TakeEvents(), IsEmpty());
}

}  // namespace
