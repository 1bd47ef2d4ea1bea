// Carries a user's changes over to the menus of a newer version. It compares the user's menus with the old
// factory default that they began as, and makes the same additions and removals in the current default.
// Popups are matched by name, and commands by their current ID.
#pragma once

#include "core/menus/menu_records.h"

class ZRVUI_INTERNAL WMenuMerger {
public:
    // `manager` supplies the upgrade maps.
    WMenuMerger(const WCustomizeMgr& manager, StoredMenus user, StoredMenus current, StoredMenus old);

    MenuTree MergeMainMenu() const;
    // Nothing unless all three files hold context menus.
    std::optional<MenuTree> MergeContextMenus() const;

    // Only top-level popups are compared: the result's top-level commands are those of `current`.
    static MenuTree MergeMenu(const MenuTree& user, const MenuTree& current, const MenuTree& old);

private:
    StoredMenus m_user;
    StoredMenus m_current;
    StoredMenus m_old;
};
