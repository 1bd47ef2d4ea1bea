// Runs the sample host as a user would: as a process of its own.
#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/handle.h"
#include "framework/scoped.h"
#include "sample/res/resource.h"
#include "support/bytes.h"
#include "support/input.h"
#include "tests/sample/sample_process.h"
#include "zrvui/core/resources.h"
#include "zrvui/customize/bar_list_resources.h"
#include "zrvui/customize/commands_page_ids.h"
#include "zrvui/customize/menus_page_ids.h"
#include "zrvui/customize/shortcut_page_ids.h"
#include "zrvui/toolbars/resources.h"

namespace {

Bytes FactoryImage(UINT id) {
    const HMODULE sample = LoadLibraryEx("zrvui_sample.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC found = FindResource(sample, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_ZRVUI_CONFIG));
    const auto* first = static_cast<const BYTE*>(LockResource(LoadResource(sample, found)));
    Bytes image(first, first + SizeofResource(sample, found));
    FreeLibrary(sample);
    return image;
}

Bytes MenuRecord(const char* text, UINT id) {
    return Int16(11) + Counted(text) + Int32(id);
}

bool Holds(const Bytes& file, const Bytes& part) {
    return !std::ranges::search(file, part).empty();
}

// The pixels that the screen shows of a window's client area, which may be another process's.
std::vector<COLORREF> PixelsOnScreen(HWND window) {
    CRect rect;
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), rect.Width(), -rect.Height(), 1, 32}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const ScopedSelect select(dc.Get(), bitmap.Get());
    const HDC screen = GetDC(nullptr);
    BitBlt(dc.Get(), 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    GdiFlush();
    const auto* pixels = static_cast<const COLORREF*>(bits);
    return {pixels, pixels + rect.Width() * rect.Height()};
}

class Sample : public SampleProcess {
protected:
    // Answers the exit code, which is STILL_ACTIVE if the process would not end.
    DWORD Exit() {
        PostMessage(m_window, WM_COMMAND, ID_APP_EXIT, 0);
        return WaitForExit();
    }

    CRect Place() const { return RectOf(m_window); }

    // A message box or other dialog of the sample, or null.
    HWND MessageBoxOfSample() const {
        const HWND box = FindWindow("#32770", nullptr);
        DWORD process = 0;
        GetWindowThreadProcessId(box, &process);
        return box && process == m_processId ? box : nullptr;
    }

    // Opens the customise sheet and turns to the page that holds the control; null when no page does.
    HWND OpenSheetAtPageWith(int control, HWND& sheet) const {
        PostMessage(m_window, WM_COMMAND, ID_ZRVUI_CUSTOMIZE, 0);
        if (!PumpUntil([&] { return IsWindowVisible(sheet = FindWindow("#32770", "Customize")); }))
            return nullptr;
        return TurnSheetToPageWith(sheet, control);
    }

    // Closes the dialog as its Cancel button does; answers whether it went.
    [[nodiscard]] static bool Cancel(HWND dialog) {
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return PumpUntil([&] { return !IsWindow(dialog); });
    }

    // The float frame of the zoom docker, once it shows; empty when it does not.
    static CRect ZoomFrame() {
        CRect place;
        std::ignore = PumpUntil([&] {
            const HWND zoom = FindWindow(nullptr, "Zoom");
            return IsWindowVisible(zoom) && GetWindowRect(zoom, &place);
        });
        return place;
    }
};

TEST_F(Sample, StartsEndsCleanlyAndKeepsItsWorkspace) {
    ASSERT_TRUE(Start());
    MoveWindow(m_window, 40, 30, 700, 500, TRUE);
    ASSERT_EQ(Exit(), 0U);
    EXPECT_FALSE(std::filesystem::is_empty(m_folder.PathOf("workspace").Str()));

    ASSERT_TRUE(Start());
    EXPECT_EQ(Place(), CRect(40, 30, 740, 530));
    EXPECT_EQ(Exit(), 0U);
}

// This holds the build's converter to the library's own writer.
TEST_F(Sample, SavesUntouchedMenusExactlyAsTheirFactoryImage) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Exit(), 0U);
    EXPECT_EQ(ReadFileBytes(WorkspaceFile("sketchmenu.cfg")), FactoryImage(IDR_FACTORY_MENUS));

    ASSERT_TRUE(Start("--sdi"));
    ASSERT_EQ(Exit(), 0U);
    EXPECT_EQ(ReadFileBytes(WorkspaceFile("singlemenu.cfg")), FactoryImage(IDR_FACTORY_SINGLE_MENUS));
}

