#include "core/menus/menu_merger.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/menus/menu_text.h"
#include "zrvui/core/resources.h"

namespace {

void MapMenuIDs(MenuTree& menu, const WCustomizeMgr& manager, int fromIndex) {
    ForEachCommand(menu, [&](MenuItem& item) {
        if (!item.dynamicName) manager.MapCommand(fromIndex, item.id, item.id);
    });
    RemoveItemsIf(menu,
                  [](const MenuItem& item) { return item.IsCommand() && !item.dynamicName && item.id == 0; });
}

StoredMenus WithCurrentIDs(StoredMenus menus, const WCustomizeMgr& manager) {
    MapMenuIDs(menus.mainMenu, manager, menus.versionIndex);
    if (menus.contextMenus) MapMenuIDs(*menus.contextMenus, manager, menus.versionIndex);
    return menus;
}

void RemoveExtraSeparators(MenuTree& menu) {
    MenuTree kept;
    for (MenuItem& item : menu) {
        if (item.IsSeparator() && (kept.empty() || kept.back().IsSeparator())) continue;
        RemoveExtraSeparators(item.items);
        kept.push_back(std::move(item));
    }
    if (!kept.empty() && kept.back().IsSeparator()) kept.pop_back();
    menu = std::move(kept);
}

// A predicate for the items that are the same command as `model`. All separators are alike.
auto SameAs(const MenuItem& model) {
    return [&model](const MenuItem& item) {
        return item.kind == model.kind && item.id == model.id && item.dynamicName == model.dynamicName;
    };
}

bool IsBlank(const MenuTree& menu) {
    return std::ranges::all_of(menu, &MenuItem::IsSeparator);
}

// What `menu` has beyond `base`.
MenuTree Subtract(MenuTree menu, const MenuTree& base) {
    for (const MenuItem& baseItem : base) {
        if (!baseItem.IsPopup()) {
            std::erase_if(menu, SameAs(baseItem));
            continue;
        }
        const CString name = GetItemName(baseItem);
        MenuItem* popup = FindPopup(menu, name);
        if (!popup) continue;
        popup->items = Subtract(std::move(popup->items), baseItem.items);
        if (!IsBlank(popup->items)) continue;
        std::erase_if(menu,
                      [&](const MenuItem& item) { return item.IsPopup() && GetItemName(item) == name; });
    }
    return menu;
}

void AppendAdditions(MenuTree& menu, const MenuTree& additions) {
    if (IsBlank(additions)) return;
    menu.push_back(MenuItem::Separator());
    std::ranges::remove_copy_if(additions, std::back_inserter(menu), &MenuItem::IsSeparator);
}

void InsertBeforeWindowPopup(MenuTree& menu, MenuItem popup) {
    if (menu.empty()) return;
    const MenuItem* window = FindPopup(menu, LoadResourceString(IDS_ZRVUI_WINDOW_POPUP));
    menu.insert(window ? menu.begin() + (window - menu.data()) : menu.end(), std::move(popup));
}

// Removes the command's first item at any depth, and any submenu that this leaves empty.
bool RemoveFirst(MenuTree& menu, const MenuItem& command) {
    for (auto item = menu.begin(); item != menu.end(); ++item) {
        if (!SameAs(command)(*item) && !RemoveFirst(item->items, command)) continue;
        if (IsBlank(item->items)) menu.erase(item);
        return true;
    }
    return false;
}

void RepeatRemovals(MenuTree& menu, const MenuTree& user, const MenuTree& old);

void RepeatSubmenuRemovals(MenuTree& menu, const MenuTree& user, const MenuItem& oldSubmenu) {
    const CString name = GetItemName(oldSubmenu);
    const MenuItem* userSubmenu = FindPopup(user, name);
    if (!userSubmenu) {
        const auto title = [](const MenuItem& item) { return StrippedMenuText(item.text, kStripAfterTab); };
        std::erase_if(menu, [&](const MenuItem& item) { return title(item) == title(oldSubmenu); });
        return;
    }

    MenuItem* submenu = FindPopup(menu, name);
    if (!submenu || IsBlank(submenu->items)) return;
    RepeatRemovals(submenu->items, userSubmenu->items, oldSubmenu.items);
    if (IsBlank(submenu->items)) menu.erase(menu.begin() + (submenu - menu.data()));
}

// Takes out of `menu` what the user took out of `old`.
void RepeatRemovals(MenuTree& menu, const MenuTree& user, const MenuTree& old) {
    for (const MenuItem& item : old) {
        if (item.IsPopup()) {
            RepeatSubmenuRemovals(menu, user, item);
        } else if (item.IsCommand() && std::ranges::none_of(user, SameAs(item))) {
            RemoveFirst(menu, item);
        }
    }
}

// A top-level popup of the old default that the user kept.
struct KeptPopup {
    CString name;
    const MenuTree& user;
    const MenuTree& old;
};

std::vector<KeptPopup> FindKeptPopups(const MenuTree& user, const MenuTree& old) {
    std::vector<KeptPopup> kept;
    for (const MenuItem& oldPopup : old) {
        const CString name = GetItemName(oldPopup);
        const MenuItem* userPopup = oldPopup.IsPopup() ? FindPopup(user, name) : nullptr;
        if (userPopup) kept.push_back({name, userPopup->items, oldPopup.items});
    }
    return kept;
}

// A popup that the current default dropped lives on if the user added to it.
void RepeatAdditions(MenuTree& menuBar, const KeptPopup& kept) {
    MenuTree additions = Subtract(kept.user, kept.old);
    if (MenuItem* popup = FindPopup(menuBar, kept.name)) {
        AppendAdditions(popup->items, additions);
    } else if (!IsBlank(additions)) {
        InsertBeforeWindowPopup(menuBar, MenuItem::Popup(kept.name, std::move(additions)));
    }
}

}  // namespace

WMenuMerger::WMenuMerger(const WCustomizeMgr& manager, StoredMenus user, StoredMenus current, StoredMenus old)
    : m_user(WithCurrentIDs(std::move(user), manager)),
      m_current(WithCurrentIDs(std::move(current), manager)),
      m_old(WithCurrentIDs(std::move(old), manager)) {}

MenuTree WMenuMerger::MergeMainMenu() const {
    return MergeMenu(m_user.mainMenu, m_current.mainMenu, m_old.mainMenu);
}

std::optional<MenuTree> WMenuMerger::MergeContextMenus() const {
    if (!m_user.contextMenus || !m_current.contextMenus || !m_old.contextMenus) return std::nullopt;
    return MergeMenu(*m_user.contextMenus, *m_current.contextMenus, *m_old.contextMenus);
}

MenuTree WMenuMerger::MergeMenu(const MenuTree& user, const MenuTree& current, const MenuTree& old) {
    MenuTree result = current;
    for (const MenuItem& item : user) {
        if (item.IsPopup() && !FindPopup(old, GetItemName(item))) InsertBeforeWindowPopup(result, item);
    }
    for (const KeptPopup& kept : FindKeptPopups(user, old)) {
        RepeatAdditions(result, kept);
        if (MenuItem* popup = FindPopup(result, kept.name)) RepeatRemovals(popup->items, kept.user, kept.old);
    }
    RemoveExtraSeparators(result);
    return result;
}
