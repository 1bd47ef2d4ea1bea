/*
 * Tests toolbar items made of edit boxes with arrows: a single spin, and a stack of one or two
 * spins with captions. Two small subclasses supply sizes, ranges and start values, and the fixture
 * spreads four items over two bars. Tests type into the boxes, leave them by Enter, Esc, Tab or a
 * change of focus, and compare the value, the text and the focus. Notifications are counted from
 * the commands the frame has recorded, by control id and code. The later tests cover caption
 * layout, dragging while customising, storing and reloading, and items that have no spins.
 */
#include <algorithm>
#include <cmath>

#include "controls/messages.h"
#include "framework/file.h"
#include "support/input.h"
#include "support/toolbar_fixture.h"
#include "zrvui/palettes/spin_items.h"

namespace {

constexpr UINT kSingle = 621;
constexpr UINT kStacked = 622;
constexpr UINT kOneOfStack = 623;
constexpr UINT kSideBySide = 624;
constexpr UINT kUpperId = 631;
constexpr UINT kLowerId = 632;
constexpr int kUnits[] = {kUnitMillimetres, kUnitInches};

// Millimetres from 0 to 100, starting at 10, with the arrows one above the other unless the style says
// otherwise.
class SingleSpin : public WTBSpinCtrl {
public:
    // The width of 60 is for the number alone; the item on the bar is wider by its arrows, and the
    // record test expects the 60 back.
    explicit SingleSpin(UINT style = 0) : m_style(style) { SetDefaultDimensions(60, 21, 60, 21); }

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        // The window is made and filled only once. A further call would otherwise create it again
        // and put the value back to 10. The base class comes last, when there is a window to work
        // with.
        if (!m_hWnd) {
            Create(m_style, m_horzRect, bar, GetID());
            // The 2 is the length of kUnits and has to change with it.
            Initialize(0, 100, 10, kUnits, 2, 1, kUnitMillimetres);
        }
        WTBSpinCtrl::CreateZorvaToolBarItem(bar, data);
    }

private:
    UINT m_style;
};

class StackedSpins : public WTBStackedSpinCtrl {
public:
    explicit StackedSpins(bool two = true) {
        m_firstSpinId = kUpperId;
        // An id of 0 means that there is no lower spin, and GetSpinCtrl(2) then gives null.
        m_secondSpinId = two ? kLowerId : 0;
        // The cast gives both branches of the conditional the same type, UINT.
        m_spinStyle = two ? static_cast<UINT>(kSpinSideBySide) : 0u;
        m_captions[kUpperLeft] = "Width:";
        m_captions[kLowerLeft] = "H:";
        SetDefaultDimensions(60, 30, 60, 30);
    }

    void Initialize() override {
        // Both indices are tried in either kind of stack, and the missing lower spin is skipped.
        // The upper one starts at 10 mm, the lower at 20.
        for (const int index : {1, 2}) {
            if (WTBUnitSpin* spin = GetSpinCtrl(index))
                spin->Initialize(0, 100, 10 * index, kUnits, 2, 1, kUnitMillimetres);
        }
    }

    int LeftWidth() const { return m_leftCaptionWidth; }
    int RightWidth() const { return m_rightCaptionWidth; }
    // A picture of the bar's label strip in place of a caption's text.
    void ShowPicture(CaptionPlace place, const CRect& picture) {
        // A caption's text is preferred to its picture, so the text has to go. The widths are not
        // updated here: call CalcLabelWidths afterwards.
        m_captions[place].Empty();
        m_captionBitmaps[place] = picture;
    }
    using WTBStackedSpinCtrl::CalcLabelWidths;
};

class SpinItems : public ToolBarTest {
protected:
    SpinItems() {
        // The last two items need constructor arguments, hence the lambdas in place of
        // NewToolBarItem.
        m_itemTable.insert(
            m_itemTable.end(),
            {{kSingle, 0, NewToolBarItem<SingleSpin>},
             {kStacked, 0, NewToolBarItem<StackedSpins>},
             {kOneOfStack, 0, []() -> WZorvaToolBarItem* { return new StackedSpins(false); }},
             {kSideBySide, 0, []() -> WZorvaToolBarItem* { return new SingleSpin(kSpinSideBySide); }}});
        AddDefaultBar(1, "Spins", {kFirstTestButton, kSingle, kStacked, kOneOfStack});
        AddDefaultBar(2, "Side by side", {kSideBySide});
        Start();
    }

    static SingleSpin& Single() { return dynamic_cast<SingleSpin&>(Item(kSingle)); }
    static StackedSpins& Stacked(UINT command = kStacked) {
        return dynamic_cast<StackedSpins&>(Item(command));
    }

