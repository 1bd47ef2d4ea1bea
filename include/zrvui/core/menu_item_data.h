// The data of a command, place holder or separator item of the menus page's menu tree, from which the menus
// are built again.
#pragma once

#include "framework/string.h"

// The ID of a dynamic command's item, which the two names identify instead.
inline constexpr int kDynamicMenuItemId = -1;

struct WMenuItemData {
    int id = 0;  // A command ID, or kDynamicMenuItemId
    CString command;
    CString category;  // empty for commands of the master menu
};
