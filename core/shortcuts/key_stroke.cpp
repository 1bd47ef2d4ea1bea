#include <algorithm>
#include <map>
#include <mutex>
#include <span>

#include "core/shortcuts/keyboard.h"
#include "zrvui/core/key_sequence.h"
#include "zrvui/core/resources.h"

namespace {

struct KeyRange {
    constexpr KeyRange(UINT only) : KeyRange(only, only) {}
    constexpr KeyRange(UINT firstKey, UINT lastKey) : first(firstKey), last(lastKey) {}
    constexpr bool Contains(UINT key) const { return first <= key && key <= last; }

    UINT first;
    UINT last;
};

constexpr KeyRange kDigits{'0', '9'};
constexpr KeyRange kCapitals{'A', 'Z'};
constexpr KeyRange kSmallLetters{'a', 'z'};
constexpr KeyRange kFunctionKeys{VK_F1, VK_F24};
constexpr KeyRange kNumpadDigits{VK_NUMPAD0, VK_NUMPAD9};
constexpr KeyRange kNumpadOperators{VK_MULTIPLY, VK_DIVIDE};

constexpr KeyRange kKeysThatStandAlone[] = {
    kFunctionKeys, kNumpadDigits, {VK_PRIOR, VK_DOWN}, VK_INSERT, VK_DELETE, VK_ESCAPE,
};

constexpr KeyRange kForbiddenKeys[] = {
    {VK_LBUTTON, VK_MBUTTON},
    {VK_SHIFT, VK_MENU},
    VK_CAPITAL,
    {VK_SELECT, VK_SNAPSHOT},
    VK_HELP,
    {VK_LWIN, VK_APPS},
    VK_SEPARATOR,
    {VK_NUMLOCK, VK_SCROLL},
    VK_PROCESSKEY,
    {VK_ATTN, VK_OEM_CLEAR},
};

// The keys of a range have consecutive strings.
struct KeyNames {
    KeyRange keys;
    UINT firstString;
};

constexpr KeyNames kKeyNames[] = {
    {VK_CONTROL, IDS_ZRVUI_KEY_CTRL},
    {VK_SHIFT, IDS_ZRVUI_KEY_SHIFT},
    {VK_MENU, IDS_ZRVUI_KEY_ALT},
    {VK_BACK, IDS_ZRVUI_KEY_BACKSPACE},
    {VK_TAB, IDS_ZRVUI_KEY_TAB},
    {VK_RETURN, IDS_ZRVUI_KEY_ENTER},
    {VK_PAUSE, IDS_ZRVUI_KEY_PAUSE},
    {VK_CAPITAL, IDS_ZRVUI_KEY_CAPS_LOCK},
    {VK_ESCAPE, IDS_ZRVUI_KEY_ESC},
    {VK_SPACE, IDS_ZRVUI_KEY_SPACE},
    {VK_PRIOR, IDS_ZRVUI_KEY_PAGE_UP},
    {VK_NEXT, IDS_ZRVUI_KEY_PAGE_DOWN},
    {VK_END, IDS_ZRVUI_KEY_END},
    {VK_HOME, IDS_ZRVUI_KEY_HOME},
    {VK_LEFT, IDS_ZRVUI_KEY_LEFT},
    {VK_RIGHT, IDS_ZRVUI_KEY_RIGHT},
    {VK_UP, IDS_ZRVUI_KEY_UP},
    {VK_DOWN, IDS_ZRVUI_KEY_DOWN},
    {VK_INSERT, IDS_ZRVUI_KEY_INSERT},
    {VK_DELETE, IDS_ZRVUI_KEY_DELETE},
    {kFunctionKeys, IDS_ZRVUI_KEY_F1},
    {VK_MULTIPLY, IDS_ZRVUI_KEY_MULTIPLY},
    {VK_ADD, IDS_ZRVUI_KEY_ADD},
    {VK_SUBTRACT, IDS_ZRVUI_KEY_SUBTRACT},
    {VK_DECIMAL, IDS_ZRVUI_KEY_DECIMAL},
    {VK_DIVIDE, IDS_ZRVUI_KEY_DIVIDE},
    {kNumpadDigits, IDS_ZRVUI_KEY_NUMPAD0},
    {VK_CLEAR, IDS_ZRVUI_KEY_CLEAR},
    {VK_SNAPSHOT, IDS_ZRVUI_KEY_PRINT_SCREEN},
    {VK_NUMLOCK, IDS_ZRVUI_KEY_NUM_LOCK},
    {VK_SCROLL, IDS_ZRVUI_KEY_SCROLL_LOCK},
};

bool IsAmong(std::span<const KeyRange> ranges, UINT key) {
    return std::ranges::any_of(ranges, [key](KeyRange range) { return range.Contains(key); });
}

// Kept, because nearly every shortcut's text has one. A tooltip may ask while the worker writes the menus.
CString ModifierName(UINT stringId) {
    static std::mutex mutex;
    static std::map<UINT, CString> names;
    const std::scoped_lock lock(mutex);
    CString& name = names[stringId];
    if (name.IsEmpty()) name.LoadString(stringId);
    return name;
}

CString KeyName(UINT key) {
    if (kCapitals.Contains(key) || kDigits.Contains(key)) return CString(static_cast<char>(key));
    for (const auto& [keys, firstString] : kKeyNames) {
        if (keys.Contains(key)) return LoadResourceString(firstString + key - keys.first);
    }
    return {};
}

}  // namespace

