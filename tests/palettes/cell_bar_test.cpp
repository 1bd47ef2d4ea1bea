/*
 * Checks the cell bar from the arithmetic of its layout up to whole mouse gestures. The tests of
 * PlaceLineButtons and ScaleFloatPosition need no window and compare results with tables. The
 * others put bars into a host frame, act on them by direct calls or simulated input, and compare
 * rectangles, grid state, notifications and the settings file. Where input must arrive while the
 * bar runs a loop of its own, a script supplies it. The CellBarDragTest cases run once with whole
 * windows dragged and once with an outline.
 */
#include "controls/settings.h"
#include "palette_fixture.h"
#include "palettes/cellbar/button_placement.h"
#include "palettes/cellbar/float_position.h"

using testing::Contains;
using testing::Field;

namespace {

// A strip of 100 pixels with cells of 10 holds 10; the client area has 2 pixels of margin on each side.
TEST(LineButtonsTest, EachStyleLeavesTheGridAWholeNumberOfCells) {
    const CRect client(0, 0, 104, 14);
    const CRect work(2, 2, 102, 12);
    // Eleven cells against ten places make buttons necessary, and each button takes the room of
    // one cell. The pop-up button alone leaves the grid 90 pixels, or nine cells; all three leave
    // 70, or seven. Style 0 places no button even though a cell is left over, and the grid keeps
    // the whole work area.
    const struct {
        UINT style;
        CRect back, forward, popup, grid;
    } cases[] = {
        {kScrollButtonsNone, {}, {}, {92, 2, 102, 12}, {2, 2, 92, 12}},
        {kScrollButtonsStart, {2, 2, 12, 12}, {12, 2, 22, 12}, {92, 2, 102, 12}, {22, 2, 92, 12}},
        {kScrollButtonsFinish, {72, 2, 82, 12}, {82, 2, 92, 12}, {92, 2, 102, 12}, {2, 2, 72, 12}},
        {kScrollButtonsApart, {2, 2, 12, 12}, {82, 2, 92, 12}, {92, 2, 102, 12}, {12, 2, 82, 12}},
        {0, {}, {}, {}, {2, 2, 102, 12}},
    };
    for (const auto& [style, back, forward, popup, grid] : cases) {
        const LineButtons placed = PlaceLineButtons(client, work, 10, 11, style, 0);
        EXPECT_EQ(placed.back, back) << style;
        EXPECT_EQ(placed.forward, forward) << style;
        EXPECT_EQ(placed.popup, popup) << style;
        EXPECT_EQ(placed.grid, grid) << style;
        if (!popup.IsRectEmpty()) {
            // The pop-up button ends at 102. What remains up to the client edge at 104 belongs to
            // neither button nor grid and is repainted over the full height, margins included.
            EXPECT_EQ(placed.repaint, CRect(102, 0, 104, 14)) << style;
        }
    }
}

TEST(LineButtonsTest, ThereAreNoButtonsWhileAllCellsShowAndNoneThatDoNotFit) {
    const CRect work(0, 0, 95, 10);
    // Nine cells need 90 of the 95 pixels, so all show. The grid then keeps the odd 5 pixels too.
    const LineButtons all = PlaceLineButtons(work, work, 10, 9, kScrollButtonsApart, 0);
    EXPECT_TRUE(all.back.IsRectEmpty() && all.forward.IsRectEmpty() && all.popup.IsRectEmpty());
    EXPECT_EQ(all.grid, work);

    // The pop-up button keeps 9 whole cells and leaves the remainder of 5 beyond it.
    const LineButtons tight = PlaceLineButtons(work, work, 10, 10, kScrollButtonsNone, 0);
    EXPECT_EQ(tight.popup, CRect(80, 0, 90, 10));

    // 25 pixels hold two whole cells, which the scroll buttons take. The 5 left over are too few
    // for a pop-up button or a grid, so both come back empty.
    const CRect narrow(0, 0, 25, 10);
    const LineButtons cramped = PlaceLineButtons(narrow, narrow, 10, 10, kScrollButtonsStart, 0);
    EXPECT_EQ(cramped.back, CRect(0, 0, 10, 10));
    EXPECT_EQ(cramped.forward, CRect(10, 0, 20, 10));
    EXPECT_TRUE(cramped.popup.IsRectEmpty());
    EXPECT_TRUE(cramped.grid.IsRectEmpty());
}

TEST(LineButtonsTest, SharedBordersMoveTheButtonsAfterTheGrid) {
    const CRect work(0, 0, 100, 10);
    // Without a shared border the forward and pop-up buttons would start at 80 and 90; the last
    // argument of 1 moves them to 81 and 91. The back button stands before the grid and stays at
    // 0.
    const LineButtons placed = PlaceLineButtons(work, work, 10, 20, kScrollButtonsApart, 1);
    EXPECT_EQ(placed.back, CRect(0, 0, 10, 10));
    EXPECT_EQ(placed.forward, CRect(81, 0, 91, 10));
    EXPECT_EQ(placed.popup, CRect(91, 0, 101, 10));
    // The pop-up button now reaches past the work area, so nothing is left to repaint: a right
    // edge that lies before the left one makes the rectangle empty.
    EXPECT_EQ(placed.repaint, CRect(100, 0, 99, 10));
}

TEST(FloatPositionTest, FollowsTheScreenFromTheRunThatSavedIt) {
    // The rows fit one rule: take the point relative to the stored origin, scale it by the ratio
    // of the screen sizes, and add the current origin. In the second row, 100 pixels from an
    // origin of -1280 become 1380. In the third, 50 * 1792 / 768 gives 116 with the fraction
    // dropped, before -1024 is added. A stored size of zero gives no ratio, so the point comes
    // back unchanged.
    const struct {
        ScreenGeometry stored, current;
        CPoint in, out;
    } cases[] = {
        {{1024, 768, 0, 0}, {2048, 1536, 0, 0}, {100, 50}, {200, 100}},
        {{1024, 768, -1280, 0}, {1024, 768, 0, 0}, {100, 50}, {1380, 50}},
        {{1024, 768, 0, 0}, {1024, 1792, 0, -1024}, {100, 50}, {100, 116 - 1024}},
        {{0, 0, 0, 0}, {2048, 1536, 0, 0}, {100, 50}, {100, 50}},
        {{1000, 768, 0, 0}, {2000, 768, 0, 0}, {500, 10}, {1000, 10}},
        // Numbers from a damaged file, which would overflow, end far off the screen.
        {{1, 1, 0, 0}, {1024, 768, 0, 0}, {INT_MAX, INT_MIN}, {0x100000, -0x100000}},
        {{1024, 768, INT_MIN, INT_MAX}, {1024, 768, 0, 0}, {100, 50}, {0x100000, -0x100000}},
    };
    for (const auto& [stored, current, in, out] : cases)
        EXPECT_EQ(ScaleFloatPosition(in, stored, current), out);
}

class CellBarTest : public PaletteTest {
protected:
    CellBarTest() {
        // The look is fixed before the host starts, so the frame and its bars are made with it.
        GetSettingOverrides().flatLook = false;
        StartHost();
    }
    // Resets the whole set of overrides, including the drag mode that the derived fixture adds, so
    // that no later test inherits them.
    ~CellBarTest() override { GetSettingOverrides() = {}; }

