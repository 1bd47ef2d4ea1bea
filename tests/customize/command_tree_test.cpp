/*
 * Exercises a command tree from filling to editing: what it lists, how it hands its selection on,
 * and what its menu and keys do. Most tests build the tree with Create, drive it with scripted
 * mouse and key input, and then compare the outline, the selection and the calls that a category
 * recorded in m_calls. Those calls and m_changes add up over a test, so later checks depend on the
 * earlier steps. The last test puts the tree in a dialog, where its keys compete with a shortcut
 * and the OK button.
 */
#include "framework/dialog.h"
#include "framework/ids.h"
#include "tests/customize/resources.h"
#include "tests/customize/tree_fixture.h"
#include "zrvui/core/customize_mgr.h"

namespace {

// Lists what has no "Secret" in its name, and shows the texts without their mnemonics.
class FilteredTree : public WCommand {
public:
    int m_changes = 0;
    int m_copies = 0;

protected:
    BOOL FilterCommandCategories(CString& category, CString& command, UINT) override {
        CString& tested = command.IsEmpty() ? category : command;
        if (tested.Find("Hidden") >= 0) return FALSE;
        std::string text = tested.Str();
        // Ampersands go only after the test for "Hidden", and text after a tab stays: "&Open\tTM"
        // becomes "Open\tTM".
        std::erase(text, '&');
        tested = text.c_str();
        return TRUE;
    }
    // Counting before returning makes the first answer 1, thus TRUE; counting afterwards would
    // answer 0 the first time.
    BOOL OnAddRemoveCommand() override { return ++m_changes; }
    void OnCommandCopy() override { ++m_copies; }
};

class CommandTree : public TreeTest {
protected:
    void Create(std::initializer_list<CRuntimeClass*> categories = {}) {
        AddCategories(categories);
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                      TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                                  CRect(10, 10, 300, 380), &m_host, 1004));
        m_tree.FillTree(ID_DRAW_LINE);
        // Items under a collapsed parent have no rectangle, so the mouse could not reach them.
        for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
            m_tree.Expand(item, TVE_EXPAND);
        m_tree.SetFocus();
    }

    // A path must repeat an item's whole text, with what follows a tab, as in "Draw/Box\tMR".
    HTREEITEM Item(const char* path) const { return ItemOf(m_tree, path); }
    CString Selected() const { return m_tree.GetItemText(m_tree.GetSelectedItem()); }

    // Opens the context menu on an item with the mouse and picks an entry with its mnemonic.
    void ChooseFromMenu(const char* path, std::initializer_list<int> keys) {
        const CPoint point = PointOf(m_tree, Item(path));
        RunScript([&] {
            RightClick(point);
            // #32768 is the window class of popup menus. Without a menu open, the keys would go to
            // the tree.
            OnUiThread([] { EXPECT_TRUE(FindWindow("#32768", nullptr)) << "no menu"; });
            for (const int key : keys) PressKey(key);
        });
    }

    FilteredTree m_tree;
};

TEST_F(CommandTree, ListsTheMasterMenuThenTheCustomCategories) {
    Create({RUNTIME_CLASS(ScriptCategory), RUNTIME_CLASS(ToolCategory), RUNTIME_CLASS(FixedCategory)});
    EXPECT_EQ(Outline(m_tree),
              "File\tTMA\n  Open\tTM\n  Recent File\tM\n"
              "Draw\n  Line\n  Box\tMR\n"
              "Scripts\n  Alpha\n  Beta\n"
              "Tools\n"
              "Fixed\n  Only\n");
    EXPECT_EQ(Selected(), "Line");
    // Commands of the master menu carry their ID. Popups, categories and custom commands carry
    // shared markers, so a custom command has to be found by its name.
    EXPECT_EQ(m_tree.GetItemData(Item("Draw/Line")), ID_DRAW_LINE);
    EXPECT_EQ(m_tree.GetItemData(Item("Draw")), LPARAM{WCommand::kPopupData});
    EXPECT_EQ(m_tree.GetItemData(Item("Scripts")), LPARAM{WCommand::kCustomCategoryData});
    EXPECT_EQ(m_tree.GetItemData(Item("Scripts/Alpha")), LPARAM{WCommand::kCustomCommandData});

    // A search covers the descendants of the item that it starts at.
    EXPECT_EQ(m_tree.FindItem(LPARAM{ID_DRAW_BOX}), Item("Draw/Box\tMR"));
    EXPECT_FALSE(m_tree.FindItem(LPARAM{ID_DRAW_BOX}, Item("File\tTMA")));
    EXPECT_EQ(m_tree.FindItem("Beta", Item("Scripts")), Item("Scripts/Beta"));
    EXPECT_FALSE(m_tree.FindItem("Scripts", Item("Scripts")));

    // No command has the ID 999, so the selection falls back to the first item.
    m_tree.FillTree(999);
    EXPECT_EQ(Selected(), "File\tTMA");
    m_tree.FillTree("Scripts", "Beta");
    EXPECT_EQ(m_tree.GetSelectedItem(), Item("Scripts/Beta"));
}

