#include "zrvui/customize/commands_page.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/messages.h"
#include "framework/collections.h"
#include "support/script.h"
#include "tests/customize/bar_list_fixture.h"
#include "tests/customize/commands_page_resources.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/core/category.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/macro_button.h"

namespace {

using Commands = std::vector<UINT>;

constexpr CPoint kNowhere{100, 500};  // Outside the frame and the sheet.

// A category whose commands come from a fixed list.
template <std::size_t N>
class FixedListCategory : public WCategory {
public:
    FixedListCategory(const char* name, DWORD styles, std::array<const char*, N> commands)
        : m_name(name), m_styles(styles), m_commands(commands) {}

    const char* GetName() override { return m_name; }
    int GetCmdCount() override { return static_cast<int>(N); }
    POSITION GetFirstCmd() override { return PositionFromIndex(0, N); }
    const char* GetNextCmd(POSITION& position) override {
        const std::size_t index = IndexFromPosition(position);
        position = PositionFromIndex(index + 1, N);
        return m_commands[index];
    }
    DWORD GetStyles() override { return m_styles; }
    const char* GetHelpText(const char* command) override {
        m_help = CString("Runs ") + command;
        return m_help;
    }

private:
    const char* m_name;
    DWORD m_styles;
    std::array<const char*, N> m_commands;
    CString m_help;
};

// Shows all its commands at once; one of them has an ampersand in its name.
class MacroCategory : public FixedListCategory<2> {
    DECLARE_DYNCREATE(MacroCategory);

public:
    MacroCategory() : FixedListCategory("Macros", kCategoryHasBitmaps, {"Alpha", "R&D"}) {}
};
IMPLEMENT_DYNCREATE(MacroCategory, WCategory);

// Offers image choices for each command.
class ScriptCategory : public FixedListCategory<1> {
    DECLARE_DYNCREATE(ScriptCategory);

public:
    ScriptCategory() : FixedListCategory("Scripts", 0, {"Run"}) {}
};
IMPLEMENT_DYNCREATE(ScriptCategory, WCategory);

// Shows all its commands at once, and can make and delete them.
class ToolCategory : public WCategory {
    DECLARE_DYNCREATE(ToolCategory);

public:
    const char* GetName() override { return "Tools"; }
    int GetCmdCount() override { return static_cast<int>(m_commands.size()); }
    POSITION GetFirstCmd() override { return PositionFromIndex(0, m_commands.size()); }
    const char* GetNextCmd(POSITION& position) override {
        const std::size_t index = IndexFromPosition(position);
        position = PositionFromIndex(index + 1, m_commands.size());
        return m_commands[index];
    }
    DWORD GetStyles() override { return kCategoryCanCreate | kCategoryCanDelete | kCategoryHasBitmaps; }
    BOOL OnCommandDelete(const char* command) override {
        std::erase(m_commands, CString(command));
        return TRUE;
    }

    std::vector<CString> m_commands{"Hammer", "Saw"};
};
IMPLEMENT_DYNCREATE(ToolCategory, WCategory);

// A host's page that knows the help context of its bar.
class HelpedPage : public WToolPage {
public:
    static constexpr DWORD_PTR kBarHelp = 77;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kMsgGetHelpContext) return static_cast<LRESULT>(kBarHelp);
        return WToolPage::WindowProc(message, wParam, lParam);
    }
};

class CommandsPage : public BarListTest {
protected:
    CommandsPage() {
        m_customizeMgr.Initialize(IDR_CMD_PAGE_MASTER);
        m_customizeMgr.RegisterDynamicCmds(40000, 40099);
        m_customizeMgr.AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
        m_customizeMgr.AddDynamicCmdCategory(RUNTIME_CLASS(ScriptCategory));
    }
    ~CommandsPage() override { WZorvaToolBar::SetCustomizeMode(FALSE); }