    // How many cells one line of a bottom strip shows.
    static int CellsPerLine(const WZorvaCellBar& bar) {
        CRect room = bar.GetClientRect();
        room.DeflateRect(static_cast<int>(bar.GetBarMargin()), static_cast<int>(bar.GetBarMargin()));
        bar.GetGridPicker()->AdjustGridRect(room);
        // The division drops a partly visible cell. The measure takes no buttons into account, so
        // it is the largest count that a strip can show without them.
        return room.Width() / bar.GetCellWidth();
    }
};

TEST_F(CellBarTest, ADockedStripLiesBetweenTheFrameEdgeAndTheToolbarsAndIsOneLineHigh) {
    WZorvaCellBar& bottom = MakeBar(200);
    WZorvaCellBar& top = MakeBar(200, kScrollButtonsApart, kCellBarTop, 1002);
    // One line of cells, and 4 pixels for what the bar adds around its grid.
    const int height = bottom.GetGridPicker()->GetRequiredGridSize(WGridPickerCtrl::kAll, 1).cy + 4;

    EXPECT_EQ(bottom.GetWindowRect().Height(), height);
    EXPECT_EQ(bottom.GetWindowRect().bottom, FrameClient().bottom);
    EXPECT_EQ(top.GetWindowRect().top, FrameClient().top);
    // The strip takes the outermost place on its side, and the toolbar begins where the strip
    // ends.
    EXPECT_EQ(Bar(1).GetWindowRect().top, top.GetWindowRect().bottom);
    EXPECT_EQ(bottom.GetDlgCtrlID(), 1001);
    // Against the frame's edge the bottom strip has no border there.
    EXPECT_FALSE(bottom.GetBarStyle() & CBRS_BORDER_BOTTOM);
    EXPECT_EQ(bottom.GetGridPicker()->GetSBOrientation(), GridScrollBar::Horizontal);
}

TEST_F(CellBarTest, AStripWhoseCellsAllShowHasNoButtonsAndOneCellMoreBringsThem) {
    // A bar of one cell is enough to measure the line; the counts below then follow from the real
    // frame width and not from a fixed number.
    WZorvaCellBar& bar = MakeBar(1);
    const int perLine = CellsPerLine(bar);
    bar.SetNumberOfCells(perLine);
    EXPECT_TRUE(bar.GetPopupButtonRect().IsRectEmpty());
    EXPECT_TRUE(bar.GetLeftButtonRect().IsRectEmpty());

    bar.SetNumberOfCells(perLine + 1);
    EXPECT_FALSE(bar.GetLeftButtonRect().IsRectEmpty());
    EXPECT_FALSE(bar.GetRightButtonRect().IsRectEmpty());
    EXPECT_EQ(bar.GetRightButtonRect().right, bar.GetPopupButtonRect().left);

    // Style 1 without the pop-up button shows no buttons: the grid keeps its scroll bar.
    bar.SetScrollButtonStyle(0);
    // Passing 0 does not turn the buttons off: kScrollButtonsApart is still in effect afterwards.
    EXPECT_EQ(bar.GetScrollButtonStyle(), kScrollButtonsApart);
    bar.SetScrollButtonStyle(kScrollButtonsNone);
    bar.SetPopupButtonStyle(FALSE);
    bar.SetNumberOfCells(perLine + 2);
    EXPECT_TRUE(bar.GetPopupButtonRect().IsRectEmpty());
    EXPECT_EQ(bar.GetGridPicker()->GetSBOrientation(), GridScrollBar::Vertical);
}

TEST_F(CellBarTest, TheScrollButtonsScrollTheGridUntilItsEnd) {
    WZorvaCellBar& bar = MakeBar(1);
    // Three cells too many, so the grid has somewhere to scroll and an end to reach.
    bar.SetNumberOfCells(CellsPerLine(bar) + 3);
    PumpMessages();
    const WGPFixedCell& grid = *bar.GetGridPicker();
    const CPoint left = ScreenCenter(bar.GetLeftButtonRect(), bar);
    const CPoint right = ScreenCenter(bar.GetRightButtonRect(), bar);

    // At the start there is nothing to scroll back to, so the index must stay 0 and not go below
    // it.
    Click(left);
    EXPECT_EQ(grid.GetStartIndex(), 0);
    Click(right);
    EXPECT_GT(grid.GetStartIndex(), 0);
    // Held down, the button repeats until the grid can go no further.
    RunScript([&] {
        // The button stays down until the grid reports its end. The capture check after the script
        // shows that the button let go of the mouse.
        MouseDown(right);
        EXPECT_TRUE(WaitUntil([&] { return grid.IsAtScrollEnd() == TRUE; }));
        MouseUp();
    });
    EXPECT_EQ(GetCapture(), nullptr);
    Click(left);
    EXPECT_FALSE(grid.IsAtScrollEnd());
}

TEST_F(CellBarTest, TheHostHearsOfTheCellUnderThePointerAndOfPicks) {
    WZorvaCellBar& bar = MakeBar(5);
    const CRect cell = bar.GetGridPicker()->GetCellRect(3);
    MoveMouse(ScreenCenter(cell, *bar.GetGridPicker()));
    EXPECT_TRUE(PumpUntil([&] { return bar.GetIndexUnderCursor() == 3; }));
    Click(ScreenCenter(cell, *bar.GetGridPicker()));
    // Other notifications, such as those for hovering, may stand around the pick, so the list is
    // searched and not compared as a whole.
    EXPECT_THAT(m_notified, Contains(testing::AllOf(Field(&NotifiedCell::barId, 1001u),
                                                    Field(&NotifiedCell::code, UINT{kGPNSelEndOk}),
                                                    Field(&NotifiedCell::index, 3))));
    EXPECT_EQ(bar.GetSelectedCellIndex(), 3);

    // Once the pointer has left, the watch reports it.
    m_notified.clear();
    MoveMouse(FrameClient().CenterPoint());
    EXPECT_TRUE(
        PumpUntil([&] { return std::ranges::count(m_notified, kCellBarHitBar, &NotifiedCell::index) > 0; }));
    // The host is told kCellBarHitBar, while the bar's own record goes back to kCellBarHitReset.
    EXPECT_EQ(bar.GetIndexUnderCursor(), kCellBarHitReset);
}

TEST_F(CellBarTest, ALayoutIsAskedForOnlyWhenTheSizeChangesAndWaitsForAFrameThatRefuses) {
    WZorvaCellBar& bar = MakeBar(50);
    // Counting also empties the log, so each call covers only what came since the one before. The
    // first bare call throws away the requests made while the bar was created.
    const auto requests = [&] {
        return std::ranges::count(std::exchange(Frame().notifications, {}), AppNotification::CanRecalcLayout);
    };
    const auto oneLine = [&] {
        return bar.GetGridPicker()->GetRequiredGridSize(WGridPickerCtrl::kAll, 1).cy + 4;
    };
    requests();
    // With FALSE as the second argument the cells grow at once, but the frame is not asked for a
    // new layout.
    bar.SetLargeSwatch(TRUE, FALSE);
    EXPECT_EQ(requests(), 0);
    EXPECT_EQ(bar.GetCellWidth(), 32);

    // The frame is asked once and refuses, so the strip keeps its old height although its cells
    // are already larger.
    m_refuseLayout = true;
    const int before = bar.GetWindowRect().Height();
    bar.SetLargeSwatch(TRUE, TRUE);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(bar.GetWindowRect().Height(), before);

    m_refuseLayout = false;
    // The swatch size is the same as before, yet a request must go out, because the height still
    // doesn't match the cells.
    bar.SetLargeSwatch(TRUE, TRUE);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(bar.GetWindowRect().Height(), oneLine());
    // Had both heights been equal, the check during the refusal would have proved nothing.
    EXPECT_NE(oneLine(), before);
}

class FailingGridBar : public WZorvaCellBar {
public:
    BOOL CreateGridPicker() override { return FALSE; }
};

TEST_F(CellBarTest, CreateFailsWhenTheGridCannotBeMade) {
    FailingGridBar bar;
    EXPECT_FALSE(bar.Create("Failing", "Failing", 0, &Frame(), 1003));
    // A failed Create must not leave a window behind.
    EXPECT_EQ(bar.m_hWnd, nullptr);
}

TEST_F(CellBarTest, AStoredPlacementIsClampedAndAnImpossiblePositionIgnored) {
    WriteIni("Bar1001", "FloatRows", "250");
    WriteIni("Bar1001", "FloatCols", "-3");
    WriteIni("Bar1001", "DockPosition", "9");
    WriteIni("Bar1001", "RowsColsDocked", "2");
    // 52 is 32 + 16 + 4. The first two are dropped, and the 4 that remains is
    // kScrollButtonsFinish.
    WriteIni("Bar1001", "CellBarStyle", "52");
    WZorvaCellBar& bar = MakeBar(300);
    bar.LoadZorvaCellBar();
    // 250 rows are cut to 100, and -3 columns are raised to 0. Position 9 names no side, so the
    // bar stays at the bottom, where it was made.
    EXPECT_EQ(bar.GetFloatRows(), 100);
    EXPECT_EQ(bar.GetFloatColumns(), 0);
    EXPECT_EQ(bar.GetDockPos(), kCellBarBottom);
    EXPECT_TRUE(bar.IsWindowVisible());
    // Only the scroll-button bits of a stored style apply.
    EXPECT_EQ(bar.GetCellBarStyle(), UINT{kScrollButtonsFinish});
    EXPECT_EQ(bar.GetNbDockedRowsCols(), 2);

    bar.SaveZorvaCellBar();
    // What is saved are the corrected values, so the bad ones don't survive a load followed by a
    // save.
    EXPECT_EQ(ReadIni("Bar1001", "FloatRows"), "100");
    EXPECT_EQ(ReadIni("Bar1001", "DockPosition"), "3");
    EXPECT_EQ(ReadIni("Bar1001", "ShowOnScreenPalette"), "1");
    EXPECT_EQ(ReadIni("Bar1001", "CellBarStyle"), "4");

    // Floating, the hundred rows would reach far below the screen: the frame keeps those that fit, whether
    // the bar comes back floating or is floated later.
    WriteIni("Bar1001", "FloatCols", "8");
    for (const bool restoredFloating : {true, false}) {
        // 1 restores a floating bar and 3 one docked at the bottom, which the toggle then floats.
        // Both ways must end in the same size limit.
        WriteIni("Bar1001", "DockPosition", restoredFloating ? "1" : "3");
        bar.LoadZorvaCellBar();
        if (!restoredFloating) bar.ToggleDockPos();
        ASSERT_TRUE(bar.IsFloating());
        CRect area;
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
        const CRect frame = bar.GetFloatingFrame()->GetWindowRect();
        EXPECT_LE(frame.Height(), area.Height()) << restoredFloating;
        // One more row of cells would no longer fit, so the frame shows as many as the work area
        // allows.
        EXPECT_GT(frame.Height() + bar.GetCellHeight(), area.Height()) << restoredFloating;
        EXPECT_EQ(bar.GetWindowRect().Height(), bar.GetFloatingFrame()->GetClientRect().Height());
        // Only the rows are limited by the screen; the stored eight columns stay.
        EXPECT_EQ(bar.GetFloatColumns(), 8);
    }
}

TEST_F(CellBarTest, TheStripPopsUpAsLinesOverTheFrameAndAPickClosesIt) {
    WZorvaCellBar& bar = MakeBar(1);
    // Ten cells a line, and thirty cells.
    bar.SetCellWidth(CellsPerLine(bar) * bar.GetCellWidth() / 10, TRUE);
    ASSERT_EQ(CellsPerLine(bar), 10);
    bar.SetNumberOfCells(30);
    PumpMessages();
    const CRect strip = bar.GetWindowRect();
    const CRect toolbar = Bar(1).GetWindowRect();

    Click(ScreenCenter(bar.GetPopupButtonRect(), bar));
    ASSERT_TRUE(bar.InPopupMode());
    const WCellBarMiniFrameWnd* frame = bar.GetFloatingFrame();
    ASSERT_NE(frame, nullptr);
    // Thirty cells at ten to a line. The pop-up shares the strip's bottom left corner, so its
    // extra lines grow upwards over the frame.
    EXPECT_EQ(bar.GetGridPicker()->GetNoOfRows(), 3);
    EXPECT_EQ(frame->GetWindowRect().bottom, strip.bottom);
    EXPECT_EQ(frame->GetWindowRect().left, strip.left);
    EXPECT_EQ(frame->GetClientRect().Height(),
              bar.GetGridPicker()->GetRequiredGridSize(WGridPickerCtrl::kAll, 3).cy);
    // The docked strip keeps its room, so nothing else moves, even when the frame lays out its bars.
    EXPECT_EQ(Bar(1).GetWindowRect(), toolbar);
    Frame().RecalcLayout(TRUE);
    // The holder stands in for the bar in the frame's layout while the bar itself is in the
    // pop-up.
    EXPECT_EQ(bar.GetHolder()->GetWindowRect(), strip);
    EXPECT_TRUE(bar.InPopupMode());

    const WGPFixedCell& grid = *bar.GetGridPicker();
    // The last cell lies in the third line, which the docked strip could not show without
    // scrolling.
    const int last = grid.GetNumberOfCells() - 1;
    Click(ScreenCenter(grid.GetCellRect(last), grid));
    EXPECT_TRUE(PumpUntil([&] { return !bar.InPopupMode(); }));
    EXPECT_THAT(m_notified, Contains(testing::AllOf(Field(&NotifiedCell::code, UINT{kGPNSelEndOk}),
                                                    Field(&NotifiedCell::index, last))));
    EXPECT_EQ(bar.GetDockPos(), kCellBarBottom);
    // After the pick the bar fills exactly the place it had before.
    EXPECT_EQ(bar.GetWindowRect(), strip);

    // Fifty cells need more than four lines: the pop-up has four, and a scroll bar.
    bar.SetNumberOfCells(50);
    PumpMessages();
    Click(ScreenCenter(bar.GetPopupButtonRect(), bar));
    ASSERT_TRUE(bar.InPopupMode());
    // Fifty cells would fill five lines, but four is the most that the pop-up shows.
    EXPECT_EQ(grid.GetNoOfRows(), 4);
    EXPECT_EQ(grid.GetWindowRect().Width() - grid.GetClientRect().Width(), GetSystemMetrics(SM_CXVSCROLL));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !bar.InPopupMode(); }));
    EXPECT_EQ(GetCapture(), nullptr);
}

