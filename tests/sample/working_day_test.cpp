// A user's working day with the sample host, which runs as a process of its own. He moves and customises
// with the mouse and the keyboard, quits, starts the host again, and finds everything where he left it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "framework/bar_styles.h"
#include "framework/ids.h"
#include "framework/property_sheet.h"
#include "support/input.h"
#include "tests/sample/sample_process.h"
#include "zrvui/customize/bar_list_resources.h"
#include "zrvui/customize/commands_page_ids.h"
#include "zrvui/customize/menus_page_ids.h"
#include "zrvui/customize/shortcut_page_ids.h"

namespace {

// Pixels from a docked bar's edge to where a press is on no button, and from the corner of the commands
// page's bar to the middle of its first button.
constexpr int kBarMargin = 4;
constexpr int kToFirstButton = 15;
// Where a docked group's caption is, from the top-left corner of the group.
constexpr CSize kGroupCaption(40, -8);

LRESULT CountOf(HWND window, UINT message) {
    return SendMessage(window, message, 0, 0);
}

// A docked bar moves when its free end is dragged.
CPoint FreePointOf(HWND bar) {
    const CRect rect = RectOf(bar);
    return {rect.left + kBarMargin, rect.CenterPoint().y};
}

// Finds the first child window of a process that has this text and a class name that begins so.
struct ChildSearch {
    DWORD process;
    std::string text;
    std::string classPrefix;
    HWND found = nullptr;

    bool Matches(HWND window) const {
        char className[64] = {};
        GetClassName(window, className, sizeof className);
        return std::string(className).starts_with(classPrefix) && TextOf(window) == text;
    }

    static BOOL CALLBACK OnChild(HWND window, LPARAM data) {
        auto& search = *reinterpret_cast<ChildSearch*>(data);
        if (!search.Matches(window)) return TRUE;
        search.found = window;
        return FALSE;
    }

    static BOOL CALLBACK OnTopLevel(HWND window, LPARAM data) {
        auto& search = *reinterpret_cast<ChildSearch*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == search.process) EnumChildWindows(window, OnChild, data);
        return search.found == nullptr;
    }
};

// Where a click closes a window: the close button of its caption, found as the system finds it.
CPoint CloseButtonOf(HWND window) {
    const CRect place = RectOf(window);
    const int row = place.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = place.right - 1; x > place.CenterPoint().x; --x) {
        if (SendMessage(window, WM_NCHITTEST, 0, MAKELPARAM(x, row)) == HTCLOSE) return {x - 2, row};
    }
    ADD_FAILURE() << "No close button";
    return {};
}

// Where the bars that a frame shows in itself begin, by their names. A bar may add a state to its name
// after a colon, which is left out.
using BarCorners = std::map<std::string, CPoint>;

BOOL CALLBACK AddBarCorner(HWND window, LPARAM corners) {
    char className[64] = {};
    GetClassName(window, className, sizeof className);
    if (!std::string(className).starts_with("Zrv:") || !IsWindowVisible(window)) return TRUE;
    const std::string text = TextOf(window);
    reinterpret_cast<BarCorners*>(corners)->emplace(text.substr(0, text.find(':')), RectOf(window).TopLeft());
    return TRUE;
}

BarCorners BarCornersIn(HWND frame) {
    BarCorners corners;
    EnumChildWindows(frame, AddBarCorner, reinterpret_cast<LPARAM>(&corners));
    return corners;
}

// Where the user leaves what he moved.
struct Places {
    CRect view;
    CRect floatingArrange;
    CRect greys;
    CRect statusBar;
    CRect standard;

    bool operator==(const Places&) const = default;
};

void PrintTo(const Places& places, std::ostream* out) {
    *out << places.view << ' ' << places.floatingArrange << ' ' << places.greys << ' ' << places.statusBar
         << ' ' << places.standard;
}

class WorkingDay : public SampleProcess {
protected:
    // Answers whether the main window came up with its bars.
    bool Start(const char* options = "") {
        return SampleProcess::Start(options) && PumpUntil([this] {
                   return IsWindowVisible(Bar("Standard")) && IsWindowVisible(Bar("Greys")) &&
                          IsWindowVisible(StatusBar());
               });
    }

