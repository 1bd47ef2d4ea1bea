/*
 * Drives the shortcut page inside a real property sheet and checks what it does to the shortcut
 * tables, the files and the commands. The fixture makes the page first and registers the tables
 * and the "Macros" category after it, all before a sheet shows the page. Run then plays a script
 * while the sheet is open and answers how the sheet was closed. Within a script, checks on
 * controls run on the UI thread, while clicks and keys are sent between them. Most results are
 * read back as one line of text for a whole table, so a change to any other shortcut shows up too.
 */
#include "zrvui/customize/shortcut_page.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/config/config_archive.h"
#include "framework/collections.h"
#include "support/bytes.h"
#include "support/library_test.h"
#include "support/screenshot.h"
#include "support/shortcut_table.h"
#include "support/temp_folder.h"
#include "tests/customize/shortcut_page_resources.h"
#include "tests/customize/tree_fixture.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/customize/shortcut_page_ids.h"

namespace {

// The fixture registers 100 ids from here, 0x7000 to 0x7063.
constexpr UINT kFirstDynamicId = 0x7000;

// "Macros", which can create and delete its commands.
class MacroCategory : public ListCategory {
    DECLARE_DYNCREATE(MacroCategory);

public:
    MacroCategory() {
        m_name = "Macros";
        m_styles = kCategoryCanCreate | kCategoryCanDelete;
        // The ampersand in the last name shows where a name is taken for text with a mnemonic.
        m_commands = {"Alpha", "Beta", "R&D"};
    }
};

IMPLEMENT_DYNCREATE(MacroCategory, WCategory);

class Owner : public CWnd {};

// Puts each table after the main one into a group of its own.
class GroupedPage : public WShortcutKeyPage {
public:
    using WShortcutKeyPage::WShortcutKeyPage;

protected:
    // The question is asked for the main table, and it is the entry after it that then starts a
    // group.
    BOOL AddSeparatorToTableCombo(UINT tableId) override { return tableId == IDR_SCK_PAGE_MAIN_KEYS; }
};

// A test names only the members that it wants to differ. MakePage looks at fromRuntimeClass first,
// then at commandString, and uses command if neither is set.
struct PageSetup {
    bool workspace = false;
    int auxTables = 1;
    UINT command = 0;
    const char* commandString = nullptr;  // Makes the page with the string constructor.
    bool fromRuntimeClass = false;
};

class ShortcutPageTest : public LibraryTest {
protected:
    // m_setup is declared before m_madePage, so Prepare has dealt with the workspace manager by
    // the time MakePage runs. Changing the order of the members would make the page too early.
    explicit ShortcutPageTest(PageSetup setup = {})
        : LibraryTest(IDR_SCK_PAGE_MASTER), m_setup(Prepare(setup)), m_madePage(MakePage(setup)) {
        m_manager->RegisterDynamicCmds(kFirstDynamicId, kFirstDynamicId + 99);
        m_manager->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
        m_manager->RegisterShortcutKeys(0, IDR_SCK_PAGE_MAIN_KEYS, m_auxTables.data(), setup.auxTables);
        m_owner.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr, 0);
    }
    ~ShortcutPageTest() override { m_owner.DestroyWindow(); }

    // The page chooses its template when it is made.
    static PageSetup Prepare(PageSetup setup) {
        if (!setup.workspace) GetZrvUiData()->SetWSManager(nullptr);
        return setup;
    }

    static std::unique_ptr<WShortcutKeyPage> MakePage(const PageSetup& setup) {
        // This makes a plain WShortcutKeyPage, without the grouping that GroupedPage adds.
        if (setup.fromRuntimeClass) return RUNTIME_CLASS(WShortcutKeyPage)->Create<WShortcutKeyPage>();
        if (setup.commandString) return std::make_unique<GroupedPage>("", setup.commandString);
        return std::make_unique<GroupedPage>(setup.command);
    }

    static ListCategory& Macros() {
        // Works only after the constructor has registered the category, as the pointer found is
        // dereferenced at once.
        return *dynamic_cast<ListCategory*>(GetZrvUiData()->GetIDManager()->GetCustomCategory("Macros"));
    }

    static WSCKManager& Keys() { return *GetZrvUiData()->GetSckManager(); }

    // Every shortcut of the table, "F7=4712 Ctrl+O=57601", in the order of the commands.
    static std::string Table(UINT tableId = IDR_SCK_PAGE_MAIN_KEYS) { return ShortcutTableText(tableId); }

