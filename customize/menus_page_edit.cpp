// The menus page's edits of the menu tree: adding commands, separators and popups, moving and removing
// items, naming them, and the clipboard item that the trees share.
#include "core/menus/menu_text.h"
#include "framework/app.h"
#include "zrvui/core/command_info.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/menus_page.h"
#include "zrvui/customize/menus_page_ids.h"

void WMenuPage::SetClipboardItem(HTREEITEM item, WTreeCtrl* source, BOOL cut) {
    m_clipItem = item;
    m_clipSource = item ? source : nullptr;
    m_clipCut = item ? cut : FALSE;
}

// Whatever takes an item out of a tree, the clipboard item never outlives it.
void WMenuPage::ForgetDeletedItem(const NMHDR* header, const WTreeCtrl& tree) {
    const HTREEITEM item = reinterpret_cast<const NMTREEVIEW*>(header)->itemOld.hItem;
    if (item && item == m_clipItem && m_clipSource == &tree) SetClipboardItem(nullptr, nullptr, FALSE);
    if (item && item == m_target) m_target = nullptr;
}

void WMenuPage::OnDeleteCommandItem(NMHDR* header, LRESULT* result) {
    *result = 0;
    ForgetDeletedItem(header, m_commandTree);
}

void WMenuPage::OnDeleteMenuItem(NMHDR* header, LRESULT* result) {
    *result = 0;
    ForgetDeletedItem(header, m_menuTree);
}

void WMenuPage::ResetCutItem() {
    if (m_clipCut && m_clipItem && m_clipSource == &m_menuTree) m_menuTree.SetCutLook(m_clipItem, FALSE);
    m_clipCut = FALSE;
    m_menuTree.EndCut();
}

BOOL WMenuPage::IsEditable(const CString& text, int id) const {
    if (text == m_menuTree.GetSeparatorMarker() || text == m_menuTree.GetEmptyMarker()) return FALSE;
    WCustomizeMgr* manager = Manager();
    if (!manager) return TRUE;
    if (manager->IsMenuPlaceHolder(id)) return FALSE;
    if (id <= 0) return TRUE;
    const CString master = mmGetMenuString(manager->GetMasterMemMenu(), static_cast<UINT>(id), MF_BYCOMMAND);
    return (ParseCommandAvailability(master) & kReadOnlyCommand) == 0;
}

void WMenuPage::OnSelchangedCommandTree(NMHDR*, LRESULT* result) {
    *result = 0;
    m_categoryButton.Update(FALSE);
    CString help;
    m_commandTree.GetHelpText(help, nullptr);
    m_helpText.SetWindowText(help);
    Enable(IDC_MNU_ADD, m_commandTree.IsCommandItem(m_commandTree.GetSelectedItem()));
}

void WMenuPage::OnSelchangedMenuTree(NMHDR*, LRESULT* result) {
    *result = 0;
    const HTREEITEM item = m_menuTree.GetSelectedItem();
    if (item) m_menuTree.EnsureVisible(item);
    CString help;
    m_menuTree.GetItemDescription(help, item);
    m_helpText.SetWindowText(help);
    Enable(IDC_MNU_SEPARATOR, item && (m_menuTree.GetParentItem(item) || IsContextMenuEdit()));
    Enable(IDC_MNU_MOVE_DOWN, item && m_menuTree.GetNextSiblingItem(item));
    Enable(IDC_MNU_MOVE_UP, item && m_menuTree.GetPrevSiblingItem(item));
    Enable(IDC_MNU_REMOVE, item && !m_menuTree.IsEmptyMarker(item) && m_menuTree.CanDeleteItem(item));
}

HTREEITEM WMenuPage::InsertItem(const CString& text, int icon, int selectedIcon, WMenuItemData* data) {
    const HTREEITEM selected = m_menuTree.GetSelectedItem();
    if (!selected) {
        delete data;
        return nullptr;
    }
    const HTREEITEM parent = m_menuTree.GetParentItem(selected);
    const HTREEITEM item = m_menuTree.InsertItem(text, icon, selectedIcon, parent ? parent : TVI_ROOT,
                                                 selected, reinterpret_cast<LPARAM>(data));
    if (!item) {
        delete data;
        return nullptr;
    }
    // An empty popup's marker goes once the popup has something else.
    if (parent && m_menuTree.IsEmptyMarker(selected)) {
        if (m_clipItem == selected) SetClipboardItem(nullptr, nullptr, FALSE);
        m_menuTree.DeleteItem(selected);
    }
    m_menuTree.SelectItem(item);
    MarkChanged();
    return item;
}

void WMenuPage::OnAdd() {
    const HTREEITEM command = m_commandTree.GetSelectedItem();
    if (!m_commandTree.IsCommandItem(command) || !m_menuTree.GetSelectedItem()) return;
    auto data = std::make_unique<WMenuItemData>();
    data->id = static_cast<int>(m_commandTree.GetItemData(command));
    CString text = m_commandTree.GetItemText(command);
    data->command = text;
    int icon = WMenuTreeCtrl::kCommandIcon;
    if (data->id == WCommand::kCustomCommandData) {
        data->category = m_commandTree.GetCategoryNameOf(command);
    } else if (Manager() && Manager()->IsMenuPlaceHolder(data->id)) {
        m_menuTree.GetPlaceHolderText(data->id, text);
        icon = WMenuTreeCtrl::kPlaceHolderIcon;
    }
    InsertItem(text, icon, icon, data.release());
}

