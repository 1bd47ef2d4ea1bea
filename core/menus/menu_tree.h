// A menu as a value. Storing, merging and deriving menus work on these trees; only the result goes back into
// a menu of the system.
#pragma once

#include <optional>
#include <vector>

#include "framework/string.h"
#include "zrvui/api.h"

struct MenuItem;
using MenuTree = std::vector<MenuItem>;

struct DynamicCommandName {
    CString category;
    CString command;

    bool operator==(const DynamicCommandName&) const = default;
};

struct MenuItem {
    enum class Kind { Command, Separator, Popup };

    static MenuItem Command(UINT id, CString text) { return {Kind::Command, std::move(text), id, {}, {}}; }
    static MenuItem Separator() { return {Kind::Separator, {}, 0, {}, {}}; }
    static MenuItem Popup(CString text, MenuTree items) {
        return {Kind::Popup, std::move(text), 0, {}, std::move(items)};
    }

    bool IsCommand() const { return kind == Kind::Command; }
    bool IsSeparator() const { return kind == Kind::Separator; }
    bool IsPopup() const { return kind == Kind::Popup; }

    Kind kind;
    CString text;
    UINT id;
    // In a stored menu, a dynamic command has a name and, until it is put to use, the ID 0.
    std::optional<DynamicCommandName> dynamicName;
    MenuTree items;
};

// Takes texts, IDs and nesting, but no states. A null menu is empty.
ZRVUI_INTERNAL MenuTree ReadMenuTree(HMENU menu);

// Both throw CMemoryException when the system runs out of menus.
ZRVUI_INTERNAL void AppendMenuTree(HMENU menu, const MenuTree& items);
ZRVUI_INTERNAL void ReplaceMenuItems(HMENU menu, const MenuTree& items);

// An item's name is its text without the mnemonic and without what follows a tab.
CString GetItemName(const MenuItem& item);

// The first top-level item of that name, if it is a popup.
const MenuItem* FindPopup(const MenuTree& menu, const CString& name);
MenuItem* FindPopup(MenuTree& menu, const CString& name);

// Calls `visit` for every command at any depth.
template <class Visit>
void ForEachCommand(MenuTree& menu, const Visit& visit) {
    for (MenuItem& item : menu) {
        if (item.IsCommand()) visit(item);
        ForEachCommand(item.items, visit);
    }
}

// Removes the items at any depth for which `matches` is true.
template <class Matches>
void RemoveItemsIf(MenuTree& menu, const Matches& matches) {
    std::erase_if(menu, matches);
    for (MenuItem& item : menu) RemoveItemsIf(item.items, matches);
}

// Gives every item with `oldId`, at any depth, a new ID and text. Returns whether there was one.
bool ReplaceMenuCommand(MenuTree& menu, UINT oldId, UINT newId, const CString& text);

// Removes what a multi-document frame adds to its menu: the list of windows, and a maximised child's system
// menu and buttons. The system menu stands only in the frame's menu bar, so only with `isMenuBar`.
void RemoveFrameItems(MenuTree& menu, bool isMenuBar);
