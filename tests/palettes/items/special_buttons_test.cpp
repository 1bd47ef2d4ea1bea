/*
 * Tests three toolbar buttons through real windows: one drops a grid for picking columns and rows,
 * one is a colour swatch with a caption, and one opens a dialog of its own. The fixture puts them
 * on a single bar. Picks are played as scripts of mouse and key input that wait for the grid to
 * open or close, while the grid's geometry, its header texts and the drawing are checked by direct
 * calls. TableButton stores the result of each pick, so a cancelled pick shows as an empty list.
 */
#include "zrvui/palettes/special_buttons.h"
#include "support/canvas.h"
#include "support/input.h"
#include "support/toolbar_fixture.h"

namespace {

constexpr UINT kTable = 651;
constexpr UINT kSwatch = 652;
constexpr UINT kDropWindow = 653;
constexpr UINT kWindowTemplate = 30101;
constexpr UINT kUnitWord = 30102;

// Remembers each pick.
class TableButton : public WTBITableColButton {
public:
    TableButton() { SetIndicatorString(kUnitWord); }

    // The base class works out the result and this only records it. Columns are in the high word
    // and rows in the low one: 3 columns by 4 rows give 0x00030004. The cancel test relies on a
    // cancelled pick not coming through here.
    DWORD CloseUpTableColWindow(CPoint point) override {
        picks.push_back(WTBITableColButton::CloseUpTableColWindow(point));
        return picks.back();
    }

