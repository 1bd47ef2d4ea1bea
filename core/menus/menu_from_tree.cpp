#include "core/menus/menu_from_tree.h"

#include <optional>

#include "controls/tree_ctrl.h"
#include "core/menus/menu_helpers.h"
#include "core/menus/menu_text.h"
#include "core/menus/shortcut_texts.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/menu_item_data.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"

namespace {

// The command ID of an item with data, 0 for one without; nothing for a dynamic command that can get none.
std::optional<UINT> CommandIdOf(const WMenuItemData* data) {
    if (!data) return 0;
    if (data->id != kDynamicMenuItemId) return static_cast<UINT>(data->id);
    WIDManager* ids = GetZrvUiData()->GetIDManager();
    const UINT id = ids ? ids->AllocateID(data->category, data->command) : 0;
    return id != 0 ? std::optional(id) : std::nullopt;
}

CString PlaceHolderText(int id, CString text) {
    if (WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
        manager && manager->IsMenuPlaceHolder(id)) {
        manager->GetPlaceHolderString(id, text);
        text = StrippedMenuText(text, kStripAfterTab);
    }
    return text;
}

}  // namespace

void BuildMenuFromTree(WTreeCtrl* tree, HTREEITEM item, HMENU target, BOOL withShortcuts) {
    if (!tree || !item || !target) return;
    const auto* data = reinterpret_cast<const WMenuItemData*>(tree->GetItemData(item));
    const std::optional<UINT> id = CommandIdOf(data);
    if (!id) return;
    CString text = tree->GetItemText(item);
    if (data) text = PlaceHolderText(data->id, text);

    const bool isEmptyMarker = text == LoadResourceString(IDS_ZRVUI_EMPTY_MENU_MARKER);
    const bool isSeparatorMarker = text == LoadResourceString(IDS_ZRVUI_SEPARATOR_MARKER);
    // An item with children is a popup, whatever its name.
    const bool isPopup = *id == 0 && (tree->GetChildItem(item) || (!isEmptyMarker && !isSeparatorMarker));
    if (isPopup) {
        const HMENU popup = InsertEmptyPopup(target, kMenuEnd, text);
        for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
            BuildMenuFromTree(tree, child, popup, withShortcuts);
    } else if (*id == 0 && isSeparatorMarker) {
        AppendMenu(target, MF_SEPARATOR, 0, nullptr);
    } else if (!isEmptyMarker) {
        if (withShortcuts) text = WithShortcutText(text, *id);
        AppendMenu(target, MF_STRING, *id, text);
    }
}