TEST_F(Sample, KeepsItsPalettesWhereTheUserLeftThem) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Exit(), 0U);
    const CString file = WorkspaceFile("workspace.ini");
    const auto stored = [&](const char* section, const char* key) {
        return GetPrivateProfileInt(section, key, -99, file);
    };
    EXPECT_EQ(stored("ZrvuiOSPSpectrum", "DockPosition"), 3U);
    EXPECT_EQ(stored("ZrvuiOSPSpectrum", "DockOrder"), 0U);
    EXPECT_EQ(stored("ZrvuiOSPBasic", "DockPosition"), 1U);
    EXPECT_EQ(stored("ZrvuiOSPBasic", "ShowOnScreenPalette"), 1U);

    // As if the user had docked the greys on the right, outside the warm colours.
    WritePrivateProfileString("ZrvuiOSPGreys", "DockPosition", "5", file);
    WritePrivateProfileString("ZrvuiOSPGreys", "DockOrder", "0", file);
    WritePrivateProfileString("ZrvuiOSPWarm", "DockOrder", "1", file);
    ASSERT_TRUE(Start());
    ASSERT_EQ(Exit(), 0U);
    EXPECT_EQ(stored("ZrvuiOSPGreys", "DockPosition"), 5U);
    EXPECT_EQ(stored("ZrvuiOSPGreys", "DockOrder"), 0U);
    EXPECT_EQ(stored("ZrvuiOSPWarm", "DockOrder"), 1U);
}

TEST_F(Sample, UpgradesTheMenusOfTheOlderVersionAndKeepsTheUsersItem) {
    Bytes old = FactoryImage(IDR_FACTORY_MENUS_500);
    const Bytes added = MenuRecord("Closer", 32900);
    const auto exitItem = std::ranges::search(old, MenuRecord("E&xit", ID_APP_EXIT));
    old.insert(exitItem.begin(), added.begin(), added.end());
    std::filesystem::create_directory(m_folder.PathOf("workspace").Str());
    WriteFileBytes(WorkspaceFile("sketchmenu.cfg"), old);

    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Start());
        ASSERT_EQ(Exit(), 0U);
        const Bytes saved = ReadFileBytes(WorkspaceFile("sketchmenu.cfg"));
        EXPECT_TRUE(Holds(saved, MenuRecord("Closer", ID_VIEW_ZOOM_IN)));
        EXPECT_TRUE(Holds(saved, MenuRecord("&Grid", ID_VIEW_GRID)));
        EXPECT_FALSE(Holds(saved, Counted("&Refresh")));
    }
}

TEST_F(Sample, LongCommandsShowOnTheStatusBarWhichStaysWhereTheUserPutIt) {
    ASSERT_TRUE(Start());
    const HWND bar = GetDlgItem(m_window, AFX_IDW_STATUS_BAR);
    ASSERT_TRUE(IsWindowVisible(bar));
    CRect place;
    GetWindowRect(bar, &place);
    EXPECT_GT(place.top, Place().CenterPoint().y);

    constexpr int kProgressRegion = 10;
    constexpr int kAnimationRegion = 14;
    PostMessage(m_window, WM_COMMAND, ID_TOOLS_TIDY_UP, 0);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(GetDlgItem(bar, kProgressRegion)); }));
    EXPECT_TRUE(PumpUntil([&] { return !GetDlgItem(bar, kProgressRegion); }));

    // A double click on the animation takes the bar to the top.
    PostMessage(m_window, WM_COMMAND, ID_TOOLS_CHECK_PAGE, 0);
    HWND animation = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (animation = GetDlgItem(bar, kAnimationRegion)) != nullptr; }));
    SendMessage(animation, WM_LBUTTONDBLCLK, 0, 0);
    HWND report = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (report = MessageBoxOfSample()) != nullptr; }));
    EXPECT_EQ(GetDlgItem(bar, kAnimationRegion), nullptr);
    PostMessage(report, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(report); }));

    // The tidied drawing is not kept.
    PostMessage(m_window, WM_COMMAND, ID_APP_EXIT, 0);
    HWND question = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (question = MessageBoxOfSample()) != nullptr; }));
    PostMessage(question, WM_COMMAND, IDNO, 0);
    ASSERT_EQ(WaitForSingleObject(m_process, kPatience.count()), WAIT_OBJECT_0);

    ASSERT_TRUE(Start());
    const HWND restored = GetDlgItem(m_window, AFX_IDW_STATUS_BAR);
    GetWindowRect(restored, &place);
    EXPECT_LT(place.bottom, Place().CenterPoint().y);
    for (const bool shown : {false, true}) {
        PostMessage(m_window, WM_COMMAND, ID_VIEW_STATUS_BAR, 0);
        EXPECT_TRUE(PumpUntil([&] { return (IsWindowVisible(restored) != FALSE) == shown; }));
    }
    EXPECT_EQ(Exit(), 0U);
}

