/*
 * Converts between a menu and its one-line notation. MakeMenu parses by recursion: each level
 * takes its items off the front of one shared view, and an opening brace starts a deeper level on
 * what is left. DescribeMenu goes the other way by position, and calls itself through DescribeItem
 * for popups.
 */
#include "support/menu_notation.h"

#include "framework/menu.h"

namespace {

// From here up the IDs are the framework's, which are written in hexadecimal.
constexpr UINT kFirstFrameworkId = 0xE000;

void AppendPlainItem(HMENU menu, const std::string& item) {
    // The last equals sign counts, so a caption may hold one itself: "a=b=5" gives the text "a=b"
    // and the ID 5.
    const std::size_t equals = item.rfind('=');
    if (item == "-") {
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    } else {
        // Base 0 lets the prefix decide: "0xE101" is read as hexadecimal and "100" as decimal.
        // Text without a leading number makes std::stoul throw.
        AppendMenu(menu, MF_STRING, std::stoul(item.substr(equals + 1), nullptr, 0),
                   item.substr(0, equals).c_str());
    }
}

// Takes the items up to a closing brace, or to the end, off the front of `rest`.
void AppendLevel(HMENU menu, std::string_view& rest) {
    while (!rest.empty() && rest.front() != '}') {
        const std::string item(rest.substr(0, rest.find_first_of("{},")));
        rest.remove_prefix(item.size());
        if (rest.starts_with('{')) {
            const HMENU popup = CreatePopupMenu();
            rest.remove_prefix(1);
            AppendLevel(popup, rest);
            // The inner level stops in front of its closing brace and leaves it for this call to
            // drop.
            rest.remove_prefix(1);
            // Once appended, the popup belongs to the parent menu and is destroyed with it.
            AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), item.c_str());
        } else {
            AppendPlainItem(menu, item);
        }
        if (rest.starts_with(", ")) rest.remove_prefix(2);
    }
}

std::string DescribeItem(HMENU menu, int position) {
    const std::string text = GetMenuItemText(menu, position).Str();
    // Popups have to be told apart first, because GetMenuItemID answers -1 for them.
    if (const HMENU popup = GetSubMenu(menu, position)) return text + '{' + DescribeMenu(popup) + '}';

    const UINT id = GetMenuItemID(menu, position);
    if (id == 0) return "-";
    CString number;
    // 100 is written as "100", but 57601 as "0xE101".
    number.Format(id < kFirstFrameworkId ? "%u" : "0x%X", id);
    return text + '=' + number.Str();
}

}  // namespace

UniqueMenu MakeMenu(std::string_view notation) {
    UniqueMenu menu(CreateMenu());
    AppendLevel(menu, notation);
    return menu;
}

std::string DescribeMenu(HMENU menu) {
    if (!IsMenu(menu)) return "(no menu)";
    std::string items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        items += (position > 0 ? ", " : "") + DescribeItem(menu, position);
    }
    return items;
}