    // Runs the sheet with the commands page first and the toolbars page second, and the script once the
    // commands page shows. The script ends the sheet.
    template <class Page = WToolPage>
    INT_PTR RunSheet(const std::function<void(WToolPage& page, HWND sheet)>& script) {
        WCustomizeSheet sheet("Customize", &Frame());
        Page commands;
        WUICustomizePage toolbars;
        sheet.AddPage(&commands);
        sheet.AddPage(&toolbars);
        m_page = &commands;
        INT_PTR result = 0;
        RunScriptDuring(
            [&] { result = sheet.DoModal(); },
            [&] {
                const HWND dialog = WaitForDialog("Customize");
                ASSERT_TRUE(dialog);
                ASSERT_TRUE(WaitUntil([&] { return commands.m_hWnd && commands.IsWindowVisible(); }));
                script(commands, dialog);
            });
        m_page = nullptr;
        return result;
    }

    // Clicks the tree's entry, "Edit" or "Edit/Copy". Macros, Scripts and Tools are the custom categories
    // unless the master menu's popup of that name is asked for.
    void ClickEntry(const std::string& path, bool masterPopup = false) {
        CPoint point;
        OnUiThread([&] {
            WToolBarCommand& tree = m_page->GetTree();
            const std::size_t slash = path.find('/');
            const CString category = path.substr(0, slash).c_str();
            const bool custom =
                !masterPopup && (category == "Macros" || category == "Scripts" || category == "Tools");
            HTREEITEM item = tree.GetRootItem();
            while (item && (tree.GetItemText(item) != category ||
                            (tree.GetItemData(item) == WCommand::kCustomCategoryData) != custom))
                item = tree.GetNextSiblingItem(item);
            if (slash != std::string::npos) item = tree.FindItem(path.substr(slash + 1).c_str(), item);
            ASSERT_TRUE(item) << path;
            tree.EnsureVisible(item);
            CRect rect;
            tree.GetItemRect(item, rect, TRUE);
            point = tree.ClientToScreen(rect.CenterPoint());
        });
        Click(point);
        WaitForUiThread();
    }

    // "Edit/Copy", or "Edit" for a category entry.
    std::string Selection() {
        std::string text;
        OnUiThread([&] {
            WToolBarCommand& tree = m_page->GetTree();
            const HTREEITEM selected = tree.GetSelectedItem();
            if (!selected) return;
            const HTREEITEM parent = tree.GetParentItem(selected);
            text = parent ? std::string(tree.GetItemText(parent)) + "/" : "";
            text += tree.GetItemText(selected);
        });
        return text;
    }

    Commands PageBar() {
        Commands commands;
        OnUiThread([&] { commands = CommandsOf(m_page->GetDialogToolBar()); });
        return commands;
    }

    // The middle of the page bar's item at the index, on the screen.
    CPoint PageItem(int index) {
        CPoint point;
        OnUiThread([&] {
            WZorvaDialogToolBar& bar = m_page->GetDialogToolBar();
            ASSERT_LT(index, bar.GetItemArray()->GetSize());
            point = bar.ClientToScreen(
                bar.GetItemArray()->GetAt(index)->GetRect(DockPosition::Current).CenterPoint());
        });
        return point;
    }

    static void ClickTab(HWND sheet, int index) {
        CPoint point;
        OnUiThread([&] {
            const HWND tabs = PropSheet_GetTabControl(sheet);
            CRect rect;
            TabCtrl_GetItemRect(tabs, index, &rect);
            point = ScreenPoint(tabs, rect.CenterPoint());
        });
        Click(point);
        WaitForUiThread();
    }

    WToolPage* m_page = nullptr;
};