TEST_F(Sample, FindsItsDockersAsItLeftThem) {
    ASSERT_TRUE(Start());
    const CRect zoom = ZoomFrame();
    EXPECT_FALSE(zoom.IsRectEmpty());
    ASSERT_EQ(Exit(), 0U);
    const Bytes first = ReadFileBytes(WorkspaceFile("sketchdcks.cfg"));
    // Each docker's record holds the name of its class.
    for (const char* name :
         {"ToolsDocker", "ZoomDocker", "GridDocker", "FillPage", "OutlinePage", "ArrangePage", "NotesPage"}) {
        EXPECT_TRUE(Holds(first, Text(name))) << name;
    }

    // Only the first run centres a docker's default floating rectangle on the screen, which a window made
    // from the file takes anew; from the second run on the file stays as it is.
    Bytes before;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Start());
        EXPECT_EQ(ZoomFrame(), zoom);
        ASSERT_EQ(Exit(), 0U);
        const Bytes saved = ReadFileBytes(WorkspaceFile("sketchdcks.cfg"));
        EXPECT_EQ(saved.size(), first.size());
        if (run > 0) {
            EXPECT_EQ(saved, before);
        }
        before = saved;
    }
}

TEST_F(Sample, KeepsAFloatingDockerWhereTheUserMovedIt) {
    ASSERT_TRUE(Start());
    const CRect before = ZoomFrame();
    ASSERT_FALSE(before.IsRectEmpty());
    const CPoint caption(before.left + 30, before.top + 6);
    Drag(caption, caption + CSize(200, 150));
    ASSERT_TRUE(PumpUntil([&] {
        CRect now;
        return GetWindowRect(FindWindow(nullptr, "Zoom"), &now) && now != before;
    }));
    const CRect moved = ZoomFrame();
    EXPECT_EQ(moved.Size(), before.Size());
    ASSERT_EQ(Exit(), 0U);

    ASSERT_TRUE(Start());
    EXPECT_EQ(ZoomFrame(), moved);
    EXPECT_EQ(Exit(), 0U);
}

TEST_F(Sample, AnswersTheCustomiseCommandWithTheSheet) {
    ASSERT_TRUE(Start());
    PostMessage(m_window, WM_COMMAND, ID_ZRVUI_CUSTOMIZE, 0);
    HWND sheet = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        sheet = FindWindow("#32770", "Customize");
        return IsWindowVisible(sheet);
    }));
    const HWND page = FindWindowEx(sheet, nullptr, "#32770", nullptr);
    const HWND list = GetDlgItem(page, IDC_ZRVUI_BAR_LIST);
    EXPECT_GT(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_ZRVUI_NEW_BAR)));
    // On the commands page the frame takes input, and its bars' menu may ask for the sheet again: it does not
    // open a second time. The turn to the next page, asked for after that, shows that the request was
    // handled.
    const auto turnTo = [&](int index) {
        const auto before = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        PostMessage(sheet, PSM_SETCURSEL, index, 0);
        return PumpUntil([&] {
            const auto current = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            return current && current != before;
        });
    };
    ASSERT_TRUE(turnTo(1));
    ASSERT_TRUE(IsWindowEnabled(m_window));
    PostMessage(m_window, WM_COMMAND, MAKEWPARAM(ID_ZRVUI_CUSTOMIZE, 1), 0);
    ASSERT_TRUE(turnTo(2));
    int sheets = 0;
    for (HWND window = nullptr; (window = FindWindowEx(nullptr, window, "#32770", "Customize")) != nullptr;)
        ++sheets;
    EXPECT_EQ(sheets, 1);
    ASSERT_TRUE(Cancel(sheet));
    EXPECT_EQ(Exit(), 0U);
}

