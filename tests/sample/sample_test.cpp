// Runs the sample host as a user would: as a process of its own.
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "framework/handle.h"
#include "sample/res/resource.h"
#include "support/bytes.h"
#include "support/input.h"
#include "support/temp_folder.h"
#include "support/ui_test.h"
#include "zrvui/core/resources.h"
#include "zrvui/customize/bar_list_resources.h"
// A control's text, asked for across the processes.
std::string TextOf(HWND window) {
    char text[128] = {};
    SendMessage(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// Opens the customise sheet and turns to the page that holds the control; null when no page does.
HWND OpenSheetAtPageWith(HWND frame, int control, HWND& sheet) {
    PostMessage(frame, WM_COMMAND, ID_ZRVUI_CUSTOMIZE, 0);
    if (!PumpUntil([&] { return IsWindowVisible(sheet = FindWindow("#32770", "Customize")); }))
        return nullptr;
    const HWND tabs = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETTABCONTROL, 0, 0));
    const int pages = static_cast<int>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < pages; ++index) {
        PostMessage(sheet, PSM_SETCURSEL, index, 0);
        HWND page = nullptr;
        if (PumpUntil([&] {
                page = reinterpret_cast<HWND>(SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                return page && SendMessage(tabs, TCM_GETCURSEL, 0, 0) == index;
            }) &&
            GetDlgItem(page, control))
            return page;
    }
    return nullptr;
}

TEST_F(Sample, ShowsTheMenusPageWithTheMainAndContextMenus) {
    ASSERT_TRUE(Start());
    HWND sheet = nullptr;
    const HWND page = OpenSheetAtPageWith(m_window, IDC_MNU_MENU_TREE, sheet);
    ASSERT_TRUE(page);
    EXPECT_GT(SendMessage(GetDlgItem(page, IDC_MNU_MENU_TREE), TVM_GETCOUNT, 0, 0), 5);
    const HWND combo = GetDlgItem(page, IDC_MNU_MENU_COMBO);
    EXPECT_TRUE(IsWindowVisible(combo));
    EXPECT_GT(SendMessage(combo, CB_GETCOUNT, 0, 0), 1);
    PostMessage(sheet, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(sheet); }));
    EXPECT_EQ(Exit(), 0U);
}

// The shortcut-key page takes the keys typed into its key field before the sheet or the host sees them.
TEST_F(Sample, TheSheetReachesTheShortcutPageWhichSeesWhatAKeyBegins) {
    ASSERT_TRUE(Start());
    HWND sheet = nullptr;
    const HWND page = OpenSheetAtPageWith(m_window, IDC_SCK_KEY_EDIT, sheet);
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
    PostMessage(sheet, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(sheet); }));
    EXPECT_EQ(Exit(), 0U);
}

TEST_F(Sample, ItsCommandsPageFillsItsBarFromTheMasterMenu) {
    ASSERT_TRUE(Start());
    HWND sheet = nullptr;
    const HWND page = OpenSheetAtPageWith(m_window, IDC_ZRVUI_CMD_TREE, sheet);
    ASSERT_TRUE(page);
    // The frame behind the sheet is enabled while the page shows, so that its bars take drags.
    EXPECT_TRUE(PumpUntil([&] { return IsWindowEnabled(m_window) != FALSE; }));
    const HWND tree = GetDlgItem(page, IDC_ZRVUI_CMD_TREE);
    const auto first = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    ASSERT_TRUE(first);
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
    constexpr int kPageBarId = 0xE800;
    HWND bar = nullptr;
    while ((bar = FindWindowEx(page, bar, nullptr, nullptr)) && GetDlgCtrlID(bar) != kPageBarId) {
    }
    ASSERT_TRUE(bar);
    EXPECT_TRUE(IsWindowVisible(bar));
    PostMessage(sheet, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(sheet); }));
    EXPECT_TRUE(IsWindowEnabled(m_window));
    EXPECT_EQ(Exit(), 0U);
}

}  // namespace