TEST_F(CommandsPage, ACategoryFillsTheBarWithoutStrayGapsAndACommandSelectsItsButton) {
    StartHost();
    RunSheet([&](WToolPage& page, HWND sheet) {
        ClickEntry("Edit");
        EXPECT_EQ(PageBar(), (Commands{ID_CMD_PAGE_CUT, kSpacerCommand, ID_CMD_PAGE_COPY}));

        // Another command of the category shown only moves the selection.
        WZorvaToolBarItem* first = nullptr;
        OnUiThread([&] { first = page.GetDialogToolBar().GetItemArray()->GetAt(0); });
        ClickEntry("Edit/Copy");
        OnUiThread([&] {
            EXPECT_EQ(page.GetDialogToolBar().GetItemArray()->GetAt(0), first);
            ASSERT_TRUE(WZorvaToolBar::GetSelectedItem());
            EXPECT_EQ(WZorvaToolBar::GetSelectedItem()->GetID(), UINT{ID_CMD_PAGE_COPY});
        });

        // A press on a button of the bar selects its command in the tree.
        Click(PageItem(0));
        EXPECT_EQ(Selection(), "Edit/Cut");

        ClickEntry("View/Paste");
        EXPECT_EQ(PageBar(), Commands{ID_CMD_PAGE_PASTE});

        // So does a double click on an item of a real bar, which stays where it is.
        CPoint copy;
        OnUiThread([&] { copy = CenterOfItem(ID_CMD_PAGE_COPY); });
        DoubleClick(copy);
        EXPECT_EQ(Selection(), "Edit/Copy");
        OnUiThread([&] { EXPECT_EQ(CommandsOf(Bar(kStandard)), (Commands{101, 102, 103})); });
        // The frame has the focus now.
        Click(CenterOf(GetDlgItem(sheet, IDCANCEL)));
    });
}

TEST_F(CommandsPage, DraggedCommandsLandOnABarOrMakeANewOneAndTheFrameIsEnabledOnlyWhileThePageShows) {
    StartHost();
    const int bars = WZorvaToolBar::GetNumToolBars();
    RunSheet([&](WToolPage& /*page*/, HWND sheet) {
        OnUiThread([&] {
            EXPECT_TRUE(WZorvaToolBar::InCustomizeMode());
            EXPECT_TRUE(Frame().IsWindowEnabled());
        });
        ClickEntry("Edit");
        Frame().notifications.clear();

        CPoint drawing;
        OnUiThread([&] { drawing = CenterOfItem(110) - CSize(5, 0); });
        Drag(PageItem(2), drawing);
        OnUiThread([&] {
            EXPECT_EQ(CommandsOf(Bar(kDrawing)), (Commands{ID_CMD_PAGE_COPY, 110, 111}));
            EXPECT_THAT(Frame().notifications, testing::Contains(AppNotification::ItemDropped));
            // The page keeps its own buttons.
            EXPECT_EQ(PageBar(), (Commands{ID_CMD_PAGE_CUT, kSpacerCommand, ID_CMD_PAGE_COPY}));
        });

        // Let go over the sheet, nothing happens; let go over nothing outside it, a bar is made.
        Drag(PageItem(0), CenterOf(sheet));
        OnUiThread([&] { EXPECT_EQ(WZorvaToolBar::GetNumToolBars(), bars); });
        Drag(PageItem(0), kNowhere);
        OnUiThread([&] {
            ASSERT_EQ(WZorvaToolBar::GetNumToolBars(), bars + 1);
            WZorvaToolBar& made = *WZorvaToolBar::GetToolBarArray()->back();
            EXPECT_EQ(CommandsOf(made), Commands{ID_CMD_PAGE_CUT});
            EXPECT_TRUE(made.GetFloatingFrame()->GetWindowRect().PtInRect(kNowhere));
        });

        // On another page the bars are the frame's again, and the frame is disabled as under any sheet.
        ClickTab(sheet, 1);
        OnUiThread([&] {
            EXPECT_FALSE(WZorvaToolBar::InCustomizeMode());
            EXPECT_FALSE(Frame().IsWindowEnabled());
            EXPECT_TRUE(IsWindowEnabled(sheet));
        });
        ClickTab(sheet, 0);
        OnUiThread([&] {
            EXPECT_TRUE(WZorvaToolBar::InCustomizeMode());
            EXPECT_TRUE(Frame().IsWindowEnabled());
        });
        Click(CenterOf(GetDlgItem(sheet, IDOK)));
    });
    EXPECT_FALSE(WZorvaToolBar::InCustomizeMode());
    EXPECT_TRUE(Frame().IsWindowEnabled());
}