TEST_F(Sample, ABarDeletedFromTheEndOfTheToolbarsListLeavesEveryRowShownWhereItIs) {
    ASSERT_TRUE(Start());
    HWND sheet = nullptr;
    const HWND page = OpenSheetAtPageWith(IDC_ZRVUI_BAR_LIST, sheet);
    ASSERT_TRUE(page);
    const HWND list = GetDlgItem(page, IDC_ZRVUI_BAR_LIST);
    const auto count = SendMessage(list, LVM_GETITEMCOUNT, 0, 0);
    // The new entry scrolls the list to its end, and the delete scrolls it back.
    Click(CenterOf(GetDlgItem(page, IDC_ZRVUI_NEW_BAR)));
    ASSERT_TRUE(PumpUntil([&] { return SendMessage(list, LVM_GETEDITCONTROL, 0, 0) != 0; }));
    TypeText("Mine");
    PressKey(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return SendMessage(list, LVM_GETEDITCONTROL, 0, 0) == 0; }));
    const auto top = SendMessage(list, LVM_GETTOPINDEX, 0, 0);
    ASSERT_GT(top, 0);
    Click(CenterOf(GetDlgItem(page, IDC_ZRVUI_DELETE_BAR)));
    ASSERT_TRUE(PumpUntil([&] { return SendMessage(list, LVM_GETITEMCOUNT, 0, 0) == count; }));
    EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), top - 1);

    // What the screen shows once the list has settled is what the list draws when asked to.
    std::vector<COLORREF> shown;
    EXPECT_TRUE(PumpUntil([&] { return std::exchange(shown, PixelsOnScreen(list)) == shown; }));
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_TRUE(shown == PixelsOnScreen(list));
    ASSERT_TRUE(Cancel(sheet));
    EXPECT_EQ(Exit(), 0U);
}

TEST_F(Sample, ShowsTheMenusPageWithTheMainAndContextMenus) {
    ASSERT_TRUE(Start());
    HWND sheet = nullptr;
    const HWND page = OpenSheetAtPageWith(IDC_MNU_MENU_TREE, sheet);
    ASSERT_TRUE(page);
    EXPECT_GT(SendMessage(GetDlgItem(page, IDC_MNU_MENU_TREE), TVM_GETCOUNT, 0, 0), 5);
    const HWND combo = GetDlgItem(page, IDC_MNU_MENU_COMBO);
    EXPECT_TRUE(IsWindowVisible(combo));
    EXPECT_GT(SendMessage(combo, CB_GETCOUNT, 0, 0), 1);
    ASSERT_TRUE(Cancel(sheet));
    EXPECT_EQ(Exit(), 0U);
}

