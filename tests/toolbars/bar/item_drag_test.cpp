/*
 * Drives real mouse gestures against toolbars to check moving, copying, removing, nudging and
 * resizing items, with flyouts and a command palette among the targets. Drags run modal loops on
 * the UI thread, so scripts supply the input meanwhile and use OnUiThread whenever they touch a
 * window. Each test starts from two filled bars and a hidden flyout toolbar, and afterwards
 * compares the command lists, the frame's records and the dirty flag. Customize mode is on unless
 * a test turns it off.
 */
#include "controls/drag_payload.h"
#include "framework/module.h"
#include "support/toolbar_fixture.h"

namespace {

using Commands = std::vector<UINT>;

constexpr UINT kGap = kSpacerCommand;
constexpr UINT kWide = 501;
constexpr UINT kFlyout = 502;
constexpr int kMinimumLength = 15;
// A drop point in screen coordinates that must stay clear of the test's bars and of the frame,
// since one test expects a new floating bar here.
constexpr CPoint kNowhere{100, 500};

// Wants spacers on its sides, and can be resized.
class WideItem : public ProbeItem {
public:
    WideItem() { m_horzRect = CRect(0, 0, 60, 22); }

    // Ignores the button size that a bar hands to its items; otherwise the width of 60, on which
    // the resize test counts, would be lost.
    void SetItemSize(int, int) override {}
    // Moves only the right edge, so the item grows and shrinks away from its left side.
    void SetItemLength(int length) override { m_horzRect.right = m_horzRect.left + length; }
    int GetMinimumLength() override { return kMinimumLength; }
    BOOL IsSizeable() override { return TRUE; }
};

// Adds a resizable item and a flyout button to the fixture's tables, which has to happen before
// Start. The flyout row ties button 502 to toolbar 3.
class ItemDrag : public ToolBarTest {
protected:
    ItemDrag() {
        m_itemTable.push_back({kWide, 0, NewToolBarItem<WideItem>});
        m_itemTable.push_back({kFlyout, 0, WZorvaFlyoutButton::ConstructItem});
        m_flyoutTable.push_back({kFlyout, 3, 121, 1});
    }
    // Customize mode is static state and would otherwise carry over into the next test.
    ~ItemDrag() override { WZorvaToolBar::SetCustomizeMode(FALSE); }

    // Clears the dirty flag and the notifications last, so that what a test finds there comes from
    // its own gestures and not from the setup.
    void StartWith(const Commands& first, const Commands& second, UINT secondStyle = 0) {
        AddDefaultBar(1, "First", first);
        AddDefaultBar(2, "Second", second, kBarVisible | kBarSideLeft | secondStyle);
        AddDefaultBar(3, "Flyout", {121, 122, 123}, 0);
        Start();
        WZorvaToolBar::SetCustomizeMode(TRUE);
        Manager().SetToolbarDirtyFlag(FALSE);
        Frame().notifications.clear();
    }