    // Each call puts the same page into a new sheet, so a test can open it twice. The script has
    // to close the sheet, or DoModal does not return.
    INT_PTR Run(const std::function<void()>& script) {
        CPropertySheet sheet("Customize", &m_owner);
        sheet.AddPage(&m_page);
        INT_PTR result = 0;
        RunScriptDuring([&] { result = sheet.DoModal(); }, script);
        return result;
    }

    // These run on the UI thread.
    HWND Handle(int id) const { return ::GetDlgItem(m_page.m_hWnd, id); }
    std::string Text(int id) const { return CWnd::FromHandle(Handle(id))->GetWindowText().Str(); }
    bool Enabled(int id) const { return IsWindowEnabled(Handle(id)) != FALSE; }
    bool Visible(int id) const { return IsWindowVisible(Handle(id)) != FALSE; }
    bool Checked(int id) const { return IsDlgButtonChecked(m_page.m_hWnd, id) == BST_CHECKED; }
    std::string KeyLines() const {
        std::string lines;
        const HWND list = Handle(IDC_SCK_KEY_LIST);
        for (LRESULT line = 0; line < SendMessage(list, LB_GETCOUNT, 0, 0); ++line) {
            // LB_GETTEXT is not told the size of the buffer, so the tests' key texts have to stay
            // shorter than 64 characters.
            char text[64] = {};
            SendMessage(list, LB_GETTEXT, line, reinterpret_cast<LPARAM>(text));
            lines += (lines.empty() ? "" : " ") + std::string(text);
        }
        return lines;
    }
    // The page's own tree.
    WCommand& Tree() const {
        // FromHandlePermanent finds the object that the page attached to the window. A temporary
        // wrapper would be a plain CWnd, and the cast would give null.
        return *dynamic_cast<WCommand*>(CWnd::FromHandlePermanent(Handle(IDC_SCK_COMMAND_TREE)));
    }
    void Select(const char* text) { Tree().SelectItem(Tree().FindItem(text)); }
    // "Edit: Comment", or the item's text alone for one at the root.
    std::string Selection() const {
        const HTREEITEM selected = Tree().GetSelectedItem();
        const HTREEITEM parent = Tree().GetParentItem(selected);
        const CString text = Tree().GetItemText(selected);
        return parent ? (Tree().GetItemText(parent) + ": " + text).Str() : text.Str();
    }
    // The whole tree, one line for each item, indented for each level.
    std::string Outline() const {
        std::string outline;
        // The function calls itself, so it is held in a std::function that it can capture by
        // reference. Siblings are walked in the loop and children one level deeper, so a command
        // below "Edit" gets two spaces.
        const std::function<void(HTREEITEM, int)> list = [&](HTREEITEM item, int level) {
            for (; item; item = Tree().GetNextSiblingItem(item)) {
                outline += std::string(2 * level, ' ') + Tree().GetItemText(item).Str() + '\n';
                list(Tree().GetChildItem(item), level + 1);
            }
        };
        list(Tree().GetRootItem(), 0);
        return outline;
    }

    // These run in the script.
    void ClickControl(int id) {
        // The handle is fetched on the UI thread, and the click comes after that call so that the
        // thread can handle it.
        HWND control = nullptr;
        OnUiThread([&] { control = Handle(id); });
        Click(CenterOf(control));
    }
    void FocusControl(int id) {
        OnUiThread([&] { ::SetFocus(Handle(id)); });
    }
    // Presses the button and answers its file dialog with the path.
    void ChooseFileWith(int button, const CString& path) {
        HWND sheet = nullptr;
        OnUiThread([&] { sheet = m_page.GetParent()->m_hWnd; });
        ClickControl(button);
        // The file dialog is ready when the focus is outside the sheet, in a control that reports
        // DLGC_HASSETSEL, as its name field does. Typing earlier could reach the page instead.
        EXPECT_TRUE(WaitUntil([&] {
            const HWND focus = GetFocus();
            return GetAncestor(focus, GA_ROOT) != sheet &&
                   (SendMessage(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL);
        }));
        OnUiThread([&] { SetWindowText(GetFocus(), path); });
        PressKey(VK_RETURN);
        // The sheet is disabled while the file dialog is open, so its being enabled again marks
        // the end of that dialog.
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(sheet) != FALSE; }));
    }
    void CloseSheet(int command) {
        // Posted, so that the call on the UI thread is over before the sheet begins to close.
        OnUiThread([&] { m_page.GetParent()->PostMessage(WM_COMMAND, command); });
    }

    // Waits for the popup menu that the script opened, and answers its entries, "-" for a separator.
    static std::vector<std::string> OpenedMenu() {
        HWND menu = nullptr;
        // "#32768" is the system's window class for popup menus, and MN_GETHMENU asks such a
        // window for the menu it shows.
        EXPECT_TRUE(WaitUntil([&] { return (menu = FindWindow("#32768", nullptr)) != nullptr; }))
            << "no menu";
        std::vector<std::string> entries;
        const auto handle = reinterpret_cast<HMENU>(SendMessage(menu, MN_GETHMENU, 0, 0));
        for (int position = 0; position < GetMenuItemCount(handle); ++position) {
            char text[64] = {};
            GetMenuString(handle, position, text, sizeof text, MF_BYPOSITION);
            // A separator has no text, so it is what leaves the buffer empty.
            entries.emplace_back(text[0] ? text : "-");
        }
        return entries;
    }

    std::array<TSCKTableData, 1> m_auxTables{{{IDR_SCK_PAGE_AUX_KEYS, 0}}};
    Owner m_owner;
    PageSetup m_setup;
    std::unique_ptr<WShortcutKeyPage> m_madePage;
    // Bound to the object that m_madePage owns, so it must be declared after it.
    WShortcutKeyPage& m_page = *m_madePage;
};

