/*
 * Follows the keyboard focus into, through and out of the toolbars. Most checks compare Focused(),
 * the command of the item with the focus, after real key presses. Field stands in for an edit
 * field and logs the calls that its bar makes, while WalkBars records the whole round of Ctrl+Tab.
 * The frame's states decide which buttons the focus may land on.
 */
#include "support/menu_notation.h"
#include "support/toolbar_fixture.h"

namespace {

constexpr UINT kField = 401;
constexpr UINT kSecondField = 402;

// Behaves towards its bar as an edit field does.
class Field : public ProbeItem {
public:
    Field() { claimsWindow = true; }

    BOOL CanHaveFocus() override { return TRUE; }
    BOOL GetShouldProcessOk() const override { return wantsOk; }
    // Keeps Tab to itself innerStops times: with 1, the first press stays inside and the second
    // moves on.
    BOOL OnTab(BOOL) override { return innerStops-- > 0; }
    void Ok() override { log += "ok "; }
    void Cancel() override { log += "cancel "; }
    void SetItemFocus() override {
        log += "focus ";
        ProbeItem::SetItemFocus();
    }

    // The calls in order, each followed by a space, as in "focus ok ".
    std::string log;
    bool wantsOk = true;
    int innerStops = 0;
};

class BarFocusTest : public ToolBarTest {
protected:
    BarFocusTest() {
        for (const UINT command : {kField, kSecondField})
            m_itemTable.push_back({command, 0, NewToolBarItem<Field>});
    }

    static Field& TheField() { return dynamic_cast<Field&>(Item(kField)); }

    // The command of the item with the keyboard focus, or 0.
    static UINT Focused() {
        WZorvaToolBar* bar = WZorvaToolBar::GetToolBarWithFocus();
        return bar && bar->GetFocusItem() ? bar->GetFocusItem()->GetID() : 0;
    }

    // The items that Ctrl+Tab visits before it asks for the menu bar.
    std::vector<UINT> WalkBars(bool forward) {
        bool reachedMenu = false;
        // Answers the request for the menu bar here, so that no menu opens and the loop below can
        // end.
        Frame().intercept = [&](UINT message, WPARAM command, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_SYSCOMMAND || command != SC_KEYMENU) return std::nullopt;
            reachedMenu = true;
            return 0;
        };
        // The entry point depends on Shift: held, the focus enters at the last bar instead of the
        // first. The key state must have arrived before the call, hence the wait. It is released
        // again because the loop presses its own.
        if (!forward) KeyDown(VK_SHIFT);
        EXPECT_TRUE(PumpUntil([&] { return (GetAsyncKeyState(VK_SHIFT) < 0) != forward; }));
        EXPECT_TRUE(WZorvaToolBar::SetToolBarFocus(kAnyToolBar));
        ResetInput();
        std::vector<UINT> visited;
        // Notes the item before each step, so the first entry is where SetToolBarFocus went. The
        // limit of 20 ends the walk if the menu bar is never asked for.
        while (!reachedMenu && visited.size() < 20) {
            visited.push_back(Focused());
            forward ? PressKeys({VK_CONTROL, VK_TAB}) : PressKeys({VK_CONTROL, VK_SHIFT, VK_TAB});
        }
        // The handler refers to a local variable, so it must be gone before this returns.
        Frame().intercept = nullptr;
        EXPECT_EQ(GetFocus(), Frame().m_hWnd);
        return visited;
    }
};

TEST_F(BarFocusTest, ControlTabLeavesAnOpenMenuForTheFirstBarWhereTheKeysWork) {
    AddDefaultBar(1, "Left", {110}, kBarVisible | kBarSideLeft);
    AddDefaultBar(2, "Top", {101, 102, kSpacerCommand, 103, 104});
    Start();
    SetMenu(Frame(), MakeMenu("&File{&Open=120}").Release());
    // The first button of the top bar is disabled, so the focus should enter at 102.
    Frame().states[101].enabled = false;
    PumpMessages();

    const auto enterBars = [] {
        RunScript([] {
            PressKey(VK_F10);
            PressKey(VK_DOWN);
            // Waits until the menu is open with its entry highlighted. Otherwise the next keys
            // could arrive too early and miss the case under test.
            EXPECT_TRUE(WaitUntil([] { return RecordingFrame::m_unMenuItemID == 120; }));
            WithKeyHeld(VK_CONTROL, [] {
                // Tab counts as Ctrl+Tab only once the system reports Ctrl as down.
                EXPECT_TRUE(WaitUntil([] { return GetAsyncKeyState(VK_CONTROL) < 0; }));
                PressKey(VK_TAB);
            });
        });
        EXPECT_EQ(Focused(), 102U);
    };

    enterBars();
    // Tab passes over the spacer to 103. Space clicks it and keeps the focus, so two steps back
    // lead to 102 and then, past the disabled 101, round to 104. Enter clicks that and gives the
    // focus back to the frame.
    PressKey(VK_TAB);
    EXPECT_EQ(Focused(), 103U);
    PressKey(VK_SPACE);
    PressKeys({VK_SHIFT, VK_TAB});
    PressKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Focused(), 104U);
    PressKey(VK_RETURN);
    EXPECT_EQ(GetFocus(), Frame().m_hWnd);

    enterBars();
    // Escape leaves without a click, so the commands stay at 103 and 104.
    PressKey(VK_ESCAPE);
    EXPECT_EQ(GetFocus(), Frame().m_hWnd);
    EXPECT_EQ(Frame().commands, (std::vector{ButtonCommand(103), ButtonCommand(104)}));
}