// The parameter says whether whole windows are dragged.
class CellBarDragTest : public CellBarTest, public testing::WithParamInterface<bool> {
protected:
    // The base constructor has already started the host when this runs, and the base destructor
    // takes the override back.
    CellBarDragTest() { GetSettingOverrides().fullWindowDrag = GetParam(); }

    // The bar's margin, where a press is on neither grid nor button.
    static CPoint GripOf(const WZorvaCellBar& bar) { return bar.GetWindowRect().TopLeft() + CSize(1, 1); }
};

INSTANTIATE_TEST_SUITE_P(, CellBarDragTest, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "WholeWindow" : "Outline"; });

TEST_P(CellBarDragTest, AStripDocksOnEachSideFloatsAndComesBack) {
    WZorvaCellBar& bar = MakeBar(40);
    const CRect client = FrameClient();
    const CPoint middle = client.CenterPoint();
    // Each stop starts from the place where the one before left the bar, so the order matters. The
    // last one returns it to the bottom, where it began.
    const struct {
        CPoint to;
        DockPos side;
    } stops[] = {{{middle.x, Bar(1).GetWindowRect().top + 2}, kCellBarTop},
                 {{client.left + 3, middle.y}, kCellBarLeft},
                 {{client.right - 3, middle.y}, kCellBarRight},
                 {middle, kCellBarFloating},
                 {{middle.x, client.bottom - 3}, kCellBarBottom}};
    for (const auto& [to, side] : stops) {
        // The starting point is worked out anew each time: a point on the caption of a floating
        // frame, or the margin of a docked strip.
        const CPoint from =
            bar.IsFloating() ? bar.GetFloatingFrame()->GetWindowRect().TopLeft() + CSize(20, 8) : GripOf(bar);
        Drag(from, to);
        PumpMessages();
        EXPECT_EQ(bar.GetDockPos(), side);
        EXPECT_TRUE(bar.IsWindowVisible());
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

// Escape cancels with Alt held too, as in the other drags.
TEST_P(CellBarDragTest, EscapeCancelsAndGivesThePointerBack) {
    WZorvaCellBar& bar = MakeBar(40);
    const CRect before = bar.GetWindowRect();
    CRect clip;
    // Taken before the drag, since the drag may confine the pointer and must restore exactly this
    // rectangle.
    GetClipCursor(&clip);
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt+Escape" : "Escape");
        RunScript([&] {
            MouseDown(GripOf(bar));
            GlideMouse(FrameClient().CenterPoint());
            if (alt) {
                PressKeys({VK_MENU, VK_ESCAPE});
            } else {
                PressKey(VK_ESCAPE);
            }
            // Looks while the mouse button is still down, so that it is Escape, and not the
            // release, that gives back the capture and the clip.
            OnUiThread([&] {
                EXPECT_EQ(GetCapture(), nullptr);
                CRect now;
                GetClipCursor(&now);
                EXPECT_EQ(now, clip);
            });
            MouseUp();
        });
        // The bar's position is compared only in outline mode, where the bar itself must not have
        // moved during the drag.
        if (!GetParam()) {
            EXPECT_EQ(bar.GetDockPos(), kCellBarBottom);
            EXPECT_EQ(bar.GetWindowRect(), before);
        }
    }
}

TEST_P(CellBarDragTest, ADragThatCannotTakeTheCaptureLeavesItAndTheClipAlone) {
    WZorvaCellBar& bar = MakeBar(40);
    Bar(1).SetCapture();
    const CRect wanted(FrameClient());
    ClipCursor(&wanted);
    CRect clip;
    // Reads back what the system really set, which may differ from the rectangle asked for.
    GetClipCursor(&clip);
    // Called directly, because a simulated press would go to the toolbar that holds the capture
    // and never reach the bar.
    bar.StartDrag(GripOf(bar));
    EXPECT_EQ(GetCapture(), Bar(1).m_hWnd);
    CRect now;
    GetClipCursor(&now);
    EXPECT_EQ(now, clip);
    ReleaseCapture();
    // The clip applies to the whole desktop and would outlast the test.
    ClipCursor(nullptr);
    EXPECT_EQ(bar.GetDockPos(), kCellBarBottom);
}

TEST_P(CellBarDragTest, TwoStripsOnASideSwapWhenOneIsDraggedOverTheOther) {
    WZorvaCellBar& outer = MakeBar(40, kScrollButtonsApart, kCellBarLeft, 1001);
    WZorvaCellBar& inner = MakeBar(40, kScrollButtonsApart, kCellBarLeft, 1002);
    // The strip made first stands outermost, which the drag is then to reverse.
    ASSERT_LT(outer.GetWindowRect().left, inner.GetWindowRect().left);
    Drag(GripOf(inner), outer.GetWindowRect().CenterPoint());
    PumpMessages();
    EXPECT_EQ(inner.GetDockPos(), kCellBarLeft);
    EXPECT_LT(inner.GetWindowRect().left, outer.GetWindowRect().left);
    EXPECT_EQ(inner.GetWindowRect().left, FrameClient().left);
}

// A host may delete a bar while the bar's own loop runs, in answer to anything that the loop dispatches:
// what the loop took from the desktop goes with the bar.
TEST_P(CellBarDragTest, ABarDeletedInItsOwnLoopGivesBackTheDesktopAndItsDC) {
    class PeekedBar : public WZorvaCellBar {
    public:
        // Opens the protected drag state to the test, which needs the DC's handle.
        HDC DragDC() const { return m_drag.dragDC; }
    };
    const struct {
        const char* loop;
        bool floating;  // A floating bar is resized from its frame's corner, a docked one dragged.
    } cases[] = {{"drag", false}, {"resize", true}};
    for (const auto& [loop, floating] : cases) {
        // The test owns the bar, so that the script can destroy it in the middle of the loop.
        auto bar = std::make_unique<PeekedBar>();
        // The position is set before Create, and the cells are added before InitialUpdate. Even a
        // bar meant to float must still be toggled to get its frame.
        bar->InitializeDockPosition(floating ? kCellBarFloating : kCellBarBottom);
        ASSERT_TRUE(bar->Create("Peeked", "Colours", kScrollButtonsApart, &Frame(), 1001));
        bar->SetNumberOfCells(40);
        bar->InitialUpdate();
        if (floating) bar->ToggleDockPos();
        PumpMessages();
        ASSERT_EQ(bar->IsFloating(), floating) << loop;
        const CPoint start =
            floating ? bar->GetFloatingFrame()->GetWindowRect().BottomRight() - CSize(1, 1) : GripOf(*bar);
        RunScript([&] {
            MouseDown(start);
            GlideMouse(FrameClient().CenterPoint());
            OnUiThread([&] {
                // Read before the bar is destroyed, since its members are gone afterwards.
                const HDC dc = bar->DragDC();
                ASSERT_NE(dc, nullptr) << loop;
                bar.reset();
                // Only one window can be locked at a time, so this call fails if the drag's lock
                // is still in place. The next line clears the lock either way, to keep the desktop
                // from staying frozen.
                const BOOL wasLocked = !LockWindowUpdate(Frame());
                LockWindowUpdate(nullptr);
                EXPECT_FALSE(wasLocked) << loop;
                // ReleaseDC reports failure for a DC that has already been released, and that is
                // the result wanted here.
                EXPECT_FALSE(ReleaseDC(GetDesktopWindow(), dc)) << loop << ": the DC was still held";
            });
            // The release arrives when the bar no longer exists; the loop must have ended without
            // it.
            MouseUp();
        });
        EXPECT_EQ(GetCapture(), nullptr) << loop;
    }
}

TEST_F(CellBarTest, ClosingAFrameThatKeepsItsPaletteHidesItUntilItIsShownAgain) {
    WZorvaCellBar& bar = MakeBar(40, kScrollButtonsApart, kCellBarFloating);
    // A bar made for floating is still without its frame here; the toggle creates it.
    bar.ToggleDockPos();
    PumpMessages();
    WCellBarMiniFrameWnd* frame = bar.GetFloatingFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->IsWindowVisible());

    // Its system menu hides rather than closes, and offers no sizing.
    const HMENU menu = GetSystemMenu(*frame, FALSE);
    char text[32] = {};
    GetMenuString(menu, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Hide");
    // GetMenuState returns -1 for an item that the menu doesn't have.
    EXPECT_EQ(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND), UINT(-1));

    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(frame->IsWindowVisible());
    EXPECT_FALSE(bar.IsVisible());
    bar.ShowCellBar(TRUE);
    EXPECT_TRUE(frame->IsWindowVisible());
    // Closing only hid the frame, so showing the bar brings back the same object and not a new
    // one.
    EXPECT_EQ(bar.GetFloatingFrame(), frame);

    // A double click on the caption docks it where it was.
    bar.ToggleDockPos();
    PumpMessages();
    EXPECT_EQ(bar.GetDockPos(), kCellBarBottom);
    EXPECT_EQ(bar.GetFloatingFrame(), nullptr);
}