// The main table before any change: 4712 and 4713 are ID_SCK_COMMENT and ID_SCK_UNCOMMENT, and
// 57601 is ID_FILE_OPEN.
constexpr const char* kDefaultKeys = "Ctrl+K,Ctrl+C=4712 Ctrl+K,Ctrl+U=4713 Ctrl+O=57601";

// The parameter tells whether the workspace manager stays in place. With it, the changes outlive a
// Cancel; without it, Cancel takes them back.
class ShortcutPageCancel : public ShortcutPageTest, public testing::WithParamInterface<bool> {
protected:
    ShortcutPageCancel() : ShortcutPageTest({.workspace = GetParam()}) {}
};

TEST_P(ShortcutPageCancel, APrefixIsRefusedAConflictReplacedAndCancelRestoresWithoutAWorkspace) {
    ASSERT_EQ(Table(), kDefaultKeys);
    const auto script = [&] {
        OnUiThread([&] {
            Select("Open");
            // Nothing has been changed or saved yet, so there is nothing to reset.
            EXPECT_FALSE(Enabled(IDC_SCK_RESET));
        });
        FocusControl(IDC_SCK_KEY_EDIT);
        // Ctrl+K begins both Ctrl+K,Ctrl+C and Ctrl+K,Ctrl+U, so the page can name no single
        // command as the one in conflict.
        PressKeys({VK_CONTROL, 'K'});
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_KEY_EDIT), "Ctrl+K");
            EXPECT_EQ(Text(IDC_SCK_CONFLICT_TEXT), "Conflicts with multiple shortcuts.");
            EXPECT_FALSE(Enabled(IDC_SCK_ASSIGN));
        });
        // A longer sequence runs into the shortcut that it begins with.
        PressKeys({VK_CONTROL, 'C'});
        PressKeys({VK_CONTROL, 'X'});
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_KEY_EDIT), "Ctrl+K,Ctrl+C,Ctrl+X");
            EXPECT_EQ(Text(IDC_SCK_CONFLICT_TEXT), "Edit : Comment");
            EXPECT_FALSE(Enabled(IDC_SCK_ASSIGN));
            EXPECT_FALSE(Enabled(IDC_SCK_GO_TO_LOSER));
        });
        // Replacing gives leave to take the shortcut away from its command, so assigning becomes
        // possible, and with it the choice to go to the command that loses.
        ClickControl(IDC_SCK_REPLACE);
        OnUiThread([&] {
            EXPECT_TRUE(Enabled(IDC_SCK_ASSIGN));
            EXPECT_TRUE(Enabled(IDC_SCK_GO_TO_LOSER));
        });
        ClickControl(IDC_SCK_GO_TO_LOSER);
        ClickControl(IDC_SCK_ASSIGN);
        OnUiThread([&] {
            // The new sequence went to Open, which keeps its Ctrl+O, and Ctrl+K,Ctrl+C is gone,
            // since it would have ended the longer sequence early.
            EXPECT_EQ(Table(), "Ctrl+K,Ctrl+U=4713 Ctrl+O=57601 Ctrl+K,Ctrl+C,Ctrl+X=57601");
            // The loser was to be visited, so the selection has moved from Open to Comment, which
            // has no keys left.
            EXPECT_EQ(Selection(), "Edit: Comment");
            EXPECT_EQ(KeyLines(), "");
            EXPECT_EQ(Text(IDC_SCK_KEY_EDIT), "");
            EXPECT_FALSE(Enabled(IDC_SCK_ASSIGN));
            Select("Open");
            EXPECT_EQ(KeyLines(), "Ctrl+O Ctrl+K,Ctrl+C,Ctrl+X");
        });
        // In the key edit, Escape would be a stroke.
        FocusControl(IDC_SCK_COMMAND_TREE);
        PressKey(VK_ESCAPE);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
    EXPECT_EQ(Table(),
              GetParam() ? "Ctrl+K,Ctrl+U=4713 Ctrl+O=57601 Ctrl+K,Ctrl+C,Ctrl+X=57601" : kDefaultKeys);
    EXPECT_FALSE(Keys().IsInCustomizeMode());
}

