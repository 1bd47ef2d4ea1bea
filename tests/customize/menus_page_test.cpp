/*
 * Drives the menu customization page with simulated mouse and keyboard input and checks its trees,
 * the live menus and the message boxes that came up. A test passes a script to Run, which shows
 * the page in a modal property sheet while the script clicks and types; page state is read inside
 * OnUiThread. Edits stay in the page's tree until OK, so tests compare MenuOutline during the
 * script with DescribeMenu after Run. The derived fixtures differ in what they register before the
 * sheet is shown: context menus, a script category or unusual entries.
 */
#include "zrvui/customize/menus_page.h"

#include <functional>
#include <string>

#include "controls/drag_payload.h"
#include "framework/ids.h"
#include "support/library_test.h"
#include "support/menu_notation.h"
#include "support/screenshot.h"
#include "support/script.h"
#include "tests/customize/menus_page_resources.h"
#include "tests/customize/shortcut_page_resources.h"
#include "tests/customize/tree_fixture.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/versions.h"
#include "zrvui/customize/menus_page_ids.h"

namespace {

// A host whose frame shows the main menu, with the master menu and the keys of the shortcut page's tests:
// Ctrl+O opens, Ctrl+K, Ctrl+C comments.
class MenusPageTest : public LibraryTest {
protected:
    // With context menus, the host also registers its factory menu.
    explicit MenusPageTest(bool withContextMenus = false, bool withScripts = false,
                           UINT master = IDR_SCK_PAGE_MASTER, UINT contextMenus = IDR_MNU_PAGE_CONTEXT)
        : LibraryTest(master),
          m_registered(Register(withContextMenus, withScripts, contextMenus)),
          m_page(kGroups, withContextMenus) {
        // The shortcut texts that the tests expect in an applied menu, such as Ctrl+O after Open,
        // come from these keys.
        m_manager->RegisterShortcutKeys(0, IDR_SCK_PAGE_MAIN_KEYS, static_cast<TSCKTableData*>(nullptr), 0);
        m_frame.CreateEx(0, nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr,
                         0);
        // The app refers to the frame for as long as the fixture lives. The destructor clears the
        // pointer before it destroys the window, so it does not outlast the frame.
        m_app.m_pMainWnd = &m_frame;
        // The manager and the frame are told of the menu separately. One test gives the frame
        // another menu and expects the page to go on editing this one.
        m_manager->SetMainMenu(m_mainMenu);
        SetMenu(m_frame.m_hWnd, m_mainMenu);
    }
    ~MenusPageTest() override {
        // DestroyWindow also destroys a menu that is still assigned to the window, so the menu is
        // detached first and left to m_mainMenu.
        SetMenu(m_frame.m_hWnd, nullptr);
        m_app.m_pMainWnd = nullptr;
        m_frame.DestroyWindow();
    }

    // Returns what DoModal gave: IDOK after the OK button, IDCANCEL after Cancel or Escape.
    // DoModal lasts until the sheet closes, so a script has to end by closing it.
    INT_PTR Run(const std::function<void()>& script) {
        CPropertySheet sheet("Customize", &m_frame);
        sheet.AddPage(&m_page);
        INT_PTR result = 0;
        RunScriptDuring([&] { result = sheet.DoModal(); }, script);
        return result;
    }

    // The menu tree as text, "|" between items, each indented by two spaces for each level.
    std::string MenuOutline() {
        std::string outline;
        // Goes through siblings in the loop and into children by recursion, so an item's whole
        // branch comes before its next sibling; it is a std::function because it calls itself. A
        // root &Edit with the child &Comment gives "&Edit|  &Comment". A null item ends the loop
        // at once, so leaves add nothing more and an empty tree gives an empty string.
        const std::function<void(HTREEITEM, int)> add = [&](HTREEITEM item, int depth) {
            for (; item; item = m_page.GetMenuTree().GetNextSiblingItem(item)) {
                outline += (outline.empty() ? "" : "|") + std::string(2 * depth, ' ') +
                           m_page.GetMenuTree().GetItemText(item).Str();
                add(m_page.GetMenuTree().GetChildItem(item), depth + 1);
            }
        };
        add(m_page.GetMenuTree().GetRootItem(), 0);
        return outline;
    }