    // Quits as the user does, with the keys of the main window; answers the exit code, which is STILL_ACTIVE
    // if the process would not end.
    DWORD Quit() {
        if (!WaitUntilActive()) return STILL_ACTIVE;
        PressKeys({VK_MENU, VK_F4});
        return WaitForExit();
    }

    // The menu that the host shows, or null.
    HWND OpenMenu() const {
        for (HWND popup = FindWindow("#32768", nullptr); popup;
             popup = FindWindowEx(nullptr, popup, "#32768", nullptr)) {
            DWORD process = 0;
            GetWindowThreadProcessId(popup, &process);
            if (process == m_processId && IsWindowVisible(popup)) return popup;
        }
        return nullptr;
    }

    // Clicks a control, and waits until the keyboard goes to it.
    [[nodiscard]] bool ClickToFocus(HWND control) const {
        Click(CenterOf(control));
        return PumpUntil([&] { return FocusOf(control) == control; });
    }

    // Opens a menu from the keyboard, with a second and a third try as a user makes them when keys that
    // reach the frame while it is still taking the activation are lost. Answers whether it opened.
    [[nodiscard]] bool OpenMenuWith(std::initializer_list<int> keys) const {
        for (int attempt = 0; attempt < 3; ++attempt) {
            PressKeys(keys);
            if (PumpUntil([this] { return OpenMenu() != nullptr; }, std::chrono::seconds(3))) return true;
            PressKey(VK_ESCAPE);
        }
        return false;
    }

    [[nodiscard]] bool WaitUntilActive() const {
        return PumpUntil([this] { return GetForegroundWindow() == m_window; });
    }