// A frame that notes what a host would save as it goes: the keys, and whether they are still to be saved.
class SavingFrame : public CFrameWnd {
public:
    explicit SavingFrame(std::string& saved) : m_saved(saved) {}

    // Called when the frame is closed, while the keys can still be read. Had the sheet not ended
    // by then, the text would hold F7 even without a workspace.
    BOOL DestroyWindow() override {
        m_saved = ShortcutTableText(IDR_SCK_PAGE_MAIN_KEYS) + (Keys().IsDirty() ? " (changed)" : "");
        return CFrameWnd::DestroyWindow();
    }

private:
    static WSCKManager& Keys() { return *GetZrvUiData()->GetSckManager(); }

    // Belongs to the test and not to the frame, which is already deleted when the text is
    // compared.
    std::string& m_saved;
};

TEST_P(ShortcutPageCancel, ClosingTheFrameEndsTheSheetAsCancelDoesBeforeTheFrameSaves) {
    std::string saved;
    auto* frame = new SavingFrame(saved);  // Deletes itself with its window.
    ASSERT_TRUE(frame->Create(nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500)));
    CPropertySheet sheet("Customize", frame);
    sheet.AddPage(&m_page);
    INT_PTR result = 0;
    RunScriptDuring([&] { result = sheet.DoModal(); },
                    [&] {
                        EXPECT_TRUE(WaitUntil([&] { return m_page.m_hWnd && m_page.IsWindowVisible(); }));
                        OnUiThread([&] {
                            // The key is added through the manager and not through the page, which
                            // still has to account for it when it is cancelled.
                            WKeySequence keys;
                            keys.InsertFirst(VK_F7);
                            EXPECT_TRUE(Keys().AddShortcutKey(0, keys, ID_FILE_OPEN));
                            // Posted, so that the frame starts to close only after this call on
                            // the UI thread has returned.
                            frame->PostMessage(WM_CLOSE);
                        });
                    });
    EXPECT_EQ(result, IDCANCEL);
    // With a workspace F7 stays and is still to be saved. Without one the old keys are back, and
    // nothing is marked as changed.
    EXPECT_EQ(saved, GetParam() ? "Ctrl+K,Ctrl+C=4712 Ctrl+K,Ctrl+U=4713 Ctrl+O=57601 F7=57601 (changed)"
                                : kDefaultKeys);
    EXPECT_FALSE(Keys().IsInCustomizeMode());
}

INSTANTIATE_TEST_SUITE_P(Workspace, ShortcutPageCancel, testing::Bool());

TEST_F(ShortcutPageTest, CapturedKeysFireNoMnemonicAndTabAloneMovesOn) {
    const auto script = [&] {
        FocusControl(IDC_SCK_KEY_EDIT);
        // While the key field has the focus the buttons have no ampersand in their text, so that
        // Alt with a letter is left over for the field. The texts get it back when the focus
        // leaves.
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_REPLACE), "Replace the current assignment");
            EXPECT_EQ(Text(IDC_SCK_LOAD), "Load...");
        });
        PressKey(VK_TAB);
        OnUiThread([&] {
            EXPECT_NE(GetFocus(), Handle(IDC_SCK_KEY_EDIT));
            EXPECT_EQ(Text(IDC_SCK_REPLACE), "&Replace the current assignment");
            EXPECT_EQ(Text(IDC_SCK_LOAD), "&Load...");
        });
        FocusControl(IDC_SCK_KEY_EDIT);
        // R is the mnemonic of the replace box. The stroke must end up in the field and leave the
        // box unchecked.
        PressKeys({VK_MENU, 'R'});
        TypeText("ab");
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_KEY_EDIT), "Alt+R,A,B");
            EXPECT_FALSE(Checked(IDC_SCK_REPLACE));
            EXPECT_EQ(GetFocus(), Handle(IDC_SCK_KEY_EDIT));
        });
        CloseSheet(IDCANCEL);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
}