    // On the screen. A script may call these.
    static CRect RectAt(const std::function<WZorvaToolBar*()>& bar, int index) {
        // Stays empty if the bar does not exist: the assertion leaves only the inner function, and
        // the caller then gets a zero rectangle along with the failure.
        CRect rect;
        // The bar is looked up and measured on the thread that owns its window. It is passed as a
        // function because a flyout may not exist until the script is under way.
        OnUiThread([&] {
            ASSERT_TRUE(bar());
            rect = bar()->ClientToScreen(bar()->GetItemArray()->GetAt(index)->GetRect(DockPosition::Current));
        });
        return rect;
    }
    static CRect RectAt(UINT barId, int index) {
        return RectAt([barId] { return &Bar(barId); }, index);
    }
    // A point just inside the leading corner, where a drop inserts in front of the item; After
    // gives the counterpart at the trailing corner. The middle of an item is avoided because it
    // does not say which side is meant.
    static CPoint Before(const CRect& item) { return item.TopLeft() + CSize(3, 3); }
    static CPoint After(const CRect& item) { return item.BottomRight() - CSize(4, 4); }
};

TEST_F(ItemDrag, AnItemMovesToAnotherBarAndTheHostHearsOfBothEnds) {
    StartWith({101, 102, 103}, {111, 112});
    // Outside customize mode an item can be dragged only with Alt held, which the drag below does.
    WZorvaToolBar::SetCustomizeMode(FALSE);
    const CPoint from = CenterOfItem(102);
    const CPoint to = Before(RectAt(2, 1));
    MoveMouse(from);
    WithKeyHeld(VK_MENU, [&] { Drag(from, to); });

    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{101, 103}));
    EXPECT_EQ(CommandsOf(Bar(2)), (Commands{111, 102, 112}));
    // The target reports first and the source second, so the host sees the item arrive before it
    // leaves.
    EXPECT_EQ(Frame().notifications,
              (std::vector{AppNotification::ItemDropped, AppNotification::ItemDraggedOff}));
    std::vector<Commands> records;
    for (const auto& [bar, command, data, index, frame] : Frame().itemChanges)
        records.push_back({bar, command, static_cast<UINT>(index)});
    // Each record is bar, command and index: 102 arrives at index 1 of bar 2 and leaves index 1 of
    // bar 1.
    EXPECT_EQ(records, (std::vector<Commands>{{2, 102, 1}, {1, 102, 1}}));
    EXPECT_TRUE(Manager().AreToolbarsDirty());
    // The press and release on the button must not also run its command.
    EXPECT_TRUE(Frame().commands.empty());
}

TEST_F(ItemDrag, WithinABarItMovesOrWithControlIsCopied) {
    StartWith({101, 102, 103}, {111});
    Drag(CenterOfItem(101), After(RectAt(1, 2)));
    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{102, 103, 101}));
    RunScript([] {
        MouseDown(RectAt(1, 2).CenterPoint());
        GlideMouse(Before(RectAt(1, 0)));
        // Control is down only during the release, so the choice between moving and copying is
        // made at the drop and not when the drag starts.
        WithKeyHeld(VK_CONTROL, [] { MouseUp(); });
    });
    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{101, 102, 103, 101}));
    // The selection follows to the new copy at the front, although its original at index 3 has the
    // same command.
    EXPECT_EQ(Bar(1).IndexFromItem(WZorvaToolBar::GetSelectedItem()), 0);
}

TEST_F(ItemDrag, ADropOnNothingRemovesTheItemAndTheSpacersThatAreLeftOver) {
    StartWith({101, kGap, 102, kGap, 103}, {111});
    Drag(CenterOfItem(102), kNowhere);
    // Taking 102 away leaves two spacers side by side, which become one. Removing 101 next would
    // leave a spacer in front of 103, so that goes too.
    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{101, kGap, 103}));
    Drag(CenterOfItem(101), kNowhere);
    EXPECT_EQ(CommandsOf(Bar(1)), Commands{103});
}

TEST_F(ItemDrag, NoOtherEndOfADragCostsTheItem) {
    StartWith({101, 102}, {111}, kBarReadOnly);
    const CPoint item = CenterOfItem(101);
    // Four gestures that must change nothing: a plain click, a drop on a read-only bar, an item
    // pulled off a read-only bar, and a drag ended with Escape.
    Click(item);
    Drag(item, CenterOfItem(111));
    Drag(CenterOfItem(111), kNowhere);
    RunScript([&] {
        MouseDown(item);
        GlideMouse(kNowhere);
        PressKey(VK_ESCAPE);
        MouseUp();
    });
    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{101, 102}));
    EXPECT_TRUE(Frame().itemChanges.empty());

    // A read-only bar can still be a source, but it gives a copy and keeps its own item.
    Drag(CenterOfItem(111), Before(RectAt(1, 0)));
    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{111, 101, 102}));
    EXPECT_EQ(CommandsOf(Bar(2)), Commands{111});
}

