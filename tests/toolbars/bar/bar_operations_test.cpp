/*
 * Exercises the static operations through which a host creates, shows, docks, fills, searches and
 * deletes toolbars by id or name. Default bars are registered first and become windows when a
 * frame loads them; later calls act on the main frame unless another is passed. Results are read
 * back from the bars, from the messages that the recording frame collects, and from the manager's
 * dirty flag, which says whether there are changes to save.
 */
#include "support/toolbar_fixture.h"
#include "zrvui/core/id_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bars = WZorvaToolBar;

class BarOperations : public ToolBarTest {
protected:
    struct Position {
        UINT flags = 0;
        int line = 0;
        int offset = 0;
        bool operator==(const Position&) const = default;
        friend void PrintTo(const Position& position, std::ostream* out) {
            *out << position.flags << ", line " << position.line << ", offset " << position.offset;
        }
    };

    // Keeps three of the five values that the query returns and drops the corner and the width. An
    // unknown bar fails the expectation here, so callers need no check of their own. A null frame
    // means the main one.
    static Position PositionOf(UINT id, CWnd* frame = nullptr) {
        Position position;
        CPoint corner;
        int width = 0;
        EXPECT_TRUE(Bars::GetToolBarPosition(id, position.flags, position.line, position.offset, corner,
                                             width, frame));
        return position;
    }

    // Clears the flag after reading it, so a result covers only what happened since the previous
    // call.
    static bool TakeChanged() {
        const bool changed = Manager().AreToolbarsDirty();
        Manager().SetToolbarDirtyFlag(FALSE);
        return changed;
    }
};

TEST_F(BarOperations, DefaultBarsAppearWhereTheHostPutThem) {
    const UINT commands[] = {101};
    const POINT corner{40, 60};
    InitToolBars();
    Bars::AddDefaultZorvaToolBar("Side", 1, commands, 1, TRUE, TRUE, DockPosition::Right, nullptr, INT_MAX);
    Bars::AddDefaultZorvaToolBar("Float", 2, commands, 1, TRUE, FALSE, DockPosition::Floating, &corner,
                                 INT_MAX);
    AddDefaultBar(3, "Hidden", {102}, kBarSideBottom);
    AddDefaultBar(4, "Hidden by the host", {103});
    Bars::LoadZorvaToolBars(&MakeFrame());
    // A floating bar has a window of its own, so it has to wait for the frame explicitly;
    // otherwise it would appear before the application does.
    EXPECT_FALSE(Bar(2).IsWindowVisible());
    // Loading the defaults does not count as a change to save.
    EXPECT_FALSE(TakeChanged());
    // Hidden before the frame is first shown; showing the frame must not undo this.
    Bars::ShowZorvaToolBar(4, FALSE);

    ShowFrame();
    EXPECT_EQ(PositionOf(1).flags, kBarSideRight | kBarVisible);
    EXPECT_TRUE(Bar(1).IsReadOnly());
    EXPECT_TRUE(Bar(2).IsWindowVisible());
    EXPECT_EQ(Bar(2).GetFloatingFrame()->GetWindowRect().TopLeft(), CPoint(corner));
    EXPECT_EQ(PositionOf(3).flags, kBarSideBottom);
    EXPECT_FALSE(Bars::IsZorvaToolBarVisible(4));

    // Taken as a raw handle because the bar and its frame object are gone after the deletion,
    // while IsWindow can still be asked about the handle.
    const HWND floating = *Bar(2).GetFloatingFrame();
    Bars::DeleteZorvaToolBars();
    EXPECT_FALSE(Bars::IsZorvaToolBarsLoaded());
    EXPECT_FALSE(IsWindow(floating));
}