// Plain F1 is no stroke, so that help is where it always is; with a modifier it is one.
TEST_F(ShortcutPageTest, F1ShowsThePageTopicUnlessTheKeyFieldTakesItAsAStroke) {
    // What the application is expected to record for a request: the page's dialog id and the help
    // command.
    const std::pair<DWORD_PTR, UINT> topic{IDD_ZRVUI_SHORTCUT_PAGE, HELP_CONTEXT};
    const auto script = [&] {
        FocusControl(IDC_SCK_KEY_EDIT);
        PressKeys({VK_SHIFT, VK_F1});
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_KEY_EDIT), "Shift+F1");
            EXPECT_TRUE(m_app.helpRequests.empty());
        });
        PressKey(VK_F1);
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_KEY_EDIT), "Shift+F1");
            EXPECT_EQ(m_app.helpRequests, std::vector{topic});
        });
        FocusControl(IDC_SCK_COMMAND_TREE);
        PressKey(VK_F1);
        CloseSheet(IDCANCEL);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
    // One request from the key field and one from the tree; Shift+F1 added none.
    EXPECT_EQ(m_app.helpRequests, std::vector(2, topic));
}

TEST_F(ShortcutPageTest, DeleteRemovesTheSelectedLineAndNothingWithoutOne) {
    const auto script = [&] {
        OnUiThread([&] {
            Select("Comment");
            EXPECT_EQ(KeyLines(), "Ctrl+K,Ctrl+C");
            // The command has a key, but no line of the list is selected. Both ways to delete are
            // tried in that state and must leave the table alone.
            EXPECT_EQ(SendMessage(Handle(IDC_SCK_KEY_LIST), LB_GETCURSEL, 0, 0), LB_ERR);
            // Sent straight to the page, because a click on the disabled button would not get
            // there.
            m_page.SendMessage(WM_COMMAND, IDC_SCK_DELETE);
        });
        FocusControl(IDC_SCK_KEY_LIST);
        PressKey(VK_DELETE);
        OnUiThread([&] {
            EXPECT_EQ(Table(), kDefaultKeys);
            EXPECT_FALSE(Enabled(IDC_SCK_DELETE));
        });
        HWND list = nullptr;
        OnUiThread([&] { list = Handle(IDC_SCK_KEY_LIST); });
        // The point is in the list's client area, near enough to the top to be on its first line.
        Click(ScreenPoint(list, CPoint(10, 5)));
        OnUiThread([&] { EXPECT_TRUE(Enabled(IDC_SCK_DELETE)); });
        PressKey(VK_DELETE);
        OnUiThread([&] {
            EXPECT_EQ(Table(), "Ctrl+K,Ctrl+U=4713 Ctrl+O=57601");
            EXPECT_EQ(KeyLines(), "");
            // Although the line is gone and the list is empty, the focus has not moved, so the
            // keyboard still works where it was.
            EXPECT_EQ(GetFocus(), Handle(IDC_SCK_KEY_LIST));
            EXPECT_TRUE(Enabled(IDC_SCK_RESET));
        });
        // Return closes the sheet as OK does, which saves the keys: they are no longer marked as
        // changed, and their file exists.
        PressKey(VK_RETURN);
    };
    EXPECT_EQ(Run(script), IDOK);
    EXPECT_EQ(Table(), "Ctrl+K,Ctrl+U=4713 Ctrl+O=57601");
    EXPECT_FALSE(Keys().IsDirty());
    CString file;
    Keys().GetActiveFileName(file);
    EXPECT_TRUE(std::filesystem::exists(file.Str()));

    // The saved file makes Reset worth offering; it asks, and then the host's keys are back.
    const auto reset = [&] {
        OnUiThread([&] { Select("Comment"); });
        ClickControl(IDC_SCK_RESET);
        OnUiThread([&] {
            EXPECT_EQ(Table(), kDefaultKeys);
            EXPECT_EQ(KeyLines(), "Ctrl+K,Ctrl+C");
            EXPECT_FALSE(Enabled(IDC_SCK_RESET));
        });
        CloseSheet(IDOK);
    };
    // The answer has to be ready before the script presses Reset, which asks its question at once.
    AnswerMessageBox(IDYES);
    EXPECT_EQ(Run(reset), IDOK);
    EXPECT_EQ(MessageBoxes().size(), 1U);
    // With the host's keys back, the saved file is gone as well, so it cannot bring the old change
    // back later.
    EXPECT_FALSE(std::filesystem::exists(file.Str()));
}