TEST_F(CellBarTest, AFloatingFrameWithoutABarIgnoresTheUser) {
    auto* frame = new WCellBarMiniFrameWnd;
    ASSERT_TRUE(frame->Create(&Frame(), WCellBarMiniFrameWnd::kSizingBorder, CRect(300, 300, 400, 360)));
    // With no bar to dock or resize, the double click and the activation on the left border must
    // do nothing. Closing still destroys the window, as there is no palette to keep.
    frame->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    frame->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Frame().m_hWnd), MAKELPARAM(HTLEFT, 0));
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_FALSE(IsWindow(frame->m_hWnd));
}

TEST_F(CellBarTest, ResizingSnapsToWholeCellsAndAddsAScrollBarWhenTheyDoNotFit) {
    WZorvaCellBar& bar = MakeBar(12, UINT{kScrollButtonsNone} | kCellBarNoPopupButton, kCellBarFloating);
    bar.ToggleDockPos();
    PumpMessages();
    WCellBarMiniFrameWnd& frame = *bar.GetFloatingFrame();
    const int cell = bar.GetCellWidth();

    // The bottom right corner makes the grid 4 wide and 3 high, which holds all 12 without a scroll bar.
    const CRect start = frame.GetWindowRect();
    // The client area for 4 by 3 cells, with 4 pixels around the grid. The extra third of a cell
    // each way is too little for another column or row and must be snapped away.
    const CSize wanted = bar.GetGridPicker()->GetRequiredGridSize(4, 3) + CSize(4 + cell / 3, 4 + cell / 3);
    const CPoint corner(start.right - 1, start.bottom - 1);
    // The borders keep their thickness, so the corner has to move by just the difference between
    // the client sizes.
    Drag(corner, corner + (wanted - frame.GetClientRect().Size()));
    PumpMessages();
    EXPECT_EQ(bar.GetFloatColumns(), 4);
    EXPECT_EQ(bar.GetFloatRows(), 3);
    EXPECT_FALSE(bar.GetFloatScrollBar());
    EXPECT_EQ(bar.GetGridPicker()->GetNoOfRows() * bar.GetGridPicker()->GetNoOfColumns(), 12);

    // The right border, dragged past the left one, leaves one column with a scroll bar.
    const CRect square = frame.GetWindowRect();
    const CPoint border(square.right - 1, square.CenterPoint().y);
    Drag(border, CPoint(square.left - 50, border.y));
    PumpMessages();
    // However far the border goes, one column remains. Twelve cells don't fit in it at the height
    // the frame has, hence the scroll bar.
    EXPECT_EQ(bar.GetFloatColumns(), 1);
    EXPECT_TRUE(bar.GetFloatScrollBar());
    EXPECT_EQ(bar.GetGridPicker()->GetNoOfColumns(), 1);
    // The opposite border stays where it was, although the pointer went 50 pixels beyond it.
    EXPECT_EQ(frame.GetWindowRect().left, square.left);
}

