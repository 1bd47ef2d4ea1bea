// Filling the command tree, and what it tells the pages about its items.
#include "zrvui/customize/command_tree.h"
#include "customize/tree_icons.h"
#include "framework/exception.h"
#include "zrvui/core/category.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/resources.h"

namespace {

constexpr int kLongestMenuText = 100;

WIDManager* IdManager() {
    return GetZrvUiData() ? GetZrvUiData()->GetIDManager() : nullptr;
}

WCustomizeMgr* CustomizeMgr() {
    return GetZrvUiData() ? GetZrvUiData()->GetCustomizeMgr() : nullptr;
}

BOOL CanCreate(WCategory& category) {
    return (category.GetStyles() & kCategoryCanCreate) != 0;
}

}  // namespace

WCommand::WCommand() = default;

WCommand::~WCommand() = default;

void WCommand::FillTree(UINT selectId) {
    Fill(selectId, nullptr, nullptr);
}

// Selects by the names of a custom category and one of its commands; ID 0 matches no menu command,
// because entries with ID 0 are skipped.
void WCommand::FillTree(const char* category, const char* command) {
    Fill(0, category, command);
}

// Rebuilds the whole tree: first the master menu's popups, then the custom categories. Item
// handles die with DeleteAllItems, so the map keyed by them and the remembered context item are
// dropped before it.
void WCommand::Fill(UINT selectId, const char* category, const char* command) {
    SendMessage(TVM_SETINDENT, 0);
    m_categoryItems.clear();
    m_contextItem = nullptr;
    m_contextCategory = nullptr;
    DeleteAllItems();
    MakeImages();

    WCustomizeMgr* manager = CustomizeMgr();
    if (manager && manager->GetMasterMenu() != 0) {
        HTREEITEM selected = nullptr;
        try {
            FillTreeEx(manager->GetMasterMemMenu(), TVI_ROOT, selectId, selected);
        } catch (const CMemoryException&) {
            // A master menu that cannot be loaded lists nothing.
        }
        // The menu's match, or else the first entry, is selected here. A match among the custom
        // categories then replaces it, and the root item is the last resort when nothing has been
        // selected, as when there is no master menu.
        SelectItem(selected ? selected : GetRootItem());
    }
    if (const HTREEITEM custom = FillCustomCategories(category, command)) SelectItem(custom);
    if (!GetSelectedItem()) SelectItem(GetRootItem());
}

void WCommand::MakeImages() {
    ShowTreeIcons(*this, m_images, IDB_ZRVUI_TREE_ICONS);
}

// Appends one entry under the parent, in call order. The text pointer borrows the caller's string,
// so it is cleared from the m_insert member as soon as the item is in.
HTREEITEM WCommand::InsertEntry(const CString& text, HTREEITEM parent, int image, int selectedImage,
                                LPARAM data) {
    m_insert = {};
    m_insert.hParent = parent;
    m_insert.hInsertAfter = TVI_LAST;
    m_insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    m_insert.item.pszText = const_cast<char*>(text.GetString());
    m_insert.item.iImage = image;
    m_insert.item.iSelectedImage = selectedImage;
    m_insert.item.lParam = data;
    const HTREEITEM item = InsertItem(m_insert);
    m_insert.item.pszText = nullptr;
    return item;
}

HTREEITEM WCommand::AddCategory(CString text, UINT, HTREEITEM parent, int image, int selectedImage,
                                long data) {
    return InsertEntry(text, parent, image, selectedImage, data);
}

HTREEITEM WCommand::AddCommand(CString text, UINT, HTREEITEM parent, int image, int selectedImage,
                               long data) {
    return InsertEntry(text, parent, image, selectedImage, data);
}

