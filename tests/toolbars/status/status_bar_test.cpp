/*
 * Checks the status bar: the layout of its item groups, the regions that cover items for progress
 * or animation, the status text, editing, dragging and the context menu. The fixture's Load starts
 * a frame, creates the bar in it, hands over a list of ids and brings the client area to a known
 * width, so that positions can be given in pixels. Markers in the list separate four groups, right
 * and left on two lines. Regions and texts hide items for a time, and the tests watch them return.
 */
#include "zrvui/toolbars/status_bar.h"
#include "support/script.h"
#include "support/toolbar_fixture.h"
#include "utilities/platform_info.h"
#include "zrvui/palettes/status_items.h"

namespace {

using testing::ElementsAre;

constexpr UINT kA = 401;  // Panes 40 pixels long.
constexpr UINT kB = 402;
constexpr UINT kC = 403;  // Stretchy panes, as short as they may be.
constexpr UINT kD = 404;
constexpr UINT kE = 405;
constexpr UINT kNext = kNextGroupMarker;

// A status text without a text, which keeps the length that it is given.
template <int kLength, bool kTakesFreeLength>
class Pane : public WTBIStatusText {
public:
    Pane() {
        // The right end of the rectangle is the pane's length: 40 for the fixed panes, 0 for the
        // stretchy ones, which get theirs from the layout.
        m_horzRect.right = kLength;
        if (kTakesFreeLength) m_flags |= kStretchy;
    }
};

// Shows what it would paint.
class ShownProgress : public WSBProgressRegion {
    // GetRegion is given just a runtime class, so the class has to be creatable from it.
    DECLARE_DYNCREATE(ShownProgress);

public:
    const CString& PercentText() const { return m_percentText; }
};

IMPLEMENT_DYNCREATE(ShownProgress, WSBProgressRegion);

// Keeps the context menu that it offers, to be looked at while it is open.
class MenuWatchingBar : public WZorvaStatusBar {
public:
    void AddContextMenuItems(CMenu* popup) override { menu = *popup; }

    HMENU menu = nullptr;
};

class StatusBar : public ToolBarTest {
protected:
    StatusBar() {
        // Under this system the bar has no size grip, so the right margin is a plain 8 pixels in
        // the tests that leave the setting alone.
        GetPlatformOverrides().system = OperatingSystem::WindowsNT;
        for (const UINT command : {kA, kB, kD})
            m_itemTable.push_back({command, 0, NewToolBarItem<Pane<40, false>>});
        for (const UINT command : {kC, kE})
            m_itemTable.push_back({command, 0, NewToolBarItem<Pane<0, true>>});
    }
    ~StatusBar() override {
        // The bar's window goes first, while the objects around it still exist. The reset below
        // keeps a test's choice of system from reaching the next one.
        m_bar.DestroyWindow();
        GetPlatformOverrides() = {};
    }

    // A frame whose client area is `width` pixels wide, with the status bar along its bottom.
    void Load(std::vector<UINT> ids, UINT style = kStatusOneLine, int width = 600) {
        Start();
        ASSERT_TRUE(m_bar.Create(&Frame()));
        // The bar is given a bare pointer and a count, so the list is moved into a member that
        // outlives this call.
        m_ids = std::move(ids);
        m_bar.LoadZorvaStatusBar(m_ids.data(), static_cast<int>(m_ids.size()), FALSE, style);
        // A window is wider than its client area by the frame's borders. Their width is measured
        // and added, so that the client area gets exactly the wanted width.
        const CRect window = Frame().GetWindowRect();
        const CRect client = Frame().GetClientRect();
        Frame().SetWindowPos(nullptr, 0, 0, width + window.Width() - client.Width(), window.Height(),
                             SWP_NOMOVE | SWP_NOZORDER);
        Frame().RecalcLayout();
        PumpMessages();
        // The pixel positions in the tests depend on this width, so there is no point in going on
        // without it.
        ASSERT_EQ(m_bar.GetClientRect().Width(), width);
    }