TEST_F(BarOperations, AFrameWithoutBarsAnswersNothing) {
    // The assertions below read this row as flyout button 150, which opens toolbar 9 in 3 rows.
    m_flyoutTable = {{150, 9, 101, 3}};
    MakeFrame();
    CString name = "kept";
    UINT id = 0;
    int mode = 0;
    EXPECT_FALSE(Bars::GetToolBarNameFromIndex(0, name));
    // Failed lookups differ in what they leave behind: this one does not touch the name, the
    // lookup by name sets the id to UINT_MAX, and the flyout lookup at the end sets it to 0.
    EXPECT_EQ(name, "kept");
    EXPECT_FALSE(Bars::GetToolBarIdFromName("Any", id));
    EXPECT_EQ(id, UINT_MAX);
    EXPECT_EQ(Bars::ToolBarFromItem(101, mode), -1);
    EXPECT_FALSE(Bars::CreateNewToolBar("New", 1, {}, DockPosition::Top));
    EXPECT_FALSE(Bars::AddZorvaToolBarButton(nullptr, "New", "Macros", "Run", 0, TRUE));
    EXPECT_FALSE(Bars::IsCustomizingEnabled(nullptr));
    EXPECT_EQ(Bars::GetSystemStyle(), 0U);
    Bars::SetMinimumBorder(6);
    // The minimum only ever goes up here: after 6, a request for 2 has no effect.
    Bars::SetMinimumBorder(2);
    EXPECT_EQ(Bars::GetBorderSize(), 6);

    // The host's tables are still there, in the default manager.
    EXPECT_TRUE(Bars::GetFlyoutButtonIDFromToolBarID(nullptr, 9, id));
    EXPECT_EQ(id, 150U);
    EXPECT_EQ(Bars::FindNumFlyoutRows(nullptr, 150), 3);
    // The lookup goes from button to toolbar, and 9 is a toolbar, so nothing is found.
    EXPECT_FALSE(Bars::GetFlyoutToolBarID(nullptr, 9, id));
    EXPECT_EQ(id, 0U);
}

TEST_F(BarOperations, ShowingAndHidingTellsTheHost) {
    AddDefaultBar(1, "One", {101});
    AddDefaultBar(2, "Two", {102}, 0);
    AddDefaultBar(3, "Three", {103}, kBarSideFloating);
    Start();
    // Both lists end with 0. No bar has the id 99, and it is passed over without a report to the
    // host or an end to the loop.
    const UINT show[] = {2, 3, 99, 0};
    const UINT hide[] = {1, 0};
    Bars::ShowZorvaToolBars(show, hide);
    EXPECT_THAT(Frame().shownBars,
                ElementsAre(std::pair(2U, true), std::pair(3U, true), std::pair(1U, false)));
    EXPECT_FALSE(Bar(1).IsWindowVisible());
    EXPECT_TRUE(Bar(2).IsWindowVisible() && Bar(3).IsWindowVisible());
    EXPECT_TRUE(TakeChanged());
    EXPECT_FALSE(Bars::ShowZorvaToolBar("one", TRUE)) << "names are compared exactly";

    // TRUE records which bars are visible and FALSE brings that state back. At this point One is
    // hidden and Three is shown, so the two calls in between are undone.
    Bars::SetVisibleStates(TRUE);
    Bars::ShowZorvaToolBar("One", TRUE);
    Bars::ShowZorvaToolBar("Three", FALSE);
    Bars::SetVisibleStates(FALSE);
    EXPECT_FALSE(Bar(1).IsWindowVisible());
    EXPECT_TRUE(Bar(3).IsWindowVisible());
}

TEST_F(BarOperations, UserBarsAreMadeRenamedAndDeletedAndDefaultOnesAreNot) {
    AddDefaultBar(1, "Toolbar 1", {101});
    AddDefaultBar(2, "Toolbar 2", {102});
    Start();
    // With 0 for the id the bar gets a free one, 3 after the two defaults, and its generated name
    // carries the same number.
    ASSERT_TRUE(Bars::CreateNewToolBar("", 0, CRect(30, 40, 0, 0), DockPosition::Floating));
    EXPECT_EQ(&Bar(3), &Bar("Toolbar 3"));
    const HWND floating = *Bar(3).GetFloatingFrame();
    EXPECT_TRUE(IsWindowVisible(floating));
    // Ids and names are both unique within a frame: 3 is in use, and so is the name in the next
    // call.
    EXPECT_FALSE(Bars::CreateNewToolBar("Other", 3, {}, DockPosition::Top));
    EXPECT_FALSE(Bars::CreateNewToolBar("Toolbar 1", 0, {}, DockPosition::Top));
    EXPECT_FALSE(Bar(3).SetID(2));

    // Default bars refuse renaming and deletion. A user's bar accepts both, but not a name that
    // another bar has.
    EXPECT_FALSE(Bars::RenameToolBar(1, "Mine"));
    EXPECT_FALSE(Bars::RenameToolBar(3, "Toolbar 2"));
    EXPECT_TRUE(Bars::RenameToolBar(3, "Mine"));
    EXPECT_EQ(Bar("Mine").GetFloatingFrame()->GetWindowText(), "Mine");

    EXPECT_FALSE(Bars::DeleteToolBar(1));
    EXPECT_TRUE(Bars::DeleteToolBar("Mine"));
    EXPECT_FALSE(IsWindow(floating));
    EXPECT_EQ(Bars::GetNumToolBars(), 2);
}