TEST_F(ItemDrag, AnItemThatTheTargetCannotCopyStaysWhereItIs) {
    StartWith({101, 102}, {111});
    // Taken before the id changes, since the item can no longer be found as 101 afterwards.
    const CPoint from = CenterOfItem(101);
    // No item is registered under 7777, so the target cannot build its copy. The source may let go
    // only after the target has succeeded, or the item would be lost.
    Item(101).SetID(7777);
    Drag(from, CenterOfItem(111));
    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{7777, 102}));
    EXPECT_EQ(CommandsOf(Bar(2)), Commands{111});
    EXPECT_TRUE(Frame().itemChanges.empty());
}

TEST_F(ItemDrag, ANudgeAddsOrRemovesASpacer) {
    StartWith({101, 102, 103}, {111});
    // The rows build on each other. One pixel is too little; 5 to the right puts a spacer before
    // 102; 5 to the left takes it out again; another 5 to the left, with no spacer to remove, puts
    // one after 102.
    const struct {
        int distance;
        UINT cursor;
        Commands result;
    } nudges[] = {{1, 0, {101, 102, 103}},
                  {5, IDC_ZRVUI_SHIFT_RIGHT, {101, kGap, 102, 103}},
                  {-5, IDC_ZRVUI_SHIFT_LEFT, {101, 102, 103}},
                  {-5, IDC_ZRVUI_SHIFT_LEFT, {101, 102, kGap, 103}}};
    for (const auto& nudge : nudges) {
        const CPoint from = CenterOfItem(102);
        RunScript([&] {
            MouseDown(from);
            // The vertical step gets the drag going without any sideways movement, so that the
            // next move is judged by its horizontal distance alone, even when that is a single
            // pixel.
            MoveMouse(from + CSize(0, 5));
            MoveMouse(from + CSize(nudge.distance, 0));
            OnUiThread(
                [&] { EXPECT_EQ(GetCursor() == LoadResourceCursor(nudge.cursor), nudge.cursor != 0); });
            MouseUp();
        });
        EXPECT_EQ(CommandsOf(Bar(1)), nudge.result);
    }
}

TEST_F(ItemDrag, AFlyoutOpensUnderTheDragAndItsToolbarGetsEveryChange) {
    StartWith({kFlyout, 101, kWide}, {111});
    // Asked afresh on each use, because the flyout opens and closes while the script runs.
    const auto flyout = [] { return WZorvaToolBar::GetFlyoutBar(); };
    RunScript([&] {
        MouseDown(RectAt(1, 2).CenterPoint());
        GlideMouse(RectAt(1, 0).CenterPoint());
        // Moving on to the neighbouring button must close the flyout that had opened; going back
        // opens it again for the drop.
        MoveMouse(RectAt(1, 1).CenterPoint());
        OnUiThread([&] { EXPECT_FALSE(flyout()); });
        MoveMouse(RectAt(1, 0).CenterPoint());
        MoveMouse(Before(RectAt(flyout, 1)));
        MouseUp();
    });
    ASSERT_TRUE(flyout());
    // The wide item wants spacers on both sides, so one drop adds three entries. The toolbar
    // behind the flyout must receive the same three.
    EXPECT_EQ(CommandsOf(*flyout()), (Commands{121, kGap, kWide, kGap, 122, 123}));
    EXPECT_EQ(CommandsOf(Bar(3)), CommandsOf(*flyout()));

    // Shifting the wide item left removes the spacer before it, which leaves 121, wide, spacer,
    // 122, 123. Index 3 is then 122, the item dragged away next.
    flyout()->ShiftItem(FALSE, flyout()->GetItemArray()->GetAt(2));
    Drag(RectAt(flyout, 3).CenterPoint(), kNowhere);
    EXPECT_EQ(CommandsOf(Bar(3)), (Commands{121, kWide, kGap, 123}));

    WZorvaToolBar::SetCustomizeMode(FALSE);
    EXPECT_FALSE(flyout());
}