    // Hides the function of the same name that looks at toolbars. The groups are searched in order
    // and the first match wins, which matters for a command that occurs twice; an unknown command
    // throws.
    WZorvaToolBarItem& Item(UINT command) {
        for (UINT group = kFirstLineRight; group <= kSecondLineLeft; ++group) {
            for (WZorvaToolBarItem* item : *m_bar.GetItemArray(group)) {
                if (item->GetID() == command) return *item;
            }
        }
        throw std::runtime_error("No such item");
    }
    CRect RectOf(UINT command) { return Item(command).GetRect(DockPosition::Current); }
    bool IsShown(UINT command) { return Item(command).IsItemVisible(); }
    std::vector<UINT> Group(UINT group) { return CommandsOf(m_bar, group); }

    ShownProgress& AddProgress(ProgressInitData init = {}) {
        // The settings travel as an address in a number. They are a parameter of this function, so
        // the address is good for the duration of the call.
        WSBRegion* region = m_bar.GetRegion(RUNTIME_CLASS(ShownProgress), reinterpret_cast<DWORD_PTR>(&init));
        if (!region) throw std::runtime_error("No region");
        return dynamic_cast<ShownProgress&>(*region);
    }

    // Opens the bar's menu over the item, looks at it and presses the keys.
    void UseMenu(UINT item, std::initializer_list<int> keys, const std::function<void(HMENU)>& look = {}) {
        // The position is worked out before the script begins, because the script's steps run
        // beside the UI thread.
        const CPoint point = m_bar.ClientToScreen(RectOf(item).CenterPoint());
        RunScript([&] {
            RightClick(point);
            // The menu is examined on the UI thread while it is open, between the right click and
            // the first key.
            OnUiThread([&] {
                if (look) look(m_bar.menu);
            });
            for (const int key : keys) PressKey(key);
        });
        // The chosen command may still be waiting in the queue when the menu closes.
        PumpMessages();
    }

    std::vector<UINT> m_ids;
    MenuWatchingBar m_bar;
};

TEST_F(StatusBar, GroupsRunFromBothEndsAndAStretchyItemTakesTheRest) {
    // Two markers in a row leave the third group empty, so kD lands in the fourth.
    Load({kA, kB, kNext, kC, kNext, kNext, kD});
    EXPECT_EQ(Group(kFirstLineRight), (std::vector<UINT>{kA, kB}));
    EXPECT_EQ(Group(kFirstLineLeft), (std::vector<UINT>{kC}));
    EXPECT_EQ(Group(kSecondLineLeft), (std::vector<UINT>{kD}));

    // Group 1 is laid out from the right: kA takes 592 down to 552 and kB 552 down to 512. The
    // stretchy kC fills the rest from the left margin at 4 to 506, 6 pixels short of kB.
    EXPECT_EQ(RectOf(kA).left, 552);
    EXPECT_EQ(RectOf(kA).right, 592);
    EXPECT_EQ(RectOf(kB).left, 512);
    EXPECT_EQ(RectOf(kB).right, 552);
    EXPECT_EQ(RectOf(kC).left, 4);
    EXPECT_EQ(RectOf(kC).right, 506);
    EXPECT_TRUE(IsShown(kA) && IsShown(kB) && IsShown(kC));

    const std::vector<WORD> handles = {m_bar.GetItemHandle(&Item(kA)), m_bar.GetItemHandle(&Item(kB)),
                                       m_bar.GetItemHandle(&Item(kC)), m_bar.GetItemHandle(&Item(kD))};
    // A handle has the group in its top two bits and the place within the group below: kB is
    // second in the first group, kD first in the fourth. A place past the end, or any in the empty
    // third group, finds nothing.
    EXPECT_THAT(handles, ElementsAre(0, 1, 0x4000, 0xC000));
    EXPECT_EQ(m_bar.ItemFromHandle(0xC000), &Item(kD));
    EXPECT_EQ(m_bar.ItemFromHandle(0xC001), nullptr);
    EXPECT_EQ(m_bar.ItemFromHandle(0x8000), nullptr);

    // The grip of the Windows 95 family takes its width from the right margin.
    GetPlatformOverrides().system = OperatingSystem::Windows95;
    WINDOWPOS moved{};
    // The system was switched while the bar existed, so a position message without any change
    // makes it look again and show its grip.
    m_bar.SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&moved));
    CWnd* grip = m_bar.GetWindow(GW_CHILD);
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->IsWindowVisible());
    const int gripWidth = grip->GetWindowRect().Width();
    EXPECT_GT(gripWidth, 0);
    EXPECT_EQ(m_bar.ScreenToClient(grip->GetWindowRect()).right, 600);
    // With the grip at the right end, a margin of 4 is left beside it in place of the plain 8.
    EXPECT_EQ(RectOf(kA).right, 600 - gripWidth - 4);
    EXPECT_EQ(RectOf(kC).right, RectOf(kB).left - 6);

    // It is only at the bottom of the frame.
    m_bar.RestorePreviousDockState();
    PumpMessages();
    EXPECT_FALSE(grip->IsWindowVisible());
    EXPECT_EQ(RectOf(kA).right, 592);
}

