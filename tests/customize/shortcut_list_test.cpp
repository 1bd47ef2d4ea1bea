/*
 * Drives the shortcut list dialog with real clicks and key presses, checks its rows, sorting, CSV
 * export and layout, and prints a grid onto bitmaps that take the place of paper. The fixture
 * registers the shortcut tables and makes an owner window first, because the dialog shows what the
 * shortcut manager holds. Run then plays a script while DoModal is busy; the script looks at
 * windows inside OnUiThread and sends its input outside it, so that the dialog is free to handle
 * it. The printing tests need no dialog: they hand a windowless grid to the printer and measure
 * the ink on the bitmaps.
 */
#include "zrvui/customize/shortcut_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "controls/ctrl_column_static_text.h"
#include "customize/shortcut_tree_filter.h"
#include "framework/property_sheet.h"
#include "support/bytes.h"
#include "support/library_test.h"
#include "support/screenshot.h"
#include "support/script.h"
#include "tests/customize/shortcut_list_resources.h"
#include "tests/customize/shortcut_page_resources.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/customize/shortcut_page.h"
#include "zrvui/customize/shortcut_page_ids.h"

namespace {

// Derived fixtures choose the main table and whether the auxiliary one is registered, and so which
// columns the list shows.
class ShortcutListTest : public LibraryTest {
protected:
    // auxTables is the count handed over with m_auxTables, which has one entry, so 0 and 1 are the
    // values in range.
    explicit ShortcutListTest(int auxTables = 1, UINT mainTable = IDR_SCK_PAGE_MAIN_KEYS)
        : LibraryTest(IDR_SCK_PAGE_MASTER) {
        GetZrvUiData()->SetWSManager(nullptr);
        m_manager->RegisterShortcutKeys(0, mainTable, m_auxTables.data(), auxTables);
        m_owner.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr, 0);
    }
    ~ShortcutListTest() override { m_owner.DestroyWindow(); }

    // Runs the dialog while the script plays, then closes it.
    void Run(WSCKViewDialog& dialog, const std::function<void()>& script) {
        RunScriptDuring([&] { dialog.DoModal(); },
                        [&] {
                            // DoModal is still making the window when the script starts. The
                            // handle is null until then, and IsWindowVisible answers FALSE for
                            // null, so the wait may begin early.
                            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(dialog.m_hWnd) != FALSE; }));
                            script();
                            // Without this DoModal would not return. The message is posted, so the
                            // call on the UI thread ends before the dialog starts to close.
                            OnUiThread([&] { dialog.PostMessage(WM_COMMAND, IDOK); });
                        });
    }

    // A column of the grid, one cell to a line.
    static std::string Column(WCtrlContainerList& grid, int column) {
        // An empty cell still leaves its line end, so the lines of the text keep step with the
        // rows.
        std::string text;
        for (int row = 0; row < grid.GetRowCount(); ++row) text += grid.GetCellText(column, row).Str() + '\n';
        return text;
    }

    // Clicks the title of a column.
    static void ClickTitle(WSCKViewDialog& dialog, int column) {
        // The header has the columns' widths, so x comes from a cell of the top visible row and y
        // is half the header's height. The point is worked out on the UI thread, but the click is
        // made after that call has ended.
        CPoint point;
        OnUiThread([&] {
            WCtrlContainerList& grid = dialog.GetGrid();
            const CRect cell = grid.GetCellRect(column, grid.GetTopRow());
            point = grid.ClientToScreen(CPoint(cell.CenterPoint().x, grid.GetHeaderHeight() / 2));
        });
        Click(point);
    }

    std::array<TSCKTableData, 1> m_auxTables{{{IDR_SCK_PAGE_AUX_KEYS, 0}}};
    CWnd m_owner;
};

// The parameter is the number of auxiliary tables.
class ShortcutListTables : public ShortcutListTest, public testing::WithParamInterface<int> {
protected:
    ShortcutListTables() : ShortcutListTest(GetParam()) {}
};