TEST_F(ItemDrag, AnItemMovedBetweenAFlyoutAndItsShownToolbarLeavesThemAlike) {
    StartWith({kFlyout, 101}, {111});
    // With the toolbar itself on display, the flyout is a second view of the same items. A move
    // between the two is a removal and an insertion in one list, and each step must be mirrored
    // without doubling or losing the item.
    WZorvaToolBar::ShowZorvaToolBar(3, TRUE);
    PumpMessages();
    const auto flyout = [] { return WZorvaToolBar::GetFlyoutBar(); };

    // From the toolbar into the flyout that its button opens on the way.
    RunScript([&] {
        MouseDown(RectAt(3, 2).CenterPoint());
        GlideMouse(RectAt(1, 0).CenterPoint());
        MoveMouse(Before(RectAt(flyout, 0)));
        MouseUp();
    });
    ASSERT_TRUE(flyout());
    // 123 was taken from index 2 and dropped before index 0.
    EXPECT_EQ(CommandsOf(Bar(3)), (Commands{123, 121, 122}));
    EXPECT_EQ(CommandsOf(*flyout()), CommandsOf(Bar(3)));

    // And back from the flyout to the front of the toolbar.
    Drag(RectAt(flyout, 2).CenterPoint(), Before(RectAt(3, 0)));
    ASSERT_TRUE(flyout());
    EXPECT_EQ(CommandsOf(Bar(3)), (Commands{122, 123, 121}));
    EXPECT_EQ(CommandsOf(*flyout()), CommandsOf(Bar(3)));

    // Later edits by position still meet the same item in both.
    flyout()->RemoveItem(flyout()->GetItemArray()->GetAt(1));
    // Index 1 was 123 in both lists; had their order drifted apart, the toolbar would have lost a
    // different item.
    EXPECT_EQ(CommandsOf(Bar(3)), (Commands{122, 121}));
    EXPECT_EQ(CommandsOf(*flyout()), CommandsOf(Bar(3)));
}

TEST_F(ItemDrag, OnlyTheLivingItemOfTheRunningDragIsAccepted) {
    StartWith({101, 102}, {111});
    // What a second instance of the host could offer.
    const struct {
        CWinApp* app;
        WZorvaToolBarItem* item;
        POINT grab;
    } payload{AfxGetApp(), &Item(101), {}};
    COleDataSource source;
    // Registered format names are shared across the system, so data from another process can carry
    // this very format. The item here is alive, yet no drag is running, so the offer must be
    // refused.
    CachePayload(source, RegisterClipboardFormat("Zorva Toolbar Button"), payload);
    COleDataObject foreign(source.GetDataObject());
    EXPECT_FALSE(Bar(2).IsDataAcceptable(&foreign));

    RunScript([] {
        MouseDown(RectAt(1, 0).CenterPoint());
        GlideMouse(RectAt(2, 0).CenterPoint());
        // The item is destroyed while it is being dragged. The drop must notice this and insert
        // nothing, as the pointer in the drag data no longer leads to an item.
        OnUiThread([] { WZorvaToolBar::RemoveItemFromToolbar(1, 101, 0); });
        MouseUp();
    });
    EXPECT_EQ(CommandsOf(Bar(1)), Commands{102});
    EXPECT_EQ(CommandsOf(Bar(2)), Commands{111});
}

