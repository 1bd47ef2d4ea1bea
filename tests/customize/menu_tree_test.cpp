/*
 * Drives a tree of menu items and a tree of commands that share one clipboard item, kept by their
 * parent window. The trees reach that window through the WMenuEditHost interface to say what was
 * copied or cut, and through WM_COMMAND to have a branch removed or a command added. Each test
 * calls Create first, which makes both trees, ties them to the page and fills them. Scripted keys
 * and mouse moves, or direct calls, then edit the trees. The results are read from a tree's text
 * outline, from the items' data and from the page's record of removals.
 */
#include "controls/drag_payload.h"
#include "framework/ids.h"
#include "tests/customize/resources.h"
#include "tests/customize/tree_fixture.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"

namespace {

// The part of the menus page that the trees lean on: the clipboard item, and Add and Remove.
class Page : public CWnd, public WMenuEditHost {
public:
    // Keeps only the handle, not a copy of the branch, so the entry is good only as long as the
    // item lives. That is why the tests look for a null m_clip once the item has been deleted or a
    // cut has been pasted.
    void SetClipboardItem(HTREEITEM item, WTreeCtrl* source, BOOL cut) override {
        m_clip = item;
        m_source = source;
        m_cut = cut;
    }
    HTREEITEM GetClipboardItem() const override { return m_clip; }
    WTreeCtrl* GetClipboardSource() const override { return m_source; }
    BOOL IsClipboardCut() const override { return m_cut; }
    // Ends a cut without forgetting the item: m_clip and m_source stay set, and only the cut flag
    // and the cut look go. The look is put back only for an item of the menu tree, and before
    // m_cut is cleared, since the condition reads it.
    void ResetCutItem() override {
        if (m_cut && m_source == m_menus) m_menus->SetCutLook(m_clip, FALSE);
        m_cut = FALSE;
    }
    void SetTargetHandle(HTREEITEM item) override { m_target = item; }
    void SetQuietRemoval(BOOL quiet) override { m_quiet = quiet; }
    BOOL IsContextMenuEdit() const override { return m_contextMenu; }
    void SetChangedFlag(BOOL changed, BOOL) override { m_changed = changed; }