// A line has four cells in both cases. Without an auxiliary table the fourth is empty; with one,
// the table's name takes the second place and moves the others along. The comment command has a
// key in both tables, so it then gives two lines and the file has four instead of three.
TEST_P(ShortcutListTables, ExportsFourQuotedCellsEachFollowedByAComma) {
    WSCKViewDialog dialog(&m_owner);
    const CString path = m_folder.PathOf("list.csv");
    Run(dialog, [&] { OnUiThread([&] { EXPECT_TRUE(dialog.ExportTo(path)); }); });
    // A quotation mark inside a cell is doubled, and the cell as a whole stands in quotation
    // marks.
    const Bytes comment = Text("\"Edit : Comment\",");
    const Bytes description = Text("\"Turns the \"\"selected\"\" lines into comments\",");
    const Bytes uncomment = Text("\"Edit : Uncomment\",");
    const Bytes undescription = Text("\"Makes code of commented lines\",");
    const Bytes open = Text("\"File : Open\",");
    const Bytes end = Hex("0D 0A");
    if (GetParam() == 0) {
        EXPECT_EQ(ReadFileBytes(path),
                  comment + Text("\"Ctrl+K,Ctrl+C\",") + description + Text("\"\",") + end +  //
                      uncomment + Text("\"Ctrl+K,Ctrl+U\",") + undescription + Text("\"\",") + end + open +
                      Text("\"Ctrl+O\",\"\",\"\",") + end);
    } else {
        const Bytes main = Text("\"Main Keys\",");
        EXPECT_EQ(ReadFileBytes(path),
                  comment + main + Text("\"Ctrl+K,Ctrl+C\",") + description + end +  //
                      comment + Text("\"Selection Keys\",\"F2\",") + description + end + uncomment + main +
                      Text("\"Ctrl+K,Ctrl+U\",") + undescription + end + open + main +
                      Text("\"Ctrl+O\",\"\",") + end);
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

// Without an auxiliary table the keys are in column 1, not 2.
class ShortcutListMainTable : public ShortcutListTest {
protected:
    ShortcutListMainTable() : ShortcutListTest(0) {}
};

TEST_F(ShortcutListMainTable, TheExportButtonWritesTheChosenFileWithItsDefaultExtension) {
    m_app.m_pMainWnd = &m_owner;
    WSCKViewDialog dialog(&m_owner);
    const CString chosen = m_folder.PathOf("keys");
    Run(dialog, [&] {
        HWND button = nullptr;
        OnUiThread([&] { button = ::GetDlgItem(dialog.m_hWnd, IDC_SCK_LIST_EXPORT); });
        Click(CenterOf(button));
        // The test has no handle of the file dialog, so it goes by the focus: it must be under
        // another top-level window than the list, in a control that reports DLGC_HASSETSEL, as
        // edit fields do. That is the field for the file's name, and its whole text is replaced
        // below.
        EXPECT_TRUE(WaitUntil([&] {
            const HWND focus = GetFocus();
            return GetAncestor(focus, GA_ROOT) != dialog.m_hWnd &&
                   (SendMessage(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL);
        }));
        // The file dialog, which is given no parent, is modal to the list that opened it.
        OnUiThread([&] { EXPECT_FALSE(IsWindowEnabled(dialog.m_hWnd)); });
        OnUiThread([&] { SetWindowText(GetFocus(), chosen); });
        PressKey(VK_RETURN);
        // The list is enabled again once the file dialog has closed. Only then may the script end
        // and Run post IDOK to the list.
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog.m_hWnd) != FALSE; }));
    });
    // Cleared before the fixture's destructor destroys m_owner, so that the application does not
    // go on pointing at a window that is gone.
    m_app.m_pMainWnd = nullptr;
    const Bytes bytes = ReadFileBytes(chosen + ".csv");
    const std::string text(bytes.begin(), bytes.end());
    // Compares the first line with its line end. If there were none, find would give npos, npos +
    // 1 is 0, and the empty text would fail the comparison.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "\"Edit : Comment\",\"Ctrl+K,Ctrl+C\","
              "\"Turns the \"\"selected\"\" lines into comments\",\"\",\r\n");
    EXPECT_TRUE(MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAuxiliaryTables, ShortcutListTables, testing::Values(0, 1));

