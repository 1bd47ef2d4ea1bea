// The menu tree's items: filling it from a menu, their data, their looks, and taking them out.
#include "core/menus/menu_records.h"
#include "core/menus/menu_text.h"
#include "customize/tree_icons.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/menu_trees.h"
#include "zrvui/customize/resources.h"

namespace {

constexpr int kLongestMenuText = 100;
constexpr UINT kWindowListId = 0xFF00;
constexpr UINT kFirstOleVerbId = 0xE210;
// A maximised MDI child's entries in the menu bar.
constexpr UINT kSystemEntries[] = {0xF020, 0xF060, 0xF120};

// May return null, as there may be no UI data yet; callers test the result before use.
WIDManager* IdManager() {
    return GetZrvUiData() ? GetZrvUiData()->GetIDManager() : nullptr;
}

}  // namespace

// The manager is looked up once, here. If there is no UI data at this moment, m_manager stays null
// and the placeholder checks are off for the tree's lifetime. The marker texts are kept because
// items are later recognised as markers by comparing their text.
WMenuTreeCtrl::WMenuTreeCtrl()
    : m_manager(GetZrvUiData() ? GetZrvUiData()->GetCustomizeMgr() : nullptr),
      m_iconBitmap(IDB_ZRVUI_TREE_ICONS),
      m_separatorMarker(LoadResourceString(IDS_ZRVUI_SEPARATOR_MARKER)),
      m_emptyMarker(LoadResourceString(IDS_ZRVUI_EMPTY_MENU_MARKER)) {}

WMenuTreeCtrl::~WMenuTreeCtrl() = default;

void WMenuTreeCtrl::Initialize(WMenuEditHost* host) {
    m_host = host;
    RegisterDropTarget(this, DROPEFFECT_MOVE);
}

void WMenuTreeCtrl::MakeImages() {
    ShowTreeIcons(*this, m_images, m_iconBitmap);
}

// The tree item takes ownership of data through its LPARAM, and DeleteBranchData frees it. Popups
// and markers carry null. A null parent stands for the top level.
HTREEITEM WMenuTreeCtrl::Insert(const CString& text, int icon, HTREEITEM parent, HTREEITEM after,
                                WMenuItemData* data) {
    const int selectedIcon = icon == kPopupIcon ? kOpenPopupIcon : icon;
    return InsertItem(text, icon, selectedIcon, parent ? parent : TVI_ROOT, after,
                      reinterpret_cast<LPARAM>(data));
}

HTREEITEM WMenuTreeCtrl::AddEmptyMarker(HTREEITEM parent) {
    return Insert(m_emptyMarker, kMarkerIcon, parent, TVI_FIRST, nullptr);
}

// Adds the menu's entries below parent, recursing into popups. Separators become markers, commands
// and placeholders get their own WMenuItemData, and an empty menu gets the empty marker so that
// there is still an item to paste at.
void WMenuTreeCtrl::FillFromMenu(HMEMMENU menu, HTREEITEM parent, BOOL skipSystem) {
    MakeImages();
    const int count = mmGetMenuItemCount(menu);
    if (count == 0) {
        AddEmptyMarker(parent);
        return;
    }
    WIDManager* ids = IdManager();
    for (int position = 0; position < count; ++position) {
        const UINT id = mmGetMenuItemID(menu, position);
        if (id == 0) {
            // A separator directly before the window list entry is dropped: IDs 5, 0, 0xFF00 give
            // no marker for the 0. The bounds test comes first, so a separator in last place is
            // kept without reading past the end.
            if (position + 1 >= count || mmGetMenuItemID(menu, position + 1) != kWindowListId)
                Insert(m_separatorMarker, kMarkerIcon, parent, TVI_LAST, nullptr);
            continue;
        }
        const CString text = StrippedMenuText(
            mmGetMenuString(menu, position, MF_BYPOSITION).Left(kLongestMenuText), kStripAfterTab);
        // This runs before the popup branch, so popups without a caption are skipped too. Nested
        // calls pass FALSE, which limits the filter to the top level.
        if (skipSystem &&
            (text.IsEmpty() || std::ranges::find(kSystemEntries, id) != std::end(kSystemEntries)))
            continue;

        if (id == kNoMenuItemID) {
            const HMEMMENU popup = mmGetSubMenu(menu, position);
            const HTREEITEM item = Insert(text, kPopupIcon, parent, TVI_LAST, nullptr);
            TVITEM children{};
            children.mask = TVIF_CHILDREN;
            children.hItem = item;
            // At least 1 is reported, so a popup without entries can still be expanded to reach
            // its empty marker.
            children.cChildren = std::max(1, mmGetMenuItemCount(popup));
            SetItem(children);
            FillFromMenu(popup, item, FALSE);
            // An empty popup already got its marker in the nested call. This covers a popup with
            // entries that were all left out, such as those in the placeholder range.
            if (!GetChildItem(item)) AddEmptyMarker(item);
            continue;
        }
        // IDs in this range get no item at all, whereas IDs accepted by IsMenuPlaceHolder below
        // are shown with a placeholder text.
        if (m_manager && m_manager->IsInPlaceHolderRange(static_cast<int>(id))) continue;

        auto data = std::make_unique<WMenuItemData>();
        // A command with an allocated ID is stored by command and category name under the common
        // dynamic ID, and RemoveCommandItems finds it by these names. Other commands keep their
        // own ID and an empty category.
        if (ids && ids->IsAllocatedID(id)) {
            *data = {kDynamicMenuItemId, ids->GetCmdNameFromID(id), ids->GetCategoryNameFromID(id)};
        } else {
            *data = {static_cast<int>(id), text, ""};
        }
        if (m_manager && m_manager->IsMenuPlaceHolder(static_cast<int>(id))) {
            CString shown;
            GetPlaceHolderText(static_cast<int>(id), shown);
            Insert(shown, kPlaceHolderIcon, parent, TVI_LAST, data.release());
        } else {
            Insert(text, kCommandIcon, parent, TVI_LAST, data.release());
        }
    }
}