TEST_F(CommandTree, KeepsEmptyEntriesOnlyWhenAsked) {
    Create({RUNTIME_CLASS(FixedCategory)});
    Category("Fixed").m_commands.clear();
    m_tree.FillTree(0);
    EXPECT_EQ(Outline(m_tree).find("Fixed"), std::string::npos);

    m_tree.SetKeepEmptyPopups(TRUE);
    m_tree.FillTree(0);
    // The popup Secret has nothing listed below it, so it appears only with this switch on.
    EXPECT_NE(Outline(m_tree).find("Secret\n"), std::string::npos);

    // A category kept empty keeps its item when its last command goes.
    Category("Fixed").m_commands = {"Only"};
    m_tree.SetKeepEmptyCategories(TRUE);
    m_tree.FillTree("Fixed", "Only");
    RunScript([] { PressKey(VK_DELETE); });
    EXPECT_EQ(Category("Fixed").m_calls, std::vector<CString>{"delete Only"});
    EXPECT_TRUE(Item("Fixed"));
    EXPECT_FALSE(m_tree.GetChildItem(Item("Fixed")));
}

TEST_F(CommandTree, HelpTextsComeFromTheCategoryOrTheStatusLine) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    CString text;
    EXPECT_TRUE(m_tree.GetHelpText(text, Item("Draw/Line")));
    EXPECT_EQ(text, "Draws a line");
    EXPECT_TRUE(m_tree.GetHelpText(text, Item("Scripts/Beta")));
    EXPECT_EQ(text, "Scripts runs Beta");
    // An empty tree has no selection to fall back on. The call then also clears the text, which
    // still held the line about Beta.
    m_tree.DeleteAllItems();
    EXPECT_FALSE(m_tree.GetHelpText(text));
    EXPECT_EQ(text, "");
}

TEST_F(CommandTree, PagesHandTheSelectionOn) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    m_tree.UpdateAllSelections(Item("Draw/Box\tMR"));
    EXPECT_EQ(m_manager->GetLinkedCommand(), ID_DRAW_BOX);
    FilteredTree other;
    ASSERT_TRUE(other.Create(WS_CHILD, CRect(0, 0, 100, 100), &m_host, 1005));
    other.FillTree(ID_FILE_OPEN);
    other.SetLinkedSelection();
    EXPECT_EQ(other.GetItemData(other.GetSelectedItem()), ID_DRAW_BOX);

    // A custom command has no ID of its own, so it goes by its name.
    m_tree.UpdateAllSelections(Item("Scripts/Alpha"));
    other.SetLinkedSelection();
    EXPECT_EQ(other.GetItemText(other.GetSelectedItem()), "Alpha");
    other.DestroyWindow();
}