// Walks the menu depth first, making a branch of each popup and a leaf of each command that the
// filter accepts. Selected is shared by all levels of the recursion and keeps the first entry with
// the wanted ID, so a command listed in two popups is selected in the earlier one.
void WCommand::FillTreeEx(HMEMMENU menu, HTREEITEM parent, UINT selectId, HTREEITEM& selected) {
    const int count = mmGetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT id = mmGetMenuItemID(menu, position);
        // Separators have ID 0 and get no entry.
        if (id == 0) continue;
        const CString text = mmGetMenuString(menu, position, MF_BYPOSITION).Left(kLongestMenuText);

        if (id == kNoMenuItemID) {
            const HMEMMENU popup = mmGetSubMenu(menu, position);
            CString category = text;
            CString command;
            // An empty command tells the filter that a category is being tested. The filter may
            // rewrite the string, and the rewritten text is what the tree shows.
            if (!popup || !FilterCommandCategories(category, command, 0)) continue;
            const HTREEITEM item =
                AddCategory(category, 0, parent, kCategoryIcon, kOpenCategoryIcon, kPopupData);
            TVITEM children{};
            children.mask = TVIF_CHILDREN;
            children.hItem = item;
            // The count is at least 1, so even a popup with no entries is marked as having
            // children.
            children.cChildren = std::max(1, mmGetMenuItemCount(popup));
            SetItem(children);
            FillTreeEx(popup, item, selectId, selected);
            // The filter may have turned down everything inside the popup. Selected cannot point
            // into the deleted branch, since it has no children.
            if (!GetChildItem(item) && !m_keepEmptyPopups) DeleteItem(item);
            continue;
        }

        CString category;
        CString command = text;
        // Here the category is the empty string, which is how a filter tells a menu command from a
        // custom one, where both strings are filled.
        if (!FilterCommandCategories(category, command, id)) continue;
        const HTREEITEM item =
            AddCommand(command, 0, parent, kCommandIcon, kCommandIcon, static_cast<long>(id));
        if (id == selectId && !selected) selected = item;
    }
}

// Adds a root branch for each custom category that has commands or can create them, and returns
// the entry matching both names, or null. With several matches the last one wins, unlike in
// FillTreeEx.
HTREEITEM WCommand::FillCustomCategories(const char* selectCategory, const char* selectCommand) {
    const WIDManager* ids = IdManager();
    if (!ids) return nullptr;
    HTREEITEM selected = nullptr;
    for (POSITION position = ids->GetFirstCategory(); position;) {
        WCategory* category = ids->GetNextCategory(position);
        if (!category) continue;
        const BOOL creates = CanCreate(*category);
        if (category->GetCmdCount() == 0 && !creates) continue;
        const CString name = category->GetName();
        CString shownName = name;
        CString noCommand;
        if (!FilterCommandCategories(shownName, noCommand, 0)) continue;

        POSITION command = category->GetFirstCmd();
        if (!command && !creates && !m_keepEmptyCategories) continue;
        const HTREEITEM root =
            AddCategory(shownName, 0, TVI_ROOT, kCategoryIcon, kOpenCategoryIcon, kCustomCategoryData);
        // The filter may change the shown name, so the category behind a branch is remembered by
        // the branch's handle and not looked up by its text.
        m_categoryItems[root] = category;
        while (command) {
            const CString commandName = category->GetNextCmd(command);
            // The filter works on copies, so that the comparison with the wanted names below uses
            // the real ones.
            CString categoryName = name;
            CString shownCommand = commandName;
            if (!FilterCommandCategories(categoryName, shownCommand, 0)) continue;
            const HTREEITEM item =
                AddCommand(shownCommand, 0, root, kCommandIcon, kCommandIcon, kCustomCommandData);
            if (selectCategory && selectCommand && name == selectCategory && commandName == selectCommand)
                selected = item;
        }
        // Sorting waits until all commands are in; a category that brings its own order keeps it.
        if (!category->IsPreSorted()) SortChildren(root);
    }
    return selected;
}

// The ID goes through long because AddCommand stores it that way. Where LPARAM has 64 bits,
// 0xFFFFFFFF is stored as -1, and a direct cast would look for 4294967295 and miss it.
BOOL WCommand::SelectItem(UINT id) {
    const HTREEITEM item = FindItem(static_cast<LPARAM>(static_cast<long>(id)));
    return item && SelectItem(item);
}

// Goes by the command's text alone; the category name plays no part in the search.
BOOL WCommand::SelectItem(const char*, const char* command) {
    const HTREEITEM item = FindItem(command);
    return item && SelectItem(item);
}