void WMenuPage::OnSeparator() {
    const int icon = WMenuTreeCtrl::kMarkerIcon;
    InsertItem(m_menuTree.GetSeparatorMarker(), icon, icon, nullptr);
}

void WMenuPage::OnAddMenu() {
    // The popup and its empty marker.
    constexpr int kNewPopupLevels = 2;
    const HTREEITEM selected = m_menuTree.GetSelectedItem();
    if (selected && !m_menuTree.HasRoomBelow(m_menuTree.GetParentItem(selected), kNewPopupLevels)) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    const HTREEITEM popup = InsertItem("", WMenuTreeCtrl::kPopupIcon, WMenuTreeCtrl::kOpenPopupIcon, nullptr);
    if (!popup) return;
    m_menuTree.AddEmptyMarker(popup);
    m_menuTree.SetFocus();
    if (const HWND edit = m_menuTree.EditLabel(popup)) {
        ::SetWindowText(edit, m_newMenuName);
        ::SendMessage(edit, EM_SETSEL, 0, -1);
    }
}

void WMenuPage::MoveSelection(BOOL down) {
    const int opposite = down ? IDC_MNU_MOVE_UP : IDC_MNU_MOVE_DOWN;
    const int own = down ? IDC_MNU_MOVE_DOWN : IDC_MNU_MOVE_UP;
    Enable(opposite, TRUE);
    const HTREEITEM item = m_menuTree.GetSelectedItem();
    // The clipboard item moves along with its branch when it is the branch itself.
    const bool carriesClip = item && m_clipItem == item && m_clipSource == &m_menuTree;
    const BOOL clipCut = m_clipCut;
    HTREEITEM after = nullptr;
    if (item && down) {
        after = m_menuTree.GetNextSiblingItem(item);
    } else if (const HTREEITEM previous = item ? m_menuTree.GetPrevSiblingItem(item) : nullptr) {
        after = m_menuTree.GetPrevSiblingItem(previous);
        if (!after) after = TVI_FIRST;
    }
    HTREEITEM moved = nullptr;
    if (after) {
        m_menuTree.SetMoving(TRUE);
        const HTREEITEM parent = m_menuTree.GetParentItem(item);
        moved = m_menuTree.MoveBranch(item, parent ? parent : TVI_ROOT, after);
        m_menuTree.SetMoving(FALSE);
    }
    if (moved) {
        if (carriesClip) SetClipboardItem(moved, &m_menuTree, clipCut);
        m_menuTree.SelectItem(moved);
        MarkChanged();
    } else {
        Enable(own, FALSE);
    }
}

void WMenuPage::OnMoveUp() {
    MoveSelection(FALSE);
}

void WMenuPage::OnMoveDown() {
    MoveSelection(TRUE);
}

void WMenuPage::OnRemove() {
    const HTREEITEM item = m_target ? m_target : m_menuTree.GetSelectedItem();
    m_target = nullptr;
    if (!item || m_menuTree.IsEmptyMarker(item)) return;
    if (m_menuTree.GetChildItem(item) && !m_quietRemoval) {
        const CString question = LoadResourceString(IDS_ZRVUI_REMOVE_POPUP_BEFORE) +
                                 m_menuTree.GetItemText(item) +
                                 LoadResourceString(IDS_ZRVUI_REMOVE_POPUP_AFTER);
        if (AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    }
    HTREEITEM next = m_menuTree.GetNextSiblingItem(item);
    if (!next) next = m_menuTree.GetPrevSiblingItem(item);
    const HTREEITEM parent = m_menuTree.GetParentItem(item);
    // The clipboard item goes with the branch that holds it.
    if (m_clipSource == &m_menuTree) {
        for (HTREEITEM up = m_clipItem; up; up = m_menuTree.GetParentItem(up)) {
            if (up == item) {
                SetClipboardItem(nullptr, nullptr, FALSE);
                break;
            }
        }
    }
    m_menuTree.RemoveBranch(item);
    if (next) {
        m_menuTree.SelectItem(next);
    } else if (parent) {
        m_menuTree.SelectItem(m_menuTree.GetChildItem(parent));
    }
    if (!m_menuTree.CanDeleteItem()) Enable(IDC_MNU_REMOVE, FALSE);
    MarkChanged();
}

void WMenuPage::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    const HTREEITEM item = info->item.hItem;
    const WMenuItemData* data = m_menuTree.GetMenuData(item);
    if (!IsEditable(m_menuTree.GetItemText(item), data ? data->id : 0)) {
        *result = TRUE;
        return;
    }
    *result = FALSE;
    const HWND edit = TreeView_GetEditControl(m_menuTree.m_hWnd);
    if (edit && !CWnd::FromHandlePermanent(edit)) m_edit = WTreeEdit::Subclass(edit);
}

void WMenuPage::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    const HTREEITEM item = info->item.hItem;
    *result = FALSE;
    m_edit = nullptr;
    if (!info->item.pszText) {
        if (m_menuTree.GetItemText(item).IsEmpty()) {
            m_menuTree.SetItemText(item, m_newMenuName);
            MarkChanged();
        }
        return;
    }
    CString text = info->item.pszText;
    text.TrimLeft();
    text.TrimRight();
    if (!text.IsEmpty()) {
        m_menuTree.SetItemText(item, text);
        MarkChanged();
        return;
    }
    AfxMessageBox(LoadResourceString(IDS_ZRVUI_MENU_NAME_EMPTY), MB_OK | MB_ICONEXCLAMATION);
    // The edit ends once this notification is answered; the new one starts after it, with the old text
    // selected.
    m_menuTree.PostMessage(TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(item));
}