TEST_F(BarOperations, ANewBarDocksInItsOwnFrame) {
    AddDefaultBar(1, "One", {101});
    Start();
    RecordingFrame& second = MakeFrame();
    Bars::LoadZorvaToolBars(&second);
    ASSERT_TRUE(Bars::CreateNewToolBar("Main", 7, {}, DockPosition::Top));
    ASSERT_TRUE(Bars::CreateNewToolBar("Second", 7, {}, DockPosition::Left, &second));
    EXPECT_EQ(PositionOf(7), (Position{kBarSideTop | kBarVisible, 1, 0}));
    EXPECT_EQ(PositionOf(7, &second), (Position{kBarSideLeft | kBarVisible, 0, 0}));

    second.DestroyWindow();
    // One and Main remain; the second frame took only its own bars along.
    EXPECT_EQ(Bars::GetNumToolBars(), 2);
}

TEST_F(BarOperations, ANewBarCanStartWithACopyOfAnItem) {
    AddDefaultBar(1, "One", {101});
    Start();
    auto& original = dynamic_cast<WZorvaToolBarButton&>(Item(101));
    original.SetItemText("Mine");
    ASSERT_TRUE(Bars::NewToolBar(nullptr, "Copy", 24, 22, {60, 70}, TRUE, &original));

    auto& copy = dynamic_cast<WZorvaToolBarButton&>(*Bar("Copy").GetItemArray()->GetAt(0));
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.GetButtonText(), "Mine");
    EXPECT_TRUE(copy.IsItemVisible());
    // The record holds bar, command, data, index and frame. The new bar received the free id 2,
    // and the host hears of the copied item as of any other insertion.
    EXPECT_THAT(Frame().itemChanges, ElementsAre(testing::FieldsAre(2U, 101U, 0U, 0, &Frame())));
}

TEST_F(BarOperations, BarsDockByLineAndOffset) {
    // The bars start out floating so that the side under test is empty when the first one docks.
    for (UINT id = 1; id <= 4; ++id)
        AddDefaultBar(id, std::to_string(id).c_str(), {100 + id}, kBarVisible | kBarSideFloating);
    Start();
    EXPECT_FALSE(Bars::DockToolBar(1, DockPosition::Floating, 0, 0));
    for (const auto& [side, bits] :
         {std::pair(DockPosition::Top, kBarSideTop), std::pair(DockPosition::Right, kBarSideRight)}) {
        const UINT flags = bits | kBarVisible;
        Bars::DockToolBar(1, side, 5, 5);
        Bars::DockToolBar(2, side, 0, -1);
        Bars::DockToolBar(3, side, 7, 9);
        Bars::DockToolBar(4, side, 0, 0);
        EXPECT_EQ(PositionOf(4), (Position{flags, 0, 0}));
        EXPECT_EQ(PositionOf(1), (Position{flags, 0, 1}));
        EXPECT_EQ(PositionOf(2), (Position{flags, 1, 0}));
        EXPECT_EQ(PositionOf(3), (Position{flags, 1, 1}));

        Bars::DockToolBar(4, side, -1, 1);
        EXPECT_EQ(PositionOf(4), (Position{flags, 1, 1}));
    }
}

TEST_F(BarOperations, ItemsAreAddedRemovedAndReset) {
    const std::vector<UINT> defaults = {101, kSpacerCommand, 102, kSpacerCommand, 103};
    AddDefaultBar(1, "One", defaults);
    AddDefaultBar(2, "Fixed", {102}, kBarVisible | kBarReadOnly);
    Start();
    const int width = Bar(1).GetWindowRect().Width();
    // No item is registered for 999, so there is nothing to make.
    EXPECT_FALSE(Bars::AddItemToToolBar(1, 999, 0, -1));
    // The data 77 tells this second 102 apart from the default one, whose data is 0. The removal
    // below matches command and data together and therefore spares it.
    EXPECT_TRUE(Bars::AddItemToToolBar("One", 102, 77, -1));
    EXPECT_EQ(Bar(1).GetWindowRect().Width(), width + 24);

    Bars::RemoveItemFromAllToolbars(102, 0);
    EXPECT_THAT(CommandsOf(Bar(1)), ElementsAre(101, kSpacerCommand, 103, 102))
        << "one spacer is left of two";
    // The read-only bar keeps its 102 although the command and data match.
    EXPECT_THAT(CommandsOf(Bar(2)), ElementsAre(102));
    Bars::RemoveItemFromToolbar(1, 101, 0);
    EXPECT_THAT(CommandsOf(Bar(1)), ElementsAre(103, 102)) << "no spacer is left at the start";

    UINT command = 0;
    DWORD_PTR data = 0;
    EXPECT_TRUE(Bars::GetToolBarItemFromIndex(1, 1, command, data));
    EXPECT_EQ(data, 77U);
    EXPECT_FALSE(Bars::GetToolBarItemFromIndex(1, 2, command, data));
    // An item of another bar has no handle here, which 0xFFFF reports.
    EXPECT_EQ(Bar(1).GetItemHandle(Bar(2).ItemFromHandle(0)), 0xFFFF);

    EXPECT_FALSE(Bars::RemoveAllItemsFromToolBar(2));
    EXPECT_TRUE(Bars::RemoveAllItemsFromToolBar(1));
    EXPECT_THAT(CommandsOf(Bar(1)), IsEmpty());
    EXPECT_TRUE(Bars::ResetToolBar(1));
    EXPECT_EQ(CommandsOf(Bar(1)), defaults);
    EXPECT_EQ(Bar(1).GetWindowRect().Width(), width);
}