// Frees the data of the item and all below it but leaves the items in the tree. Zeroing the item
// data lets a later read find null instead of a freed pointer, and makes a second call harmless.
void WMenuTreeCtrl::DeleteBranchData(HTREEITEM item) {
    if (!item) return;
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        DeleteBranchData(child);
    delete GetMenuData(item);
    SetItemData(item, 0);
}

void WMenuTreeCtrl::DeleteMenuTree() {
    for (HTREEITEM item = GetRootItem(); item; item = GetNextSiblingItem(item)) {
        // The clipboard is checked while the items still exist, as the test walks the tree's
        // parent links.
        ForgetClipboardWithin(item);
        DeleteBranchData(item);
    }
    m_contextItem = nullptr;
    DeleteAllItems();
}

// Clears the page's clipboard if it holds this item or one below it, so that no later paste uses a
// dead handle. A clipboard filled by the command tree is left alone.
void WMenuTreeCtrl::ForgetClipboardWithin(HTREEITEM item) {
    if (!m_host || m_host->GetClipboardSource() != this) return;
    if (IsSelfOrAncestor(item, m_host->GetClipboardItem())) {
        m_host->SetClipboardItem(nullptr, nullptr, FALSE);
        m_cutPending = FALSE;
    }
}

void WMenuTreeCtrl::RemoveBranch(HTREEITEM item) {
    if (!item) return;
    ForgetClipboardWithin(item);
    if (IsSelfOrAncestor(item, m_contextItem)) m_contextItem = nullptr;
    // The parent has to be read before the item is deleted; afterwards it decides whether the
    // popup has become empty and needs a marker.
    const HTREEITEM parent = GetParentItem(item);
    DeleteBranchData(item);
    DeleteItem(item);
    if (parent && !GetChildItem(parent)) AddEmptyMarker(parent);
}

// Each removal invalidates handles and may add an empty marker, so the search starts again from
// the top: three matching items take four searches, the last finding nothing.
void WMenuTreeCtrl::RemoveCommandItems(const CString& category, const CString& command) {
    for (;;) {
        HTREEITEM found = nullptr;
        const auto search = [&](auto& self, HTREEITEM parent) -> void {
            for (HTREEITEM item = GetChildItem(parent); item && !found; item = GetNextSiblingItem(item)) {
                const WMenuItemData* data = GetMenuData(item);
                // Both names must match, so a command of the same name in another category stays.
                if (data && data->id == kDynamicMenuItemId && data->category == category &&
                    data->command == command) {
                    found = item;
                } else {
                    self(self, item);
                }
            }
        };
        search(search, nullptr);
        if (!found) return;
        RemoveBranch(found);
    }
}

void WMenuTreeCtrl::GetPlaceHolderText(int id, CString& text) {
    if (id == kDynamicMenuItemId || !m_manager) return;
    CString entry;
    m_manager->GetPlaceHolderString(id, entry);
    StripMenuText(entry, kStripAfterTab);
    // An entry Fonts is shown as << Fonts >>; the first OLE verb's entry is shown without the
    // brackets.
    text = static_cast<UINT>(id) == kFirstOleVerbId ? entry : FormatText("<< %s >>", entry);
}

