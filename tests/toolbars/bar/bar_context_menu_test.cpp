/*
 * Opens the context menu of toolbars and dock bars and checks its entries and what the chosen one
 * does. The frame's intercept hands the library's notifications to the fixture, which copies the
 * records, may add an entry, and gives the answer under test. An open menu runs its own message
 * loop, so a script does the clicking and typing meanwhile.
 */
#include <algorithm>

#include "support/menu_notation.h"
#include "support/toolbar_fixture.h"

namespace {

// Takes the place of the fixture's application.
class HelpRecordingApp : public CWinApp {
public:
    void WinHelp(DWORD_PTR context, UINT command) override {
        EXPECT_EQ(command, UINT{HELP_CONTEXT});
        topics.push_back(context);
    }

    std::vector<DWORD_PTR> topics;

    DECLARE_MESSAGE_MAP();
    // Does nothing, but its presence matters: a Customize entry without a handler is grayed and
    // could not be chosen.
    void OnCustomize() {}
};

BEGIN_MESSAGE_MAP(HelpRecordingApp, CWinApp)
    ON_COMMAND(ID_ZRVUI_CUSTOMIZE, OnCustomize)
END_MESSAGE_MAP()

class BarContextMenuTest : public ToolBarTest {
protected:
    void StartHost() {
        MakeFrame();
        // The fixture makes the frame the main window of its own application, so this one has to
        // be told.
        m_helpApp.m_pMainWnd = &Frame();
        WZorvaToolBar::LoadZorvaToolBars(&Frame());
        ShowFrame();
        Frame().intercept = [this](UINT message, WPARAM code, LPARAM record) -> std::optional<LRESULT> {
            // An empty result leaves the message to the frame. Any other becomes the answer to it.
            if (message != WM_ZRVUI_NOTIFY_APP) return std::nullopt;
            return OnNotification(static_cast<AppNotification>(code), record);
        };
    }

    LRESULT OnNotification(AppNotification code, LPARAM record) {
        if (code == AppNotification::BarMenuOpening) {
            // Copies the record, as the tests read it after the notification has returned.
            m_opened = *reinterpret_cast<BarMenuInfo*>(record);
            if (m_addsEntry) AppendMenu(m_opened.menu, MF_STRING, kFirstHostBarCommand, "&Host");
        } else if (code == AppNotification::BarMenuCommand) {
            m_chosen = *reinterpret_cast<BarCommandInfo*>(record);
        }
        return m_answer;
    }

    // Opens the menu, presses the key in it, and answers what it held.
    std::string UseMenu(CPoint point, int key) {
        // The entries have to be read between the click and the key, because the key closes the
        // menu. The final pumping delivers a command that the choice has posted.
        std::string entries;
        m_opened = {};
        RunScript([&] {
            RightClick(point);
            OnUiThread([&] { entries = DescribeMenu(m_opened.menu); });
            PressKey(key);
        });
        PumpMessages();
        return entries;
    }

