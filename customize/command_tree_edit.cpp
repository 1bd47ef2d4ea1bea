// What the user does to custom commands in the command tree: its context menu, keys and label editing.
#include "framework/app.h"
#include "framework/window_messages.h"
#include "zrvui/core/category.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/command_tree.h"
#include "zrvui/customize/resources.h"

namespace {

// Both ends of the ID range are usable, hence the + 1: a range from 100 to 109 would serve 10
// entries. The message map routes no ID beyond the last.
constexpr int kServedCreateEntries = ID_ZRVUI_CREATE_COMMAND_LAST - ID_ZRVUI_CREATE_COMMAND_FIRST + 1;

BOOL Has(WCategory* category, DWORD style) {
    return category && (category->GetStyles() & style) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(WCommand, WTreeCtrl)
    ON_COMMAND_RANGE(ID_ZRVUI_CREATE_COMMAND_FIRST, ID_ZRVUI_CREATE_COMMAND_LAST, OnCommandCreate)
    ON_COMMAND(ID_ZRVUI_RENAME_COMMAND, OnCommandRename)
    ON_COMMAND(ID_ZRVUI_DELETE_COMMAND, OnCommandDelete)
    ON_COMMAND(ID_ZRVUI_COMMAND_PROPERTIES, OnCommandProperties)
    ON_COMMAND(ID_ZRVUI_COPY_COMMAND, OnCommandCopyEntry)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void WCommand::SetContextItem(HTREEITEM item) {
    // Remembers what the menu's commands will act on when they arrive later. The category stays
    // null unless the item is a command of a custom category, and the handlers test for that.
    m_contextItem = item;
    m_contextCommand = GetItemText(item);
    m_contextCategory = IsCommandItem(item) ? GetCategoryOf(item) : nullptr;
}

// The order is a contract: entry i in the menu has the first create ID plus i, and OnCommandCreate
// calls this again to turn the ID back into a category. The cap keeps the numbering inside the
// range that the message map serves.
std::vector<WCategory*> WCommand::CreatingCategories() const {
    std::vector<WCategory*> creating;
    const WIDManager* ids = GetZrvUiData() ? GetZrvUiData()->GetIDManager() : nullptr;
    if (!ids) return creating;
    for (POSITION position = ids->GetFirstCategory(); position;) {
        WCategory* category = ids->GetNextCategory(position);
        if (Has(category, kCategoryCanCreate) && creating.size() < kServedCreateEntries)
            creating.push_back(category);
    }
    return creating;
}

// Each entry goes on top of those before it. A separator goes only between two entries.
void WCommand::InsertAtTop(CMenu& menu, UINT id, const CString& text, BOOL withSeparator) {
    // No separator is put on an empty menu or on top of another separator, whose ID reads as 0.
    if (withSeparator && menu.GetMenuItemCount() > 0 && GetMenuItemID(menu, 0) != 0)
        InsertMenu(menu, 0, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenu(menu, 0, MF_BYPOSITION | MF_STRING, id, text);
}

// Builds the menu from the bottom up, since each entry is put on top. A command of a category with
// all rights reads, from the top: copy, separator, rename, delete, separator, properties,
// separator, then the create entries with the last category first. Without a point, or with one
// that hits nothing, the selected item counts.
void WCommand::GenerateContextMenu(CMenu& menu, CPoint* point) {
    if (!menu.GetSafeHmenu()) menu.CreatePopupMenu();
    HTREEITEM item = point ? HitTest(*point) : nullptr;
    if (!item) item = GetSelectedItem();
    SetContextItem(item);

    UINT id = ID_ZRVUI_CREATE_COMMAND_FIRST;
    for (WCategory* category : CreatingCategories())
        InsertAtTop(menu, id++, FormatResourceString(IDS_ZRVUI_CREATE_COMMAND, CString(category->GetName())),
                    FALSE);

    if (IsCommandItem(item)) {
        if (WCategory* category = m_contextCategory) {
            if (Has(category, kCategoryHasProperties))
                InsertAtTop(menu, ID_ZRVUI_COMMAND_PROPERTIES,
                            LoadResourceString(IDS_ZRVUI_COMMAND_PROPERTIES), TRUE);
            const BOOL deletes = Has(category, kCategoryCanDelete);
            if (deletes)
                InsertAtTop(menu, ID_ZRVUI_DELETE_COMMAND, LoadResourceString(IDS_ZRVUI_DELETE_COMMAND),
                            TRUE);
            if (Has(category, kCategoryCanRename))
                InsertAtTop(menu, ID_ZRVUI_RENAME_COMMAND, LoadResourceString(IDS_ZRVUI_RENAME_COMMAND),
                            !deletes);
            InsertAtTop(menu, ID_ZRVUI_COPY_COMMAND, LoadResourceString(IDS_ZRVUI_COPY_COMMAND), TRUE);
        } else if (OffersCopyOfEveryCommand(point != nullptr)) {
            InsertAtTop(menu, ID_ZRVUI_COPY_COMMAND, LoadResourceString(IDS_ZRVUI_COPY_COMMAND), TRUE);
        }
    }
    WTreeCtrl::GenerateContextMenu(menu, point);
}

void WCommand::OnCommandCreate(UINT id) {
    const std::vector<WCategory*> creating = CreatingCategories();
    const size_t index = id - ID_ZRVUI_CREATE_COMMAND_FIRST;
    // The list is made anew after the menu was shown and may have become shorter, so the index is
    // checked.
    if (index >= creating.size()) return;
    WCategory* category = creating[index];
    const CString name = category->OnCommandCreate();
    // An empty name means that no command came of it, and the tree stays as it is.
    if (name.IsEmpty()) return;

    // Each root entry that stands for this category gets the new command; the first one added is
    // selected.
    HTREEITEM created = nullptr;
    for (const auto& [root, rootCategory] : m_categoryItems) {
        if (rootCategory != category) continue;
        const HTREEITEM item = AddCommand(name, 0, root, kCommandIcon, kCommandIcon, kCustomCommandData);
        if (!category->IsPreSorted()) SortChildren(root);
        if (!created) created = item;
    }
    if (created) SelectItem(created);
    OnAddRemoveCommand();
}

// The category has the first word: if it refuses, nothing in the tree changes. The names are
// copied into the record before the item goes, and the context is cleared afterwards because its
// handle is dead.
void WCommand::OnCommandDelete() {
    WCategory* category = m_contextCategory;
    const HTREEITEM item = m_contextItem;
    if (!category || !IsCommandItem(item) || !category->OnCommandDelete(m_contextCommand)) return;
    category->RemoveCommandFromUI(m_contextCommand, FALSE);

    RemovedCommand removed{category->GetName(), m_contextCommand, item};
    const HTREEITEM root = GetParentItem(item);
    DeleteItem(item);
    m_contextItem = nullptr;
    m_contextCategory = nullptr;
    // Once its last command is gone, a category that cannot create new ones loses its root entry
    // too, unless empty categories are to be kept. The record's categoryItem is set only in that
    // case.
    if (category->GetCmdCount() == 0 && !Has(category, kCategoryCanCreate) && !m_keepEmptyCategories) {
        removed.categoryItem = root;
        DeleteRoot(root);
    }
    // The record is there only while OnAddRemoveCommand runs. The handles in it name entries that
    // are already deleted, so they serve for comparison only.
    m_removed = std::move(removed);
    OnAddRemoveCommand();
    m_removed.reset();
}

void WCommand::DeleteRoot(HTREEITEM root) {
    // The map entry goes first, so that no dead handle is left as a key that a later item could
    // happen to share.
    m_categoryItems.erase(root);
    DeleteItem(root);
}

void WCommand::OnCommandRename() {
    // Whether the label may be edited is decided in OnBeginLabelEdit, which the tree control calls
    // on through its notification.
    if (m_contextItem) EditLabel(m_contextItem);
}

void WCommand::OnCommandProperties() {
    if (m_contextCategory) m_contextCategory->OnCommandProperties(m_contextCommand);
}

// A result of 1 forbids editing and 0 allows it. The refusal is set first, so each early return
// leaves the label closed; only commands of a category that allows renaming get past it.
void WCommand::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    const HTREEITEM item = reinterpret_cast<NMTVDISPINFO*>(header)->item.hItem;
    SetContextItem(item);
    *result = 1;
    if (!IsCommandItem(item) || !Has(m_contextCategory, kCategoryCanRename)) return;
    const HWND edit = GetEditControl();
    // An edit control that already has a permanent window object is not subclassed a second time.
    if (edit && !CWnd::FromHandlePermanent(edit)) WTreeEdit::Subclass(edit);
    *result = 0;
}

void WCommand::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const TVITEM& edited = reinterpret_cast<NMTVDISPINFO*>(header)->item;
    // The text is null when the user cancelled the edit.
    if (!edited.pszText) return;
    CString name = edited.pszText;
    name.TrimLeft();
    name.TrimRight();
    const HTREEITEM item = edited.hItem;
    const CString oldName = GetItemText(item);
    // Blanks at both ends are gone by now, so a name of spaces alone counts as empty. The user is
    // told, and editing starts again with the old name.
    if (name.IsEmpty()) {
        AfxMessageBox(LoadResourceString(IDS_ZRVUI_EMPTY_COMMAND_NAME), MB_OK | MB_ICONEXCLAMATION);
        RestartLabelEdit(item, oldName);
        return;
    }
    WCategory* category = GetCategoryOf(item);
    // The result is 0, so the control does not take over the typed text by itself. When the
    // category refuses the name, the old label therefore stays.
    if (!category || !category->OnCommandRename(oldName, name)) return;

    const HTREEITEM root = GetParentItem(item);
    // The entry is replaced, not relabelled, so the old handle is dead from here on. Both the
    // selection and the context item must move to the new one.
    DeleteItem(item);
    const HTREEITEM renamed = AddCommand(name, 0, root, kCommandIcon, kCommandIcon, kCustomCommandData);
    if (!category->IsPreSorted()) SortChildren(root);
    SelectItem(renamed);
    SetContextItem(renamed);
}

void WCommand::OnKeyDown(UINT key, UINT, UINT) {
    const HTREEITEM selected = GetSelectedItem();
    // OnCommandDelete works from the context item, so the context has to follow the selection
    // before the key is acted on.
    SetContextItem(selected);
    if (key == VK_DELETE && IsCommandItem(selected) && Has(m_contextCategory, kCategoryCanDelete)) {
        OnCommandDelete();
        return;
    }
    if (key == VK_F2 && selected) EditLabel(selected);
    Default();
}