    // These run in the script.
    void ClickControl(int id) {
        HWND control = nullptr;
        OnUiThread([&] {
            // OK and Cancel belong to the property sheet, which is the page's parent; the other
            // controls are children of the page itself.
            const HWND owner = id == IDOK || id == IDCANCEL ? m_page.GetParent()->m_hWnd : m_page.m_hWnd;
            control = ::GetDlgItem(owner, id);
        });
        // The click is made outside OnUiThread, which leaves the UI thread free to handle it and
        // to run a message box that it may open.
        Click(CenterOf(control));
    }
    // By keyboard: a click on the selected item would start editing its label.
    void SelectFirstMenuItem() {
        // Home selects the tree's first item but reaches the tree only if it has the focus. The
        // wait lets the page react to the new selection before the script goes on.
        OnUiThread([&] { m_page.GetMenuTree().SetFocus(); });
        PressKey(VK_HOME);
        WaitForUiThread();
    }
    // Clicks the label of the item that `find` answers on the UI thread, which is not the selected one.
    void ClickItem(CTreeCtrl& tree, const std::function<HTREEITEM()>& find) {
        CPoint point;
        OnUiThread([&] {
            const HTREEITEM item = find();
            ASSERT_NE(item, nullptr);
            // Expands the parents and scrolls as needed. Without it an item in a closed popup has
            // no rectangle to click.
            tree.EnsureVisible(item);
            RECT rect{};
            // TRUE asks for the rectangle of the text alone, so its middle lies on the label. A
            // label from 20 to 60 across and 16 to 32 down gives (40, 24), which is then changed
            // to the screen coordinates that the mouse needs.
            TreeView_GetItemRect(tree.m_hWnd, item, &rect, TRUE);
            point = CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
            ClientToScreen(tree.m_hWnd, &point);
        });
        Click(point);
        WaitForUiThread();
    }
    // The menu tree's label edit is open and holds the text.
    void ExpectLabelEdit(const char* text) {
        OnUiThread([&] {
            // The edit control exists only while a label is being edited, so null means that no
            // edit is open. The assertion then leaves the lambda before the text is read.
            const HWND edit = TreeView_GetEditControl(m_page.GetMenuTree().m_hWnd);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(CWnd::FromHandle(edit)->GetWindowText(), text);
        });
    }
    // Copies the menu tree's selection by its key.
    void CopyInMenuTree() {
        OnUiThread([&] { m_page.GetMenuTree().SetFocus(); });
        PressKeys({VK_CONTROL, 'C'});
    }
    // Looks at two levels only: the categories at the root and their direct children. Texts must
    // match exactly, with the ampersand, as in "&Open". The null result for a missing command is
    // also used by tests to show that a command has gone. It reads the tree directly, so it has to
    // run on the UI thread, as the `find` of ClickItem does.
    HTREEITEM CommandItem(const char* popup, const char* command) {
        WMenuCommand& tree = m_page.GetCommandTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
            if (tree.GetItemText(item) != popup) continue;
            for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
                if (tree.GetItemText(child) == command) return child;
        }
        return nullptr;
    }
    // Makes a popup after the first one, named by typing, and adds Open to it.
    void AddToolsPopupWithOpen() {
        // The new popup goes after the selected item, so the selection decides that Tools becomes
        // the second root item.
        SelectFirstMenuItem();
        ClickControl(IDC_MNU_ADD_MENU);
        ExpectLabelEdit("New Menu");
        // The label edit opens with its text selected, so typing replaces "New Menu" instead of
        // adding to it.
        TypeText("Tools");
        PressKey(VK_RETURN);
        WaitForUiThread();
        // Selects the command that the Add button will copy. The menu tree's own selection, made
        // further down, decides where it goes.
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("File", "&Open"); });
        OnUiThread([&] {
            EXPECT_TRUE(IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_MNU_ADD)));
            WMenuTreeCtrl& menus = m_page.GetMenuTree();
            const HTREEITEM tools = menus.GetNextSiblingItem(menus.GetRootItem());
            menus.Expand(tools, TVE_EXPAND);
        });
        // The only child of a new popup is its empty marker. With the marker selected, Add puts
        // the command inside Tools instead of beside it, and the marker gives way: the outline
        // below shows just Open under Tools.
        ClickItem(m_page.GetMenuTree(), [&] {
            WMenuTreeCtrl& menus = m_page.GetMenuTree();
            return menus.GetChildItem(menus.GetNextSiblingItem(menus.GetRootItem()));
        });
        ClickControl(IDC_MNU_ADD);
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Edit|  &Comment|Tools|  &Open"); });
    }

    // Called from the initializer of m_registered, after the base class has set up m_manager and
    // before m_page is constructed.
    bool Register(bool withContextMenus, bool withScripts, UINT contextMenus) {
        if (withContextMenus) m_manager->RegisterMenus(IDR_MNU_PAGE_FACTORY, contextMenus);
        if (withScripts) {
            m_manager->RegisterDynamicCmds(40000, 40099);
            m_manager->AddDynamicCmdCategory(RUNTIME_CLASS(ScriptCategory));
            // Its factory menu file holds a script.
            m_manager->AddVersionInformation(kCurrentVersion, 0, IDR_MNU_PAGE_FACTORY_FILE, 0, 0);
        }
        // The result matters little; returning one lets the call stand in a member's initializer.
        return withContextMenus;
    }
    std::vector<std::string> ComboTexts() {
        std::vector<std::string> texts;
        const HWND combo = ::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_COMBO);
        for (LRESULT index = 0; index < ::SendMessage(combo, CB_GETCOUNT, 0, 0); ++index) {
            // CB_GETLBTEXT is not told the size of the buffer, so an entry must be shorter than 64
            // characters. The longest one expected here, "Main Menu", has 9.
            char text[64] = {};
            ::SendMessage(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
            texts.emplace_back(text);
        }
        return texts;
    }

    static constexpr UINT kGroups[] = {1};
    CWnd m_frame;
    // In this notation braces hold the items of a popup and the number after "=" is a command's
    // ID.
    UniqueMenu m_mainMenu = MakeMenu("&Edit{&Comment=4712}");
    // Members are initialized in the order of their declaration, so this one must stay above
    // m_page: it makes Register run before the page is constructed.
    bool m_registered;
    WMenuPage m_page;
};