TEST_F(ShortcutListTest, ClickingATitleSortsByItsColumnAndClickingAgainReverses) {
    WSCKViewDialog dialog(&m_owner);
    Run(dialog, [&] {
        OnUiThread([&] {
            WCtrlContainerList& grid = dialog.GetGrid();
            EXPECT_EQ(grid.GetColumnCount(), 4);
            EXPECT_EQ(grid.GetColumn(3)->GetTitle(), "Description");
            EXPECT_EQ(Column(grid, 0), "Edit : Comment\nEdit : Comment\nEdit : Uncomment\nFile : Open\n");
        });
        // Column 2 holds the keys. They sort as text: "Ctrl+K,Ctrl+U" comes before "Ctrl+O"
        // because K comes before O, and "F2" comes last.
        ClickTitle(dialog, 2);
        OnUiThread([&] {
            EXPECT_EQ(Column(dialog.GetGrid(), 2), "Ctrl+K,Ctrl+C\nCtrl+K,Ctrl+U\nCtrl+O\nF2\n");
            // The row array follows the rows.
            CString keys;
            dialog.GetRowShortcuts()[3]->GetKeySequenceText(keys);
            EXPECT_EQ(keys, "F2");
        });
        ClickTitle(dialog, 2);
        OnUiThread(
            [&] { EXPECT_EQ(Column(dialog.GetGrid(), 2), "F2\nCtrl+O\nCtrl+K,Ctrl+U\nCtrl+K,Ctrl+C\n"); });
        // Another column starts ascending; equal cells keep their order.
        ClickTitle(dialog, 1);
        // The three main keys stand as the descending sort left them, Ctrl+O first, as their table
        // names are equal. F2 was at the top and goes to the end, because "Selection Keys" sorts
        // after "Main Keys".
        OnUiThread([&] {
            EXPECT_EQ(Column(dialog.GetGrid(), 1), "Main Keys\nMain Keys\nMain Keys\nSelection Keys\n");
            EXPECT_EQ(Column(dialog.GetGrid(), 2), "Ctrl+O\nCtrl+K,Ctrl+U\nCtrl+K,Ctrl+C\nF2\n");
        });
    });
}

TEST_F(ShortcutListTest, ViewAllOnTheShortcutPageOpensTheListOfEveryShortcut) {
    WShortcutKeyPage page;
    CPropertySheet sheet("Customize", &m_owner);
    sheet.AddPage(&page);
    RunScriptDuring(
        [&] { sheet.DoModal(); },
        [&] {
            HWND button = nullptr;
            EXPECT_TRUE(WaitUntil([&] {
                // The page has no window until the sheet creates it, so each try reads the handle
                // again.
                button = page.m_hWnd ? ::GetDlgItem(page.m_hWnd, IDC_SCK_VIEW_ALL) : nullptr;
                return button && IsWindowVisible(button);
            }));
            Click(CenterOf(button));
            HWND list = nullptr;
            // The page makes the list itself, so it is looked up by the system's dialog class and
            // its title.
            EXPECT_TRUE(WaitUntil([&] {
                list = FindWindow("#32770", "All Shortcut Keys");
                return list && IsWindowVisible(list);
            }));
            OnUiThread([&] {
                const auto* grid =
                    static_cast<WCtrlContainerList*>(CWnd::FromHandle(::GetDlgItem(list, IDC_SCK_LIST_GRID)));
                // Three shortcuts of the main table and one of the auxiliary table.
                EXPECT_EQ(grid->GetRowCount(), 4);
                EXPECT_EQ(grid->GetCellText(2, 0), "Ctrl+K,Ctrl+C");
                ::RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            });
            // The redraw above uses RDW_UPDATENOW, so the dialog and its children have been asked
            // to paint before the picture is taken.
            SaveScreenshot("shortcut_list_dialog.bmp");
            PressKey(VK_RETURN);
            // The sheet stays disabled while the list is open. It is closed only after the list
            // has gone.
            EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(sheet.m_hWnd) != FALSE; }));
            OnUiThread([&] { sheet.PostMessage(WM_COMMAND, IDCANCEL); });
        });
}