    // Points to the fixture's tree and does not own it. It has to be set before the first remove
    // command arrives, because WindowProc works on it.
    WMenuTreeCtrl* m_menus = nullptr;
    WMenuCommand* m_commands = nullptr;
    HTREEITEM m_clip = nullptr;
    WTreeCtrl* m_source = nullptr;
    BOOL m_cut = FALSE;
    // The item that the next remove command takes instead of the selection; null means the
    // selection. The removal sets it back to null, so it holds for one command only.
    HTREEITEM m_target = nullptr;
    // Unlike m_target, this is not reset by a removal: it holds until the next SetQuietRemoval.
    BOOL m_quiet = FALSE;
    BOOL m_changed = FALSE;
    BOOL m_contextMenu = FALSE;
    std::vector<std::string> m_removals;  // "quiet" or "asked", one for each
    // Counts the requests only; nothing is inserted for them.
    int m_adds = 0;

protected:
    // Shows no message box, so "asked" means only that the quiet flag was off when the command
    // came. Both commands end here with 0, and other messages go on to CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && LOWORD(wParam) == IDC_ZRVUI_MENU_PAGE_REMOVE) {
            const HTREEITEM item = m_target ? m_target : m_menus->GetSelectedItem();
            m_removals.emplace_back(m_quiet ? "quiet" : "asked");
            m_menus->RemoveBranch(item);
            m_target = nullptr;
            return 0;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDC_ZRVUI_MENU_PAGE_ADD) {
            ++m_adds;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class MenuTree : public TreeTest {
protected:
    // The recent-file ids are registered here, before Create fills the menu tree, so that the tree
    // can show them as << Recent File >>.
    MenuTree() {
        m_manager->AddMenuPlaceHolder(ID_FILE_MRU_FIRST, ID_FILE_MRU_FIRST + 3);
        m_page.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &m_host, 0);
        m_page.m_menus = &m_menus;
        m_page.m_commands = &m_commands;
    }

    // Members are destroyed after this body and in reverse order, the trees before the page.
    // Destroying the page's window here takes the trees' windows with it while all three objects
    // are still whole.
    ~MenuTree() override { m_page.DestroyWindow(); }

    // The categories are added before FillTree, so that their commands are in the command tree
    // from the start.
    void Create(std::initializer_list<CRuntimeClass*> categories = {}) {
        AddCategories(categories);
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
        ASSERT_TRUE(m_commands.Create(style, CRect(10, 10, 290, 380), &m_page, 1004));
        ASSERT_TRUE(m_menus.Create(style, CRect(310, 10, 590, 380), &m_page, 1011));
        m_commands.SetEditHost(&m_page, &m_menus);
        m_menus.Initialize(&m_page);
        m_commands.FillTree(0);
        // An item inside a closed parent has no place on the screen, so a test that clicks or
        // drags one needs its parent open.
        ExpandAll(m_commands);
        const UniqueMemMenu menu(mmLoadMenu(IDR_EDITED));
        m_menus.FillFromMenu(menu, TVI_ROOT, FALSE);
        ExpandAll(m_menus);
        m_menus.SelectItem(m_menus.GetRootItem());
        // Keys go to the window with the focus, so a test can press them right after Create.
        m_menus.SetFocus();
    }

    // Opens the top-level items only; popups further down stay as they are. An item that is
    // already open stays open, so this can be called again.
    static void ExpandAll(CTreeCtrl& tree) {
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            tree.Expand(item, TVE_EXPAND);
    }

    // A path is the items' texts joined by slashes, just as the tree shows them, with the & and
    // the << >>. A path that leads nowhere gives null.
    HTREEITEM Menu(const char* path) const { return ItemOf(m_menus, path); }
    HTREEITEM Command(const char* path) const { return ItemOf(m_commands, path); }
    CPoint At(const CTreeCtrl& tree, HTREEITEM item) const { return PointOf(tree, item); }
    // Only for items that have data. A separator has none, so a test that wants to see that calls
    // GetMenuData itself.
    const WMenuItemData& DataOf(const char* path) const { return *m_menus.GetMenuData(Menu(path)); }

    // Both points are on the screen and may lie in the other tree or outside both. atTarget runs
    // after the last move and before the button is let go, the moment to press a key that changes
    // what the drop does.
    void DragWithin(
        CPoint from, CPoint to, const std::function<void()>& atTarget = [] {}) {
        RunScript([&] {
            MouseDown(from);
            GlideMouse(to);
            atTarget();
            MouseUp();
        });
    }

    // Declared before the trees, which hold pointers to it, so that it is destroyed after them.
    Page m_page;
    WMenuCommand m_commands;
    WMenuTreeCtrl m_menus;
};

TEST_F(MenuTree, ShowsAMenuWithMarkersAndPlaceHolders) {
    Create();
    // One line for each item, two spaces deeper for each level. A separator shows as "-" and a
    // place holder stands in << >>.
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  -\n  << Recent File >>\n&Draw\n  &Line\n");
    EXPECT_EQ(DataOf("&File/&Open").id, ID_FILE_OPEN);
    EXPECT_EQ(DataOf("&File/&Open").command, "&Open");
    EXPECT_TRUE(m_menus.IsPlaceHolder(Menu("&File/<< Recent File >>")));
    EXPECT_TRUE(m_menus.IsSeparatorMarker(Menu("&File/-")));
    EXPECT_FALSE(m_menus.GetMenuData(Menu("&File/-")));

    CString text;
    EXPECT_TRUE(m_menus.GetItemDescription(text, Menu("&Draw/&Line")));
    EXPECT_EQ(text, "Draws a line");
    EXPECT_FALSE(m_menus.GetItemDescription(text, Menu("&Draw")));

    // The command tree lists only what may go into menus, without the letters that say so.
    EXPECT_EQ(Outline(m_commands), "File\n  &Open\n  Recent File\nDraw\n  &Line\n  &Box\n");
}

TEST_F(MenuTree, AMoveTakesTheDataAlong) {
    Create();
    // Copied by value, since the path no longer leads to the item after the move and a reference
    // to its data might not outlast it.
    const WMenuItemData before = DataOf("&Draw/&Line");
    m_menus.SetMoving(TRUE);
    const HTREEITEM moved = m_menus.MoveBranch(Menu("&Draw/&Line"), Menu("&File"), TVI_FIRST);
    m_menus.SetMoving(FALSE);
    ASSERT_TRUE(moved);
    EXPECT_EQ(m_menus.GetMenuData(moved)->command, before.command);
    EXPECT_FALSE(Menu("&Draw/&Line"));
    // The branch goes nowhere inside itself.
    EXPECT_FALSE(m_menus.MoveBranch(Menu("&File"), Menu("&File/&Open"), TVI_LAST));

    // A tree that is emptied takes its clipboard item with it.
    m_page.SetClipboardItem(moved, &m_menus, FALSE);
    m_menus.DeleteMenuTree();
    EXPECT_FALSE(m_page.m_clip);
}

TEST_F(MenuTree, TheLastItemCannotBeDeleted) {
    Create();
    const UniqueMemMenu empty(mmCreateMenu());
    m_menus.DeleteMenuTree();
    // A menu without items still gives the tree one item, the (empty) marker, so there is a root
    // to select and to paste at.
    m_menus.FillFromMenu(empty, TVI_ROOT, FALSE);
    EXPECT_EQ(Outline(m_menus), "(empty)\n");
    EXPECT_FALSE(m_menus.CanDeleteItem(m_menus.GetRootItem()));
    m_menus.SelectItem(m_menus.GetRootItem());
    RunScript([] { PressKey(VK_DELETE); });
    // Not even an "asked" entry: the key is turned down before the page hears of it.
    EXPECT_TRUE(m_page.m_removals.empty());

    // Its menu offers nothing but Paste, and that only with something to paste.
    CMenu menu;
    m_menus.GenerateContextMenu(menu, nullptr);
    EXPECT_TRUE(Entries(menu).empty());
    m_page.SetClipboardItem(Command("Draw/&Box"), &m_commands, FALSE);
    CMenu withPaste;
    m_menus.GenerateContextMenu(withPaste, nullptr);
    EXPECT_EQ(Entries(withPaste), std::vector<std::string>{"&Paste\tCtrl+V"});
}

TEST_F(MenuTree, KeysCopyCutAndPasteBranches) {
    Create();
    // A popup is not pasted into itself.
    m_menus.SelectItem(Menu("&Draw"));
    RunScript([&] {
        PressKeys({VK_CONTROL, 'C'});
        // The selection moves between the two key presses, so &Draw is what is copied and &Line,
        // inside it, is where the paste would go.
        OnUiThread([&] { m_menus.SelectItem(Menu("&Draw/&Line")); });
        PressKeys({VK_CONTROL, 'V'});
    });
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  -\n  << Recent File >>\n&Draw\n  &Line\n");
    EXPECT_FALSE(m_page.m_changed);

    // Nothing is copied again, because the refused paste left &Draw on the clipboard. The selected
    // separator is no popup, so the branch goes in after it on the same level.
    RunScript([&] {
        OnUiThread([&] { m_menus.SelectItem(Menu("&File/-")); });
        PressKeys({VK_CONTROL, 'V'});
    });
    // The copy has data of its own: deleting it leaves the original's intact.
    EXPECT_EQ(Outline(m_menus),
              "&File\n  &Open\n  -\n  &Draw\n    &Line\n  << Recent File >>\n&Draw\n  &Line\n");
    // DataOf dereferences what the path finds, so the copied item has to be there before its data
    // is compared.
    ASSERT_TRUE(Menu("&File/&Draw/&Line"));
    EXPECT_NE(&DataOf("&File/&Draw/&Line"), &DataOf("&Draw/&Line"));
    EXPECT_TRUE(m_page.m_changed);
    m_menus.RemoveBranch(Menu("&File/&Draw"));
    EXPECT_EQ(DataOf("&Draw/&Line").id, ID_DRAW_LINE);

    // Cut and paste into an expanded popup puts it first, and leaves an empty marker behind.
    m_menus.SelectItem(Menu("&Draw/&Line"));
    RunScript([&] {
        PressKeys({VK_CONTROL, 'X'});
        OnUiThread([&] {
            int icon = 0;
            int selected = 0;
            m_menus.GetItemImage(Menu("&Draw/&Line"), icon, selected);
            // A cut by itself removes nothing: the item stays in its place under another icon
            // until a paste takes it.
            EXPECT_EQ(icon, int{WMenuTreeCtrl::kCutCommandIcon});
            m_menus.SelectItem(Menu("&File/&Open"));
        });
        PressKeys({VK_CONTROL, 'V'});
    });
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  &Line\n  -\n  << Recent File >>\n&Draw\n  (empty)\n");
    EXPECT_EQ(DataOf("&File/&Line").id, ID_DRAW_LINE);
    // A cut is used up by its paste, unlike a copy, since the item it named has left its old
    // place.
    EXPECT_FALSE(m_page.m_clip);

    m_menus.SelectItem(Menu("&Draw"));
    RunScript([&] {
        PressKeys({VK_CONTROL, 'X'});
        // The target is now an open popup, so &Draw becomes its first child and not its next
        // sibling, and brings its (empty) marker along.
        OnUiThread([&] { m_menus.SelectItem(Menu("&File")); });
        PressKeys({VK_CONTROL, 'V'});
    });
    EXPECT_EQ(Outline(m_menus), "&File\n  &Draw\n    (empty)\n  &Open\n  &Line\n  -\n  << Recent File >>\n");
}

TEST_F(MenuTree, TheContextMenuCutsAndDeletes) {
    Create();
    const CPoint holder = At(m_menus, Menu("&File/<< Recent File >>"));
    RunScript([&] {
        RightClick(holder);
        OnUiThread([] {
            // #32768 is the system's window class for an open menu, and MN_GETHMENU asks such a
            // window for its menu handle.
            const HWND menu = FindWindow("#32768", nullptr);
            ASSERT_TRUE(menu);
            // Paste is absent because nothing has been copied or cut yet. A place holder also
            // lacks the entry with the letter R that is used on a command below.
            EXPECT_EQ(Entries(reinterpret_cast<HMENU>(SendMessage(menu, MN_GETHMENU, 0, 0))),
                      (std::vector<std::string>{"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "-", "&Delete\tDel"}));
        });
        PressKey('D');
    });
    EXPECT_EQ(m_page.m_removals, std::vector<std::string>{"asked"});
    EXPECT_FALSE(Menu("&File/<< Recent File >>"));

    // Taken only now, because the deletion above moved the rows below it up by one.
    const CPoint line = At(m_menus, Menu("&Draw/&Line"));
    RunScript([&] {
        RightClick(line);
        PressKey('R');
    });
    // The letter R picked the entry that edits the label in place. Escape then closes the edit, so
    // that it is not left open when the fixture is torn down.
    EXPECT_TRUE(m_menus.GetEditControl());
    RunScript([] { PressKey(VK_ESCAPE); });
}

TEST_F(MenuTree, ADragWithinTheTreeMovesTheBranch) {
    Create();
    DragWithin(At(m_menus, Menu("&Draw/&Line")), At(m_menus, Menu("&File/&Open")));
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  &Line\n  -\n  << Recent File >>\n&Draw\n  (empty)\n");
    // The original is taken out through the page's remove command, and quietly, since the item
    // already has its new place and nothing is lost.
    EXPECT_EQ(m_page.m_removals, std::vector<std::string>{"quiet"});
    EXPECT_EQ(DataOf("&File/&Line").id, ID_DRAW_LINE);

    // Back again, onto the popup's empty marker, which it replaces.
    DragWithin(At(m_menus, Menu("&File/&Line")), At(m_menus, Menu("&Draw/(empty)")));
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  -\n  << Recent File >>\n&Draw\n  &Line\n");
    EXPECT_EQ(m_page.m_removals.size(), 2U);
}

TEST_F(MenuTree, APopupIsDraggedWithItsBranch) {
    Create();
    // With Ctrl the branch is copied into the expanded popup under the pointer, before its empty marker.
    const CPoint file = At(m_menus, Menu("&File"));
    DragWithin(file, At(m_menus, Menu("&Draw")), [] { KeyDown(VK_CONTROL); });
    // Ctrl comes up only after the whole drag, because the drop has to find it still held to make
    // a copy.
    KeyUp(VK_CONTROL);
    EXPECT_EQ(Outline(m_menus),
              "&File\n  &Open\n  -\n  << Recent File >>\n"
              "&Draw\n  &File\n    &Open\n    -\n    << Recent File >>\n  &Line\n");
    EXPECT_TRUE(m_page.m_removals.empty());

    // A popup does not go into itself, nor onto the blank below the items, which stands for the selection,
    // when that is inside it.
    DragWithin(file, At(m_menus, Menu("&File/&Open")));
    // The 14 characters are the first two lines: 6 for "&File" and its line end, 8 for "  &Open"
    // with its indent and line end.
    EXPECT_EQ(Outline(m_menus).substr(0, 14), "&File\n  &Open\n");
    m_menus.SelectItem(Menu("&File/&Open"));
    // The tree is 370 pixels high, so y = 340 is inside it but below its rows. The point in file
    // still holds, since the earlier copy went in below the first row.
    DragWithin(file, m_menus.ClientToScreen(CPoint(100, 340)));
    EXPECT_EQ(Outline(m_menus).substr(0, 14), "&File\n  &Open\n");
    EXPECT_TRUE(m_page.m_removals.empty());
}

// A menu file holds popups 100 deep, so no branch goes where it would reach further; a command still does.
TEST_F(MenuTree, APasteKeepsTheMenuAsShallowAsItsFileHolds) {
    Create();
    HTREEITEM deepest = Menu("&Draw");
    // &Draw is the popup at level 1 and the loop nests 99 more in it, so deepest ends as the popup
    // at level 100.
    for (int level = 1; level < 100; ++level) deepest = m_menus.InsertItem("P", 0, 0, deepest, TVI_FIRST);
    const HTREEITEM leaf = m_menus.InsertItem("L", 0, 0, deepest);
    // A popup pasted after leaf would be inside the 100th and so the 101st, one too many. After
    // beside it is inside the 99th and becomes the 100th, which still fits.
    const HTREEITEM beside = m_menus.InsertItem("M", 0, 0, m_menus.GetParentItem(deepest));
    // Copies one item, pastes at another and answers the text of what was pasted. A paste selects
    // the new item, so a selection that is still the target means that the paste was refused,
    // which gives "".
    const auto paste = [&](const char* copied, HTREEITEM target) {
        m_menus.SelectItem(Menu(copied));
        RunScript([&] {
            PressKeys({VK_CONTROL, 'C'});
            OnUiThread([&] { m_menus.SelectItem(target); });
            PressKeys({VK_CONTROL, 'V'});
        });
        const HTREEITEM pasted = m_menus.GetSelectedItem();
        return pasted != target ? m_menus.GetItemText(pasted).Str() : "";
    };
    EXPECT_EQ(paste("&File", leaf), "");
    EXPECT_EQ(paste("&File", beside), "&File");
    EXPECT_EQ(paste("&File/&Open", leaf), "&Open");
    // A context menu's items stand a level below the file's first, under the context menus' own.
    m_page.m_contextMenu = TRUE;
    // The same place took &File a moment ago as level 100; the extra level of a context menu makes
    // it 101.
    EXPECT_EQ(paste("&File", beside), "");
}

TEST_F(MenuTree, AnItemLetGoWhereNothingTakesItIsRemovedAfterAsking) {
    Create();
    // The page is 400 pixels high and both trees end at 380, so y = 395 falls on the page below
    // them.
    const CPoint nowhere = m_host.ClientToScreen(CPoint(300, 395));
    DragWithin(At(m_menus, Menu("&Draw/&Line")), nowhere);
    // Here the item would be lost and not moved, so the removal is not a quiet one.
    EXPECT_EQ(m_page.m_removals, std::vector<std::string>{"asked"});
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  -\n  << Recent File >>\n&Draw\n  (empty)\n");

    // The tree's last item can only be copied, so it stays.
    const UniqueMemMenu single(mmCreateMenu());
    mmInsertMenu(single, -1, MF_STRING, ID_DRAW_BOX, "&Box");
    m_menus.DeleteMenuTree();
    m_menus.FillFromMenu(single, TVI_ROOT, FALSE);
    DragWithin(At(m_menus, Menu("&Box")), nowhere);
    EXPECT_EQ(Outline(m_menus), "&Box\n");
    // Still the one from the first drag: for the last item the page gets no remove command at all.
    EXPECT_EQ(m_page.m_removals.size(), 1U);
}

TEST_F(MenuTree, ADynamicCommandIsKnownByItsNames) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    const UINT id = GetZrvUiData()->GetIDManager()->AllocateID("Scripts", "Alpha");
    m_manager->AddMenuPlaceHolder(0xE210, 0xE21F);
    const UniqueMemMenu bar(mmCreateMenu());
    mmInsertMenu(bar, -1, MF_STRING, id, "Alpha");
    mmInsertMenu(bar, -1, MF_STRING, 0xE210, "Verb");
    m_menus.DeleteMenuTree();
    m_menus.FillFromMenu(bar, TVI_ROOT, FALSE);
    const WMenuItemData& alpha = *m_menus.GetMenuData(m_menus.GetRootItem());
    // The id was handed out at run time, so the item does not keep it. With -1 in its place, the
    // category and the command name say which command is meant.
    EXPECT_EQ(alpha.id, -1);
    EXPECT_EQ(alpha.category, "Scripts");
    EXPECT_EQ(alpha.command, "Alpha");
    CString text;
    EXPECT_TRUE(m_menus.GetItemDescription(text, m_menus.GetRootItem()));
    EXPECT_EQ(text, "Scripts runs Alpha");

    // The first OLE verb is a place holder that keeps its own text; it is not in this master menu.
    CString verb = "unchanged";
    // There are three outcomes: an id that is no place holder leaves the text alone, a place
    // holder that the master menu lacks empties it, and one that the menu has gives its text in <<
    // >>.
    m_menus.GetPlaceHolderText(-1, verb);
    EXPECT_EQ(verb, "unchanged");
    m_menus.GetPlaceHolderText(0xE210, verb);
    EXPECT_EQ(verb, "");
    m_menus.GetPlaceHolderText(ID_FILE_MRU_FIRST, text);
    EXPECT_EQ(text, "<< Recent File >>");
    GetZrvUiData()->GetIDManager()->DeAllocateID(id);
}

TEST_F(MenuTree, AMaximisedChildsEntriesAreLeftOut) {
    Create();
    const UniqueMemMenu bar(mmCreateMenu());
    mmInsertMenu(bar, -1, MF_STRING, 0xF020, "");
    mmInsertMenu(bar, -1, MF_STRING, ID_DRAW_BOX, "&Box\tCtrl+B");
    mmInsertMenu(bar, -1, MF_STRING, 0xF120, "Restore");
    mmInsertMenu(bar, -1, MF_SEPARATOR, 0, nullptr);
    mmInsertMenu(bar, -1, MF_STRING, 0xFF00, "Window list");
    mmInsertMenu(bar, -1, MF_STRING, 0xF060, "Close");
    // Without skipping, the entry with no text shows as a blank first line. The separator and
    // 0xFF00 are absent either way, and &Box loses the key name after its tab.
    for (const auto& [skip, outline] : {std::pair{TRUE, "&Box\n"}, {FALSE, "\n&Box\nRestore\nClose\n"}}) {
        // Emptied before each fill, so that an outline shows one pass only.
        m_menus.DeleteMenuTree();
        m_menus.FillFromMenu(bar, TVI_ROOT, skip);
        EXPECT_EQ(Outline(m_menus), outline) << skip;
    }
}

TEST_F(MenuTree, ACommandDraggedFromTheCommandTreeKeepsItsOwnCategory) {
    Create({RUNTIME_CLASS(OtherCategory), RUNTIME_CLASS(ScriptCategory)});
    ExpandAll(m_commands);
    DragWithin(At(m_commands, Command("Scripts/Alpha")), At(m_menus, Menu("&Draw/&Line")));
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  -\n  << Recent File >>\n&Draw\n  &Line\n  Alpha\n");
    EXPECT_EQ(DataOf("&Draw/Alpha").id, -1);
    EXPECT_EQ(DataOf("&Draw/Alpha").category, "Scripts");
    // A drag out of the command tree copies, so its command stays and there is nothing to remove.
    EXPECT_TRUE(m_page.m_removals.empty());

    // A double click asks the page to add the command.
    RunScript([&] { DoubleClick(At(m_commands, Command("Draw/&Box"))); });
    EXPECT_EQ(m_page.m_adds, 1);
}

TEST_F(MenuTree, OnlyThisProcesssRunningDragIsTaken) {
    Create();
    COleDataSource other;
    // The format is the right one, but the data does not come from a drag that these trees
    // started, so the format alone must not be enough.
    CachePayload(other, GetMenuClipboardFormat(), HTREEITEM{});
    COleDataObject foreign(other.GetDataObject());
    EXPECT_FALSE(m_menus.IsDataAcceptable(&foreign));
    // With a real item on the clipboard, a drop would have something to insert, so the refusal has
    // to come from the data object.
    m_page.SetClipboardItem(Command("Draw/&Box"), &m_commands, FALSE);
    EXPECT_FALSE(m_menus.OnDrop(&foreign, DROPEFFECT_COPY, At(m_menus, Menu("&Draw/&Line"))));
    EXPECT_EQ(Outline(m_menus).find("Box"), std::string::npos);
}

TEST_F(MenuTree, DeletingACustomCommandKeepsTheOtherEdits) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    ExpandAll(m_commands);
    m_page.SetClipboardItem(Command("Scripts/Beta"), &m_commands, FALSE);
    m_menus.SelectItem(Menu("&Draw/&Line"));
    m_menus.Paste();
    m_menus.SelectItem(Menu("&File/&Open"));
    m_menus.Paste();
    // An edit that has nothing to do with Beta, made so that the test can see whether it outlasts
    // the deletion of the command.
    m_menus.RemoveBranch(Menu("&File/-"));
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  Beta\n  << Recent File >>\n&Draw\n  &Line\n  Beta\n");

    m_commands.SelectItem(Command("Scripts/Beta"));
    m_commands.SetFocus();
    RunScript([] { PressKey(VK_DELETE); });
    // Both items that ran Beta are gone, but the separator has not come back, as it would if the
    // tree were filled from its menu again.
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  << Recent File >>\n&Draw\n  &Line\n");
    // The clipboard still named the deleted command, so its handle has to go as well.
    EXPECT_FALSE(m_page.m_clip);

    m_commands.SendMessage(WM_COMMAND, ID_ZRVUI_CREATE_COMMAND_FIRST);
    // The new command appears in the command tree alone, and the edited menu stays as it was.
    EXPECT_EQ(Outline(m_menus), "&File\n  &Open\n  << Recent File >>\n&Draw\n  &Line\n");
    EXPECT_TRUE(Command("Scripts/Scripts 2"));
}

TEST_F(MenuTree, TheCommandTreeCopiesEveryCommand) {
    Create({RUNTIME_CLASS(ScriptCategory)});
    // With the mouse, a command of the master menu offers Copy too; with the keys, Ctrl+C copies.
    const CPoint line = At(m_commands, Command("Draw/&Line"));
    RunScript([&] {
        RightClick(line);
        PressKey('C');
    });
    EXPECT_EQ(m_page.m_clip, Command("Draw/&Line"));
    // An item handle means something only together with its tree, so the source is checked as
    // well.
    EXPECT_EQ(m_page.m_source, &m_commands);

    m_commands.SelectItem(Command("File/&Open"));
    m_commands.SetFocus();
    RunScript([] { PressKeys({VK_CONTROL, 'C'}); });
    EXPECT_EQ(m_page.m_clip, Command("File/&Open"));
    EXPECT_FALSE(m_page.m_cut);

    // A copy in the command tree ends a cut in the menu tree, which can then cut again.
    m_menus.SelectItem(Menu("&Draw/&Line"));
    m_menus.SetFocus();
    RunScript([] { PressKeys({VK_CONTROL, 'X'}); });
    EXPECT_TRUE(m_page.m_cut);
    m_commands.SetFocus();
    RunScript([] { PressKeys({VK_CONTROL, 'C'}); });
    EXPECT_FALSE(m_menus.IsCutPending());
    m_menus.SelectItem(Menu("&File/&Open"));
    m_menus.SetFocus();
    RunScript([] { PressKeys({VK_CONTROL, 'X'}); });
    EXPECT_EQ(m_page.m_clip, Menu("&File/&Open"));
    EXPECT_TRUE(m_page.m_cut);
}

}  // namespace