WKeyStroke& WKeyStroke::operator=(const WKeyStroke& other) {
    m_value = other.m_value;
    return *this;
}

BOOL WKeyStroke::SetKey(UINT virtualKey, DWORD modifiers, BOOL /*reserved*/) {
    if (!IsAllowed(virtualKey, modifiers)) return FALSE;
    m_value = MakeStrokeValue(virtualKey, modifiers);
    return TRUE;
}

BOOL WKeyStroke::IsAllowed(UINT virtualKey, DWORD modifiers) const {
    const WKeyStroke held(modifiers);
    const bool modified = held.IsCtrl() || held.IsAlt();
    if (!modified && !m_unmodifiedPermitted && NeedsModifier(virtualKey)) return FALSE;

    switch (virtualKey) {
        case VK_TAB:
        case VK_F6: return !held.IsAlt();
        case VK_ESCAPE: return !modified;
        case VK_DIVIDE: return !held.IsCtrl();
        case VK_F1: return modified || held.IsShift();
        default: return !IsAmong(kForbiddenKeys, virtualKey);
    }
}

BOOL WKeyStroke::NeedsModifier(UINT virtualKey) {
    return !IsAmong(kKeysThatStandAlone, virtualKey);
}

DWORD WKeyStroke::MakeStrokeValue(UINT virtualKey, DWORD modifiers) {
    const UINT character = GetKeyCharacter(virtualKey, WKeyStroke(modifiers).IsShift());
    if (character == 0 || character == virtualKey || kSmallLetters.Contains(character) ||
        kDigits.Contains(character) || kNumpadOperators.Contains(virtualKey)) {
        return virtualKey | modifiers;
    }
    return character | kStrokeCharacter | (modifiers & ~kStrokeShift);
}

void WKeyStroke::GetText(CString& text) const {
    text.Empty();
    if (IsCtrl()) text += ModifierName(IDS_ZRVUI_KEY_CTRL) + '+';
    if (IsAlt()) text += ModifierName(IDS_ZRVUI_KEY_ALT) + '+';
    if (IsShift()) text += ModifierName(IDS_ZRVUI_KEY_SHIFT) + '+';
    text += IsCharacter() ? CString(static_cast<char>(GetCharacter())) : KeyName(GetVirtualKey());
}