class ShortcutListMany : public ShortcutListTest {
protected:
    ShortcutListMany() : ShortcutListTest(0, IDR_SCK_LIST_MANY_KEYS) {}
};

TEST_F(ShortcutListMany, TheRowsOutgrowTheirFirstRoomAndKeepTheirShortcutsThroughASort) {
    WSCKViewDialog dialog(&m_owner);
    Run(dialog, [&] {
        // The first click sorts the keys ascending and the second descending, so both orders pass
        // over all rows.
        ClickTitle(dialog, 1);
        ClickTitle(dialog, 1);
        OnUiThread([&] {
            WCtrlContainerList& grid = dialog.GetGrid();
            // A failed ASSERT leaves only this lambda: the loop is skipped, and Run still closes
            // the dialog.
            ASSERT_EQ(grid.GetRowCount(), 260);
            EXPECT_EQ(grid.GetCellText(1, 0), "Ctrl+Y,Ctrl+Z");
            EXPECT_EQ(grid.GetCellText(1, 259), "Ctrl+E,Ctrl+A");
            for (int row = 0; row < grid.GetRowCount(); ++row) {
                CString keys;
                // Each entry of the array must name the shortcut that its row shows. Were the
                // cells sorted without the array, the texts would differ here.
                dialog.GetRowShortcuts()[static_cast<size_t>(row)]->GetKeySequenceText(keys);
                EXPECT_EQ(keys, grid.GetCellText(1, row)) << row;
            }
        });
    });
}

TEST_F(ShortcutListTest, AFileThatCannotBeWrittenShowsTheErrorAndWritesNothing) {
    WSCKViewDialog dialog(&m_owner);
    // The folder "missing" is not made, so the file cannot be opened at all.
    const CString path = m_folder.PathOf("missing\\list.csv");
    Run(dialog, [&] { OnUiThread([&] { EXPECT_FALSE(dialog.ExportTo(path)); }); });
    EXPECT_THAT(MessageBoxTexts(), testing::ElementsAre("An error occured during export"));
    EXPECT_EQ(GetFileAttributes(path), INVALID_FILE_ATTRIBUTES);
}

// A device that opens for writing and takes no byte.
constexpr char kFullDevice[] = "Z:\\dev\\full";

// The few rows stay in the stream's buffer until the file is closed.
TEST_F(ShortcutListTest, AFullDeviceShowsTheErrorWhenTheBufferedTextIsFlushed) {
    WSCKViewDialog dialog(&m_owner);
    // Opening and writing succeed here and the failure comes with the close, so ExportTo must heed
    // the result of closing too.
    Run(dialog, [&] { OnUiThread([&] { EXPECT_FALSE(dialog.ExportTo(kFullDevice)); }); });
    EXPECT_THAT(MessageBoxTexts(), testing::ElementsAre("An error occured during export"));
}