TEST_F(ItemDrag, TheSelectedItemIsResizedByItsEdge) {
    StartWith({101, kWide}, {111});
    // Presses 1 pixel inside the right edge and releases at the old edge plus the distance. The
    // edge follows the pointer itself: with the item's left at 0, going from 59 to 90 gives a
    // width of 90 for a pull of 30.
    const auto pull = [](
                          int distance, const std::function<void()>& beforeRelease = [] {}) {
        const CPoint edge = RectAt(1, 1).BottomRight() - CSize(1, 5);
        RunScript([&] {
            MouseDown(edge);
            GlideMouse(edge + CSize(distance + 1, 0));
            beforeRelease();
            MouseUp();
        });
    };
    // The edge works as a handle only on the selected item, so it is selected first.
    Click(CenterOfItem(kWide));
    // Escape before the release restores the old width and leaves nothing to save.
    pull(30, [] { PressKey(VK_ESCAPE); });
    EXPECT_EQ(RectAt(1, 1).Width(), 60);
    EXPECT_FALSE(Manager().AreToolbarsDirty());
    pull(30);
    EXPECT_EQ(RectAt(1, 1).Width(), 90);
    EXPECT_TRUE(Manager().AreToolbarsDirty());
    pull(-200);
    // The pull would make the width negative; it stops at the item's minimum of 15.
    EXPECT_EQ(RectAt(1, 1).Width(), kMinimumLength);

    // Removing the item in the middle of the resize must end the gesture and release the mouse.
    // The capture belongs to a thread, so it is asked for on the UI thread, in a second call after
    // the removal is done.
    pull(30, [] {
        OnUiThread([] { WZorvaToolBar::RemoveItemFromToolbar(1, kWide, 0); });
        OnUiThread([] { EXPECT_EQ(GetCapture(), nullptr); });
    });
    EXPECT_EQ(CommandsOf(Bar(1)), Commands{101});
}

TEST_F(ItemDrag, AQuitMessageSurvivesAResizeAndThePianoEffect) {
    StartWith({kWide}, {111});
    const CPoint item = CenterOfItem(kWide);
    const std::function<void()> gestures[] = {
        [&] { Bar(1).StartItemResize(item); },
        [&] { Bar(1).StartPianoEffect(0, Bar(1).ScreenToClient(item)); }};
    for (const auto& start : gestures) {
        // The quit message is already waiting when the gesture's own message loop starts. That
        // loop must stop, release the capture and post the message again with its exit code, or
        // the application would never end.
        PostQuitMessage(7);
        start();
        MSG message{};
        // If the queue runs dry without a quit message, the last message read is some other one
        // and the expectation below fails.
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
            DispatchMessage(&message);
        EXPECT_EQ(message.message, UINT{WM_QUIT});
        EXPECT_EQ(message.wParam, 7U);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

// The bar of the commands page, as far as dragging goes.
class CommandsBar : public WZorvaToolBar {
public:
    BOOL IsCustomizeDialog() override { return TRUE; }
};

TEST_F(ItemDrag, ACommandDraggedOutOfTheDialogBecomesABar) {
    StartWith({101}, {111});
    auto* commands = new CommandsBar;
    ASSERT_TRUE(commands->Create(&Frame(), 9, WS_CHILD | WS_VISIBLE));
    // Read-only, so dragging a command out leaves the original in place.
    commands->SetTBStyle(kBarReadOnly);
    commands->UpdateSystemStyle();
    commands->EnableDocking(CBRS_ALIGN_ANY);
    commands->AddItem(0, UINT{131}, TRUE);
    WZorvaToolBar::DockToolBar(9, DockPosition::Bottom, -1, -1);
    PumpMessages();
    // Counted after the palette has been added, so the comparisons below see only bars that a drop
    // creates.
    const int bars = WZorvaToolBar::GetNumToolBars();

    const CPoint from = RectAt(9, 0).CenterPoint();
    // A drop inside the frame but on no bar makes nothing; only the one outside the frame below
    // creates a floating bar.
    Drag(from, CenterOf(Frame()));
    EXPECT_EQ(WZorvaToolBar::GetNumToolBars(), bars);
    Drag(from, kNowhere);
    ASSERT_EQ(WZorvaToolBar::GetNumToolBars(), bars + 1);
    // A new bar is appended to the array, so the last entry is the one the drop made.
    WZorvaToolBar& made = *WZorvaToolBar::GetToolBarArray()->back();
    EXPECT_EQ(CommandsOf(made), Commands{131});
    EXPECT_TRUE(made.GetFloatingFrame()->GetWindowRect().PtInRect(kNowhere));
    EXPECT_EQ(CommandsOf(*commands), Commands{131});
}

}  // namespace