TEST_F(MenusPageTest, APopupWithOpenChangesTheLiveMenuOnOkWithItsShortcut) {
    const auto script = [&] {
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Edit|  &Comment"); });
        AddToolsPopupWithOpen();
        // The tree already shows Tools, but the live menu must not change before OK.
        OnUiThread([&] { EXPECT_EQ(DescribeMenu(m_mainMenu), "&Edit{&Comment=4712}"); });
        ClickControl(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    // Applying also writes the shortcuts after a tab, even for Comment, which was not edited.
    EXPECT_EQ(DescribeMenu(m_mainMenu), "&Edit{&Comment\tCtrl+K,Ctrl+C=4712}, Tools{&Open\tCtrl+O=0xE101}");
    // The menu was changed in place: the frame still has the same handle, so the fixture's
    // m_mainMenu stays valid.
    EXPECT_EQ(GetMenu(m_frame.m_hWnd), m_mainMenu.Get());
    EXPECT_TRUE(WMenuPage::HasMenusChanged());
}

// Escape closes the sheet as Cancel does. The live menu must not even have gained the shortcut of
// Comment, which applying would have written.
TEST_F(MenusPageTest, CancelLeavesTheLiveMenuAlone) {
    const auto script = [&] {
        AddToolsPopupWithOpen();
        PressKey(VK_ESCAPE);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
    EXPECT_EQ(DescribeMenu(m_mainMenu), "&Edit{&Comment=4712}");
}

// The frame may show another menu, such as the one without documents; the edits are for the main menu.
// Without context menus the tree takes the room of the menu combo and its label.
TEST_F(MenusPageTest, TheTreeShowsTheMainMenuWhateverTheFrameShows) {
    const UniqueMenu shown = MakeMenu("&File{&Open=0xE101}");
    SetMenu(m_frame.m_hWnd, shown);
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "&Edit|  &Comment");
            const HWND label = ::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_LABEL);
            EXPECT_FALSE(IsWindowVisible(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_COMBO)));
            EXPECT_FALSE(IsWindowVisible(label));
            // The hidden label and combo keep their rectangles, so they still tell where the freed
            // room begins. Everything is compared in the page's coordinates, and the smaller top
            // counts: tops of 10 and 22 would put the tree at 10.
            const CRect labelRect = m_page.ScreenToClient(CWnd::FromHandle(label)->GetWindowRect());
            const CRect comboRect = m_page.ScreenToClient(
                CWnd::FromHandle(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_COMBO))->GetWindowRect());
            EXPECT_EQ(m_page.ScreenToClient(m_page.GetMenuTree().GetWindowRect()).top,
                      std::min(labelRect.top, comboRect.top));
        });
        PressKey(VK_ESCAPE);
    };
    Run(script);
    // `shown` is destroyed when this test body ends, before the fixture's destructor runs, so the
    // frame has to let go of it here.
    SetMenu(m_frame.m_hWnd, nullptr);
}