TEST_F(CommandsPage, CustomCommandsShowAsMacroButtonsKnownByTheirNames) {
    StartHost();
    RunSheet([&](WToolPage& page, HWND /*sheet*/) {
        // A category that shows its commands one by one has no buttons of its own.
        ClickEntry("Scripts");
        OnUiThread([&] {
            EXPECT_TRUE(page.GetDlgItem(IDC_ZRVUI_CMD_EMPTY_TEXT)->IsWindowVisible());
            EXPECT_EQ(CommandsOf(page.GetDialogToolBar()), Commands{});
        });

        // One of its commands offers forty images, a gap and a text-only button.
        ClickEntry("Scripts/Run");
        OnUiThread([&] {
            EXPECT_FALSE(page.GetDlgItem(IDC_ZRVUI_CMD_EMPTY_TEXT)->IsWindowVisible());
            Commands expected(40, kMacroButtonCommand);
            expected.push_back(kSpacerCommand);
            expected.push_back(kMacroButtonCommand);
            EXPECT_EQ(CommandsOf(page.GetDialogToolBar()), expected);
            WTBIArray& items = *page.GetDialogToolBar().GetItemArray();
            auto& last = dynamic_cast<WZorvaMacroButton&>(*items.GetAt(41));
            CString text;
            last.GetButtonText(text);
            EXPECT_EQ(text, "Run");
            EXPECT_EQ(page.GetDlgItem(IDC_ZRVUI_CMD_HELP_TEXT)->GetWindowText(), "Runs Run");
        });

        // A category that shows all its commands selects the button of the command, by its real name. Coming
        // from the master menu's popup of the same name, the bar is filled all the same.
        ClickEntry("Macros/Paste", true);
        EXPECT_EQ(PageBar(), Commands{ID_CMD_PAGE_PASTE});
        ClickEntry("Macros/R&D");
        OnUiThread([&] {
            EXPECT_EQ(CommandsOf(page.GetDialogToolBar()),
                      (Commands{kMacroButtonCommand, kMacroButtonCommand}));
            ASSERT_TRUE(WZorvaToolBar::GetSelectedItem());
            CString name;
            WZorvaToolBar::GetSelectedItem()->GetItemName(name);
            EXPECT_EQ(name, "R&D");
        });

        // Pressing a macro button selects its command, not the category whose data looks like its ID.
        Click(PageItem(0));
        EXPECT_EQ(Selection(), "Macros/Alpha");
        PressKey(VK_ESCAPE);
    });
}

// The page's Toolbars button opens the toolbar list, which holds back the sheet as well as the frame.
TEST_F(CommandsPage, TheToolbarListOpensModalToTheSheet) {
    StartHost();
    RunSheet([&](WToolPage& page, HWND sheet) {
        HWND button = nullptr;
        OnUiThread([&] { button = page.GetDlgItem(IDC_ZRVUI_CMD_BAR_LIST)->m_hWnd; });
        Click(CenterOf(button));
        const HWND list = WaitForDialog("Toolbars");
        ASSERT_TRUE(list);
        OnUiThread([&] {
            EXPECT_EQ(GetWindow(list, GW_OWNER), sheet);
            EXPECT_FALSE(IsWindowEnabled(sheet));
            EXPECT_FALSE(Frame().IsWindowEnabled());
            // Customising is under way already.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(list, IDC_ZRVUI_CUSTOMIZE_BUTTON)));
        });
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(list); }));
        OnUiThread([&] {
            EXPECT_TRUE(IsWindowEnabled(sheet));
            EXPECT_TRUE(Frame().IsWindowEnabled());
            EXPECT_TRUE(WZorvaToolBar::InCustomizeMode());
        });
        Click(CenterOf(GetDlgItem(sheet, IDCANCEL)));
    });
}