TEST_F(StatusBar, EachLineStartsAtTheRightMargin) {
    // Without items of group 3, the stretchy item of group 4 reaches the right margin, past those of group 1.
    Load({kA, kB, kNext, kNext, kNext, kE}, kStatusTwoLines);
    EXPECT_EQ(RectOf(kE).left, 4);
    EXPECT_EQ(RectOf(kE).right, 592);
    EXPECT_TRUE(IsShown(kE));
    EXPECT_GT(RectOf(kE).top, RectOf(kA).bottom);
    const int twoLines = m_bar.GetClientRect().Height();

    // A stretchy item of group 1 grows to the left margin when group 2 is empty.
    m_bar.SwapStatusLines();
    EXPECT_EQ(Group(kFirstLineLeft), (std::vector<UINT>{kE}));
    // Both ids are in group 1, which is filled from the right: kC comes first and ends at 592, kA
    // is pushed to the left margin, and kC takes the length between.
    m_ids = {kC, kA};
    m_bar.LoadZorvaStatusBar(m_ids.data(), 2, FALSE, kStatusOneLine);
    PumpMessages();
    EXPECT_EQ(RectOf(kA).right, RectOf(kC).left);
    EXPECT_EQ(RectOf(kC).right, 592);
    EXPECT_EQ(RectOf(kA).left, 4);
    // The second line costs the height of an item and one pixel more.
    EXPECT_EQ(twoLines - m_bar.GetClientRect().Height(), RectOf(kA).Height() + 1);
}

TEST_F(StatusBar, ProgressShowsTheMetersPositionWithinItsRange) {
    Load({kA, kB, kNext, kC});
    ShownProgress& progress = AddProgress();
    EXPECT_TRUE(progress.IsWindowVisible());
    EXPECT_EQ(progress.GetDlgCtrlID(), 10);

    progress.SetProgressRange(0, 200);
    EXPECT_EQ(progress.PercentText(), "  0 %");
    // Setting or moving the position answers the previous one: first 0, then 50. In a range of 200
    // the 50 is 25 %, and 50 + 20 = 70 is 35 %.
    EXPECT_EQ(progress.SetProgressPos(50), 0);
    EXPECT_EQ(progress.PercentText(), " 25 %");
    EXPECT_EQ(progress.ProgressOffsetPos(20), 50);
    EXPECT_EQ(progress.PercentText(), " 35 %");

    // The lower bound counts, and so does the step that the meter takes.
    progress.SetProgressRange(100, 200);
    // 150 is halfway between 100 and 200. The step of 30 leads to 180, which is 80 %, and 500 is
    // held at the upper bound.
    progress.SetProgressPos(150);
    EXPECT_EQ(progress.PercentText(), " 50 %");
    progress.SetProgressStep(30);
    EXPECT_EQ(progress.ProgressStepIt(), 150);
    EXPECT_EQ(progress.PercentText(), " 80 %");
    progress.SetProgressPos(500);
    EXPECT_EQ(progress.PercentText(), "100 %");

    // Without its meter the region answers -1 and keeps the last percentage.
    progress.DestroyProgressMeter();
    EXPECT_EQ(progress.SetProgressPos(10), -1);
    EXPECT_EQ(progress.ProgressStepIt(), -1);
    EXPECT_EQ(progress.PercentText(), "100 %");
}