TEST_F(ShortcutPageTest, DynamicCommandsKeepTheirNamesAndTheCategoryMenuFollowsTheSelection) {
    const auto script = [&] {
        OnUiThread([&] {
            Select("R&D");
            EXPECT_EQ(Text(IDC_SCK_CATEGORY_BUTTON), "Ca&tegory: Macros");
            EXPECT_TRUE(Visible(IDC_SCK_CATEGORY_BUTTON));
            EXPECT_FALSE(Visible(IDC_SCK_COMMANDS_LABEL));
            EXPECT_EQ(Text(IDC_SCK_HELP_TEXT), "Macros runs R&D");
        });
        FocusControl(IDC_SCK_KEY_EDIT);
        PressKey(VK_F7);
        ClickControl(IDC_SCK_ASSIGN);
        OnUiThread([&] {
            // The id comes from the dynamic range and is not fixed, so the test asks the id
            // manager for it.
            const UINT id = GetZrvUiData()->GetIDManager()->GetAllocatedID("Macros", "R&D");
            EXPECT_NE(id, 0U);
            // The table goes by command: the ids from 0x7000 are 28672 and up, so F7 stands
            // between 4713 and 57601.
            EXPECT_EQ(Table(),
                      "Ctrl+K,Ctrl+C=4712 Ctrl+K,Ctrl+U=4713 F7=" + std::to_string(id) + " Ctrl+O=57601");
            EXPECT_EQ(KeyLines(), "F7");
        });
        // The menu is built for the command selected when it drops, though the category stays the same.
        for (const char* command : {"Alpha", "Beta"}) {
            OnUiThread([&] { Select(command); });
            ClickControl(IDC_SCK_CATEGORY_BUTTON);
            EXPECT_EQ(OpenedMenu(),
                      (std::vector<std::string>{"&Copy", "-", "&Delete", "-", "&New Macros Command"}));
            // D is the mnemonic of "&Delete", so the key runs that entry and closes the menu.
            PressKey('D');
        }
        OnUiThread([&] {
            EXPECT_EQ(Outline(), "File\n  Open\n  Save\nEdit\n  Comment\n  Uncomment\nMacros\n  R&D\n");
            Select("Open");
            EXPECT_EQ(Text(IDC_SCK_CATEGORY_BUTTON), "Ca&tegory: ");
        });
        CloseSheet(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    // Had the second menu been built for the command before, Alpha would have been named twice.
    EXPECT_EQ(Macros().m_calls, (std::vector<CString>{"delete Alpha", "delete Beta"}));
}

TEST_F(ShortcutPageTest, TheTableComboChoosesTheTableThatThePageEdits) {
    const auto script = [&] {
        OnUiThread([&] {
            auto& combo =
                *static_cast<WGroupComboBox*>(CWnd::FromHandlePermanent(Handle(IDC_SCK_TABLE_COMBO)));
            ASSERT_EQ(combo.GetCount(), 2);
            EXPECT_EQ(combo.GetLBText(0), "Main Keys");
            EXPECT_EQ(combo.GetLBText(1), "Selection Keys");
            EXPECT_EQ(combo.GetCurSel(), 0);
            EXPECT_TRUE(combo.StartsGroup(1));
            EXPECT_EQ(m_page.GetTableID(), UINT{IDR_SCK_PAGE_MAIN_KEYS});
            Select("Comment");
            EXPECT_EQ(KeyLines(), "Ctrl+K,Ctrl+C");
        });
        // The page hands a context menu asked for the tree to the tree, which shows its own.
        OnUiThread([&] {
            // Five pixels in from the lower left corner is a point of the tree away from its first
            // items. The message is posted, since a popup menu keeps its sender waiting until it
            // closes.
            const CRect tree = Tree().GetWindowRect();
            m_page.PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Tree().m_hWnd),
                               MAKELPARAM(tree.left + 5, tree.bottom - 5));
        });
        // Copy and Delete are missing here: the menu offers only what needs no command under the
        // pointer.
        EXPECT_EQ(OpenedMenu(), std::vector<std::string>{"&New Macros Command"});
        PressKey(VK_ESCAPE);
        // The menu takes the keyboard as long as it is open, so it must be gone before the combo
        // box is used.
        EXPECT_TRUE(WaitUntil([] { return FindWindow("#32768", nullptr) == nullptr; }));
        FocusControl(IDC_SCK_TABLE_COMBO);
        PressKey(VK_DOWN);
        OnUiThread([&] {
            EXPECT_EQ(m_page.GetTableID(), UINT{IDR_SCK_PAGE_AUX_KEYS});
            EXPECT_EQ(KeyLines(), "F2");
        });
        FocusControl(IDC_SCK_KEY_EDIT);
        // In the main table Ctrl+K begins two shortcuts, but the table now chosen has only F2, so
        // there is no conflict.
        PressKeys({VK_CONTROL, 'K'});
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_CONFLICT_TEXT), "");
            EXPECT_TRUE(Enabled(IDC_SCK_ASSIGN));
        });
        ClickControl(IDC_SCK_ASSIGN);
        OnUiThread([&] { Select("R&D"); });
        WaitForUiThread();
        SaveScreenshot("shortcut_page.bmp");
        CloseSheet(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    // The new key went to the chosen table, and the main one is as it was.
    EXPECT_EQ(Table(IDR_SCK_PAGE_AUX_KEYS), "F2=4712 Ctrl+K=4712");
    EXPECT_EQ(Table(), kDefaultKeys);
}