// Computes the zero-based level of the branch's lowest item: a branch of 2 levels under a
// second-level popup gives 1 + 2 = 3, or 4 when a context menu is edited.
BOOL WMenuTreeCtrl::HasRoomBelow(HTREEITEM parent, int levels) const {
    // The file holds a context menu as a popup of the context menus' level, one below the main menu's items.
    int deepest = levels - 1 + (m_host && m_host->IsContextMenuEdit() ? 1 : 0);
    for (HTREEITEM up = parent; up; up = GetParentItem(up)) ++deepest;
    return deepest <= kMaxMenuDepth;
}

// A single item counts as 1, and a popup holding just commands or an empty marker as 2.
int WMenuTreeCtrl::LevelsOf(HTREEITEM branch) const {
    int below = 0;
    for (HTREEITEM child = GetChildItem(branch); child; child = GetNextSiblingItem(child))
        below = std::max(below, LevelsOf(child));
    return 1 + below;
}

BOOL WMenuTreeCtrl::CanDeleteItem(HTREEITEM item) const {
    if (!item) item = GetSelectedItem();
    if (!item || GetCount() == 1) return FALSE;
    // A lone top-level item has to stay even if it has children, whereas the last item of a popup
    // may go, as RemoveBranch puts a marker in its place.
    return GetParentItem(item) || GetNextSiblingItem(item) || GetPrevSiblingItem(item);
}

BOOL WMenuTreeCtrl::GetItemDescription(CString& text, HTREEITEM item) {
    text.Empty();
    if (!item) item = GetSelectedItem();
    const WMenuItemData* data = GetMenuData(item);
    if (!data) return FALSE;
    if (data->id == kDynamicMenuItemId) {
        if (const WIDManager* ids = IdManager()) return ids->GetHelpText(data->category, data->command, text);
    }
    text = LoadResourceString(static_cast<UINT>(data->id));
    // The description ends at the first line break: "Opens a file\nOpen" gives "Opens a file".
    if (const int end = text.Find('\n'); end >= 0) text = text.Left(end);
    return TRUE;
}

HTREEITEM WMenuTreeCtrl::CopyItem(TVITEM* item, HTREEITEM parent, HTREEITEM after, LPARAM data) {
    if (auto* original = reinterpret_cast<WMenuItemData*>(data)) {
        // The copy gets its own data, made before the original may be deleted. Sharing one pointer
        // would free it twice when both items are removed.
        data = reinterpret_cast<LPARAM>(new WMenuItemData(*original));
        // The original goes away after a cut or a move: nothing may be left that shares its data.
        if (IsCutPending() || m_moving) {
            delete original;
            SetItemData(item->hItem, 0);
        }
    }
    return WTreeCtrl::CopyItem(item, parent, after, data);
}

// The host is asked as well because the command tree can replace the clipboard without touching
// m_cutPending, which may then still be TRUE.
BOOL WMenuTreeCtrl::IsCutPending() const {
    return m_cutPending && m_host && m_host->IsClipboardCut() && m_host->GetClipboardSource() == this;
}

BOOL WMenuTreeCtrl::IsEmptyMarker(HTREEITEM item) const {
    // The missing data tells the marker from a command that happens to have the same text.
    return item && !GetMenuData(item) && !GetChildItem(item) && GetItemText(item) == m_emptyMarker;
}

BOOL WMenuTreeCtrl::IsSeparatorMarker(HTREEITEM item) const {
    return item && !GetChildItem(item) && GetItemText(item) == m_separatorMarker;
}

BOOL WMenuTreeCtrl::IsPlaceHolder(HTREEITEM item) const {
    const WMenuItemData* data = GetMenuData(item);
    return data && m_manager && m_manager->IsMenuPlaceHolder(data->id);
}

void WMenuTreeCtrl::SetCutLook(HTREEITEM item, BOOL cut) {
    if (!item) return;
    // Only the item itself changes its icon; the items below a cut popup keep theirs. The child
    // test comes first because popups carry no data to tell them by.
    if (GetChildItem(item)) {
        SetItemImage(item, cut ? kCutPopupIcon : kPopupIcon, cut ? kCutOpenPopupIcon : kOpenPopupIcon);
    } else if (IsPlaceHolder(item)) {
        SetItemImage(item, cut ? kCutPlaceHolderIcon : kPlaceHolderIcon,
                     cut ? kCutPlaceHolderIcon : kPlaceHolderIcon);
    } else if (IsSeparatorMarker(item) || IsEmptyMarker(item)) {
        SetItemImage(item, kMarkerIcon, kMarkerIcon);
    } else {
        SetItemImage(item, cut ? kCutCommandIcon : kCommandIcon, cut ? kCutCommandIcon : kCommandIcon);
    }
}