// A copied item that goes with its popup, or with the tree's contents, is no longer offered for pasting.
TEST_F(MenusPageTest, TheClipboardItemIsForgottenWhenItsBranchGoes) {
    const auto script = [&] {
        AddToolsPopupWithOpen();
        // Copy Open, then remove the popup that holds it.
        OnUiThread([&] { m_page.GetMenuTree().SetFocus(); });
        // Adding Open left it selected, so the key copies Open and not the popup.
        PressKeys({VK_CONTROL, 'C'});
        OnUiThread([&] {
            EXPECT_NE(m_page.GetClipboardItem(), nullptr);
            EXPECT_EQ(m_page.GetClipboardSource(), &m_page.GetMenuTree());
        });
        // Selects the popup and not the copied item, so that Open goes only as part of the branch
        // above it.
        ClickItem(m_page.GetMenuTree(), [&] {
            WMenuTreeCtrl& menus = m_page.GetMenuTree();
            return menus.GetNextSiblingItem(menus.GetRootItem());
        });
        OnUiThread([&] {
            EXPECT_EQ(m_page.GetMenuTree().GetItemText(m_page.GetMenuTree().GetSelectedItem()), "Tools");
        });
        // The answer has to be arranged before the click, since the click is what opens the box.
        AnswerMessageBox(IDOK);
        ClickControl(IDC_MNU_REMOVE);
        WaitForUiThread();
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "&Edit|  &Comment");
            EXPECT_EQ(m_page.GetClipboardItem(), nullptr);
        });
        // Copy again, and refill the page.
        SelectFirstMenuItem();
        PressKeys({VK_CONTROL, 'C'});
        OnUiThread([&] {
            EXPECT_NE(m_page.GetClipboardItem(), nullptr);
            // Refilling puts new items in the tree, so a kept handle would name an item that no
            // longer exists.
            m_page.UpdatePage();
            EXPECT_EQ(m_page.GetClipboardItem(), nullptr);
        });
        PressKey(VK_ESCAPE);
    };
    Run(script);
    // One text in the list also shows that neither the refill nor Escape asked anything.
    EXPECT_THAT(
        MessageBoxTexts(),
        testing::ElementsAre("Are you sure that you want to remove the 'Tools' menu and everything in it?"));
}

// Passes true to the base fixture, which both registers the context menus and tells the page to
// offer them. A derived fixture can put another resource in place of the default one.
class MenusPageWithContextMenus : public MenusPageTest {
protected:
    explicit MenusPageWithContextMenus(UINT contextMenus = IDR_MNU_PAGE_CONTEXT)
        : MenusPageTest(true, false, IDR_SCK_PAGE_MASTER, contextMenus) {}

    // Reads the manager's menu and not the page's tree, so it shows what has been applied and not
    // what is still being edited.
    std::string ContextMenus() const { return DescribeMenu(*m_manager->GetMainContextMenu()); }
};

// Unapplied edits of the main menu are given up on No; a context menu is edited, reset and applied alone.
TEST_F(MenusPageWithContextMenus, SwitchingMenusAsksAndResetReplacesOnlyTheContextMenu) {
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_THAT(ComboTexts(), testing::ElementsAre("Main Menu", "Shape", "Text"));
            EXPECT_TRUE(IsWindowVisible(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_COMBO)));
        });
        SelectFirstMenuItem();
        ClickControl(IDC_MNU_SEPARATOR);  // Not at the top level of the main menu.
        OnUiThread([&] { EXPECT_FALSE(m_page.GetChangedFlag()); });
        // Moves the selection to Comment, inside the popup, where the same button may add a
        // separator.
        ClickItem(m_page.GetMenuTree(),
                  [&] { return m_page.GetMenuTree().GetChildItem(m_page.GetMenuTree().GetRootItem()); });
        ClickControl(IDC_MNU_SEPARATOR);
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "&Edit|  &Comment|  -");
            EXPECT_TRUE(m_page.GetChangedFlag());
            ::SetFocus(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_COMBO));
        });
        // The unapplied separator makes the page ask when Down moves the combo to the next entry,
        // so the answer is arranged first.
        AnswerMessageBox(IDNO);
        PressKey(VK_DOWN);
        WaitForUiThread();
        OnUiThread([&] {
            // Entry 0 is the main menu, so 1 is Shape, the first context menu.
            EXPECT_EQ(m_page.GetCurrentMenu(), 1);
            EXPECT_EQ(MenuOutline(), "&Comment");
            EXPECT_TRUE(m_page.IsContextMenuEdit());
        });
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("File", "&Open"); });
        SelectFirstMenuItem();
        ClickControl(IDC_MNU_ADD);
        ClickControl(IDC_MNU_SEPARATOR);  // At the top level of a context menu.
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Comment|&Open|-"); });
        WaitForUiThread();
        SaveScreenshot("menus_page.bmp");
        // Copies an item that the reset is about to replace. Afterwards the page must offer
        // nothing for pasting.
        CopyInMenuTree();
        OnUiThread([&] { EXPECT_NE(m_page.GetClipboardItem(), nullptr); });
        AnswerMessageBox(IDYES);
        ClickControl(IDC_MNU_RESET_ALL);
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "&Comment");
            EXPECT_EQ(m_page.GetClipboardItem(), nullptr);
        });
        // The reset refills the menu tree but leaves Open selected in the command tree, so
        // choosing a place is enough before Add.
        SelectFirstMenuItem();
        ClickControl(IDC_MNU_ADD);
        ClickControl(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    EXPECT_THAT(MessageBoxTexts(),
                testing::ElementsAre("Do you want to apply your changes to the 'Main Menu' menu?",
                                     "Are you sure that you want to reset 'Shape' to its original state?"));
    // Neither the separator nor any shortcut text is there: answering No dropped the edit, and OK
    // applied the context menu alone.
    EXPECT_EQ(DescribeMenu(m_mainMenu), "&Edit{&Comment=4712}");
    EXPECT_EQ(ContextMenus(), "Shape{&Comment=4712, &Open=0xE101}, Text{&Uncomment=4713}");
}