TEST_F(ShortcutPageTest, SaveAsSwitchesTheFileAndADamagedOneLoadsNothing) {
    const CString own = m_folder.PathOf("own.sck");
    const CString damaged = m_folder.PathOf("damaged.sck");
    // The fixture has a Text of its own that hides the helper making bytes, hence the leading
    // colons.
    WriteFileBytes(damaged, ::Text("junk"));
    const auto script = [&] {
        OnUiThread([&] {
            Select("Comment");
            EXPECT_EQ(Text(IDC_SCK_FILE_NAME), "appdef.sck");
        });
        ChooseFileWith(IDC_SCK_SAVE_AS, own);
        OnUiThread([&] { EXPECT_EQ(Text(IDC_SCK_FILE_NAME), "own.sck"); });
        ChooseFileWith(IDC_SCK_LOAD, damaged);
        OnUiThread([&] {
            // The load failed, so the page keeps the name of the file saved just before, along
            // with its keys.
            EXPECT_EQ(Text(IDC_SCK_FILE_NAME), "own.sck");
            EXPECT_EQ(Table(), kDefaultKeys);
            EXPECT_EQ(KeyLines(), "Ctrl+K,Ctrl+C");
        });
        CloseSheet(IDOK);
    };
    EXPECT_EQ(Run(script), IDOK);
    EXPECT_TRUE(std::filesystem::exists(own.Str()));
    // The one box is for the damaged file; the saving before it showed none.
    EXPECT_EQ(MessageBoxes().size(), 1U);
}

TEST_F(ShortcutPageTest, ASaveAsThatFailsWhileWritingSaysSoOnce) {
    const CString own = m_folder.PathOf("own.sck");
    const auto script = [&] {
        OnUiThread([&] { Select("Comment"); });
        constexpr int kFirstWrite = 1;
        // The fault is in force for this one save and is lifted with -1 before the sheet closes.
        FailConfigWriteStep(kFirstWrite);
        ChooseFileWith(IDC_SCK_SAVE_AS, own);
        FailConfigWriteStep(-1);
        CloseSheet(IDCANCEL);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
    // A save that breaks off must leave no partial file behind under the chosen name.
    EXPECT_FALSE(std::filesystem::exists(own.Str()));
    ASSERT_EQ(MessageBoxes().size(), 1U);
    EXPECT_THAT(MessageBoxTexts().front(), testing::HasSubstr("own.sck"));
}

class ShortcutPageByName : public ShortcutPageTest {
protected:
    ShortcutPageByName() : ShortcutPageTest({.commandString = "Comment"}) {}
};

TEST_F(ShortcutPageByName, SelectsItsCommandAndTakesBackspaceAsAStroke) {
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_EQ(Selection(), "Edit: Comment");
            EXPECT_EQ(Text(IDC_SCK_HELP_TEXT), "Turns the \"selected\" lines into comments");
        });
        FocusControl(IDC_SCK_KEY_EDIT);
        PressKeys({VK_CONTROL, 'J'});
        // In an ordinary edit field Backspace would delete; here it is added as a second stroke
        // after Ctrl+J.
        PressKey(VK_BACK);
        OnUiThread([&] {
            EXPECT_EQ(Text(IDC_SCK_KEY_EDIT), "Ctrl+J,Backspace");
            EXPECT_TRUE(Enabled(IDC_SCK_ASSIGN));
            // A category is no command.
            Select("Edit");
            // The keys typed above are still in the field, but with a category selected there is
            // no command to assign them to.
            EXPECT_EQ(KeyLines(), "");
            EXPECT_FALSE(Enabled(IDC_SCK_ASSIGN));
        });
        CloseSheet(IDCANCEL);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
}

