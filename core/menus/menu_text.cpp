#include "core/menus/menu_text.h"

#include <string_view>
#include <utility>

#include "i18n/language.h"
#include "zrvui/core/command_info.h"

bool StartsWithMnemonicGroup(std::string_view text) {
    if (text == "(") return true;
    if (!text.starts_with("(&") || text.starts_with("(&&") || text.starts_with("(& ")) return false;
    return text.size() < kMnemonicGroupLength || text[kMnemonicGroupLength - 1] == ')';
}

namespace {

std::string WithoutMnemonics(std::string_view text, bool farEast) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (farEast && StartsWithMnemonicGroup(text.substr(i))) {
            i += kMnemonicGroupLength - 1;  // The loop's own step passes the closing bracket.
            continue;
        }
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != ' ') ++i;
        kept += text[i];
    }
    return kept;
}

std::size_t FindTab(std::string_view text) {
    const bool farEast = ZorIsFarEastWindow();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') return i;
        if (farEast && ZorIsDBCSLeadByte(text[i])) ++i;
    }
    return std::string_view::npos;
}

DWORD FlagOfLetter(char letter) {
    switch (letter) {
        case 'T': return kToolBarCommand;
        case 'M': return kMenuCommand;
        case 'A': return kShortcutCommand;
        case 'C': return kContainerCommand;
        case 'R': return kReadOnlyCommand;
        default: return 0;
    }
}

}  // namespace

void StripMenuText(CString& text, int flags) {
    const bool farEast = ZorIsFarEastWindow();
    std::string kept = text.Str();
    if (flags & kStripMnemonic) kept = WithoutMnemonics(kept, farEast);
    if (flags & kStripAfterTab) kept = kept.substr(0, kept.find('\t'));
    if (farEast && kept.ends_with('(')) kept.pop_back();
    text = std::move(kept);
}

DWORD ParseCommandAvailability(const CString& text) {
    const std::size_t tab = FindTab(text.Str());
    if (tab == std::string_view::npos) return kAnywhereCommand;

    CString letters = text.Str().substr(tab + 1);
    DWORD flags = 0;
    for (const char letter : letters.MakeUpper()) {
        const DWORD flag = FlagOfLetter(letter);
        if (flag == 0) return 0;
        flags |= flag;
    }
    return flags & kAnywhereCommand ? flags : flags | kAnywhereCommand;
}