    HelpRecordingApp m_helpApp;
    bool m_addsEntry = false;
    LRESULT m_answer = 0;  // 0 lets the library open its own dialogs.
    BarMenuInfo m_opened{};
    BarCommandInfo m_chosen{};
};

TEST_F(BarContextMenuTest, ListsTheBarsAndCarriesOutTheChoice) {
    AddDefaultBar(1, "Cut & Paste", {101, 102}, kBarVisible | kBarNoUserShow);
    AddDefaultBar(2, "R&&D", {103}, 0);
    AddDefaultBar(3, "Not offered", {104}, kBarNoUserShow);
    StartHost();
    m_addsEntry = true;

    // Bar 1 is listed because it is visible, bar 2 because the user may show it, while bar 3 is
    // neither. A lone ampersand is doubled for the menu and a doubled one stays. Entries are
    // numbered bar ID plus 3, so bar 2 is 5.
    EXPECT_EQ(UseMenu(CenterOfItem(102), 'H'),
              "&Toolbars...=43147, &Customize...=43099, -, &Host=49152, -, Cut && Paste=4, R&&D=5, -, "
              "&What's This?=43082");
    EXPECT_EQ(m_opened.barId, 1);
    EXPECT_EQ(std::pair(m_chosen.barId, m_chosen.commandId), std::pair(1, kFirstHostBarCommand));

    UseMenu(CenterOfItem(102), 'W');
    EXPECT_EQ(m_helpApp.topics, std::vector<DWORD_PTR>{102});

    // Up goes from the top to the last entry, here bar 2, as a click beside the items offers no
    // help entry. Choosing it twice shows the bar and hides it again.
    for (const BOOL shown : {TRUE, FALSE}) {
        RunScript([point = FreePointOf(Bar(1))] {
            RightClick(point);
            PressKey(VK_UP);
            PressKey(VK_RETURN);
        });
        EXPECT_EQ(WZorvaToolBar::IsZorvaToolBarVisible(2), shown);
    }

    m_opened = {};
    WZorvaToolBar::DisableDocking(TRUE);
    RightClick(CenterOfItem(102));
    EXPECT_EQ(m_opened.menu, nullptr);
}

TEST_F(BarContextMenuTest, ADockBarsMenuEndsWithMoreToolbarsAfterFifteen) {
    std::string expected = "&Toolbars...=43147, &Customize...=43099, -, ";
    for (UINT id = 1; id <= 20; ++id) {
        const std::string name = "Bar " + std::to_string(id);
        AddDefaultBar(id, name.c_str(), {101}, id == 1 ? kBarVisible : 0);
        // Of the 20 bars the first 15 are listed, the last as "Bar 15=18".
        if (id <= 15) expected += name + '=' + std::to_string(id + 3) + ", ";
    }
    StartHost();
    m_answer = 1;  // The host shows its own list.

    const CPoint besideTheBar = CenterOf(*WZorvaToolBar::GetDockBar(&Frame(), DockPosition::Top));
    EXPECT_EQ(UseMenu(besideTheBar, 'M'), expected + "&More Toolbars...=43147");
    EXPECT_EQ(m_opened.barId, -1);
    EXPECT_EQ(std::ranges::count(Frame().notifications, AppNotification::ToolBarListRequested), 1);
}

TEST_F(BarContextMenuTest, CustomizeIsPostedUnlessTheHostTakesTheRequest) {
    AddDefaultBar(1, "Bar", {101});
    StartHost();
    // With 1 the host has dealt with the request, and nothing is posted. With 0 the command
    // follows, so just one arrives from the two rounds.
    for (const LRESULT answer : {1, 0}) {
        m_answer = answer;
        UseMenu(FreePointOf(Bar(1)), 'C');
    }
    EXPECT_EQ(Frame().commands, std::vector<WPARAM>{MAKEWPARAM(ID_ZRVUI_CUSTOMIZE, 1)});
}

TEST_F(BarContextMenuTest, TheKeyboardReachesTheMenuAndTheHelpOfTheItemInTheMiddle) {
    AddDefaultBar(1, "Bar", {101, 102, 103});
    StartHost();
    Bar(1).SetFocusItem(&Item(101));
    // The coordinates -1, -1 mark a menu asked for by keyboard. SendMessage returns only when the
    // menu closes, so the key comes from a script.
    RunScriptDuring([] { Bar(1).SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1)); }, [] { PressKey('W'); });

    HELPINFO request{.cbSize = sizeof request, .iContextType = HELPINFO_WINDOW, .hItemHandle = Bar(1).m_hWnd};
    EXPECT_TRUE(Bar(1).SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&request)));
    // Both ways lead to 102, the middle one of three items, although 101 has the focus.
    EXPECT_EQ(m_helpApp.topics, (std::vector<DWORD_PTR>{102, 102}));
}

}  // namespace