// Twelve cells: a corner dragged mostly sideways keeps the columns it reaches, and one dragged mostly
// downwards the rows, with only as many columns as those rows need.
TEST_F(CellBarTest, ACornerSnapsToTheSideThatMovedTheMost) {
    WZorvaCellBar& bar = MakeBar(12, UINT{kScrollButtonsNone} | kCellBarNoPopupButton, kCellBarFloating);
    bar.ToggleDockPos();
    PumpMessages();
    WCellBarMiniFrameWnd& frame = *bar.GetFloatingFrame();
    const WGPFixedCell& grid = *bar.GetGridPicker();
    const int cell = bar.GetCellWidth();
    // Drags the corner to the size for the given cells plus some extra pixels, and returns the
    // columns and rows that the bar settled on.
    const auto dragCornerTo = [&](int columns, int rows, CSize extra) {
        const CRect start = frame.GetWindowRect();
        const CPoint corner(start.right - 1, start.bottom - 1);
        const CSize wanted = grid.GetRequiredGridSize(columns, rows) + CSize(4, 4) + extra;
        Drag(corner, corner + (wanted - frame.GetClientRect().Size()));
        PumpMessages();
        return std::pair(bar.GetFloatColumns(), bar.GetFloatRows());
    };

    // Each drag starts from the size that the last one left: 4 by 3, then 5 by 3. Five columns
    // still need three rows for twelve cells, as two would hold only ten.
    ASSERT_EQ(dragCornerTo(4, 3, {}), std::pair(4, 3));
    // A column and a third across, a third of a row down: the width leads.
    EXPECT_EQ(dragCornerTo(5, 3, CSize(cell / 3, cell / 3)), std::pair(5, 3));
    // A third of a column across, half a row down: the height leads, and three rows need four columns.
    EXPECT_EQ(dragCornerTo(5, 3, CSize(cell / 3, cell / 2)), std::pair(4, 3));
    EXPECT_FALSE(bar.GetFloatScrollBar());
}

}  // namespace