    HWND Find(const char* text, const char* classPrefix) const {
        ChildSearch search{m_processId, text, classPrefix};
        EnumWindows(ChildSearch::OnTopLevel, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    HWND Bar(const char* name) const { return Find(name, "Zrv:"); }
    HWND Page(const char* name) const { return Find(name, "#32770"); }
    HWND StatusBar() const { return GetDlgItem(m_window, AFX_IDW_STATUS_BAR); }
    HWND DockBar(UINT id) const { return GetDlgItem(m_window, id); }
    CRect Client() const { return RectOf(GetDlgItem(m_window, AFX_IDW_PANE_FIRST)); }

    // The tabbed group that holds a docker's page, and its tabs.
    HWND GroupOf(const char* page) const { return GetParent(Page(page)); }
    HWND TabsOf(const char* page) const { return GetDlgItem(GroupOf(page), AFX_IDC_TAB_CONTROL); }

    // Drags, and answers whether the window then has another place.
    [[nodiscard]] static bool DragMoves(HWND window, CPoint from, CPoint to) {
        const CRect before = RectOf(window);
        Drag(from, to);
        return PumpUntil([&] { return RectOf(window) != before; });
    }

    // Opens the customise sheet from a bar's context menu.
    [[nodiscard]] bool OpenSheet() {
        if (!WaitUntilActive()) return false;
        RightClick(FreePointOf(Bar("Standard")));
        if (!PumpUntil([this] { return OpenMenu() != nullptr; })) return false;
        TypeText("c");
        return PumpUntil([this] { return IsWindowVisible(m_sheet = FindWindow("#32770", "Customize")); });
    }

    HWND TurnToPageWith(int control) const { return TurnSheetToPageWith(m_sheet, control); }

    [[nodiscard]] bool CloseSheetWith(int button) const {
        Click(CenterOf(GetDlgItem(m_sheet, button)));
        return PumpUntil([this] { return !IsWindow(m_sheet); });
    }

    Places PlacesNow() const {
        return {RectOf(Bar("View")), RectOf(GetAncestor(Bar("Arrange"), GA_ROOT)), RectOf(Bar("Greys")),
                RectOf(StatusBar()), RectOf(Bar("Standard"))};
    }

    // A bar goes to the bottom, another floats, a palette goes to the left, and the status bar goes to the
    // top and takes two lines.
    void MoveBarsPaletteAndStatusBar() const {
        const CRect client = Client();
        const CRect bottom = RectOf(DockBar(AFX_IDW_DOCKBAR_BOTTOM));
        ASSERT_TRUE(
            DragMoves(Bar("View"), FreePointOf(Bar("View")), {bottom.right - 60, bottom.bottom - 10}));
        EXPECT_EQ(GetParent(Bar("View")), DockBar(AFX_IDW_DOCKBAR_BOTTOM));
        ASSERT_TRUE(DragMoves(Bar("Arrange"), FreePointOf(Bar("Arrange")), client.CenterPoint()));
        EXPECT_NE(GetAncestor(Bar("Arrange"), GA_ROOT), m_window);
        const HWND greys = Bar("Greys");
        ASSERT_TRUE(DragMoves(greys, RectOf(greys).TopLeft() + CSize(1, 1),
                              {RectOf(m_window).left + 12, client.CenterPoint().y}));
        EXPECT_GT(RectOf(greys).Height(), RectOf(greys).Width());
        const CRect status = RectOf(StatusBar());
        ASSERT_TRUE(DragMoves(StatusBar(), {status.left + 2, status.CenterPoint().y},
                              {status.CenterPoint().x, client.top + 20}));
        EXPECT_LT(RectOf(StatusBar()).bottom, client.CenterPoint().y);
        // Its edge away from the frame's takes it to two lines.
        const CRect top = RectOf(StatusBar());
        const CPoint edge(top.CenterPoint().x, top.bottom - 1);
        ASSERT_TRUE(DragMoves(StatusBar(), edge, edge + CSize(0, top.Height())));
        EXPECT_GT(RectOf(StatusBar()).Height(), top.Height() * 3 / 2);
    }

    HWND m_sheet = nullptr;
};

class WorkingDayInTheMultipleDocumentHost : public WorkingDay {
protected:
    // Drags the first command of the commands page onto the end of the Standard bar.
    void AddButtonToStandardBar() const {
        const HWND page = TurnToPageWith(IDC_ZRVUI_CMD_TREE);
        ASSERT_TRUE(page);
        ASSERT_TRUE(ClickToFocus(GetDlgItem(page, IDC_ZRVUI_CMD_TREE)));
        PressKey(VK_HOME);
        const HWND pageBar = PageBarOf(page);
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(pageBar); }));
        const CRect buttons = RectOf(pageBar);
        const HWND standard = Bar("Standard");
        const CRect end = RectOf(standard);
        const int width = end.Width();
        Drag(buttons.TopLeft() + CSize(kToFirstButton, kToFirstButton), {end.right - 6, end.CenterPoint().y});
        EXPECT_TRUE(PumpUntil([&] { return RectOf(standard).Width() > width; }));
    }

    // Takes the first item of the File menu out; answers the number of items left in the menu tree.
    LRESULT RemoveFirstMenuItem() const {
        const HWND page = TurnToPageWith(IDC_MNU_MENU_TREE);
        EXPECT_TRUE(page);
        const HWND tree = GetDlgItem(page, IDC_MNU_MENU_TREE);
        const LRESULT items = CountOf(tree, TVM_GETCOUNT);
        EXPECT_TRUE(ClickToFocus(tree));
        PressKey(VK_HOME);
        PressKey(VK_RIGHT);
        PressKey(VK_DOWN);
        EXPECT_TRUE(PumpUntil(
            [&] { return TextOf(GetDlgItem(page, IDC_MNU_HELP_TEXT)) == "Starts a new drawing."; }));
        Click(CenterOf(GetDlgItem(page, IDC_MNU_REMOVE)));
        EXPECT_TRUE(PumpUntil([&] { return CountOf(tree, TVM_GETCOUNT) == items - 1; }));
        return CountOf(tree, TVM_GETCOUNT);
    }

    // Opens the File menu from the keyboard and answers its height, which grows with each item; 0, and a
    // failure, when it does not open. Keys that reach the frame while it is still taking the activation back
    // from a closed dialog can be lost, so a user's second try is made too.
    int FileMenuHeight() const {
        EXPECT_TRUE(WaitUntilActive());
        bool open = false;
        for (int attempt = 0; attempt < 3 && !open; ++attempt) {
            PressKeys({VK_MENU, 'F'});
            open = PumpUntil([this] { return OpenMenu() != nullptr; }, std::chrono::seconds(3));
            if (!open) PressKey(VK_ESCAPE);
        }
        if (!open) {
            ADD_FAILURE() << "The File menu did not open";
            return 0;
        }
        const int height = RectOf(OpenMenu()).Height();
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(PumpUntil([this] { return OpenMenu() == nullptr; }));
        return height;
    }

    LRESULT MenuTreeItems() const {
        return CountOf(GetDlgItem(TurnToPageWith(IDC_MNU_MENU_TREE), IDC_MNU_MENU_TREE), TVM_GETCOUNT);
    }

    // Gives Notes Docker, in the View category, the key F9. The user goes down the category until its
    // description shows.
    void GiveNotesAKey() const {
        const HWND page = TurnToPageWith(IDC_SCK_KEY_EDIT);
        ASSERT_TRUE(page);
        const HWND help = GetDlgItem(page, IDC_SCK_HELP_TEXT);
        ASSERT_TRUE(ClickToFocus(GetDlgItem(page, IDC_SCK_COMMAND_TREE)));
        PressKey(VK_HOME);
        TypeText("V");
        PressKey(VK_RIGHT);
        constexpr int kMostCommands = 30;
        for (int step = 0; step < kMostCommands && TextOf(help) != "Shows or hides the Notes docker.";
             ++step) {
            const std::string before = TextOf(help);
            PressKey(VK_DOWN);
            std::ignore = PumpUntil([&] { return TextOf(help) != before; }, std::chrono::seconds(2));
        }
        ASSERT_EQ(TextOf(help), "Shows or hides the Notes docker.");
        const HWND keys = GetDlgItem(page, IDC_SCK_KEY_LIST);
        const LRESULT before = CountOf(keys, LB_GETCOUNT);
        ASSERT_TRUE(ClickToFocus(GetDlgItem(page, IDC_SCK_KEY_EDIT)));
        PressKey(VK_F9);
        ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(GetDlgItem(page, IDC_SCK_ASSIGN)); }));
        EXPECT_EQ(TextOf(GetDlgItem(page, IDC_SCK_KEY_EDIT)), "F9");
        Click(CenterOf(GetDlgItem(page, IDC_SCK_ASSIGN)));
        EXPECT_TRUE(PumpUntil([&] { return CountOf(keys, LB_GETCOUNT) == before + 1; }));
    }
};