// The menu holds a command and a separator before its popups, so places in the combo and in the
// menu differ. Shape is entry 1 of the combo but at position 2 of the menu, and Text is entry 2
// but at position 3. Counting just the main menu's entry would take &Ruler for Shape.
class MenusPageWithLooseContextEntries : public MenusPageWithContextMenus {
protected:
    MenusPageWithLooseContextEntries() : MenusPageWithContextMenus(IDR_MNU_PAGE_LOOSE_CONTEXT) {}
};

// A command or separator beside the context menus is none of them: each entry edits and resets the one it
// names.
TEST_F(MenusPageWithLooseContextEntries, EachEntryOfTheComboIsTheMenuItNames) {
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_THAT(ComboTexts(), testing::ElementsAre("Main Menu", "Shape", "Text"));
            ::SetFocus(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_COMBO));
        });
        PressKey(VK_DOWN);
        WaitForUiThread();
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Comment"); });
        OnUiThread([&] { ::SetFocus(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MENU_COMBO)); });
        PressKey(VK_DOWN);
        WaitForUiThread();
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Uncomment"); });
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("File", "&Open"); });
        SelectFirstMenuItem();
        ClickControl(IDC_MNU_ADD);
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Uncomment|&Open"); });
        AnswerMessageBox(IDYES);
        ClickControl(IDC_MNU_RESET_ALL);
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Uncomment"); });
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("File", "&Open"); });
        SelectFirstMenuItem();
        ClickControl(IDC_MNU_ADD);
        ClickControl(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    // The reset is the one thing that asks. Going from the main menu to Shape and on to Text
    // without edits brings up no question.
    EXPECT_THAT(MessageBoxTexts(),
                testing::ElementsAre("Are you sure that you want to reset 'Text' to its original state?"));
    // The reset took away the first Open, so the one here was added after it. The entries beside
    // the popups are still in their places.
    EXPECT_EQ(ContextMenus(), "&Ruler=" + std::to_string(ID_SCK_RULER) +
                                  ", -, Shape{&Comment=4712}, Text{&Uncomment=4713, &Open=0xE101}");
}

