// The marks within a menu item's text: the mnemonic, and whatever follows a tab.
#pragma once

#include <string_view>

#include "framework/string.h"
#include "zrvui/api.h"

enum StripMenuFlags : int {
    kStripMnemonic = 0x1,  // The ampersand or, in a Far-East window, a whole group such as "(&F)".
    kStripAfterTab = 0x2,  // The tab and the rest.
    kStripAllMarks = kStripMnemonic | kStripAfterTab,
};

ZRVUI_INTERNAL void StripMenuText(CString& text, int flags);

// Whether the text starts with the group that stands for the mnemonic in Far-East texts, such as "(&F)".
// Those texts have no letter to underline. The group may be cut short by the end of the text.
ZRVUI_INTERNAL bool StartsWithMnemonicGroup(std::string_view text);
inline constexpr std::size_t kMnemonicGroupLength = 4;  // A whole group: bracket, ampersand, letter, bracket.

inline CString StrippedMenuText(CString text, int flags) {
    StripMenuText(text, flags);
    return text;
}

// The CommandFlags that the letters after a master-menu item's tab stand for; 0 if anything else is there.
ZRVUI_INTERNAL DWORD ParseCommandAvailability(const CString& text);