    // The middle of the box's text, away from its arrows.
    static CPoint TextOf(CWnd& box) { return box.ClientToScreen(box.GetClientRect().CenterPoint()); }

    static void TypeInto(CEdit& box, const char* text) {
        Click(TextOf(box));
        // Selecting everything makes the new text replace the old; otherwise the digits would end
        // up inside a text such as "10 mm".
        box.SetSel(0, -1);
        TypeText(text);
    }

    size_t CountCommands(UINT id, UINT code) {
        // A command is stored as its WPARAM, with the id in the low word and the code in the high
        // one, so both have to match. Tests clear the list before the step they count.
        return std::ranges::count(Frame().commands, MAKEWPARAM(id, code));
    }
};

TEST_F(SpinItems, TheSingleSpinTakesTypingSpinningEnterAndEscape) {
    SingleSpin& spin = Single();
    EXPECT_FALSE(spin.GetStyle() & WS_BORDER);
    EXPECT_TRUE(spin.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(spin.GetMinimumLength(), GetSystemMetrics(SM_CXVSCROLL));

    TypeInto(spin, "25");
    PressKey(VK_RETURN);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 25);
    // Enter also gives up the focus, so each further entry has to begin with a click.
    EXPECT_NE(::GetFocus(), spin.m_hWnd);

    TypeInto(spin, "77");
    PressKey(VK_ESCAPE);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 25);
    EXPECT_EQ(spin.GetWindowText(), "25 mm");

    // Out of range: the entry is refused and the value shown again.
    TypeInto(spin, "500");
    PressKey(VK_RETURN);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 25);

    TypeInto(spin, "30");
    PressKey(VK_RETURN);
    Click(TextOf(spin));
    // The entry of 30 has sent a change of its own; clearing the list leaves just the one from the
    // arrow key to count.
    Frame().commands.clear();
    PressKey(VK_UP);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 31);
    EXPECT_EQ(CountCommands(kSingle, SCN_CHANGED), 1u);

    // Tab accepts the entry and moves on to the next item.
    TypeInto(spin, "30");
    PressKey(VK_TAB);
    EXPECT_DOUBLE_EQ(spin.GetValue(), 30);
    EXPECT_EQ(::GetFocus(), Stacked().GetSpinCtrl(1)->m_hWnd);

    // Another unit is converted, and so is the value when the unit changes.
    TypeInto(spin, "1 in");
    PressKey(VK_RETURN);
    // Typing inches does not switch the box: it still answers in millimetres, 25.4. After SetUnit
    // the same length reads as 1.
    EXPECT_NEAR(spin.GetValue(), 25.4, 1e-9);
    spin.SetUnit(kUnitInches);
    EXPECT_NEAR(spin.GetValue(), 1, 1e-9);
    EXPECT_NEAR(spin.GetValue(kUnitMillimetres), 25.4, 1e-9);
}

TEST_F(SpinItems, StackedSpinsShareTheTabAndReportWithTheirOwnIds) {
    StackedSpins& item = Stacked();
    WTBUnitSpin& upper = *item.GetSpinCtrl(1);
    WTBUnitSpin& lower = *item.GetSpinCtrl(2);
    EXPECT_EQ(item.GetSpinCtrl(3), nullptr);
    // The lower spin overlaps the upper one by two pixels.
    EXPECT_EQ(lower.GetWindowRect().top, upper.GetWindowRect().bottom - 2);

    TypeInto(upper, "33");
    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), lower.m_hWnd);
    EXPECT_DOUBLE_EQ(upper.GetValue(), 33);
    // Tab has left the focus in the lower spin; from here OnTab is called directly, starting from
    // the upper one.
    upper.SetFocus();
    // OnTab returns true when it has moved to another spin of the item, and false at either end,
    // where the focus stays.
    EXPECT_TRUE(item.OnTab(TRUE));
    EXPECT_EQ(::GetFocus(), lower.m_hWnd);
    // EM_GETSEL returns the start in the low word and the end in the high one; 0 and the text's
    // length mean that all of it is selected.
    EXPECT_EQ(LOWORD(lower.SendMessage(EM_GETSEL)), 0);
    EXPECT_EQ(HIWORD(lower.SendMessage(EM_GETSEL)), lower.GetWindowText().GetLength());
    EXPECT_FALSE(item.OnTab(TRUE));
    EXPECT_TRUE(item.OnTab(FALSE));
    EXPECT_EQ(::GetFocus(), upper.m_hWnd);
    EXPECT_FALSE(item.OnTab(FALSE));
    EXPECT_DOUBLE_EQ(upper.GetValue(), 33);  // Leaving the box accepted the entry.

    // Messages still waiting from the steps above are handled first, so that they do not end up in
    // the counts below.
    PumpMessages();
    Frame().commands.clear();
    TypeInto(lower, "44");
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return CountCommands(kLowerId, SCN_CHANGED) == 1; }));
    EXPECT_DOUBLE_EQ(lower.GetValue(), 44);
    // Each of the two digits reports at least one keystroke.
    EXPECT_GE(CountCommands(kLowerId, SCN_KEYSTROKE), 2u);
    EXPECT_EQ(CountCommands(kUpperId, SCN_CHANGED), 0u);

    TypeInto(upper, "99");
    PressKey(VK_ESCAPE);
    EXPECT_DOUBLE_EQ(upper.GetValue(), 33);
    EXPECT_EQ(upper.GetWindowText(), "33 mm");
}

