/*
 * Runs a button that names the category of the command selected in a page's tree and drops down
 * that tree's context menu. Attach ties the button to the tree and keeps the button's caption as a
 * format. Update puts the category's name into that format and rebuilds the menu when the name
 * changes, and OnDropDown rebuilds it again on opening. The button keeps a plain pointer to the
 * tree, so the tree must outlive its use.
 */
#include "zrvui/customize/category_button.h"

#include "core/menus/menu_text.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr int kTreeGap = 5;  // Between the button's bottom and the tree's top, in pixels.

// A button draws a single "&" as an underline mark, so "R&D" has to become "R&&D" to be shown as
// "R&D".
CString DoubleAmpersands(const CString& text) {
    CString doubled;
    for (const char character : text) {
        doubled += character;
        if (character == '&') doubled += '&';
    }
    return doubled;
}

}  // namespace

BOOL WCategoryButton::Attach(CWnd& page, UINT id, UINT replacedId, WPageCommandTree& tree) {
    m_tree = &tree;
    if (!SubclassDlgItem(id, &page)) return FALSE;
    m_format = GetWindowText();
    Update(TRUE);

    CWnd& treeWnd = tree.GetTreeWnd();
    const bool offered =
        GetZrvUiData()->GetIDManager() && m_menu.GetSafeHmenu() && m_menu.GetMenuItemCount() > 0;
    if (!offered) {
        ShowWindow(SW_HIDE);
        EnableWindow(FALSE);
        return FALSE;
    }
    if (CWnd* replaced = page.GetDlgItem(static_cast<int>(replacedId))) {
        replaced->ShowWindow(SW_HIDE);
        replaced->EnableWindow(FALSE);
    }
    SetPopupMenu(&m_menu, &treeWnd);
    // MoveWindow takes coordinates relative to the page, hence the conversions. Only the top edge
    // changes: a button ending at 40 puts the tree's top at 45.
    CRect treeRect = page.ScreenToClient(treeWnd.GetWindowRect());
    treeRect.top = page.ScreenToClient(GetWindowRect()).bottom + kTreeGap;
    treeWnd.MoveWindow(treeRect);
    return TRUE;
}

CString WCategoryButton::SelectedCreatableCategory(WPageCommandTree& tree) {
    const HWND treeWindow = tree.GetTreeWnd().m_hWnd;
    const HTREEITEM selected = TreeView_GetSelection(treeWindow);
    const HTREEITEM parent = selected ? TreeView_GetParent(treeWindow, selected) : nullptr;
    if (!parent || TreeView_GetChild(treeWindow, selected)) return {};

    CString name;
    tree.GetTreeItemText(parent, name);
    StripMenuText(name, kStripAllMarks);
    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    WCategory* category = ids ? ids->GetCustomCategory(name) : nullptr;
    return category && (category->GetStyles() & kCategoryCanCreate) ? name : CString();
}

// Force skips the visibility test only; an unchanged category name still returns early.
void WCategoryButton::Update(BOOL force) {
    if (!m_tree || !m_hWnd || !GetZrvUiData()->GetIDManager()) return;
    if (!force && (GetStyle() & WS_VISIBLE) == 0) return;
    const CString name = SelectedCreatableCategory(*m_tree);
    if (name == m_lastCategory) return;
    SetWindowText(FormatText(m_format, DoubleAmpersands(name)));
    RebuildMenu();
    m_lastCategory = name;
}

// Update leaves the menu alone while the category stays the same, but the entries also depend on
// the selected command, so they are made afresh here.
void WCategoryButton::OnDropDown() {
    if (m_tree) RebuildMenu();
}

void WCategoryButton::RebuildMenu() {
    // GenerateContextMenu adds to a menu that already exists, so without this the old entries
    // would pile up. The null point makes it use the selected item.
    m_menu.DestroyMenu();
    m_tree->GenerateContextMenu(m_menu, nullptr);
}
