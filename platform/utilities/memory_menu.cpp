/*
 * Keeps menus as trees of plain items and copies them to and from the system's menus. Both
 * conversions recurse into the pop-ups and build the copy under an owning handle, which is
 * released to the caller at the end. Lookups by position share one bounds check, which also covers
 * a null menu, while lookups by command walk the whole tree.
 */
#include "utilities/memory_menu.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/menu.h"
#include "framework/module.h"

struct MemoryMenu {
    struct Item {
        UINT flags;
        UINT id;
        CString text;
        // Set only for an item that opens a pop-up, and the sole mark of one. It owns the pop-up,
        // so an item can be moved but not copied.
        UniqueMemMenu popup;
    };

    // Decides which kind of system menu is created from this one. It must stay the first member,
    // as mmCreatePopupMenu sets it by position.
    bool isPopup = false;
    std::vector<Item> items;
};

namespace {

using Item = MemoryMenu::Item;

// What still means something once an item is only a text.
constexpr UINT kKeptFlags =
    MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP;

// The pointer is good until the next insertion into the same menu, which may move the items.
const Item* ItemAt(HMEMMENU menu, int position) {
    return position >= 0 && position < mmGetMenuItemCount(menu) ? &menu->items[position] : nullptr;
}

// Searches depth first, and the first match wins. Pop-ups are never matched themselves. Separators
// have the ID 0, so a search for 0 can find one.
const Item* FindCommand(HMEMMENU menu, UINT id) {
    if (!menu) return nullptr;
    for (const Item& item : menu->items) {
        if (!item.popup && item.id == id) return &item;
        if (const Item* found = FindCommand(item.popup, id)) return found;
    }
    return nullptr;
}

void Insert(HMEMMENU menu, int position, Item item) {
    const auto place = ItemAt(menu, position) ? menu->items.begin() + position : menu->items.end();
    menu->items.insert(place, std::move(item));
}

// Declared early because it and AppendToSystemMenu call each other.
UniqueMenu ToSystemMenu(const MemoryMenu& menu, bool isPopup);

bool AppendToSystemMenu(HMENU menu, const Item& item) {
    if (!item.popup) return AppendMenu(menu, item.flags, item.id, item.text);

    UniqueMenu popup = ToSystemMenu(*item.popup, true);
    if (!popup ||
        !AppendMenu(menu, item.flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Get()), item.text)) {
        return false;
    }
    // Once appended, the pop-up belongs to the system menu and is destroyed with it. Until then
    // the handle here has to destroy it on failure.
    popup.Release();
    return true;
}

UniqueMenu ToSystemMenu(const MemoryMenu& menu, bool isPopup) {
    UniqueMenu result(isPopup ? CreatePopupMenu() : CreateMenu());
    for (const Item& item : menu.items) {
        // One failed item gives up the whole copy, and the part built so far is destroyed with
        // `result`.
        if (!AppendToSystemMenu(result, item)) return {};
    }
    return result;
}

UniqueMemMenu FromSystemMenu(HMENU menu, bool isPopup) {
    UniqueMemMenu result(isPopup ? mmCreatePopupMenu() : mmCreateMenu());
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        // For a pop-up of eight items this is 0x0810, whose upper part would pass for MF_SEPARATOR
        // if it were kept.
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        const CString text = GetMenuItemText(menu, position);
        if (const HMENU popup = GetSubMenu(menu, position)) {
            // Above its low byte, the state of a pop-up is the number of its items.
            mmInsertMenu(result, -1, LOBYTE(state), FromSystemMenu(popup, true), text);
        } else {
            mmInsertMenu(result, -1, state, GetMenuItemID(menu, position), text);
        }
    }
    return result;
}

}  // namespace

HMEMMENU mmCreateMenu() {
    return std::make_unique<MemoryMenu>().release();
}

HMEMMENU mmCreatePopupMenu() {
    return std::make_unique<MemoryMenu>(true).release();
}

HMEMMENU mmLoadMenu(UINT resourceId) {
    return mmHMenu2HMemMenu(LoadResourceMenu(resourceId));
}

void mmDestroyMenu(HMEMMENU menu) {
    // Takes the pop-ups along. A menu that mmGetSubMenu returned still belongs to its parent and
    // must not be passed here.
    std::default_delete<MemoryMenu>()(menu);
}

void mmInsertMenu(HMEMMENU menu, int position, UINT flags, UINT id, const char* text) {
    Insert(menu, position, {flags & kKeptFlags, (flags & MF_SEPARATOR) ? 0 : id, text});
}

void mmInsertMenu(HMEMMENU menu, int position, UINT flags, UniqueMemMenu popup, const char* text) {
    // MF_POPUP is not among the kept flags; AppendToSystemMenu adds it again when it finds a
    // pop-up.
    Insert(menu, position, {flags & kKeptFlags, kNoMenuItemID, text, std::move(popup)});
}

int mmGetMenuItemCount(HMEMMENU menu) {
    return menu ? static_cast<int>(menu->items.size()) : 0;
}

UINT mmGetMenuItemID(HMEMMENU menu, int position) {
    const Item* item = ItemAt(menu, position);
    return item ? item->id : kNoMenuItemID;
}

HMEMMENU mmGetSubMenu(HMEMMENU menu, int position) {
    const Item* item = ItemAt(menu, position);
    return item ? item->popup.Get() : nullptr;
}

CString mmGetMenuString(HMEMMENU menu, UINT item, UINT lookup) {
    const Item* found =
        (lookup & MF_BYPOSITION) ? ItemAt(menu, static_cast<int>(item)) : FindCommand(menu, item);
    return found ? found->text : CString();
}

HMENU mmHMemMenu2HMenu(HMEMMENU menu) {
    return menu ? ToSystemMenu(*menu, menu->isPopup).Release() : nullptr;
}

HMEMMENU mmHMenu2HMemMenu(HMENU menu) {
    // The top level is recorded as no pop-up, whatever kind it was, so converting it back calls
    // CreateMenu. A handle that is no menu, null included, gives null.
    return IsMenu(menu) ? FromSystemMenu(menu, false).Release() : nullptr;
}