TEST_F(SpinItems, CaptionsStandRightAlignedInAColumnOfTheWiderOne) {
    StackedSpins& item = Stacked();
    const CClientDC dc(&Bar(1));
    EXPECT_GT(item.LeftWidth(), 0);
    const CRect upper = item.ScreenToClient(item.GetSpinCtrl(1)->GetWindowRect());
    // Two pixels separate the caption column from the spin.
    EXPECT_EQ(upper.left, item.LeftWidth() + 2);
    EXPECT_EQ(item.GetMinimumLength(), item.LeftWidth() + 2 + item.GetSpinCtrl(1)->GetScrollWidth());

    // The text ends at the spin, whichever caption is the longer.
    RedrawWindow(item, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const CClientDC screen(&item);
    // Stays -1 if no pixel of text is found. The scan runs from left to right, so the last hit is
    // the rightmost one.
    int rightmost = -1;
    for (int x = 0; x < upper.left; ++x) {
        for (int y = 0; y < upper.Height(); ++y) {
            if (GetPixel(screen, x, y) == GetSysColor(COLOR_BTNTEXT)) rightmost = x;
        }
    }
    EXPECT_GE(rightmost, upper.left - 5);

    // A picture stands for an empty caption and is measured as it is; a caption's text comes first.
    const int textWidth = item.LeftWidth();
    // The lower picture is 7 pixels wider than the widest text and so sets the left column. On the
    // right only the picture counts, 28 - 16 = 12 pixels.
    item.ShowPicture(StackedSpins::kLowerLeft, CRect(0, 0, textWidth + 7, 10));
    item.ShowPicture(StackedSpins::kLowerRight, CRect(16, 0, 28, 12));
    item.CalcLabelWidths();
    EXPECT_EQ(item.LeftWidth(), textWidth + 7);
    EXPECT_EQ(item.RightWidth(), 12);
    // With the picture down to 3 pixels the upper text decides again, so the widths are worked out
    // afresh and not merely raised.
    item.ShowPicture(StackedSpins::kLowerLeft, CRect(0, 0, 3, 10));
    item.CalcLabelWidths();
    EXPECT_EQ(item.LeftWidth(), textWidth);
}

TEST_F(SpinItems, AStackOfOneHasTheWholeHeightAndHearsThePointer) {
    StackedSpins& item = Stacked(kOneOfStack);
    WTBUnitSpin& spin = *item.GetSpinCtrl(1);
    EXPECT_EQ(item.GetSpinCtrl(2), nullptr);
    // The constructor asks for a height of 30, but a stack of one comes out at 21, like the single
    // spin.
    EXPECT_EQ(item.GetRect(DockPosition::Top).Height(), 21);
    EXPECT_EQ(spin.GetWindowRect().Height(), item.GetWindowRect().Height());
    item.SetItemFont(Bar(1).GetFont());
    EXPECT_EQ(spin.GetFont(), Bar(1).GetFont());

    // The item passes the pointer's coming and going on to its spin.
    std::vector<UINT> heard;
    spin.SendMessage(WM_NULL);
    item.SendMessage(kMsgMouseEnter, 0);
    // This message names the item's own spin, and then it is not passed on: the enter message is
    // the only one expected below.
    item.SendMessage(kMsgMouseLeave, reinterpret_cast<WPARAM>(spin.m_hWnd));
    MSG message;
    // The filter is a range, so it needs the enter message to have the lower number. Taking the
    // messages out here keeps the spin from handling them.
    while (PeekMessage(&message, spin.m_hWnd, kMsgMouseEnter, kMsgMouseLeave, PM_REMOVE))
        heard.push_back(message.message);
    EXPECT_EQ(heard, std::vector<UINT>{kMsgMouseEnter});
}

TEST_F(SpinItems, SpinningWithTheMouseGivesTheFocusBack) {
    WTBUnitSpin& upper = *Stacked().GetSpinCtrl(1);
    Click(TextOf(upper));
    ASSERT_EQ(::GetFocus(), upper.m_hWnd);
    // GetArrowRect already answers in screen coordinates, so its centre can go to Click as it is.
    const CPoint arrow = upper.GetArrowRect(kSpinnerUp).CenterPoint();
    Click(arrow);
    EXPECT_DOUBLE_EQ(upper.GetValue(), 11);
    EXPECT_EQ(::GetFocus(), Frame().m_hWnd);
}

TEST_F(SpinItems, WhileCustomisingTheArrowsDragTheItemAndSpinNothing) {
    // The mode belongs to the class and not to one bar, so it has to be turned off again before
    // the test ends.
    WZorvaToolBar::SetCustomizeMode(TRUE);
    WTBUnitSpin& upper = *Stacked().GetSpinCtrl(1);
    const CPoint arrow = upper.GetArrowRect(kSpinnerUp).CenterPoint();
    const CRect first = Bar(1).ClientToScreen(Item(kFirstTestButton).GetRect(DockPosition::Current));
    const int width = Stacked().GetRect(DockPosition::Top).Width();
    // The drop lands just inside the first item's corner, which puts the stack in front of it.
    Drag(arrow, first.TopLeft() + CSize(3, 3));
    WZorvaToolBar::SetCustomizeMode(FALSE);
    EXPECT_EQ(CommandsOf(Bar(1)), (std::vector<UINT>{kStacked, kFirstTestButton, kSingle, kOneOfStack}));
    // The item is looked up again, because the drop may have replaced it and upper would then
    // refer to the old spin.
    EXPECT_DOUBLE_EQ(Stacked().GetSpinCtrl(1)->GetValue(), 10);
    EXPECT_EQ(Stacked().GetRect(DockPosition::Top).Width(), width)
        << "the drop made the item from its record";
}

// The arrows are no part of the stored width, so that an item comes back from its record as wide as it was,
// also when the spin learns that its arrows stand side by side only as its window is made.
TEST_F(SpinItems, TheRecordKeepsTheWidthForTheNumber) {
    for (const UINT command : {kSingle, kSideBySide, kStacked, kOneOfStack}) {
        SCOPED_TRACE(command);
        CMemFile file;
        CArchive out(&file, CArchive::store);
        Item(command).Archive(out, kCurrentVersion);
        // Close writes out what the archive still holds in its buffer; without it the file could
        // be read incomplete.
        out.Close();
        file.SeekToBegin();
        CArchive in(&file, CArchive::load);
        // The record starts with an int and a rectangle, read here in that order.
        EXPECT_EQ(in.ReadValue<int>(), 0) << "the reserved word";
        EXPECT_EQ(in.ReadValue<CRect>().Width(), 60);

        file.SeekToBegin();
        // The first archive has read ahead into its own buffer, so the rewound file needs a new
        // one.
        CArchive again(&file, CArchive::load);
        const UniqueItem copy = WZorvaToolBar::ConstructItem(command, &Manager());
        copy->Archive(again, kCurrentVersion);
        EXPECT_EQ(copy->GetRect(DockPosition::Top).Width(), Item(command).GetRect(DockPosition::Top).Width());
    }
}

TEST_F(SpinItems, AnItemWithoutSpinsIgnoresWhatWouldUseThem) {
    StackedSpins& item = Stacked();
    // This takes the spins away but leaves the item on the bar, so each call below has to cope
    // without them.
    item.DiscardZorvaToolBarItem();
    EXPECT_EQ(item.GetSpinCtrl(1), nullptr);
    item.Ok();
    item.Cancel();
    item.SetItemFocus();
    EXPECT_FALSE(item.OnTab(TRUE));
    item.SetItemLength(80);
    item.SetItemFont(Bar(1).GetFont());
    item.EnableItem(FALSE);
    item.BringSpinCtrlToTop(nullptr);
    // The arrows' width is missing from the sum, as there is no spin to supply it.
    EXPECT_EQ(item.GetMinimumLength(), item.LeftWidth() + 2);

    // Nor does one whose window could not be made.
    StackedSpins alone;
    ItemCreationData data;
    // With no bar to be its parent, the item gets no window and therefore no spins.
    alone.CreateZorvaToolBarItem(nullptr, data);
    EXPECT_EQ(alone.GetSpinCtrl(1), nullptr);
    alone.Ok();
    alone.Cancel();
    alone.SetItemFocus();
    EXPECT_FALSE(alone.OnTab(FALSE));
}

}  // namespace