TEST_F(StatusBar, RegionsHideTheItemsTheyCoverUntilTheyAreReleased) {
    Load({kA, kB, kNext, kC});
    ShownProgress& first = AddProgress({.flags = kProgressPercent});
    const CRect firstRect = m_bar.ScreenToClient(first.GetWindowRect());
    // Regions stand 4 pixels from the right end, further out than the items, whose margin is 8.
    EXPECT_EQ(firstRect.right, 596);
    EXPECT_FALSE(IsShown(kA));
    EXPECT_FALSE(IsShown(kC)) << "the stretchy item reaches under the region";

    // The status text gives way to the regions.
    EXPECT_EQ(m_bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Busy")), 0);

    ShownProgress& second = AddProgress({.flags = kProgressPercent});
    // The next region goes to the left of the one before, with one pixel between them.
    EXPECT_EQ(m_bar.ScreenToClient(second.GetWindowRect()).right, firstRect.left - 1);
    m_bar.SetWindowPos(nullptr, 0, 0, 601, m_bar.GetWindowRect().Height(), SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_bar.ScreenToClient(second.GetWindowRect()).right,
              m_bar.ScreenToClient(first.GetWindowRect()).left);

    ShownProgress& modal = AddProgress({.modal = TRUE});
    // A modal region claims the bar from the left margin on, so the other regions vanish along
    // with the items.
    EXPECT_FALSE(first.IsWindowVisible() || second.IsWindowVisible());
    EXPECT_FALSE(IsShown(kA) || IsShown(kB) || IsShown(kC));
    EXPECT_EQ(m_bar.ScreenToClient(modal.GetWindowRect()).left, 4);

    EXPECT_FALSE(m_bar.ReleaseRegion(nullptr));
    EXPECT_TRUE(m_bar.ReleaseRegion(&modal));
    // The earlier regions come back as soon as the modal one is released, but the items wait,
    // because the regions still cover them.
    EXPECT_TRUE(first.IsWindowVisible() && second.IsWindowVisible());
    EXPECT_FALSE(IsShown(kA));
    EXPECT_TRUE(m_bar.ReleaseRegion(&second));
    EXPECT_TRUE(m_bar.ReleaseRegion(&first));
    EXPECT_TRUE(IsShown(kA) && IsShown(kB) && IsShown(kC));
    // The first child is the grip. If it has no next sibling, the windows of the released regions
    // are really gone.
    EXPECT_EQ(::GetWindow(*m_bar.GetWindow(GW_CHILD), GW_HWNDNEXT), nullptr) << "only the grip is left";
}

TEST_F(StatusBar, AnAnimationRegionStandsAtTheRightEnd) {
    Load({kA, kB, kNext, kC});
    AnimateInitData init{.width = 30, .exStyle = WS_EX_STATICEDGE};
    WSBRegion* region = m_bar.GetRegion(RUNTIME_CLASS(WSBAnimateRegion), reinterpret_cast<DWORD_PTR>(&init));
    ASSERT_NE(region, nullptr);
    const CRect rect = m_bar.ScreenToClient(region->GetWindowRect());
    EXPECT_EQ(rect.Width(), 30);
    EXPECT_EQ(rect.right, 596);
    EXPECT_TRUE(region->GetExStyle() & WS_EX_STATICEDGE);
    EXPECT_FALSE(IsShown(kA));
    // The base class is not a kind of region that can be asked for.
    EXPECT_EQ(m_bar.GetRegion(RUNTIME_CLASS(WSBRegion), 0), nullptr);

    // A double click on a region takes the bar to the other end of the frame.
    region->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_FALSE(m_bar.IsPositionedBottom());
    // The region can still be released after the bar has changed its place.
    EXPECT_TRUE(m_bar.ReleaseRegion(region));
    EXPECT_TRUE(IsShown(kA));
}

TEST_F(StatusBar, TheStatusTextTakesThePlaceOfTheItems) {
    Load({kA, kB, kNext, kC});
    // Texts are not shown while the pointer is over the bar, so it is moved out of the way first.
    SetCursorPos(0, 0);
    PumpMessages();
    const auto setText = [&](const char* text) {
        return m_bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    };
    EXPECT_EQ(setText("Draws a line"), 1);
    EXPECT_FALSE(IsShown(kA) || IsShown(kC));

    // The idle message is the sign that there is nothing to say, and the items return.
    const CString idle = LoadResourceString(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(setText(idle), 1);
    EXPECT_TRUE(IsShown(kA) && IsShown(kC));
    // Painting what is pending empties the update region. If the same text then left anything to
    // paint, the bar would flicker on every repetition.
    m_bar.UpdateWindow();
    EXPECT_EQ(setText(idle), 1);
    EXPECT_FALSE(GetUpdateRect(m_bar, nullptr, FALSE)) << "nothing changed";

    // The help of the bar's own items would hide them.
    SetCursorPos(m_bar.ClientToScreen(RectOf(kC).CenterPoint()).x,
                 m_bar.ClientToScreen(RectOf(kC).CenterPoint()).y);
    // GetMessagePos tells where the pointer was at the last message taken from the queue, so
    // moving the cursor is not enough: a message from the new place must have arrived.
    ASSERT_TRUE(PumpUntil(
        [&] { return WindowFromPoint(CPoint(static_cast<LPARAM>(GetMessagePos()))) == m_bar.m_hWnd; }));
    // The text is accepted, as the 1 says, but it does not take the place of the items.
    EXPECT_EQ(setText("Shows the drawing"), 1);
    EXPECT_TRUE(IsShown(kA) && IsShown(kC));

    m_bar.SetStatusBarText(FALSE);
    // With texts switched off the bar refuses them, answers 0 and leaves its items alone.
    EXPECT_EQ(setText("Draws a line"), 0);
    EXPECT_TRUE(IsShown(kA));
}

TEST_F(StatusBar, EditingFollowsTheDirectionOfEachGroup) {
    Load({kA, kSpacerCommand, kB, kSpacerCommand, kA, kNext, kC, kNext, kNext, kD});
    // Both occurrences of kA go, and so do the spacers that separated them from kB.
    EXPECT_TRUE(m_bar.RemoveItemFromStatusBar(kA, 0));
    EXPECT_EQ(Group(kFirstLineRight), (std::vector<UINT>{kB}));
    // From the last item of the bar, the walk goes on with the first.
    EXPECT_EQ(m_bar.GetNextItem(&Item(kD), TRUE), &Item(kB));
    EXPECT_EQ(m_bar.GetNextItem(&Item(kB), FALSE), &Item(kD));

    // A right-aligned list runs from the end of the bar: there the item's next neighbour is on its left.
    m_ids = {kA, kB, kD, kNext, kC};
    m_bar.LoadZorvaStatusBar(m_ids.data(), static_cast<int>(m_ids.size()), FALSE, kStatusOneLine);
    // Each row works on the result of the one before. Towards the end a spacer is put behind the
    // item. The other way, a spacer behind it is taken out, or, if there is none, one is put in
    // front. For kD, the last item, a shift towards the end changes nothing.
    const struct {
        UINT item;
        BOOL towardsEnd;
        std::vector<UINT> after;
    } shifts[] = {
        {kA, TRUE, {kA, kSpacerCommand, kB, kD}},  {kB, TRUE, {kA, kSpacerCommand, kB, kSpacerCommand, kD}},
        {kB, FALSE, {kA, kSpacerCommand, kB, kD}}, {kA, FALSE, {kA, kB, kD}},
        {kB, FALSE, {kA, kSpacerCommand, kB, kD}}, {kD, TRUE, {kA, kSpacerCommand, kB, kD}},
    };
    for (const auto& shift : shifts) {
        m_bar.ShiftItem(shift.towardsEnd, &Item(shift.item));
        EXPECT_EQ(Group(kFirstLineRight), shift.after) << &shift - shifts;
    }

    // A drop left of all items of a right-aligned group lands at the end of its list.
    PumpMessages();
    WZorvaToolBarItem* previous = nullptr;
    WZorvaToolBarItem* next = nullptr;
    m_bar.GetDropTargets(previous, next, CPoint(RectOf(kD).left + 2, RectOf(kD).CenterPoint().y));
    EXPECT_EQ(previous, &Item(kD));
    EXPECT_EQ(next, nullptr);
    // In a left-aligned group the list runs the other way: left of the first item is its
    // beginning, so there is a next item and no previous one.
    m_bar.GetDropTargets(previous, next, CPoint(RectOf(kC).left + 1, RectOf(kC).CenterPoint().y));
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(next, &Item(kC));
}

TEST_F(StatusBar, TheContextMenuMovesTheBarAndChangesItsLines) {
    Load({kA, kB, kNext, kC});
    const int oneLine = m_bar.GetClientRect().Height();
    // The letters are mnemonics: the first opens a submenu, the second picks the entry for two
    // lines. The menu is examined before that, so it still shows one line.
    UseMenu(kC, {'S', 'T'}, [&](HMENU menu) {
        char text[64] = {};
        GetMenuString(menu, ID_ZRVUI_STATUS_HIDE, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "&Hide Status Bar");
        EXPECT_TRUE(GetMenuState(menu, ID_ZRVUI_STATUS_BOTTOM, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_FALSE(GetMenuState(menu, ID_ZRVUI_STATUS_TOP, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_TRUE(GetMenuState(menu, ID_ZRVUI_STATUS_ONE_LINE, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_FALSE(GetMenuState(menu, ID_ZRVUI_STATUS_TWO_LINES, MF_BYCOMMAND) & MF_GRAYED);
    });
    EXPECT_EQ(m_bar.GetClientRect().Height() - oneLine, RectOf(kA).Height() + 1);

    // The same letter T means the top of the frame in this submenu.
    UseMenu(kC, {'P', 'T'});
    EXPECT_FALSE(m_bar.IsPositionedBottom());
    EXPECT_LT(m_bar.GetWindowRect().top, Frame().GetWindowRect().CenterPoint().y);

    // While a region is shown the bar keeps its lines and its items.
    WSBRegion& region = AddProgress();
    UseMenu(kC, {VK_ESCAPE}, [&](HMENU menu) {
        for (const UINT command :
             {ID_ZRVUI_STATUS_RESET, ID_ZRVUI_STATUS_ONE_LINE, ID_ZRVUI_STATUS_TWO_LINES})
            EXPECT_TRUE(GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) << command;
        EXPECT_TRUE(GetMenuState(menu, ID_ZRVUI_STATUS_TOP, MF_BYCOMMAND) & MF_CHECKED);
    });
    EXPECT_TRUE(m_bar.ReleaseRegion(&region));

    // Resetting undoes both earlier choices: the bar is at the bottom again and has one line.
    UseMenu(kC, {'R'});
    EXPECT_TRUE(m_bar.IsPositionedBottom());
    EXPECT_EQ(m_bar.GetClientRect().Height(), oneLine);
    UseMenu(kC, {'H'});
    EXPECT_FALSE(m_bar.IsWindowVisible());
}

TEST_F(StatusBar, TheWindowTypeQueryTellsABarFromTheStatusBar) {
    AddDefaultBar(1, "Bar", {kFirstTestButton});
    Load({kA});
    // The mask says which kinds are asked for: 1 is a toolbar, 2 the status bar. A window answers
    // with its own bit if that was asked for, so to a mask of 3 they answer 1 and 2.
    for (const WPARAM mask : {0, 1, 2, 3}) {
        EXPECT_EQ(Bar(1).SendMessage(WM_ZRVUI_QUERYWINDOWTYPE, mask), static_cast<LRESULT>(mask & 1)) << mask;
        EXPECT_EQ(m_bar.SendMessage(WM_ZRVUI_QUERYWINDOWTYPE, mask), static_cast<LRESULT>(mask & 2)) << mask;
    }
}

// Takes the customise command, as a host that opens its sheet for it does.
class CustomizingApp : public TestApp {
    DECLARE_MESSAGE_MAP();
    // The body can be empty: what counts is that the message map has an entry for the command.
    void OnCustomize() {}
};

BEGIN_MESSAGE_MAP(CustomizingApp, TestApp)
    ON_COMMAND(ID_ZRVUI_CUSTOMIZE, OnCustomize)
END_MESSAGE_MAP()

class CustomizingStatusBar : public StatusBar {
protected:
    CustomizingApp m_customizingApp;
};

TEST_F(CustomizingStatusBar, CustomizeIsPostedToTheOwnerUnlessTheHostTakesTheRequest) {
    Load({kA, kNext, kC});
    // Gives the application object the frame as its main window.
    m_customizingApp.m_pMainWnd = &Frame();
    LRESULT answer = 0;
    std::vector<LPARAM> records;
    // Other messages get no answer here and go their normal way. For the customise request the
    // record is noted, and the answer is whatever the loop below has set.
    Frame().intercept = [&](UINT message, WPARAM code, LPARAM record) -> std::optional<LRESULT> {
        if (message != WM_ZRVUI_NOTIFY_APP ||
            code != static_cast<WPARAM>(AppNotification::CustomizeRequested))
            return std::nullopt;
        records.push_back(record);
        return answer;
    };
    // With 1 the host takes the request and nothing is posted; with 0 the command goes to the
    // owner. So there are two records but a single command.
    for (const LRESULT given : {1, 0}) {
        answer = given;
        UseMenu(kC, {'C'});
    }
    EXPECT_EQ(records, (std::vector<LPARAM>{0, 0}));
    EXPECT_EQ(Frame().commands, std::vector<WPARAM>{MAKEWPARAM(ID_ZRVUI_CUSTOMIZE, 1)});
}

TEST_F(StatusBar, InCustomiseModeItemsMoveBetweenTheGroups) {
    Load({kA, kB, kNext, kC});
    WZorvaToolBar::SetCustomizeMode(TRUE);
    const auto onScreen = [&](CPoint point) { return m_bar.ClientToScreen(point); };
    // The drop is just inside the left edge of kC, the first item of a left-aligned group, so kA
    // goes in front of it.
    Drag(onScreen(RectOf(kA).CenterPoint()), onScreen(RectOf(kC).TopLeft() + CSize(2, 3)));
    EXPECT_EQ(Group(kFirstLineRight), (std::vector<UINT>{kB}));
    // Panes keep a spacer between themselves and other items.
    EXPECT_EQ(Group(kFirstLineLeft), (std::vector<UINT>{kA, kSpacerCommand, kC}));
    EXPECT_EQ(RectOf(kA).left, 4);

    // Left of the last item of a right-aligned group is the end of its list.
    Drag(onScreen(RectOf(kA).CenterPoint()), onScreen(CPoint(RectOf(kB).left + 3, RectOf(kB).top + 3)));
    EXPECT_EQ(Group(kFirstLineRight), (std::vector<UINT>{kB, kSpacerCommand, kA}));
    // The spacer between the two panes is 6 pixels wide.
    EXPECT_EQ(RectOf(kA).right, RectOf(kB).left - 6);
    // The spacer that parted kA from kC is gone with kA.
    EXPECT_EQ(Group(kFirstLineLeft), (std::vector<UINT>{kC}));
    WZorvaToolBar::SetCustomizeMode(FALSE);
}

}  // namespace