TEST_F(CommandsPage, TheModeComboChoosesTheModeWhosePropertyBarsAreEdited) {
    StartHost();
    RunSheet([&](WToolPage& page, HWND sheet) {
        HWND combo = nullptr;
        OnUiThread([&] {
            combo = page.GetDlgItem(IDC_ZRVUI_CMD_MODE_COMBO)->m_hWnd;
            EXPECT_TRUE(IsWindowVisible(combo));
            EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
            EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
            EXPECT_EQ(Manager().GetCustomizeMode(), kModeA);
        });
        Click(CenterOf(combo));
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        OnUiThread([&] { EXPECT_EQ(Manager().GetCustomizeMode(), kModeB); });
        Click(CenterOf(GetDlgItem(sheet, IDCANCEL)));
    });
}

TEST_F(CommandsPage, ContextHelpIsShownOnlyForTheBarsPlace) {
    StartHost();
    RunSheet<HelpedPage>([&](WToolPage& page, HWND sheet) {
        OnUiThread([&] {
            const auto ask = [&](CWnd& window) {
                HELPINFO info{.cbSize = sizeof(HELPINFO),
                              .iContextType = HELPINFO_WINDOW,
                              .hItemHandle = window.m_hWnd};
                return page.SendMessage(kMsgHelpInfo, 0, reinterpret_cast<LPARAM>(&info));
            };
            EXPECT_EQ(ask(page.GetTree()), FALSE);
            EXPECT_TRUE(m_host.topics.empty());
            EXPECT_EQ(ask(page.GetDialogToolBar()), TRUE);
            EXPECT_THAT(m_host.topics,
                        testing::ElementsAre(std::pair{HelpedPage::kBarHelp, UINT{HELP_CONTEXTPOPUP}}));
            page.GetTree().SetFocus();
        });
        // Elsewhere the page's own help answers, with the page's topic.
        PressKey(VK_F1);
        OnUiThread([&] {
            EXPECT_THAT(
                m_host.topics,
                testing::ElementsAre(std::pair{HelpedPage::kBarHelp, UINT{HELP_CONTEXTPOPUP}},
                                     std::pair{DWORD_PTR{IDD_ZRVUI_COMMANDS_PAGE}, UINT{HELP_CONTEXT}}));
        });
        Click(CenterOf(GetDlgItem(sheet, IDCANCEL)));
    });
}

class CommandsPageWithTools : public CommandsPage {
protected:
    CommandsPageWithTools() { m_customizeMgr.AddDynamicCmdCategory(RUNTIME_CLASS(ToolCategory)); }
};

// The category button acts on the command selected when it drops down, and the bar shows what is left.
TEST_F(CommandsPageWithTools, TheCategoryButtonDeletesTheCommandSelectedNow) {
    StartHost();
    auto& tools = dynamic_cast<ToolCategory&>(*GetZrvUiData()->GetIDManager()->GetCustomCategory("Tools"));
    RunSheet([&](WToolPage& page, HWND sheet) {
        HWND button = nullptr;
        ClickEntry("Tools/Hammer");
        OnUiThread([&] {
            button = page.GetDlgItem(IDC_ZRVUI_CMD_CATEGORY_BUTTON)->m_hWnd;
            EXPECT_TRUE(IsWindowVisible(button));
            EXPECT_FALSE(page.GetDlgItem(IDC_ZRVUI_CMD_TREE_LABEL)->IsWindowVisible());
            EXPECT_EQ(TextOf(button), "Ca&tegory: Tools");
        });
        EXPECT_EQ(PageBar(), (Commands{kMacroButtonCommand, kMacroButtonCommand}));
        ClickEntry("Tools/Saw");
        Click(CenterOf(button));
        PressKey('D');
        WaitForUiThread();
        OnUiThread([&] { EXPECT_EQ(tools.m_commands, std::vector<CString>{"Hammer"}); });
        EXPECT_EQ(PageBar(), Commands{kMacroButtonCommand});
        Click(CenterOf(GetDlgItem(sheet, IDCANCEL)));
    });
}

}  // namespace