TEST_F(CommandTree, TheContextMenuOffersWhatTheCategoryAllows) {
    Create({RUNTIME_CLASS(ScriptCategory), RUNTIME_CLASS(ToolCategory), RUNTIME_CLASS(ExtraCategory),
            RUNTIME_CLASS(FixedCategory)});
    const auto menuFor = [&](const char* path) {
        CRect rect;
        m_tree.GetItemRect(Item(path), rect, TRUE);
        CPoint point = rect.CenterPoint();
        CMenu menu;
        // The menu is built for the item under the point, given in the tree's client coordinates.
        m_tree.GenerateContextMenu(menu, &point);
        return Entries(menu);
    };
    // Only the first two creating categories have an entry that works.
    EXPECT_EQ(menuFor("Scripts/Alpha"),
              (std::vector<std::string>{"&Copy", "-", "&Rename", "&Delete", "-", "&Properties...", "-",
                                        "&New Tools Command", "&New Scripts Command"}));
    EXPECT_EQ(menuFor("Fixed/Only"),
              (std::vector<std::string>{"&Copy", "-", "&Delete", "-", "&New Tools Command",
                                        "&New Scripts Command"}));
    // Commands of the master menu belong to no custom category, so only the create entries are
    // left.
    EXPECT_EQ(menuFor("Draw/Line"), (std::vector<std::string>{"&New Tools Command", "&New Scripts Command"}));
}

TEST_F(CommandTree, EachCreateEntryMakesACommandInItsOwnCategory) {
    Create({RUNTIME_CLASS(ScriptCategory), RUNTIME_CLASS(ToolCategory)});
    // Both create entries have the mnemonic N, so the arrow and Enter pick one.
    ChooseFromMenu("Draw/Line", {VK_DOWN, VK_RETURN});  // the first entry: Tools
    EXPECT_EQ(Selected(), "Tools 1");
    EXPECT_EQ(m_tree.GetParentItem(m_tree.GetSelectedItem()), Item("Tools"));

    // The first create ID belongs to Scripts, the category added first, although its entry comes
    // second in the menu. The new name takes the number after the commands already there: Alpha
    // and Beta make two, so this is 3, while the empty Tools began at 1.
    m_tree.SendMessage(WM_COMMAND, ID_ZRVUI_CREATE_COMMAND_FIRST);
    EXPECT_TRUE(Item("Scripts/Scripts 3"));
    EXPECT_EQ(Selected(), "Scripts 3");
    EXPECT_EQ(m_tree.m_changes, 2);
}

TEST_F(CommandTree, DeletingTheLastCommandRemovesACategoryThatCannotMakeMore) {
    Create({RUNTIME_CLASS(ScriptCategory), RUNTIME_CLASS(FixedCategory)});
    ChooseFromMenu("Fixed/Only", {'D'});
    EXPECT_EQ(Category("Fixed").m_calls, std::vector<CString>{"delete Only"});
    EXPECT_FALSE(Item("Fixed"));
    EXPECT_EQ(m_tree.m_changes, 1);

    // The Delete key does the same; a category that can make commands stays.
    for (const char* command : {"Scripts/Alpha", "Scripts/Beta"}) {
        m_tree.SelectItem(Item(command));
        RunScript([] { PressKey(VK_DELETE); });
    }
    EXPECT_EQ(Category("Scripts").m_calls, (std::vector<CString>{"delete Alpha", "delete Beta"}));
    EXPECT_TRUE(Item("Scripts"));
    EXPECT_FALSE(m_tree.GetChildItem(Item("Scripts")));

    // A category that refuses keeps its command.
    m_tree.SendMessage(WM_COMMAND, ID_ZRVUI_CREATE_COMMAND_FIRST);
    // The command just made is selected, so Delete acts on it. It is called Scripts 1 because the
    // category was empty again.
    Category("Scripts").m_agrees = FALSE;
    RunScript([] { PressKey(VK_DELETE); });
    EXPECT_TRUE(Item("Scripts/Scripts 1"));
}

TEST_F(CommandTree, PropertiesAndCopyGoWhereTheyBelong) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    ChooseFromMenu("Scripts/Beta", {'P'});
    EXPECT_EQ(Category("Scripts").m_calls, std::vector<CString>{"properties Beta"});
    ChooseFromMenu("Scripts/Beta", {'C'});
    // Copying is left to the tree's own handler; the category hears nothing of it.
    EXPECT_EQ(m_tree.m_copies, 1);

    // From the keyboard, the menu is about the selection.
    m_tree.SelectItem(Item("Scripts/Alpha"));
    // The pointer still rests where Beta was clicked, so getting Alpha shows that its position
    // plays no part.
    RunScript([] {
        PressKey(VK_APPS);
        PressKey('P');
    });
    EXPECT_EQ(Category("Scripts").m_calls, (std::vector<CString>{"properties Beta", "properties Alpha"}));
}

