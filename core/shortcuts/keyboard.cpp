#include "core/shortcuts/keyboard.h"

#include <array>
#include <cstdlib>

#include "i18n/language.h"
#include "zrvui/core/key_sequence.h"

namespace {

constexpr UINT kKeyCount = 255;  // Key 255 stands for a character that no key types.
constexpr BYTE kKeyDown = 0x80;

using KeyboardState = std::array<BYTE, kKeyCount + 1>;
// What one key types: two characters when a pending accent cannot combine with the key.
using TypedCharacters = std::array<WORD, 2>;

struct KeyCharacters {
    BYTE plain;
    BYTE shifted;
};

int PressKey(UINT virtualKey, bool shifted, HKL layout, TypedCharacters& typed) {
    KeyboardState state{};
    state[VK_SHIFT] = shifted ? kKeyDown : 0;
    const UINT scanCode = MapVirtualKeyEx(virtualKey, MAPVK_VK_TO_VSC, layout);
    return ToAsciiEx(virtualKey, scanCode, state.data(), typed.data(), 0, layout);
}

// A dead key would otherwise put its accent on the next character.
void FlushDeadKey(HKL layout) {
    TypedCharacters typed{};
    PressKey(VK_SPACE, false, layout, typed);
}

BYTE TypeKey(UINT virtualKey, bool shifted, HKL layout) {
    TypedCharacters typed{};
    const int count = PressKey(virtualKey, shifted, layout, typed);
    if (count < 0) FlushDeadKey(layout);
    return count != 0 ? LOBYTE(typed[0]) : 0;
}

std::array<KeyCharacters, kKeyCount> TypeEveryKey() {
    const HKL layout = ZorIsRTLWindow()
                           ? LoadLayoutOfLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), KLF_ACTIVATE)
                           : GetKeyboardLayout(0);
    FlushDeadKey(layout);
    std::array<KeyCharacters, kKeyCount> characters{};
    for (UINT key = 0; key < kKeyCount; ++key) {
        characters[key] = {TypeKey(key, false, layout), TypeKey(key, true, layout)};
    }
    return characters;
}

const std::array<KeyCharacters, kKeyCount>& CharacterTable() {
    static const auto table = TypeEveryKey();
    return table;
}

}  // namespace

void LearnKeyboardLayout() {
    CharacterTable();
}

BYTE GetKeyCharacter(UINT virtualKey, bool shifted) {
    if (virtualKey >= kKeyCount) return 0;
    const KeyCharacters& characters = CharacterTable()[virtualKey];
    return shifted ? characters.shifted : characters.plain;
}

// One call for all three keys: asking the system is most of what translating a key costs.
DWORD GetHeldModifiers() {
    KeyboardState state{};
    GetKeyboardState(state.data());
    const auto held = [&](int key, DWORD bit) { return state[key] & kKeyDown ? bit : 0; };
    return held(VK_SHIFT, kStrokeShift) | held(VK_MENU, kStrokeAlt) | held(VK_CONTROL, kStrokeCtrl);
}

LANGID GetKeyboardLanguage() {
    std::array<char, KL_NAMELENGTH> name{};
    GetKeyboardLayoutName(name.data());
    return LOWORD(std::strtoul(name.data(), nullptr, 16));
}

HKL LoadLayoutOfLanguage(LANGID language, UINT flags) {
    CString name;
    name.Format("%04x%04x", 0, language);
    return LoadKeyboardLayout(name, flags);
}