// More text than the stream buffers, so that the write itself fails.
TEST_F(ShortcutListMany, AFullDeviceShowsTheErrorWhenTheTextIsWritten) {
    WSCKViewDialog dialog(&m_owner);
    Run(dialog, [&] {
        OnUiThread([&] {
            WStrBuf text;
            dialog.WriteCsv(text);
            // Guards the premise of the test. With a text small enough to stay in the buffer, the
            // failure would come at the close, as in the test before.
            EXPECT_GT(text.GetLength(), 16384);
            EXPECT_FALSE(dialog.ExportTo(kFullDevice));
        });
    });
    EXPECT_THAT(MessageBoxTexts(), testing::ElementsAre("An error occured during export"));
}

// The pixels of the screen's rectangle that are not of the face colour.
int InkOnScreen(const CRect& rect) {
    // The negative height puts the top row first, and 32-bit rows have no padding, so the pixels
    // can be read as one array of width times height.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), rect.Width(), -rect.Height(), 1, 32}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    const HDC screen = GetDC(nullptr);
    BitBlt(dc.Get(), 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back before the two owners let go.
    SelectObject(dc.Get(), old);
    // GDI may hold drawing calls back, so they are flushed before the bitmap's memory is read
    // directly.
    GdiFlush();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF has red in its lowest byte and a DIB pixel has blue there, so the two change
    // places: RGB(1, 2, 3) is 0x030201 as a COLORREF and 0x010203 here. The pixel's top byte is no
    // colour and is masked off below.
    const DWORD facePixel = GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
    const auto* pixels = static_cast<const DWORD*>(bits);
    return static_cast<int>(std::count_if(pixels, pixels + rect.Width() * rect.Height(),
                                          [&](DWORD pixel) { return (pixel & 0xFFFFFF) != facePixel; }));
}

TEST_F(ShortcutListTest, TheControlsKeepTheirDistanceFromTheCornerWhenResized) {
    WSCKViewDialog dialog(&m_owner);
    Run(dialog, [&] {
        OnUiThread([&] {
            // The grid is measured by its lower right corner and the buttons by their upper left
            // ones, each as the distance to the client area's lower right corner.
            const auto distances = [&] {
                const CRect client = dialog.GetClientRect();
                std::vector<CSize> result;
                const CRect grid = dialog.ScreenToClient(dialog.GetGrid().GetWindowRect());
                result.emplace_back(client.right - grid.right, client.bottom - grid.bottom);
                for (int id : {IDOK, IDHELP, IDC_SCK_LIST_PRINT, IDC_SCK_LIST_EXPORT}) {
                    const CRect button = dialog.ScreenToClient(dialog.GetDlgItem(id)->GetWindowRect());
                    result.emplace_back(client.right - button.left, client.bottom - button.top);
                }
                return result;
            };
            const std::vector<CSize> before = distances();
            const CRect window = dialog.GetWindowRect();
            // SWP_NOMOVE makes the two zeros meaningless: only the size changes, by 120 across and
            // 80 down.
            dialog.SetWindowPos(nullptr, 0, 0, window.Width() + 120, window.Height() + 80,
                                SWP_NOMOVE | SWP_NOZORDER);
            EXPECT_EQ(distances(), before);
        });
        // The buttons are drawn where they went, not covered by the dialog's new background: each shows
        // more than a line of something other than the face colour.
        for (int id : {IDOK, IDHELP, IDC_SCK_LIST_PRINT, IDC_SCK_LIST_EXPORT}) {
            CRect button;
            OnUiThread([&] { button = dialog.GetDlgItem(id)->GetWindowRect(); });
            // Tried repeatedly, because the buttons may be painted some time after the resize.
            EXPECT_TRUE(WaitUntil([&] { return InkOnScreen(button) > button.Width(); })) << id;
        }
    });
}

// Pages of a bitmap each, kept as they are ended: 8.5 by 11 inches at 96 pixels an inch, or at
// `pixelsPerInchX` across.
class PageSurface : public WPrintSurface {
public:
    explicit PageSurface(int pixelsPerInchX = 96)
        : m_dc(CreateCompatibleDC(nullptr)), m_perInchX(pixelsPerInchX) {}
    // Members go in reverse order, so m_pages deletes its bitmaps while m_dc still exists. The
    // DC's own bitmap must be back by then. m_old is null if no page was started.
    ~PageSurface() override {
        if (m_old) SelectObject(m_dc.Get(), m_old);
    }

    HDC GetDC() override { return m_dc.Get(); }
    // The half inch is added apart, as CSize holds whole numbers. Upright at 144 pixels an inch
    // across, the page is 8 * 144 + 72 = 1224 by 11 * 96 = 1056; on its side at 96 it is 1056 by 8
    // * 96 + 48 = 816.
    CSize GetPageSize() override {
        const CSize size = m_landscape ? CSize(11, 8) : CSize(8, 11);
        return {size.cx * m_perInchX + (m_landscape ? 0 : m_perInchX / 2),
                size.cy * 96 + (m_landscape ? 48 : 0)};
    }
    CSize GetPixelsPerInch() override { return {m_perInchX, 96}; }
    // Only the orientation is taken over. StartPage sizes its bitmap by it, so a change counts
    // from the next page on.
    BOOL Reset(const DEVMODE& mode) override {
        m_landscape = mode.dmOrientation == DMORIENT_LANDSCAPE;
        return TRUE;
    }
    BOOL StartDoc(const char* name) override {
        m_document = name;
        return TRUE;
    }
    // Makes the page's bitmap and leaves it selected, so that whatever is drawn to GetDC lands on
    // it until the next page begins.
    BOOL StartPage() override {
        const CSize size = GetPageSize();
        BITMAPINFO info{};
        info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = size.cx,
                          .biHeight = -size.cy,
                          .biPlanes = 1,
                          .biBitCount = 32};
        void* bits = nullptr;
        m_pages.emplace_back(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        const HGDIOBJ old = SelectObject(m_dc.Get(), m_pages.back().Get());
        // Only the first page displaces the DC's own bitmap; later ones displace the page before
        // them, which must not be kept here.
        if (!m_old) m_old = old;
        // A new sheet of paper: blank all over.
        SelectClipRgn(m_dc.Get(), nullptr);
        // A new DIB section is all zeros, which is black, and the tests count what is not white as
        // ink.
        PatBlt(m_dc.Get(), 0, 0, size.cx, size.cy, WHITENESS);
        return TRUE;
    }
    BOOL EndPage() override {
        GdiFlush();
        return TRUE;
    }
    BOOL EndDoc() override {
        m_ended = true;
        return TRUE;
    }
    void AbortDoc() override { m_aborted = true; }

    // The smallest rectangle around the page's ink.
    CRect InkOf(int page) {
        SelectObject(m_dc.Get(), m_pages[static_cast<size_t>(page)].Get());
        const CSize size = GetPageSize();
        // Starts inside out, so that the first ink found sets all four sides. Right and bottom lie
        // one past the ink: a single pixel at (10, 20) gives 10, 20, 11, 21. A blank page leaves
        // right and bottom at 0.
        CRect ink(size.cx, size.cy, 0, 0);
        for (int y = 0; y < size.cy; y += 1)
            for (int x = 0; x < size.cx; x += 1)
                if (GetPixel(m_dc.Get(), x, y) != RGB(255, 255, 255)) {
                    ink.left = std::min<int>(ink.left, x);
                    ink.top = std::min<int>(ink.top, y);
                    ink.right = std::max<int>(ink.right, x + 1);
                    ink.bottom = std::max<int>(ink.bottom, y + 1);
                }
        return ink;
    }
    // Whether a band of rows of the page has ink.
    bool HasInk(int page, int top, int bottom) {
        SelectObject(m_dc.Get(), m_pages[static_cast<size_t>(page)].Get());
        // The row at bottom is not looked at: 96 to 104 covers rows 96 to 103.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < GetPageSize().cx; ++x)
                if (GetPixel(m_dc.Get(), x, y) != RGB(255, 255, 255)) return true;
        return false;
    }
    // Writes the page as a .bmp file, for a person to look at.
    void Save(int page, const char* path) {
        const CSize size = GetPageSize();
        // Rows of a .bmp file are padded to a multiple of four bytes: a width of 5 needs 15 and
        // gets 16.
        const int stride = (size.cx * 3 + 3) & ~3;
        std::vector<unsigned char> pixels(static_cast<size_t>(stride * size.cy));
        BITMAPINFO info{};
        info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = size.cx,
                          .biHeight = size.cy,
                          .biPlanes = 1,
                          .biBitCount = 24};
        // GetDIBits requires that the bitmap is not selected into a DC, so the DC's own goes back
        // first. That needs m_old, and so a page that was started. InkOf and HasInk select their
        // page again themselves.
        SelectObject(m_dc.Get(), m_old);
        // GetDIBits may fill in fields of the header, so the one that goes into the file is put
        // back afterwards.
        const BITMAPINFOHEADER header = info.bmiHeader;
        GetDIBits(m_dc.Get(), m_pages[static_cast<size_t>(page)].Get(), 0, static_cast<UINT>(size.cy),
                  pixels.data(), &info, DIB_RGB_COLORS);
        info.bmiHeader = header;
        BITMAPFILEHEADER file{
            .bfType = 0x4D42,
            .bfSize = static_cast<DWORD>(sizeof file + sizeof info.bmiHeader + pixels.size()),
            .bfOffBits = sizeof file + sizeof info.bmiHeader};
        // A file that cannot be opened is passed over, as no check depends on the picture.
        if (std::FILE* out = std::fopen(path, "wb")) {
            std::fwrite(&file, sizeof file, 1, out);
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
            std::fwrite(pixels.data(), 1, pixels.size(), out);
            std::fclose(out);
        }
    }

    UniqueDC m_dc;
    int m_perInchX;
    HGDIOBJ m_old = nullptr;
    std::vector<UniqueBitmap> m_pages;
    CString m_document;
    bool m_landscape = false;
    bool m_ended = false;
    bool m_aborted = false;
};