TEST_F(BarFocusTest, ControlTabGoesRoundTheFrameAndEndsAtTheMenuBar) {
    // The commands are numbered in the expected order of the walk, while the bars are added in
    // another. The two on top are told apart by position: 101 at x = 0 comes before 102 at x =
    // 200.
    const POINT floatAt[] = {{300, 300}, {400, 400}};
    const POINT dockAt[] = {{0, 0}, {200, 0}};
    AddDefaultBar(1, "Floating", {107}, kBarVisible | kBarSideFloating, &floatAt[0]);
    AddDefaultBar(2, "Right", {106}, kBarVisible | kBarSideRight);
    AddDefaultBar(3, "Bottom", {104}, kBarVisible | kBarSideBottom);
    AddDefaultBar(4, "Left", {103}, kBarVisible | kBarSideLeft);
    AddDefaultBar(5, "Second on top", {102}, kBarVisible, &dockAt[1]);
    AddDefaultBar(6, "First on top", {101}, kBarVisible, &dockAt[0]);
    AddDefaultBar(7, "Hidden", {120}, kBarSideLeft);
    AddDefaultBar(8, "Nothing to focus", {kUnhandledButton}, kBarVisible | kBarSideLeft);
    AddDefaultBar(9, "Last floating", {108}, kBarVisible | kBarSideFloating, &floatAt[1]);
    Start();
    const UINT statusItems[] = {105};
    WZorvaStatusBar status;
    status.Create(&Frame());
    status.LoadZorvaStatusBar(statusItems, 1, FALSE, kStatusOneLine);

    using Commands = std::vector<UINT>;
    EXPECT_EQ(WalkBars(true), (Commands{101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_EQ(WalkBars(false), (Commands{108, 107, 106, 105, 104, 103, 102, 101}));
    // Moves the status bar's item 105 from its place between the bottom and the right bar to the
    // front of the round. Backwards it then comes last.
    status.RestorePreviousDockState();
    EXPECT_EQ(WalkBars(true), (Commands{105, 101, 102, 103, 104, 106, 107, 108}));
    EXPECT_EQ(WalkBars(false), (Commands{108, 107, 106, 104, 103, 102, 101, 105}));
}

TEST_F(BarFocusTest, TheHostFocusesWindowItemsAndEnterNeedsNoFocusItem) {
    AddDefaultBar(1, "Fields", {101, kField});
    AddDefaultBar(2, "Buttons", {102});
    AddDefaultBar(3, "Hidden", {kSecondField}, 0);
    Start();
    // Refused in turn are a bar with just a plain button, a hidden bar and one that does not
    // exist.
    for (const UINT bar : {2, 3, 4}) EXPECT_FALSE(WZorvaToolBar::SetToolBarFocus(bar));
    for (const UINT command : {101U, kSecondField}) EXPECT_FALSE(WZorvaToolBar::SetWindowItemFocus(command));

    EXPECT_TRUE(WZorvaToolBar::SetWindowItemFocus(kField));
    // The field has the window focus without being the bar's focus item, and Enter must reach its
    // Ok() all the same.
    ASSERT_EQ(Bar(1).GetFocusItem(), nullptr);
    PressKey(VK_RETURN);
    EXPECT_TRUE(WZorvaToolBar::SetToolBarFocus(1));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(TheField().log, "focus ok focus cancel ");
    EXPECT_TRUE(Frame().commands.empty());
}

TEST_F(BarFocusTest, AnItemMayKeepTabAndEnterToItself) {
    AddDefaultBar(1, "Fields", {101, kField});
    Start();
    Bar(1).SetFocusItem(&TheField());
    // Enter is now not passed on as Ok(), and the first Tab is used up inside the field, so the
    // log keeps its single "focus ".
    TheField().wantsOk = false;
    TheField().innerStops = 1;

    PressKey(VK_RETURN);
    PressKey(VK_TAB);
    EXPECT_EQ(Focused(), kField);
    EXPECT_EQ(TheField().log, "focus ");
    PressKey(VK_TAB);
    EXPECT_EQ(Focused(), 101U);
}

TEST_F(BarFocusTest, TabFromADisabledItemGoesRoundOnce) {
    AddDefaultBar(1, "Bar", {101, kTestProbe, kSecondTestProbe});
    Start();
    Bar(1).SetFocusItem(&Item(101));
    Frame().states[101].enabled = false;
    // The bar learns of the new state through the frame's update handler, so this has to run
    // before the key.
    PumpMessages();
    PressKey(VK_TAB);
    // While the probes are enabled, the focus ends at 101 again, disabled as it is. Once they are
    // disabled too, it goes back to the frame.
    EXPECT_EQ(Focused(), 101U);

    Frame().states[kTestProbe].enabled = Frame().states[kSecondTestProbe].enabled = false;
    PumpMessages();
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Frame().m_hWnd);
}

TEST_F(BarFocusTest, WhileCustomizingAPressSelectsAndNothingIsClicked) {
    AddDefaultBar(1, "Bar", {101, 102});
    Start();
    WZorvaToolBar::SetCustomizeMode(TRUE);
    Click(CenterOfItem(102));
    EXPECT_EQ(WZorvaToolBar::GetSelectedItem(), &Item(102));
    // The press must leave no trace of normal use: no focus, no tracked item, no command.
    EXPECT_EQ(Focused(), 0U);
    EXPECT_EQ(Bar(1).GetPrvTrackItem(), nullptr);
    EXPECT_TRUE(Frame().commands.empty());
}

}  // namespace