    std::vector<DWORD> picks;
};

class Swatch : public WTBIColorSwatch {
public:
    Swatch() { m_text = "Fill"; }
};

// The drop-down button gets this function through the item table. A dialog that was created is
// handed to the caller; when Create fails the object is deleted here and null is returned.
CDialog* MakeWindow(CWnd* owner) {
    auto* dialog = new CDialog;
    if (!dialog->Create(kWindowTemplate, owner)) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

class SpecialButtons : public ToolBarTest {
protected:
    SpecialButtons() {
        // The cast to DWORD_PTR hides the type of MakeWindow from the compiler, so a change to its
        // signature would still build and then fail at the call.
        m_itemTable.insert(m_itemTable.end(),
                           {{kTable, 0, NewToolBarItem<TableButton>, kFirstPresetRow, 0},
                            {kSwatch, 0, NewToolBarItem<Swatch>},
                            {kDropWindow, 0, WTBIDropDownWndButton::ConstructItem, kFirstPresetRow, 0,
                             reinterpret_cast<DWORD_PTR>(&MakeWindow)}});
        AddDefaultBar(1, "Special", {kFirstTestButton, kTable, kSwatch, kDropWindow});
        Start();
    }

    static TableButton& Table() { return dynamic_cast<TableButton&>(Item(kTable)); }
    static WTBIDropDownWndButton& DropWindow() {
        return dynamic_cast<WTBIDropDownWndButton&>(Item(kDropWindow));
    }

    // The middle of a cell of the grid, counted from 1 and from the side where it is anchored.
    static CPoint CellOnScreen(int column, int row) {
        WTBITableColButton& table = Table();
        // The popup has to exist already, because its client area gives the place of the grid.
        const CRect grid = table.GetGridRect(table.GetPopup()->GetClientRect());
        // With cells of 25 pixels, column 3 lies 2 * 25 + 12 = 62 pixels in from the anchored
        // side. Columns and rows beyond those shown work too, which gives a point outside the
        // grid.
        const int x = table.GetLeftAligned()
                          ? grid.left + (column - 1) * table.GetColSize() + table.GetColSize() / 2
                          : grid.right - (column - 1) * table.GetColSize() - table.GetColSize() / 2;
        const int y = table.GetTopAligned()
                          ? grid.top + (row - 1) * table.GetRowSize() + table.GetRowSize() / 2
                          : grid.bottom - (row - 1) * table.GetRowSize() - table.GetRowSize() / 2;
        return table.GetPopup()->ClientToScreen(CPoint(x, y));
    }
};

TEST_F(SpecialButtons, ReleasingOverACellPicksItsColumnsAndRows) {
    const CPoint button = CenterOfItem(kTable);
    CPoint target;
    CSize before;
    CSize grown;
    RunScript([&] {
        MouseDown(button);
        // A failed ASSERT leaves only this lambda; the checks after RunScript still run.
        ASSERT_TRUE(WaitUntil([] { return Table().GetPopup() && Table().GetPopup()->IsWindowVisible(); }));
        // Releasing on the button itself leaves the grid open.
        MouseUp();
        OnUiThread([&] {
            EXPECT_TRUE(Table().GetPopup()->IsWindowVisible());
            EXPECT_TRUE(Table().IsTracking());
            before = Table().GetPopup()->GetClientRect().Size();
            target = CellOnScreen(3, 4);
        });
        MoveMouse(target);
        // Past the edge the grid grows by a cell.
        OnUiThread([&] { target = CellOnScreen(6, 6); });
        MoveMouse(target);
        OnUiThread([&] {
            grown = Table().GetPopup()->GetClientRect().Size();
            // The target is worked out again, since the popup has a new size and its cells may
            // stand elsewhere on the screen.
            target = CellOnScreen(3, 4);
        });
        MoveMouse(target);
        // The pick takes a press and release of its own, because the first release was used up on
        // the button.
        MouseDown(target);
        MouseUp();
    });
    // Five columns of 25 pixels and 3 spare ones.
    EXPECT_EQ(before.cx, 5 * 25 + 3);
    EXPECT_EQ(grown.cx - before.cx, 25);
    EXPECT_EQ(grown.cy - before.cy, 25);
    EXPECT_EQ(Table().picks, std::vector<DWORD>{0x00030004});
    EXPECT_FALSE(Table().GetPopup()->IsWindowVisible());
    EXPECT_FALSE(Table().IsTracking());
    EXPECT_EQ(Table().GetCheckState(), BST_UNCHECKED);
}

TEST_F(SpecialButtons, AKeyOrALostCaptureCancelsThePick) {
    const CPoint button = CenterOfItem(kTable);
    RunScript([&] {
        MouseDown(button);
        ASSERT_TRUE(WaitUntil([] { return Table().IsTracking(); }));
        MouseUp();
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([] { return !Table().IsTracking(); }));
    });
    EXPECT_TRUE(Table().picks.empty());
    EXPECT_FALSE(Table().GetPopup()->IsWindowVisible());

    RunScript([&] {
        MouseDown(button);
        ASSERT_TRUE(WaitUntil([] { return Table().IsTracking(); }));
        MouseUp();
        // ReleaseCapture affects only the capture of the thread that calls it, so it has to run on
        // the UI thread.
        OnUiThread([] { ReleaseCapture(); });
        EXPECT_TRUE(WaitUntil([] { return !Table().IsTracking(); }));
        OnUiThread([] { EXPECT_FALSE(Table().GetPopup()->IsWindowVisible()); });
    });
    EXPECT_TRUE(Table().picks.empty());
}

TEST_F(SpecialButtons, OnlyTheCellsShownCount) {
    WTBITableColButton& table = Table();
    CRect popup;
    // The placement is computed without opening the window. A button at 100, 100 has room below
    // and to its right, so the grid is anchored at its top left.
    table.CalculateTablePopup(CRect(100, 100, 124, 124), popup);
    EXPECT_TRUE(table.GetTopAligned());
    EXPECT_TRUE(table.GetLeftAligned());
    // PickAt works in client coordinates, so the popup's size is laid out from the origin.
    const CRect client(0, 0, popup.Width(), popup.Height());
    const CRect grid = table.GetGridRect(client);
    EXPECT_EQ(grid.bottom, client.bottom - table.GetHeaderSize());
    // Rows come before columns here, the reverse of x and y in the point.
    struct Case {
        CPoint point;
        DWORD rows;
        DWORD columns;
    };
    // In the second case x = 26 falls in the second column of 25 pixels and y = 51 in the third
    // row.
    for (const Case& test :
         {Case{{1, 1}, 1, 1}, Case{{26, 51}, 3, 2},
          // The header and the spare pixels add nothing; beyond the grid counts as its edge.
          Case{{client.right - 1, client.bottom - 1}, 5, 5}, Case{{900, 900}, 5, 5},
          // Above or left of the grid picks nothing.
          Case{{30, -5}, 0, 0}, Case{{-5, 30}, 0, 0}}) {
        const TablePick pick = table.PickAt(test.point, client);
        EXPECT_EQ(static_cast<DWORD>(pick.rows), test.rows) << test.point.x << ',' << test.point.y;
        EXPECT_EQ(static_cast<DWORD>(pick.columns), test.columns) << test.point.x << ',' << test.point.y;
    }

    // Near the bottom right corner the grid opens above the button, and counts from its lower right.
    const CSize screen(GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN));
    // Only 6 pixels remain beyond this button, too few for even one cell, so the popup's bottom
    // meets the button's top and the right edges line up.
    table.CalculateTablePopup(CRect(screen.cx - 30, screen.cy - 30, screen.cx - 6, screen.cy - 6), popup);
    EXPECT_FALSE(table.GetTopAligned());
    EXPECT_FALSE(table.GetLeftAligned());
    EXPECT_EQ(popup.bottom, screen.cy - 30);
    EXPECT_EQ(popup.right, screen.cx - 6);
    const CRect above(0, 0, popup.Width(), popup.Height());
    const TablePick corner = table.PickAt(CPoint(above.right - 2, above.bottom - 2), above);
    EXPECT_EQ(corner.rows, 1);
    EXPECT_EQ(corner.columns, 1);

