#include "tests/customize/test_command_tree.h"

#include "framework/handle.h"
#include "framework/menu.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr LPARAM kCategoryData = 1;
constexpr LPARAM kCustomCommandData = -1;

}  // namespace

BEGIN_MESSAGE_MAP(TestCommandTree, CWnd)
    ON_COMMAND(kTreeDelete, OnCommandDelete)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

HTREEITEM TestCommandTree::Add(const CString& text, HTREEITEM parent, LPARAM data) {
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(text.GetString());
    insert.item.lParam = data;
    return TreeView_InsertItem(m_hWnd, &insert);
}

void TestCommandTree::FillTree(UINT selectId) {
    TreeView_DeleteAllItems(m_hWnd);
    const UniqueMenu menu(LoadMenu(GetModuleHandle(nullptr), MAKEINTRESOURCE(m_masterMenu)));
    HTREEITEM selected = nullptr;
    ListMenu(menu.Get(), TVI_ROOT, selectId, selected);
    ListCustomCategories();
    TreeView_SelectItem(m_hWnd, selected ? selected : TreeView_GetRoot(m_hWnd));
}

void TestCommandTree::ListMenu(HMENU menu, HTREEITEM parent, UINT selectId, HTREEITEM& selected) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char buffer[101] = {};
        GetMenuString(menu, position, buffer, sizeof buffer, MF_BYPOSITION);
        CString text(buffer);
        CString none;
        if (const HMENU popup = GetSubMenu(menu, position)) {
            if (!m_filter(text, none, 0)) continue;
            const HTREEITEM item = Add(text, parent, 0);
            ListMenu(popup, item, selectId, selected);
            if (!TreeView_GetChild(m_hWnd, item)) TreeView_DeleteItem(m_hWnd, item);
            continue;
        }
        const UINT id = GetMenuItemID(menu, position);
        if (id == 0 || !m_filter(none, text, id)) continue;
        const HTREEITEM item = Add(text, parent, static_cast<LPARAM>(id));
        if (id == selectId) selected = item;
    }
}

void TestCommandTree::ListCustomCategories() {
    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    if (!ids) return;
    for (POSITION position = ids->GetFirstCategory(); position;) {
        WCategory* category = ids->GetNextCategory(position);
        CString name = category->GetName();
        CString none;
        if (!m_filter(name, none, 0)) continue;
        const HTREEITEM item = Add(name, TVI_ROOT, kCategoryData);
        for (POSITION command = category->GetFirstCmd(); command;) {
            CString categoryName = category->GetName();
            CString commandName = category->GetNextCmd(command);
            if (m_filter(categoryName, commandName, 0)) Add(commandName, item, kCustomCommandData);
        }
    }
}

LPARAM TestCommandTree::DataOf(HTREEITEM item) const {
    TVITEM data{.mask = TVIF_PARAM, .hItem = item};
    TreeView_GetItem(m_hWnd, &data);
    return data.lParam;
}

HTREEITEM TestCommandTree::FindData(HTREEITEM first, LPARAM data) const {
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(m_hWnd, item)) {
        if (!TreeView_GetChild(m_hWnd, item) && DataOf(item) == data) return item;
        if (const HTREEITEM found = FindData(TreeView_GetChild(m_hWnd, item), data)) return found;
    }
    return nullptr;
}

HTREEITEM TestCommandTree::FindText(const char* text) const {
    std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM first) -> HTREEITEM {
        for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(m_hWnd, item)) {
            CString itemText;
            const_cast<TestCommandTree*>(this)->GetTreeItemText(item, itemText);
            if (itemText == text) return item;
            if (const HTREEITEM found = find(TreeView_GetChild(m_hWnd, item))) return found;
        }
        return nullptr;
    };
    return find(TreeView_GetRoot(m_hWnd));
}

BOOL TestCommandTree::SelectItem(UINT id) {
    const HTREEITEM item = FindData(TreeView_GetRoot(m_hWnd), static_cast<LPARAM>(id));
    return item && TreeView_SelectItem(m_hWnd, item);
}

BOOL TestCommandTree::SelectItem(const char* /*category*/, const char* command) {
    const HTREEITEM item = FindText(command);
    return item && TreeView_SelectItem(m_hWnd, item);
}

BOOL TestCommandTree::GetTreeItemText(HTREEITEM item, CString& text) {
    char buffer[256] = {};
    TVITEM data{.mask = TVIF_TEXT, .hItem = item, .pszText = buffer, .cchTextMax = sizeof buffer};
    text = item && TreeView_GetItem(m_hWnd, &data) ? buffer : "";
    return item != nullptr;
}

BOOL TestCommandTree::GetHelpText(CString& text, HTREEITEM item) {
    if (!item) item = TreeView_GetSelection(m_hWnd);
    GetTreeItemText(item, text);
    if (item) text = "About " + text;
    return item != nullptr;
}

void TestCommandTree::UpdateAllSelections(HTREEITEM item) {
    WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
    if (!item || !manager) return;
    CString text;
    GetTreeItemText(item, text);
    manager->SetLinkedCommand(text);
    manager->SetLinkedCommand(static_cast<UINT>(DataOf(item)));
}

void TestCommandTree::SetLinkedSelection() {
    const WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
    const HTREEITEM selected = TreeView_GetSelection(m_hWnd);
    if (!manager || !selected) return;
    const UINT id = manager->GetLinkedCommand();
    if (id != 0 && id != WCustomizeMgr::kNoLinkedCommand) {
        if (static_cast<UINT>(DataOf(selected)) != id) SelectItem(id);
        return;
    }
    CString text;
    GetTreeItemText(selected, text);
    if (!manager->GetLinkedCommandStr().IsEmpty() && manager->GetLinkedCommandStr() != text)
        SelectItem("", manager->GetLinkedCommandStr());
}

void TestCommandTree::GenerateContextMenu(CMenu& menu, CPoint* /*point*/) {
    if (!menu.GetSafeHmenu()) menu.CreatePopupMenu();
    m_contextItem = TreeView_GetSelection(m_hWnd);
    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    UINT create = kTreeCreateFirst;
    for (POSITION position = ids ? ids->GetFirstCategory() : nullptr; position;) {
        WCategory* category = ids->GetNextCategory(position);
        if (category->GetStyles() & kCategoryCanCreate)
            AppendMenu(menu, MF_STRING, create++, CString("New in ") + category->GetName());
    }
    const HTREEITEM parent = m_contextItem ? TreeView_GetParent(m_hWnd, m_contextItem) : nullptr;
    if (!parent || TreeView_GetChild(m_hWnd, m_contextItem)) return;
    CString categoryName;
    GetTreeItemText(parent, categoryName);
    WCategory* category = ids ? ids->GetCustomCategory(categoryName) : nullptr;
    if (category && (category->GetStyles() & kCategoryCanDelete))
        InsertMenu(menu, 0, MF_BYPOSITION, kTreeDelete, "Delete");
}

void TestCommandTree::OnCommandDelete() {
    CString text;
    GetTreeItemText(m_contextItem, text);
    deleted.push_back(text.Str());
}

void TestCommandTree::OnContextMenu(CWnd* /*window*/, CPoint /*point*/) {
    ++contextMenus;
}

std::string TestCommandTree::Selection() {
    const HTREEITEM selected = TreeView_GetSelection(m_hWnd);
    if (!selected) return "";
    CString parent;
    CString text;
    GetTreeItemText(TreeView_GetParent(m_hWnd, selected), parent);
    GetTreeItemText(selected, text);
    return parent.IsEmpty() ? text.Str() : parent.Str() + ": " + text.Str();
}