BOOL WCommand::SelectItem(HTREEITEM item) {
    return Select(item, TVGN_CARET);
}

// A command is an entry with a parent and no children, so a root entry does not count as one even
// when it is empty.
BOOL WCommand::IsCommandItem(HTREEITEM item) const {
    return item && GetParentItem(item) && !GetChildItem(item);
}

WCategory* WCommand::FindCategory(CString name) const {
    const WIDManager* ids = IdManager();
    return ids ? ids->GetCustomCategory(name) : nullptr;
}

BOOL WCommand::CatHasOperations(CString name) const {
    WCategory* category = FindCategory(name);
    return category && CanCreate(*category);
}

// The map holds custom root entries only, so a command from the master menu, or a category entry
// itself, gives null.
WCategory* WCommand::GetCategoryOf(HTREEITEM command) const {
    const auto found = m_categoryItems.find(GetParentItem(command));
    return command && found != m_categoryItems.end() ? found->second : nullptr;
}

// A null item means the selected one. TRUE says that there was an item to ask about, not that any
// help was found: the text may still be empty.
BOOL WCommand::GetHelpText(CString& text, HTREEITEM item) {
    text.Empty();
    if (!item) item = GetSelectedItem();
    if (!item) return FALSE;
    if (const WIDManager* ids = IdManager()) {
        // For a custom command the category's own name is used, because the parent's text may have
        // been changed by the filter.
        const WCategory* category = GetCategoryOf(item);
        const CString parentText = category ? CString(const_cast<WCategory*>(category)->GetName())
                                            : GetItemText(GetParentItem(item));
        ids->GetHelpText(parentText, GetItemText(item), text);
    }
    const LPARAM data = GetItemData(item);
    // The status bar text is the fallback for entries whose data is a command ID. The two custom
    // marks are not IDs, so they are kept out of the lookup.
    if (text.IsEmpty() && data != 0 && data != kCustomCommandData && data != kCustomCategoryData)
        GetZrvUiData()->GetCmdStringParser().GetStatusBarText(static_cast<UINT>(data), text, -1);
    return TRUE;
}

// Leaves the item's text and data with the manager, where SetLinkedSelection picks them up again.
void WCommand::UpdateAllSelections(HTREEITEM item) {
    WCustomizeMgr* manager = CustomizeMgr();
    if (!manager || !item) return;
    manager->SetLinkedCommand(GetItemText(item));
    manager->SetLinkedCommand(static_cast<UINT>(GetItemData(item)));
}

// A usable linked ID decides alone; the text is consulted only when there is none. If the selected
// entry already matches, it stays, so a command listed twice does not jump to its other entry.
void WCommand::SetLinkedSelection() {
    const WCustomizeMgr* manager = CustomizeMgr();
    const HTREEITEM selected = GetSelectedItem();
    if (!manager || !selected) return;
    const UINT id = manager->GetLinkedCommand();
    if (id != 0 && id != WCustomizeMgr::kNoLinkedCommand) {
        if (id != static_cast<UINT>(GetItemData(selected))) SelectItem(id);
        return;
    }
    const CString text = manager->GetLinkedCommandStr();
    if (!text.IsEmpty() && text != GetItemText(selected)) SelectItem(nullptr, text);
}

BOOL WCommand::OnAddRemoveCommand() {
    return TRUE;
}

// Decides for each entry whether it is listed; FALSE drops it. Both strings are open to change,
// and an override's changes appear in the tree. This version lists everything as it is.
BOOL WCommand::FilterCommandCategories(CString&, CString&, UINT) {
    return TRUE;
}

void WCommand::OnCommandCopy() {}

CString WCommand::DoubleAmpersands(const CString& text) {
    CString doubled;
    for (const char character : text) {
        doubled += character;
        if (character == '&') doubled += '&';
    }
    return doubled;
}

// The text comes back with each "&" doubled, "R&D" as "R&&D", so that code which strips menu marks
// is left with the real name.
BOOL WCommand::GetTreeItemText(HTREEITEM item, CString& text) const {
    text = item ? DoubleAmpersands(GetItemText(item)) : CString();
    return item != nullptr;
}