// A popup made on the menus page with Open in it goes into the menu on OK, and the next run has it. Cancel
// keeps the menu as it was.
TEST_F(Sample, AMenuMadeOnTheMenusPageOutlivesARestart) {
    const auto edit = [&](int closeWith) {
        HWND sheet = nullptr;
        const HWND page = OpenSheetAtPageWith(IDC_MNU_MENU_TREE, sheet);
        ASSERT_TRUE(page);
        const HWND menus = GetDlgItem(page, IDC_MNU_MENU_TREE);
        const auto count = [&] { return SendMessage(menus, TVM_GETCOUNT, 0, 0); };
        const LRESULT before = count();

        Click(CenterOf(GetDlgItem(page, IDC_MNU_ADD_MENU)));
        ASSERT_TRUE(PumpUntil([&] { return SendMessage(menus, TVM_GETEDITCONTROL, 0, 0) != 0; }));
        TypeText("Extras");
        PressKey(VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return SendMessage(menus, TVM_GETEDITCONTROL, 0, 0) == 0; }));
        PressKey(VK_RIGHT);
        PressKey(VK_DOWN);

        // Below its last popup, a click puts the command tree in charge without choosing anything.
        const HWND commands = GetDlgItem(page, IDC_MNU_COMMAND_TREE);
        CRect area;
        GetClientRect(commands, &area);
        Click(ScreenPoint(commands, CPoint(area.right / 2, area.bottom - 4)));
        ASSERT_TRUE(PumpUntil([&] { return FocusOf(commands) == commands; }));
        for (const int key : {VK_HOME, VK_RIGHT, VK_DOWN, VK_DOWN}) PressKey(key);
        ASSERT_TRUE(PumpUntil(
            [&] { return TextOf(GetDlgItem(page, IDC_MNU_HELP_TEXT)) == "Opens a saved drawing."; }));
        Click(CenterOf(GetDlgItem(page, IDC_MNU_ADD)));
        // The popup and Open, which took the place of the empty popup's marker.
        EXPECT_TRUE(PumpUntil([&] { return count() == before + 2; }));
        Click(CenterOf(GetDlgItem(sheet, closeWith)));
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(sheet); }));
    };
    const Bytes extras = Counted("Extras");

    ASSERT_TRUE(Start());
    edit(IDCANCEL);
    ASSERT_EQ(Exit(), 0U);
    EXPECT_FALSE(Holds(ReadFileBytes(WorkspaceFile("sketchmenu.cfg")), extras));

    ASSERT_TRUE(Start());
    edit(IDOK);
    ASSERT_EQ(Exit(), 0U);
    const Bytes saved = ReadFileBytes(WorkspaceFile("sketchmenu.cfg"));
    const auto popup = std::ranges::search(saved, extras);
    ASSERT_FALSE(popup.empty());
    EXPECT_TRUE(Holds(Bytes(popup.end(), saved.end()), MenuRecord("&Open...", ID_FILE_OPEN)));

    ASSERT_TRUE(Start());
    ASSERT_EQ(Exit(), 0U);
    EXPECT_EQ(ReadFileBytes(WorkspaceFile("sketchmenu.cfg")), saved);
}

// The shortcut-key page takes the keys typed into its key field before the sheet or the host sees them.
TEST_F(Sample, TheSheetReachesTheShortcutPageWhichSeesWhatAKeyBegins) {
    ASSERT_TRUE(Start());
    HWND sheet = nullptr;
    const HWND page = OpenSheetAtPageWith(IDC_SCK_KEY_EDIT, sheet);
    ASSERT_TRUE(page);
    EXPECT_GT(SendMessage(GetDlgItem(page, IDC_SCK_COMMAND_TREE), TVM_GETCOUNT, 0, 0), 10);

    // Ctrl+K, Ctrl+C arranges the windows in a cascade.
    const HWND edit = GetDlgItem(page, IDC_SCK_KEY_EDIT);
    Click(CenterOf(edit));
    ASSERT_TRUE(
        PumpUntil([&] { return TextOf(GetDlgItem(page, IDC_SCK_REPLACE)).find('&') == std::string::npos; }));
    PressKeys({VK_CONTROL, 'K'});
    EXPECT_TRUE(PumpUntil([&] { return TextOf(edit) == "Ctrl+K"; }));
    EXPECT_TRUE(PumpUntil([&] {
        return TextOf(GetDlgItem(page, IDC_SCK_CONFLICT_TEXT)) == "Conflicts with multiple shortcuts.";
    }));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_SCK_ASSIGN)));
    ASSERT_TRUE(Cancel(sheet));
    EXPECT_EQ(Exit(), 0U);
}

TEST_F(Sample, ItsCommandsPageFillsItsBarFromTheMasterMenu) {
    ASSERT_TRUE(Start());
    HWND sheet = nullptr;
    const HWND page = OpenSheetAtPageWith(IDC_ZRVUI_CMD_TREE, sheet);
    ASSERT_TRUE(page);
    // The frame behind the sheet is enabled while the page shows, so that its bars take drags.
    EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(m_window) != FALSE; }));
    const HWND tree = GetDlgItem(page, IDC_ZRVUI_CMD_TREE);
    const auto first = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ASSERT_TRUE(first);
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
    const HWND bar = PageBarOf(page);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(IsWindowVisible(bar));
    ASSERT_TRUE(Cancel(sheet));
    EXPECT_TRUE(IsWindowEnabled(m_window));
    EXPECT_EQ(Exit(), 0U);
}

}  // namespace