// An empty name is refused and the edit starts again; markers cannot be renamed; a popup whose last item goes
// keeps an empty marker, which cannot go.
TEST_F(MenusPageTest, NamesMovesAndRemovals) {
    const auto script = [&] {
        SelectFirstMenuItem();
        PressKey(VK_F2);
        // The label edit opens with its text selected, so Delete empties it and Return hands in an
        // empty name.
        PressKey(VK_DELETE);
        PressKey(VK_RETURN);
        WaitForUiThread();
        // After the refusal the edit is open again with the old name, not with the empty one.
        ExpectLabelEdit("&Edit");
        // The spaces around the name are dropped: the outline below begins with "Change".
        TypeText(" Change ");
        PressKey(VK_RETURN);
        WaitForUiThread();

        ClickItem(m_page.GetMenuTree(),
                  [&] { return m_page.GetMenuTree().GetChildItem(m_page.GetMenuTree().GetRootItem()); });
        OnUiThread([&] {
            // Comment is the only item of its popup, so it can move neither way.
            EXPECT_FALSE(IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MOVE_UP)));
            EXPECT_FALSE(IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MOVE_DOWN)));
        });
        ClickControl(IDC_MNU_SEPARATOR);
        // Adding the separator selected it, so this moves the separator above Comment.
        ClickControl(IDC_MNU_MOVE_UP);
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "Change|  -|  &Comment");
            EXPECT_FALSE(IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MOVE_UP)));
            EXPECT_TRUE(IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_MNU_MOVE_DOWN)));
            // A popup has the ID 0 as well, and its name may be edited. The text "-" or "(empty)"
            // is what sets a marker apart.
            EXPECT_FALSE(m_page.IsEditable("-", 0));
            EXPECT_FALSE(m_page.IsEditable("(empty)", 0));
            EXPECT_TRUE(m_page.IsEditable("&Comment", 4712));
        });
        PressKey(VK_F2);
        OnUiThread([&] { EXPECT_EQ(TreeView_GetEditControl(m_page.GetMenuTree().m_hWnd), nullptr); });
        ClickControl(IDC_MNU_MOVE_DOWN);
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "Change|  &Comment|  -"); });
        // The first click removes the separator and the selection passes to Comment, which the
        // second click removes. Neither asks for confirmation; the popup removed in another test
        // does.
        ClickControl(IDC_MNU_REMOVE);
        ClickControl(IDC_MNU_REMOVE);
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "Change|  (empty)");
            EXPECT_FALSE(IsWindowEnabled(::GetDlgItem(m_page.m_hWnd, IDC_MNU_REMOVE)));
        });
        ClickControl(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    EXPECT_THAT(MessageBoxTexts(), testing::ElementsAre("A menu needs a name."));
    // The empty marker belongs to the tree alone. The applied menu has a popup without items.
    EXPECT_EQ(DescribeMenu(m_mainMenu), "Change{}");
}

// A menu file holds popups 100 deep, so a new popup goes no deeper.
TEST_F(MenusPageTest, ANewPopupKeepsTheMenuAsShallowAsItsFileHolds) {
    const auto script = [&] {
        HTREEITEM deepest = nullptr;
        OnUiThread([&] {
            WMenuTreeCtrl& menus = m_page.GetMenuTree();
            deepest = menus.GetRootItem();
            // The root is level 1 and the loop adds 99 popups, for levels 2 to 100. A last item L
            // goes into the deepest one.
            for (int level = 1; level < 100; ++level) deepest = menus.InsertItem("P", 0, 0, deepest);
            menus.SelectItem(menus.InsertItem("L", 0, 0, deepest));
        });
        ClickControl(IDC_MNU_ADD_MENU);
        OnUiThread([&] {
            // Unchanged: Edit, Comment, 99 popups and L make 102. A popup beside L would be at
            // level 101, so none is added and no label edit opens.
            EXPECT_EQ(m_page.GetMenuTree().GetCount(), 102U);
            EXPECT_EQ(TreeView_GetEditControl(m_page.GetMenuTree().m_hWnd), nullptr);
            // With the popup of level 100 selected, the new one goes beside it, at the same level,
            // and is allowed.
            m_page.GetMenuTree().SelectItem(deepest);
        });
        ClickControl(IDC_MNU_ADD_MENU);
        ExpectLabelEdit("New Menu");
        PressKey(VK_RETURN);
        // Two more than before: the new popup and the empty marker inside it.
        OnUiThread([&] { EXPECT_EQ(m_page.GetMenuTree().GetCount(), 104U); });
        ClickControl(IDCANCEL);
    };
    Run(script);
}