TEST_F(WorkingDayInTheMultipleDocumentHost, FindsEverythingAsItWasLeft) {
    ASSERT_TRUE(Start());
    const int fileMenu = FileMenuHeight();
    MoveBarsPaletteAndStatusBar();
    if (HasFatalFailure()) return;

    // The notes are shown from View > Dockers, and dropped on the group of pages that stands on the right.
    ASSERT_TRUE(WaitUntilActive());
    PressKeys({VK_MENU, 'V'});
    TypeText("dn");
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Page("Notes")); }));
    ASSERT_EQ(CountOf(TabsOf("Fill"), TCM_GETITEMCOUNT), 3);
    Drag(RectOf(GroupOf("Notes")).TopLeft() + kGroupCaption, RectOf(GroupOf("Fill")).CenterPoint());
    ASSERT_TRUE(PumpUntil([&] { return GroupOf("Notes") == GroupOf("Fill"); }));
    EXPECT_EQ(CountOf(TabsOf("Fill"), TCM_GETITEMCOUNT), 4);

    ASSERT_TRUE(OpenSheet());
    AddButtonToStandardBar();
    const LRESULT menuItems = RemoveFirstMenuItem();
    GiveNotesAKey();
    ASSERT_TRUE(CloseSheetWith(IDOK));
    const Places places = PlacesNow();
    ASSERT_EQ(Quit(), 0U);

    ASSERT_TRUE(Start());
    EXPECT_EQ(PlacesNow(), places);
    EXPECT_EQ(GetParent(Bar("View")), DockBar(AFX_IDW_DOCKBAR_BOTTOM));
    const HWND tabs = TabsOf("Notes");
    EXPECT_EQ(CountOf(tabs, TCM_GETITEMCOUNT), 4);
    ASSERT_TRUE(WaitUntilActive());
    PressKey(VK_F9);
    EXPECT_TRUE(PumpUntil([&] { return CountOf(tabs, TCM_GETITEMCOUNT) == 3; }));
    ASSERT_TRUE(OpenSheet());
    EXPECT_EQ(MenuTreeItems(), menuItems);
    ASSERT_TRUE(CloseSheetWith(IDCANCEL));
    EXPECT_LT(FileMenuHeight(), fileMenu);
    EXPECT_EQ(Quit(), 0U);
}

