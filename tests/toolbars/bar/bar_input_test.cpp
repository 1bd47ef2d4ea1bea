/*
 * Sends mouse, keyboard and menu input to a toolbar and checks who receives it. Plain buttons show
 * what reaches the frame as commands, and probes record the events that the bar passes to an item.
 * The cases cover the item under the pointer, captures, tracking, focus and open menus, and last
 * that a removed item is dropped from each of these roles.
 */
#include "support/toolbar_fixture.h"
#include "zrvui/toolbars/resources.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BarInput : public ToolBarTest {
protected:
    void StartWithProbes(UINT look = kBarDim) {
        // The two probes stand side by side, with a spacer and a plain button after them. Tracking
        // is tested with the flat look instead of the default.
        AddDefaultBar(1, "Probes", {kTestProbe, kSecondTestProbe, kSpacerCommand, 101}, kBarVisible | look);
        Start();
    }
};

TEST_F(BarInput, AClickPostsTheCommandAndAReleaseOutsideNothing) {
    AddDefaultBar(1, "Standard", {101, 102, kSpacerCommand, 103});
    Start();
    Click(CenterOfItem(103));
    // Written out to pin the real value: the low word 0x67 is 103, and the high word 2 is the
    // notify code.
    EXPECT_THAT(Frame().commands, ElementsAre(0x00020067));

    Frame().commands.clear();
    // Pressed on one button and released on another, so neither is clicked.
    Drag(CenterOfItem(101), CenterOfItem(102));
    Frame().states[103].enabled = false;
    PumpMessages();
    Click(CenterOfItem(103));
    EXPECT_THAT(Frame().commands, IsEmpty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(BarInput, CommandsAndNotificationsGoToTheOwnerFrame) {
    AddDefaultBar(1, "Standard", {101, 102});
    RecordingFrame& frame = MakeFrame();
    RecordingFrame& owner = MakeFrame();
    // Only the owner disables 102. That its click stays silent shows that the bar asks the owner
    // for command states too.
    owner.states[102].enabled = false;
    WZorvaToolBar::LoadZorvaToolBars(&frame, &owner);
    ShowFrame();

    Click(CenterOfItem(101));
    Click(CenterOfItem(102));
    // A command that some other sender gives the bar is passed on unchanged, as 555 with no notify
    // code.
    Bar(1).SendMessage(WM_COMMAND, 555);
    Bar(1).Show(FALSE, FALSE);
    EXPECT_THAT(owner.commands, ElementsAre(ButtonCommand(101), 555));
    EXPECT_THAT(owner.shownBars, ElementsAre(std::pair(1U, false)));
    EXPECT_THAT(frame.commands, IsEmpty());
}

TEST_F(BarInput, ButtonsGoToTheItemUnderThePointerOrTheOneWithTheCapture) {
    StartWithProbes();
    DoubleClick(CenterOfItem(kTestProbe));
    EXPECT_THAT(Probe().TakeEvents(), ElementsAre("left down", "left up", "left double", "left up"));

    Bar(1).SetItemCapture(&Probe());
    // The pointer is over the second probe, but the first holds the capture and gets both events.
    // WM_CANCELMODE then ends the capture, which the item hears as "cancel" and "released".
    RightClick(CenterOfItem(kSecondTestProbe));
    Bar(1).SendMessage(WM_CANCELMODE);
    EXPECT_THAT(Probe().TakeEvents(), ElementsAre("right down", "right up", "cancel", "released"));
    EXPECT_THAT(Probe(kSecondTestProbe).TakeEvents(), IsEmpty());
    EXPECT_EQ(Bar(1).GetItemCapture(), nullptr);
}

TEST_F(BarInput, OneButtonIsIgnoredWhileTheOtherIsHeld) {
    StartWithProbes();
    MouseDown(CenterOfItem(kTestProbe), MouseButton::Right);
    // A whole left click inside the right one must leave no event, so that the item never sees two
    // presses overlap.
    Click(CenterOfItem(kTestProbe));
    MouseUp(MouseButton::Right);
    EXPECT_THAT(Probe().TakeEvents(), ElementsAre("right down", "right up"));
}

TEST_F(BarInput, ADoubleClickOnASpacerFloatsTheBar) {
    StartWithProbes();
    DoubleClick(CenterOfItem(kSpacerCommand));
    EXPECT_TRUE(Bar(1).IsFloating());
}

TEST_F(BarInput, AFlatBarTracksTheItemUnderThePointer) {
    StartWithProbes(kBarFlat);
    GlideMouse(CenterOfItem(kTestProbe));
    EXPECT_EQ(Bar(1).GetPrvTrackItem(), &Probe());
    // Drops what the glide caused on its way, so that the lists below hold just the two moves.
    Probe().TakeEvents();
    Probe(kSecondTestProbe).TakeEvents();

    MoveMouse(CenterOfItem(kSecondTestProbe));
    MoveMouse(CenterOf(Frame()));
    // The bar may notice that the pointer has left it only some time after the move, hence the
    // wait.
    EXPECT_TRUE(PumpUntil([] { return !Bar(1).GetPrvTrackItem(); }));
    EXPECT_THAT(Probe().TakeEvents(), ElementsAre("leave"));
    EXPECT_THAT(Probe(kSecondTestProbe).TakeEvents(), ElementsAre("enter", "leave"));
}

TEST_F(BarInput, KeysGoToTheFocusItemUntilAClickReturnsTheFocus) {
    StartWithProbes();
    Bar(1).SetFocusItem(&Probe());
    PressKey('A');
    EXPECT_THAT(Probe().TakeEvents(), ElementsAre("key down", "char", "key up"));
    EXPECT_EQ(WZorvaToolBar::GetToolBarWithFocus(), &Bar(1));

    // A click on another item is enough to send the focus back to the frame.
    Click(CenterOfItem(kSecondTestProbe));
    EXPECT_EQ(GetFocus(), Frame().m_hWnd);
}

TEST_F(BarInput, MenuMessagesReachTheItemWhoseMenuIsOpen) {
    StartWithProbes();
    CMenu menu;
    menu.CreatePopupMenu();
    for (const UINT id : {ID_ZRVUI_CUSTOMIZE, ID_ZRVUI_TOOLBAR_LIST, 950})
        AppendMenu(menu, MF_STRING, id, "Entry");
    // Sends the messages of an opening menu by hand, so no modal menu loop has to run. The result
    // is the answer to the typed character.
    const auto open = [&] {
        Bar(1).SendMessage(WM_ENTERMENULOOP, TRUE);
        Bar(1).SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu));
        return Bar(1).SendMessage(WM_MENUCHAR, 'x', reinterpret_cast<LPARAM>(menu.m_hMenu));
    };
    // No item owns the menu yet, so the bar updates the entries itself. It grays Customize, but
    // leaves 950 enabled although the frame handles nothing above 899.
    EXPECT_EQ(open(), 0);
    EXPECT_TRUE(GetMenuState(menu, ID_ZRVUI_CUSTOMIZE, MF_BYCOMMAND) & MF_GRAYED)
        << "the host has no handler";
    EXPECT_FALSE(GetMenuState(menu, ID_ZRVUI_TOOLBAR_LIST, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(menu, 950, MF_BYCOMMAND) & MF_GRAYED);

    Bar(1).SetMenuItemCapture(&Probe());
    // Now the probe receives the messages and returns the character, where the bar alone answered
    // 0.
    EXPECT_EQ(open(), 'x');
    EXPECT_THAT(Probe().TakeEvents(), ElementsAre("menu loop", "menu popup"));
}

TEST_F(BarInput, ADestroyedItemIsForgottenEverywhere) {
    StartWithProbes();
    WZorvaToolBar& bar = Bar(1);
    ProbeItem* item = &Probe();
    // Puts one item into five roles at once, each of which keeps a pointer to it in the bar or in
    // the class.
    bar.SetFocusItem(item);
    bar.SetItemCapture(item);
    bar.SetPrvTrackItem(item);
    bar.SetMenuItemCapture(item);
    WZorvaToolBar::SelectItem(item, FALSE);

    bar.RemoveItem(item);
    EXPECT_EQ(bar.GetItemCapture(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(bar.GetFocusItem(), nullptr);
    EXPECT_EQ(bar.GetPrvTrackItem(), nullptr);
    EXPECT_EQ(WZorvaToolBar::GetSelectedItem(), nullptr);
    // Tests the menu role by its effect: an item still registered would be asked and could return
    // the character.
    EXPECT_EQ(bar.SendMessage(WM_MENUCHAR, 'x'), 0);
}

}  // namespace