TEST_F(BarOperations, ItemsAreFoundOnVisibleBarsFirstAndInOtherModesLast) {
    AddDefaultBar(1, "Hidden", {101, 102}, 0);
    AddDefaultBar(2, "Properties", {103, kNextModeMarker, 102, 104}, kBarVisible | kBarPropertyBar);
    AddDefaultBar(3, "Shown", {101, kTestPair}, kBarVisible | kBarSideLeft);
    Start();
    // Returns the bar and the mode in which it holds the command. The mode is -1 when the item is
    // not tucked away in another mode.
    const auto find = [](UINT command) {
        int mode = 0;
        const int bar = Bars::ToolBarFromItem(command, mode);
        return std::pair(bar, mode);
    };
    EXPECT_EQ(find(101), std::pair(3, -1));
    // Bar 1 is hidden and bar 2 has 102 only in a mode that is not current. The hidden bar wins,
    // so other modes are searched last.
    EXPECT_EQ(find(102), std::pair(1, -1));
    EXPECT_EQ(find(104), std::pair(2, static_cast<int>(kModeB)));
    EXPECT_EQ(find(kTestPair), std::pair(3, -1)) << "while its companion shows";
    EXPECT_EQ(find(105), std::pair(-1, -1));

    CRect rect;
    // Bar 3 is asked about an item of bar 2, so any bar can answer for the whole frame.
    EXPECT_TRUE(Bar(3).SendMessage(WM_ZRVUI_GETITEMRECT, 103, reinterpret_cast<LPARAM>(&rect)));
    EXPECT_EQ(rect.CenterPoint(), CenterOfItem(103));
    // 102 exists, but only on a hidden bar and in a mode that is not showing, so it has no place
    // on the screen.
    EXPECT_FALSE(Bars::GetItemRect(102, rect));
}

TEST_F(BarOperations, MacroButtonsComeAndGoAsChangesToSave) {
    AddDefaultBar(1, "Properties", {101, kNextModeMarker, 102}, kBarVisible | kBarPropertyBar);
    Start();
    ASSERT_TRUE(WCustomizeMgr::AddZorvaToolBarButton(nullptr, "Macros", "Scripts", "Run", -1, TRUE));
    EXPECT_THAT(CommandsOf(Bar("Macros")), ElementsAre(kMacroButtonCommand));
    EXPECT_TRUE(dynamic_cast<WZorvaToolBarButton&>(Item(kMacroButtonCommand)).IsButtonTextShown());
    EXPECT_TRUE(TakeChanged());

    const DYNAMIC_COMMAND_INFO command{};
    m_customizeMgr.RemoveDynamicCommandFromUI(command);
    // The command is recognized by the address in the button's data. The macro button above has
    // other data and stays.
    EXPECT_FALSE(TakeChanged()) << "no button stands for that command";

    Bars::AddItemToToolBar(1, kMacroButtonCommand, reinterpret_cast<DWORD_PTR>(&command), 0);
    // The removal has to reach the items of mode A while mode B is showing.
    SwitchMode(kModeB);
    m_customizeMgr.RemoveDynamicCommandFromUI(command);
    EXPECT_THAT(CommandsOf(Bar(1), kModeA), ElementsAre(101));
    EXPECT_TRUE(TakeChanged());
}

TEST_F(BarOperations, ABarMadeForAMacroButtonThatCannotBeMadeGoesAgain) {
    // Without this row no macro button can be built. It is removed before Start, so the failure
    // comes only after the bar for the button exists, and that bar has to be taken back.
    std::erase_if(m_itemTable, [](const ItemData& row) { return row.commandId == kMacroButtonCommand; });
    Start();
    EXPECT_FALSE(Bars::AddZorvaToolBarButton(nullptr, "Macros", "Scripts", "Run", 0, TRUE));
    EXPECT_EQ(Bars::GetNumToolBars(), 0);
}

}  // namespace