// However the user ends the day, the workspace is written on the way out. The files that the host writes at
// every close are removed once it has read them, so that those found afterwards were written by the close.
TEST_F(WorkingDay, EveryWayOfClosingTheHostWritesItsWorkspace) {
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"close button", [this] { Click(CloseButtonOf(m_window)); }},
        {"Alt+F4",
         [] {
             PressKeys({VK_MENU, VK_F4});
         }},
        {"system menu",
         [this] {
             ASSERT_TRUE(OpenMenuWith({VK_MENU, VK_SPACE}));
             TypeText("c");
         }},
        {"File > Exit",
         [this] {
             ASSERT_TRUE(OpenMenuWith({VK_MENU, 'F'}));
             TypeText("x");
         }},
        // As the system ends the session: it asks every window, tells them, and then ends the process.
        {"end of session",
         [this] {
             const auto limit = static_cast<UINT>(kPatience.count());
             DWORD_PTR answer = 0;
             SendMessageTimeout(m_window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, limit,
                                &answer);
             ASSERT_TRUE(answer);
             SendMessageTimeout(m_window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, limit, &answer);
         }},
    };
    const char* const files[] = {"sketchsbar.cfg", "sketchdcks.cfg", "sketchmenu.cfg", "workspace.ini"};
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitUntilActive());
        for (const char* file : files) std::filesystem::remove(WorkspaceFile(file).Str());
        close();
        ASSERT_EQ(WaitForExit(), 0U);
        for (const char* file : files)
            EXPECT_TRUE(std::filesystem::exists(WorkspaceFile(file).Str())) << file;
    }
}

// Text below the images makes every button taller and wider, the status bar's panes among them, and the rows
// of bars are packed again at once: the bars start where they will start at the next run, and the status bar
// is as it will be.
TEST_F(WorkingDay, TextBelowTheImagesLooksTheSameAtOnceAndAfterARestart) {
    const auto places = [this] { return std::pair(BarCornersIn(m_window), RectOf(StatusBar())); };
    ASSERT_TRUE(Start());
    const int statusHeight = RectOf(StatusBar()).Height();
    ASSERT_TRUE(OpenSheet());
    const HWND page = TurnToPageWith(IDC_ZRVUI_TEXT_BELOW_IMAGE);
    ASSERT_TRUE(page);
    Click(CenterOf(GetDlgItem(page, IDC_ZRVUI_TEXT_BELOW_IMAGE)));
    EXPECT_TRUE(PumpUntil([&] { return RectOf(StatusBar()).Height() > statusHeight; }));
    ASSERT_TRUE(CloseSheetWith(IDOK));
    const auto live = places();
    ASSERT_EQ(Quit(), 0U);

    ASSERT_TRUE(Start());
    std::ignore = PumpUntil([&] { return places() == live; }, std::chrono::seconds(3));
    EXPECT_EQ(places(), live);
    EXPECT_EQ(Quit(), 0U);
}

TEST_F(WorkingDay, TheSingleDocumentHostFindsItsBarsPaletteAndStatusBarAsTheyWereLeft) {
    ASSERT_TRUE(Start("--sdi"));
    MoveBarsPaletteAndStatusBar();
    if (HasFatalFailure()) return;
    const Places places = PlacesNow();
    ASSERT_EQ(Quit(), 0U);

    ASSERT_TRUE(Start("--sdi"));
    EXPECT_EQ(PlacesNow(), places);
    EXPECT_EQ(GetParent(Bar("View")), DockBar(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_EQ(Quit(), 0U);
}

}  // namespace