// A command dragged across the page lands in the menu tree; a drag of another process is not the page's.
TEST_F(MenusPageTest, TakesOnlyItsOwnDrag) {
    const auto script = [&] {
        CPoint from;
        CPoint to;
        OnUiThread([&] {
            const auto center = [](CTreeCtrl& tree, HTREEITEM item) {
                RECT rect{};
                TreeView_GetItemRect(tree.m_hWnd, item, &rect, TRUE);
                CPoint point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
                ClientToScreen(tree.m_hWnd, &point);
                return point;
            };
            m_page.GetCommandTree().EnsureVisible(CommandItem("File", "&Open"));
            from = center(m_page.GetCommandTree(), CommandItem("File", "&Open"));
            WMenuTreeCtrl& menus = m_page.GetMenuTree();
            const HTREEITEM comment = menus.GetChildItem(menus.GetRootItem());
            menus.EnsureVisible(comment);
            to = center(menus, comment);

            // This data has the page's own clipboard format but does not come from a drag that the
            // page started. The format alone must not make it acceptable.
            COleDataSource other;
            CachePayload(other, GetMenuClipboardFormat(), HTREEITEM{});
            COleDataObject foreign(other.GetDataObject());
            EXPECT_FALSE(m_page.IsDataAcceptable(&foreign));
        });
        MouseDown(from);
        GlideMouse(to);
        MouseUp();
        WaitForUiThread();
        // The drop on Comment puts the command after it, in the same popup.
        OnUiThread([&] { EXPECT_EQ(MenuOutline(), "&Edit|  &Comment|  &Open"); });
        ClickControl(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    EXPECT_EQ(DescribeMenu(m_mainMenu), "&Edit{&Comment\tCtrl+K,Ctrl+C=4712, &Open\tCtrl+O=0xE101}");
}

// Registers the script category and its factory menu file, without context menus.
class MenusPageWithScripts : public MenusPageTest {
protected:
    MenusPageWithScripts() : MenusPageTest(false, true) {}
};

// The category button acts on the command selected when it drops down, not on the one before.
TEST_F(MenusPageWithScripts, TheCategoryButtonDeletesTheCommandSelectedNow) {
    // The manager makes the category from its runtime class, so the test gets the object by name.
    // m_calls records what the page asked of it.
    auto& scripts =
        dynamic_cast<ListCategory&>(*GetZrvUiData()->GetIDManager()->GetCustomCategory("Scripts"));
    const auto script = [&] {
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("Scripts", "Alpha"); });
        OnUiThread([&] {
            // The button takes the place of the commands label while a command of a custom
            // category is selected.
            const HWND button = ::GetDlgItem(m_page.m_hWnd, IDC_MNU_CATEGORY_BUTTON);
            EXPECT_TRUE(IsWindowVisible(button));
            EXPECT_EQ(CWnd::FromHandle(button)->GetWindowText(), "Ca&tegory: Scripts");
            EXPECT_FALSE(IsWindowVisible(::GetDlgItem(m_page.m_hWnd, IDC_MNU_COMMANDS_LABEL)));
        });
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("Scripts", "Beta"); });
        ClickControl(IDC_MNU_CATEGORY_BUTTON);
        // Picks the delete command of the button's drop-down menu by its letter.
        PressKey('D');
        WaitForUiThread();
        OnUiThread([&] {
            EXPECT_EQ(CommandItem("Scripts", "Beta"), nullptr);
            EXPECT_NE(CommandItem("Scripts", "Alpha"), nullptr);
        });
        PressKey(VK_ESCAPE);
    };
    Run(script);
    EXPECT_THAT(scripts.m_calls, testing::ElementsAre("delete Beta"));
}

// A dynamic command of the factory menu comes back with Reset All after it went from the menu, and with it
// its ID, which the menu holds once.
TEST_F(MenusPageWithScripts, ResetAllBringsBackADynamicCommandThatHasNoID) {
    WIDManager& ids = *GetZrvUiData()->GetIDManager();
    // 0 means that the command has no ID yet. The test depends on starting that way.
    ASSERT_EQ(ids.GetAllocatedID("Scripts", "Alpha"), 0U);
    const auto script = [&] {
        AnswerMessageBox(IDYES);
        ClickControl(IDC_MNU_RESET_ALL);
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "&Edit|  &Comment|  Alpha");
            // The command is back in the tree, but it gets an ID only when OK applies the menu.
            EXPECT_EQ(ids.GetAllocatedID("Scripts", "Alpha"), 0U);
        });
        ClickControl(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    const UINT alpha = ids.GetAllocatedID("Scripts", "Alpha");
    EXPECT_EQ(DescribeMenu(m_mainMenu),
              "&Edit{&Comment\tCtrl+K,Ctrl+C=4712, Alpha=" + std::to_string(alpha) + "}");
    // One release must free the ID. If applying had taken it twice, it would still be allocated
    // afterwards.
    EXPECT_TRUE(ids.DeAllocateID(alpha));
    EXPECT_FALSE(ids.IsAllocatedID(alpha));
}

