// The menu configuration file. Its body is the main menu's level, then, if the host has context menus, the
// word 15 and their level, and last the word 13. A level is a run of items:
//
//     WORD 11, string text, DWORD ID
//     string command, string category      if the ID is 0xFFFFFFFF, which marks a dynamic command
//     a level, WORD 13                     if the ID is 0 and the text is not one of the two markers
//
// A separator is stored as the separator marker, and an empty level as one item with the empty-menu marker.
// A popup or command whose own text would be taken for a marker is stored with a tab after it, which the
// reader cuts off.
#pragma once

#include <optional>

#include "core/config/config_archive.h"
#include "core/menus/menu_tree.h"

inline const ConfigFileType kMenuFile = {
    .typeName = "Menu Configuration File",
    .baseName = "menu",
    .magic = 0x0BBCA402,
    .kind = kMenuFileKind,
    .findFactoryDefault = &WCustomizeMgr::GetMenuResID,
};

// The deepest level that a file holds: the main menu's items are at depth 0, those of its popups at 1. The
// reader refuses a deeper one as damage, and the writer leaves out the popups that would need one.
inline constexpr int kMaxMenuDepth = 100;

// The contents of one file. Its dynamic commands go by name, so reading one allocates no IDs.
struct StoredMenus {
    int versionIndex = kCurrentVersion;
    MenuTree mainMenu;
    std::optional<MenuTree> contextMenus;
};

// Returns nothing for an empty archive and, after telling the user, for a damaged one or an unknown version.
ZRVUI_INTERNAL std::optional<StoredMenus> ReadMenuFromArchive(ConfigArchive archive);

ZRVUI_INTERNAL void WriteMenusToArchive(const StoredMenus& menus, CArchive& archive);