// Only the main table is registered, and the page is made with a command's id instead of its name.
class ShortcutPageWithoutTables : public ShortcutPageTest {
protected:
    ShortcutPageWithoutTables() : ShortcutPageTest({.auxTables = 0, .command = ID_SCK_UNCOMMENT}) {}
};

TEST_F(ShortcutPageWithoutTables, HidesTheTableComboAndSelectsItsCommandWhenFirstShown) {
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_FALSE(Visible(IDC_SCK_TABLE_COMBO));
            EXPECT_FALSE(Visible(IDC_SCK_TABLE_LABEL));
            const CRect tree = m_page.ScreenToClient(Tree().GetWindowRect());
            const CRect help =
                m_page.ScreenToClient(CWnd::FromHandle(Handle(IDC_SCK_HELP_TEXT))->GetWindowRect());
            // The tree reaches down almost to the help text, so the place of the hidden combo box
            // is not left empty.
            EXPECT_LT(help.top - tree.bottom, 12);
            EXPECT_EQ(Selection(), "Edit: Uncomment");
            EXPECT_EQ(KeyLines(), "Ctrl+K,Ctrl+U");
        });
        WaitForUiThread();
        SaveScreenshot("shortcut_page_alone.bmp");
        CloseSheet(IDCANCEL);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
}

// A page made with a command selects it only when no page before it has published a selection.
TEST_F(ShortcutPageWithoutTables, ALaterPageShowsTheCommandChosenOnTheFirst) {
    GroupedPage second(ID_SCK_COMMENT);
    CPropertySheet sheet("Customize", &m_owner);
    sheet.AddPage(&m_page);
    sheet.AddPage(&second);
    // The fixture's helpers look only at m_page, so this one takes the page to read.
    const auto selected = [](const CPropertyPage& page) {
        const auto& tree = *dynamic_cast<WCommand*>(
            CWnd::FromHandlePermanent(::GetDlgItem(page.m_hWnd, IDC_SCK_COMMAND_TREE)));
        return tree.GetItemText(tree.GetSelectedItem()).Str();
    };
    RunScriptDuring(
        [&] { sheet.DoModal(); },
        [&] {
            EXPECT_TRUE(WaitUntil([&] { return m_page.m_hWnd && IsWindowVisible(m_page.m_hWnd); }));
            OnUiThread([&] {
                // The first page has selected its own command, and that selection is now known to
                // the pages after it.
                EXPECT_EQ(selected(m_page), "Uncomment");
                sheet.SetActivePage(&second);
            });
            EXPECT_TRUE(WaitUntil([&] { return second.m_hWnd && IsWindowVisible(second.m_hWnd); }));
            OnUiThread([&] {
                // The second page was made with ID_SCK_COMMENT, yet it follows the selection
                // already made.
                EXPECT_EQ(selected(second), "Uncomment");
                sheet.PostMessage(WM_COMMAND, IDCANCEL);
            });
        });
}

class ShortcutPageFromRuntimeClass : public ShortcutPageTest {
protected:
    ShortcutPageFromRuntimeClass() : ShortcutPageTest({.fromRuntimeClass = true}) {}
};

// Made from its runtime class, the page selects no command of its own.
TEST_F(ShortcutPageFromRuntimeClass, ListsOnlyCommandsThatMayHaveShortcutKeysWithTheirNamesWhole) {
    // The class has to be known as a property page at run time too, since a host may have only its
    // runtime class to go by.
    ASSERT_TRUE(RUNTIME_CLASS(WShortcutKeyPage)->IsDerivedFrom(RUNTIME_CLASS(CPropertyPage)));
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_EQ(Outline(),
                      "File\n  Open\n  Save\nEdit\n  Comment\n  Uncomment\nMacros\n  Alpha\n  Beta\n  R&D\n");
            // With no command given, the selection is the first item of the tree, which is a
            // category.
            EXPECT_EQ(Selection(), "File");
            // An item carries the id of its command as its data.
            EXPECT_EQ(Tree().GetItemData(Tree().FindItem("Save")), LPARAM{ID_FILE_SAVE});
            CString text;
            EXPECT_TRUE(Tree().GetTreeItemText(Tree().FindItem("R&D"), text));
            // GetTreeItemText doubles the ampersand, so that a control that reads mnemonics shows
            // "R&D". The tree's own text keeps a single one, as the outline above shows.
            EXPECT_EQ(text, "R&&D");
            // Without an item the call fails and also empties the text, which still held "R&&D".
            EXPECT_FALSE(Tree().GetTreeItemText(nullptr, text));
            EXPECT_EQ(text, "");
        });
        CloseSheet(IDCANCEL);
    };
    EXPECT_EQ(Run(script), IDCANCEL);
}

}  // namespace