// A grid of four columns of texts, without a window.
struct TextGrid {
    explicit TextGrid(int rows) {
        // Four columns alike, without rows; AppendRow adds those one at a time below.
        std::vector<CtrlColumnData> records(
            4, {.width = 100, .construct = &WCtrlColumnStaticText::ConstructCol, .rows = 0});
        grid.AddColumns(records.data(), 4);
        for (int row = 0; row < rows; ++row) {
            grid.AppendRow();
            const CString number = std::to_string(row + 1).c_str();
            grid.SetCellText(0, row, "Edit : Command " + number);
            grid.SetCellText(1, row, "Main Keys");
            grid.SetCellText(2, row, "Ctrl+" + number);
            grid.SetCellText(3, row, "Does thing number " + number);
        }
    }
    WCtrlContainerList grid;
};

TEST_F(ShortcutListTest, APrintedListHasTheTitleOnEveryPageAndTheNumberAtEveryFoot) {
    TextGrid rows(130);
    WSckPrintDlg printer("Shortcut Keys", &rows.grid);
    // A device finer across than down shows which margin is used where.
    PageSurface pages(144);
    ASSERT_TRUE(printer.Print(pages, nullptr));
    EXPECT_TRUE(pages.m_ended);
    EXPECT_EQ(pages.m_document, "Shortcut Keys");
    for (int page = 0; page < static_cast<int>(pages.m_pages.size()); ++page)
        pages.Save(page, ("shortcut_list_page" + std::to_string(page + 1) + ".bmp").c_str());
    // The loop needs pages to look at, and a list that fits on one or two would not show a full
    // page between the first and the last.
    ASSERT_GE(pages.m_pages.size(), 3U);
    const int last = static_cast<int>(pages.m_pages.size()) - 1;
    for (int page = 0; page <= last; ++page) {
        SCOPED_TRACE(page);
        // Everything stays inside the inch of margin all round; the lines fill the page down to its foot.
        const CRect ink = pages.InkOf(page);
        EXPECT_GE(ink.left, 144);
        EXPECT_GE(ink.top, 96);
        EXPECT_LE(ink.right, 1224 - 144);
        EXPECT_LE(ink.bottom, 1056 - 96);
        // The lowest ink is within 40 pixels of the bottom margin, so between 920 and 960.
        EXPECT_GT(ink.bottom, 1056 - 96 - 40);
        // The title's line, and a blank line below it.
        EXPECT_TRUE(pages.HasInk(page, 96, 104));
    }
    // The last page's number stands at the foot of the page, below an empty band.
    EXPECT_GT(pages.InkOf(last).bottom, 1056 - 96 - 20);
    // The last page's lines end above row 600, so its number, below 900, cannot have been placed
    // right after them.
    EXPECT_FALSE(pages.HasInk(last, 600, 900));
}

