#include "core/menus/menu_tree.h"

#include <algorithm>
#include <utility>

#include "core/menus/menu_helpers.h"
#include "core/menus/menu_text.h"
#include "framework/ids.h"
#include "framework/menu.h"

namespace {

MenuItem ReadItem(HMENU menu, int position) {
    CString text = GetMenuItemText(menu, position);
    if (const HMENU popup = GetSubMenu(menu, position))
        return MenuItem::Popup(std::move(text), ReadMenuTree(popup));
    const UINT id = GetMenuItemID(menu, position);
    return id != 0 ? MenuItem::Command(id, std::move(text)) : MenuItem::Separator();
}

bool IsWindowListItem(const MenuItem& item) {
    return item.id >= AFX_IDM_FIRST_MDICHILD;
}

// The child's system menu stands first in the menu bar, never inside a popup.
bool IsFrameItem(const MenuTree& menu, std::size_t position, bool isMenuBar) {
    const MenuItem& item = menu[position];
    switch (item.kind) {
        case MenuItem::Kind::Command: return IsWindowListItem(item) || IsChildWindowButton(item.id);
        case MenuItem::Kind::Separator:
            return position + 1 < menu.size() && IsWindowListItem(menu[position + 1]);
        case MenuItem::Kind::Popup: return isMenuBar && position == 0 && item.text.IsEmpty();
    }
    return false;
}

}  // namespace

MenuTree ReadMenuTree(HMENU menu) {
    MenuTree items;
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) items.push_back(ReadItem(menu, position));
    return items;
}

void AppendMenuTree(HMENU menu, const MenuTree& items) {
    if (!menu) return;
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Command: AppendMenu(menu, MF_STRING, item.id, item.text); break;
            case MenuItem::Kind::Separator: AppendMenu(menu, MF_SEPARATOR, 0, nullptr); break;
            case MenuItem::Kind::Popup:
                AppendMenuTree(InsertEmptyPopup(menu, kMenuEnd, item.text), item.items);
                break;
        }
    }
}

void ReplaceMenuItems(HMENU menu, const MenuTree& items) {
    ClearMenu(menu);
    AppendMenuTree(menu, items);
}

CString GetItemName(const MenuItem& item) {
    return StrippedMenuText(item.text, kStripAllMarks);
}

const MenuItem* FindPopup(const MenuTree& menu, const CString& name) {
    const auto found = std::ranges::find(menu, name, GetItemName);
    return found != menu.end() && found->IsPopup() ? &*found : nullptr;
}

MenuItem* FindPopup(MenuTree& menu, const CString& name) {
    return const_cast<MenuItem*>(FindPopup(std::as_const(menu), name));
}

bool ReplaceMenuCommand(MenuTree& menu, UINT oldId, UINT newId, const CString& text) {
    bool found = false;
    ForEachCommand(menu, [&](MenuItem& item) {
        if (item.id != oldId) return;
        item = MenuItem::Command(newId, text);
        found = true;
    });
    return found;
}

void RemoveFrameItems(MenuTree& menu, bool isMenuBar) {
    MenuTree kept;
    for (std::size_t position = 0; position < menu.size(); ++position) {
        if (IsFrameItem(menu, position, isMenuBar)) continue;
        kept.push_back(std::move(menu[position]));
        RemoveFrameItems(kept.back().items, false);
    }
    menu = std::move(kept);
}