TEST_F(CommandTree, ANameIsTypedIntoTheLabel) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    m_tree.SelectItem(Item("Scripts/Beta"));
    // A blank name is refused, and editing goes on with the old one, all of it selected.
    RunScript([&] {
        // F2 opens the label with its text selected, so the space replaces the whole name.
        PressKey(VK_F2);
        PressKey(VK_SPACE);
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return m_tree.GetEditControl() != nullptr; }));
        OnUiThread([&] {
            const HWND edit = m_tree.GetEditControl();
            char text[32] = {};
            ::GetWindowText(edit, text, sizeof text);
            EXPECT_STREQ(text, "Beta");
            // The low word is the start and the high word the end, so 0 and 4 cover the four
            // letters of Beta.
            EXPECT_EQ(::SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 4));
        });
        // The blank at the end is trimmed before the category gets the name.
        TypeText("Gamma ");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"A command needs a name."});
    EXPECT_EQ(Category("Scripts").m_calls, std::vector<CString>{"rename Beta Gamma"});
    EXPECT_EQ(Outline(m_tree).substr(Outline(m_tree).find("Scripts")), "Scripts\n  Alpha\n  Gamma\n");
    EXPECT_EQ(Selected(), "Gamma");

    // Esc leaves the name, and commands of the master menu cannot be renamed.
    RunScript([] {
        PressKey(VK_F2);
        TypeText("Delta");
        PressKey(VK_ESCAPE);
    });
    m_tree.SelectItem(Item("Draw/Line"));
    RunScript([] { PressKey(VK_F2); });
    EXPECT_FALSE(m_tree.GetEditControl());
    EXPECT_EQ(Category("Scripts").m_calls.size(), 1U);
}

TEST_F(CommandTree, ARefusedRenameKeepsTheOldName) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    Category("Scripts").m_agrees = FALSE;
    ChooseFromMenu("Scripts/Alpha", {'R'});
    RunScript([] {
        TypeText("Omega");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Category("Scripts").m_calls, std::vector<CString>{"rename Alpha Omega"});
    EXPECT_TRUE(Item("Scripts/Alpha"));
}

// Counts the presses of its OK button, which the label's Enter must not be, and takes Delete as a shortcut,
// as a host's shortcut table would.
class TreeDialog : public CDialog {
public:
    FilteredTree m_tree;
    int m_oks = 0;
    int m_shortcuts = 0;

    BOOL PreTranslateMessage(MSG* message) override {
        // A nonzero result ends the handling of the message, so a Delete counted here never
        // reaches the tree or its label.
        if (message->message == WM_KEYDOWN && message->wParam == VK_DELETE) return ++m_shortcuts;
        return CDialog::PreTranslateMessage(message);
    }

protected:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, IDC_TREE, m_tree); }
    // The base class is not called, so Enter cannot close the dialog while the test goes on.
    void OnOK() override { ++m_oks; }
};

TEST_F(CommandTree, TheKeysTypedIntoALabelGoToIt) {
    AddCategories({RUNTIME_CLASS(ScriptCategory)});
    // Registers the tree view's window class, which the dialog template needs when Create builds
    // its controls.
    InitCommonControls();
    TreeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TREE_DIALOG, &m_host));
    dialog.m_tree.FillTree("Scripts", "Beta");
    dialog.m_tree.SetFocus();
    RunScript([] {
        PressKey(VK_F2);
        // XGamma with Home and Delete becomes Gamma only if Delete reaches the edit control. Had
        // the shortcut taken it, the name would keep its X.
        TypeText("XGamma");
        PressKey(VK_HOME);
        PressKey(VK_DELETE);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Category("Scripts").m_calls, std::vector<CString>{"rename Beta Gamma"});
    EXPECT_EQ(dialog.m_oks, 0);
    // With no label open, the same keys go to the dialog: one shortcut, one OK. Counts of 1 also
    // show that the label's own Delete and Enter were not counted.
    RunScript([] {
        PressKey(VK_DELETE);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.m_shortcuts, 1);
    EXPECT_EQ(dialog.m_oks, 1);
    dialog.DestroyWindow();
}

}  // namespace
