/*
 * Checks that the toolbar list and the customize sheet reopen where the user dragged them, each
 * under its own key in one profile section. The suite runs with and without a workspace manager,
 * which decides where the positions are stored. The helpers open a dialog, run a script on it,
 * close it with Escape and pump messages, after which a test reads the stored text or opens the
 * dialog again.
 */
#include "controls/tracking_plug_in.h"
#include "core/config/profile.h"
#include "support/input.h"
#include "tests/customize/bar_list_fixture.h"
#include "utilities/workspace_manager.h"
#include "zrvui/customize/toolbars_page.h"

namespace {

constexpr char kSection[] = "DialogStates";

// The parameter says whether the host has a workspace manager.
class Tracking : public BarListTest, public testing::WithParamInterface<bool> {
protected:
    Tracking() {
        if (GetParam()) GetZrvUiData()->SetWSManager(&m_workspace);
        StartHost();
    }
    // Runs before the member m_workspace is destroyed, so the library is not left with a pointer
    // to a dead manager.
    ~Tracking() override { GetZrvUiData()->SetWSManager(nullptr); }

    // Opens the toolbar list, runs the script with its window and closes it.
    void WithToolBarList(const std::function<void(HWND dialog)>& script) {
        RunScriptDuring([] { WZorvaToolBar::LaunchZorvaToolBarListDlg(); },
                        [&] {
                            const HWND dialog = WaitForDialog("Toolbars");
                            ASSERT_TRUE(dialog);
                            script(dialog);
                            PressKey(VK_ESCAPE);
                        });
        PumpMessages();
    }

    void WithSheet(const std::function<void(HWND sheet)>& script) {
        WCustomizeSheet sheet("Customize", &Frame());
        WUICustomizePage page;
        sheet.AddPage(&page);
        RunScriptDuring([&] { sheet.DoModal(); },
                        [&] {
                            const HWND window = WaitForDialog("Customize");
                            ASSERT_TRUE(window);
                            script(window);
                            PressKey(VK_ESCAPE);
                        });
        PumpMessages();
    }

    static CRect PlaceOf(HWND window) {
        CRect rect;
        OnUiThread([&] { GetWindowRect(window, &rect); });
        return rect;
    }

    // Drags the window by its caption, as the user would.
    static void DragByCaption(HWND window, CSize offset) {
        const CRect rect = PlaceOf(window);
        // The grip is 30 pixels in from the left and halfway down the caption. With a top of 100,
        // a frame of 4 and a caption of 23, it lies at 100 + 4 + 11 = 115.
        const CPoint grip(rect.left + 30,
                          rect.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2);
        OnUiThread(
            [&] { ASSERT_EQ(SendMessage(window, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), HTCAPTION); });
        Drag(grip, grip + offset);
        ASSERT_TRUE(WaitUntil([&] { return PlaceOf(window).TopLeft() == rect.TopLeft() + offset; }));
    }

    static CString Stored(const char* name) {
        // Two ints of at most 11 characters, a space and the final null take 24 bytes, so 40 are
        // enough. A key that is not stored gives an empty string.
        char buffer[40] = "";
        GetUIProfileString(kSection, name, "", buffer, sizeof buffer);
        return buffer;
    }

    static CRect WorkAreaOf(const CRect& rect) {
        // GetMonitorInfo needs the structure's size in its first member.
        MONITORINFO monitor{sizeof monitor};
        GetMonitorInfo(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
        return monitor.rcWork;
    }

    WWorkspaceManager m_workspace{m_folder.PathOf()};
};

TEST_P(Tracking, TheToolbarListComesBackWhereTheUserLeftItAndOnTheScreen) {
    CRect first;
    CRect moved;
    WithToolBarList([&](HWND dialog) {
        first = PlaceOf(dialog);
        DragByCaption(dialog, CSize(-60, 45));
        moved = PlaceOf(dialog);
    });
    EXPECT_EQ(Stored("WDlgToolBars"), FormatText("%d %d", moved.left, moved.top));
    // Each store holds it alone.
    EXPECT_EQ(GetPrivateProfileInt(kSection, "WDlgToolBars", 7, m_folder.PathOf("ui.ini")) == 7, GetParam());

    WithToolBarList([&](HWND dialog) { EXPECT_EQ(PlaceOf(dialog), moved); });

    // A place that the screen no longer holds, say of a monitor that is gone, is brought back to its edge.
    const CRect area = WorkAreaOf(moved);
    // Each axis is pulled back by itself. On a work area from 0 to 1920 across and from 0 down, a
    // dialog 300 wide stored at 2420, -900 opens at 1620, 0.
    for (const auto& [value, corner] :
         {std::pair{FormatText("%d %d", area.right + 500, area.top - 900),
                    CPoint(area.right - moved.Width(), area.top)},
          {FormatText("%d %d", area.left - 4000, area.bottom + 10),
           CPoint(area.left, area.bottom - moved.Height())},
          // A value that is not a place leaves the dialog where it opens by itself.
          {CString("12 fourteen"), first.TopLeft()},
          {CString("12"), first.TopLeft()}}) {
        ASSERT_TRUE(WriteUIProfileString(kSection, "WDlgToolBars", value));
        WithToolBarList(
            [&](HWND dialog) { EXPECT_EQ(PlaceOf(dialog).TopLeft(), corner) << value.GetString(); });
    }
}

TEST_P(Tracking, TheCustomizeSheetIsKeptApartFromTheToolbarList) {
    CRect moved;
    WithSheet([&](HWND sheet) {
        DragByCaption(sheet, CSize(70, -30));
        moved = PlaceOf(sheet);
    });
    EXPECT_EQ(Stored("WCustomizeSheet"), FormatText("%d %d", moved.left, moved.top));
    // Moving the sheet must leave the list's key unwritten.
    EXPECT_EQ(Stored("WDlgToolBars"), "");
    WithSheet([&](HWND sheet) { EXPECT_EQ(PlaceOf(sheet), moved); });
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWorkspace, Tracking, testing::Bool());

}  // namespace