// A renamed command gets a new item, and a moved branch is a new one: a copied item that went is not kept,
// and one that is the moved branch goes with it.
TEST_F(MenusPageWithScripts, TheClipboardItemGoesWithARenameOrAMove) {
    const auto script = [&] {
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("Scripts", "Alpha"); });
        PressKeys({VK_CONTROL, 'C'});
        OnUiThread([&] { EXPECT_EQ(m_page.GetClipboardSource(), &m_page.GetCommandTree()); });
        PressKey(VK_F2);
        TypeText("Gamma");
        PressKey(VK_RETURN);
        WaitForUiThread();
        OnUiThread([&] {
            EXPECT_NE(CommandItem("Scripts", "Gamma"), nullptr);
            EXPECT_EQ(m_page.GetClipboardItem(), nullptr);
        });

        AddToolsPopupWithOpen();
        CopyInMenuTree();
        OnUiThread([&] { EXPECT_EQ(m_page.GetMenuTree().GetItemText(m_page.GetClipboardItem()), "&Open"); });
        ClickItem(m_page.GetMenuTree(), [&] {
            WMenuTreeCtrl& menus = m_page.GetMenuTree();
            return menus.GetNextSiblingItem(menus.GetRootItem());
        });
        // The move builds the branch anew, so the copied Open is gone although an item with the
        // same text stands in its new place.
        ClickControl(IDC_MNU_MOVE_UP);
        OnUiThread([&] {
            EXPECT_EQ(MenuOutline(), "Tools|  &Open|&Edit|  &Comment");
            EXPECT_EQ(m_page.GetClipboardItem(), nullptr);
        });
        CopyInMenuTree();
        ClickControl(IDC_MNU_MOVE_DOWN);
        OnUiThread([&] {
            WMenuTreeCtrl& menus = m_page.GetMenuTree();
            const HTREEITEM tools = menus.GetNextSiblingItem(menus.GetRootItem());
            EXPECT_EQ(menus.GetItemText(tools), "Tools");
            // The copied item was Tools itself this time, so the clipboard must refer to the new
            // item that stands for it after the move.
            EXPECT_EQ(m_page.GetClipboardItem(), tools);
        });
        ClickControl(IDCANCEL);
    };
    Run(script);
}

class MenusPageWithUnusualEntries : public MenusPageTest {
protected:
    // This body runs after the base fixture has constructed m_page, but before Run shows it.
    MenusPageWithUnusualEntries() : MenusPageTest(false, false, IDR_MNU_PAGE_MASTER) {
        m_manager->AddMenuPlaceHolder(ID_FILE_MRU_FIRST, ID_FILE_MRU_FIRST + 3);
    }
};

// Only names that the menu keeps as they are typed may be changed: not a read-only command's, a place
// holder's or a marker's.
TEST_F(MenusPageWithUnusualEntries, KeepsTheNamesThatAreNotTheUsers) {
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_FALSE(m_page.IsEditable("&Comment", ID_SCK_COMMENT));
            EXPECT_TRUE(m_page.IsEditable("&Uncomment", ID_SCK_UNCOMMENT));
            EXPECT_FALSE(m_page.IsEditable("<< Recent Files >>", ID_FILE_MRU_FIRST));
            EXPECT_TRUE(m_page.IsEditable("&Edit", 0));
        });
        ClickItem(m_page.GetMenuTree(),
                  [&] { return m_page.GetMenuTree().GetChildItem(m_page.GetMenuTree().GetRootItem()); });
        // Comment is an ordinary command in the tree, yet its name is read-only, so F2 must not
        // open an edit.
        PressKey(VK_F2);
        OnUiThread([&] { EXPECT_EQ(TreeView_GetEditControl(m_page.GetMenuTree().m_hWnd), nullptr); });
        PressKey(VK_ESCAPE);
    };
    Run(script);
}

// A popup inside a popup is not a command, and is not copied as one.
TEST_F(MenusPageWithUnusualEntries, TheCommandTreeCopiesOnlyCommands) {
    const auto script = [&] {
        // Marks is a child of a category just as commands are, so its level in the tree does not
        // tell it from one.
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("Edit", "Marks"); });
        PressKeys({VK_CONTROL, 'C'});
        OnUiThread([&] { EXPECT_EQ(m_page.GetClipboardItem(), nullptr); });
        // The same key on a real command does copy. This shows that the null above came from the
        // kind of item and not from a key that went astray.
        ClickItem(m_page.GetCommandTree(), [&] { return CommandItem("Edit", "&Uncomment"); });
        PressKeys({VK_CONTROL, 'C'});
        OnUiThread([&] { EXPECT_EQ(m_page.GetClipboardItem(), CommandItem("Edit", "&Uncomment")); });
        PressKey(VK_ESCAPE);
    };
    Run(script);
}

// Needs no sheet: the manager changes the main menu directly, and the flag is static, so it can be
// read without an open page. The popup stays in the menu even when its last command goes.
TEST_F(MenusPageTest, ADynamicCommandLeavingTheMainMenuIsNoted) {
    EXPECT_FALSE(WMenuPage::HasDynamicMenusChanged());
    m_manager->RemoveCmdFromMainMenu(4712);
    EXPECT_TRUE(WMenuPage::HasDynamicMenusChanged());
    EXPECT_EQ(DescribeMenu(m_mainMenu), "&Edit{}");
}

}  // namespace