TEST_F(ShortcutListTest, APortraitPrinterIsOfferedLandscapeAndALandscapeOneIsNotAsked) {
    TextGrid rows(3);
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    // dmFields tells which members of the structure hold a value.
    mode.dmFields = DM_ORIENTATION;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    {
        WSckPrintDlg printer("Shortcut Keys", &rows.grid, &m_owner);
        PageSurface pages;
        // The answer is set beforehand, because the question comes up inside Print.
        AnswerMessageBox(IDYES);
        ASSERT_TRUE(printer.Print(pages, &mode));
        // Print writes the answer into the caller's mode, so the second printing below starts out
        // in landscape.
        EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
        EXPECT_TRUE(pages.m_landscape);
        ASSERT_EQ(pages.m_pages.size(), 1U);
        // The page is now 816 high, so its ink must end by 720.
        EXPECT_LE(pages.InkOf(0).bottom, 816 - 96);
        pages.Save(0, "shortcut_list_landscape.bmp");
    }
    ASSERT_EQ(MessageBoxes().size(), 1U);
    EXPECT_EQ(MessageBoxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(MessageBoxes()[0].owner, m_owner.m_hWnd);
    WSckPrintDlg printer("Shortcut Keys", &rows.grid);
    PageSurface pages;
    ASSERT_TRUE(printer.Print(pages, &mode));
    // The count includes the box of the first printing, so 1 means that no second question came.
    EXPECT_EQ(MessageBoxes().size(), 1U);
}

TEST(StrBufTest, GrowsByWholeStepsAndAnswersZeroBeyondItsText) {
    // Begins with room for 4 characters and grows by 3 at a time.
    WStrBuf buffer(4, 3);
    EXPECT_TRUE(buffer.Assign("abc"));
    // Three characters and the terminating zero fill the 4 exactly.
    EXPECT_EQ(buffer.GetCapacity(), 4);
    EXPECT_TRUE(buffer.Append('d'));
    EXPECT_EQ(buffer.GetCapacity(), 7);
    EXPECT_TRUE(buffer.Append("efghij"));
    // Ten characters and the zero need 11. From 7, one step gives 10, which is too few, so it
    // takes two.
    EXPECT_EQ(buffer.GetCapacity(), 13);
    EXPECT_STREQ(buffer.GetData(), "abcdefghij");
    EXPECT_EQ(buffer.GetAt(9), 'j');
    EXPECT_EQ(buffer.GetAt(10), '\0');
    EXPECT_EQ(buffer.GetAt(-1), '\0');
    // Null counts as an empty text and replaces what was there.
    EXPECT_TRUE(buffer.Assign(nullptr));
    EXPECT_EQ(buffer.GetLength(), 0);
    EXPECT_STREQ(buffer.GetData(), "");
    const WStrBuf standard;
    EXPECT_EQ(standard.GetCapacity(), 64);
}

}  // namespace