    CString header;
    // The arguments are rows, then columns; none of either reads as a cancelled pick.
    table.GetDisplayString(header, 0, 0);
    EXPECT_EQ(header, "Cancel");
    table.GetDisplayString(header, 4, 3);
    EXPECT_EQ(header, "(4 x 3) Table");
}

TEST_F(SpecialButtons, ColumnsAloneHaveNoRows) {
    class ColumnButton : public TableButton {
    public:
        ColumnButton() { SetDisplayColumns(TRUE); }
    } columns;
    CRect popup;
    columns.CalculateTablePopup(CRect(100, 100, 124, 124), popup);
    const CRect client(0, 0, popup.Width(), popup.Height());
    // x = 60 falls in the third column of 25 pixels. The point is inside the first row as well,
    // yet the rows stay 0.
    const TablePick pick = columns.PickAt(CPoint(60, 1), client);
    EXPECT_EQ(pick.rows, 0);
    EXPECT_EQ(pick.columns, 3);
    CString header;
    columns.GetDisplayString(header, 0, 3);
    EXPECT_EQ(header, "3 Table");
}

TEST_F(SpecialButtons, TheSwatchKeepsRoomBesideItsTextAndIsNeverGreyed) {
    Swatch& swatch = dynamic_cast<Swatch&>(Item(kSwatch));
    EXPECT_EQ(swatch.GetRect(DockPosition::Top).Width(),
              swatch.GetTextWidth() + WTBIColorSwatch::kSwatchRoom);
    // The frame reports the command as disabled and ForceUpdate makes the items ask again, so the
    // swatch has had its chance to turn grey.
    Frame().states[kSwatch].enabled = false;
    WZorvaToolBar::ForceUpdate();
    EXPECT_TRUE(swatch.IsItemEnabled());
    const CRect rect = swatch.GetRect(DockPosition::Current);
    // The canvas reaches from the origin to the item's far corner, so the item can draw at its own
    // place on the bar.
    Canvas canvas(CSize(rect.right, rect.bottom));
    swatch.Draw(&canvas.DC());
    // The caption is found by its colour, the one for enabled button text.
    const CRect text = canvas.BoundsOf(GetSysColor(COLOR_BTNTEXT));
    // The text starts four pixels in; a glyph may stand a pixel further right.
    EXPECT_GE(text.left, rect.left + 4);
    EXPECT_LE(text.left, rect.left + 6);
    EXPECT_LT(text.right, rect.right - WTBIColorSwatch::kSwatchRoom + 2);
}

TEST_F(SpecialButtons, TheDropDownWindowButtonIsPressedWhileItsWindowIsOpen) {
    WTBIDropDownWndButton& button = DropWindow();
    const CPoint face = CenterOfItem(kDropWindow);
    Click(face);
    ASSERT_TRUE(button.IsWindowDroppedDown());
    WZorvaToolBar::ForceUpdate();
    // The pressed look comes from the open window alone; the check state stays as it was.
    EXPECT_EQ(button.GetCheckState(), BST_UNCHECKED);
    UINT state = 0;
    UINT layout = 0;
    button.GetButtonAppearenceStyle(state, layout);
    EXPECT_TRUE(state & kButtonPressed);

    // The window closes by itself: its OK button hides it.
    const HWND window = GetActiveWindow();
    // SendMessage returns once the dialog has handled the button, so the next lines already find
    // it closed.
    SendMessage(window, WM_COMMAND, IDOK, 0);
    WZorvaToolBar::ForceUpdate();
    EXPECT_FALSE(button.IsWindowDroppedDown());
    button.GetButtonAppearenceStyle(state, layout);
    EXPECT_FALSE(state & kButtonPressed);
}

}  // namespace
