#include "zrvui/core/key_sequence.h"

#include <utility>

#include "core/shortcuts/keyboard.h"

namespace {

constexpr UINT kSimpleBeep = 0xFFFFFFFF;
// The low byte of every marker in a key table, which therefore is the high byte of a character's word.
constexpr BYTE kMarkerByte = 0xFF;
// What the system answers for a character: a key, or kNoKey, and whether it needs Shift.
constexpr UINT kNoKey = 0xFF;
constexpr SHORT kNeedsShift = 0x100;

bool IsModifierKey(UINT virtualKey) {
    return virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU;
}

}  // namespace

void WKeySequence::Reset() {
    m_strokes.clear();
    m_heldModifiers = 0;
    m_pendingStroke = 0;
    m_afterCharacter = false;
}

void WKeySequence::InsertFirst(WKeyStroke stroke) {
    m_strokes.insert(m_strokes.begin(), stroke);
}

void WKeySequence::GetNext(int& position, WKeyStroke& stroke) const {
    stroke = m_strokes[position - 1];
    position = position < std::ssize(m_strokes) ? position + 1 : 0;
}

void WKeySequence::GetText(CString& text) const {
    text.Empty();
    const char* separator = "";
    for (const WKeyStroke& stroke : m_strokes) {
        CString strokeText;
        stroke.GetText(strokeText);
        text += std::exchange(separator, ",") + strokeText;
    }
}

bool WKeySequence::Append(UINT virtualKey, DWORD modifiers) {
    WKeyStroke stroke;
    stroke.PermitUnmodified(CanBeUnmodified());
    if (!stroke.SetKey(virtualKey, modifiers)) return false;
    m_strokes.push_back(stroke);
    return true;
}

BOOL WKeySequence::AddKeyDown(UINT virtualKey) {
    if (m_editMode && virtualKey == VK_BACK && HasStrokes()) {
        m_strokes.pop_back();
        return TRUE;
    }
    if (IsModifierKey(virtualKey)) return AddKeyUp(virtualKey);

    const DWORD heldBefore = std::exchange(m_heldModifiers, GetHeldModifiers());
    if (Append(virtualKey, m_heldModifiers)) return TRUE;
    if (!m_editMode) return FALSE;
    MessageBeep(kSimpleBeep);
    return m_heldModifiers != heldBefore;
}

// Only edit mode has a use for the modifiers between strokes, so translation need not ask for them.
BOOL WKeySequence::AddKeyUp(UINT /*virtualKey*/) {
    if (!m_editMode) return FALSE;
    const DWORD heldBefore = std::exchange(m_heldModifiers, GetHeldModifiers());
    return m_heldModifiers != heldBefore;
}

void WKeySequence::SetLanguage(WORD primaryLanguage, WORD subLanguage) {
    m_primaryLanguage = primaryLanguage;
    m_subLanguage = subLanguage;
}

BOOL WKeySequence::ParseResourceKeys(WORD word, BOOL& isCharacter) {
    isCharacter = HIBYTE(word) == kMarkerByte;
    const bool afterCharacter = std::exchange(m_afterCharacter, isCharacter);
    if (isCharacter) return StartPendingStroke(LOBYTE(word) | kStrokeCharacter);

    switch (word) {
        case kKeyTableNoModifier: return afterCharacter;
        case kKeyTableCtrl: return ModifyPendingStroke(kStrokeCtrl);
        case kKeyTableAlt: return ModifyPendingStroke(kStrokeAlt);
        case kKeyTableShift: return ModifyPendingStroke(kStrokeShift);
        default: return HIBYTE(word) == 0 && StartPendingStroke(word);
    }
}

bool WKeySequence::StartPendingStroke(DWORD stroke) {
    if (!CompletePendingStroke()) return false;
    m_pendingStroke = stroke;
    return true;
}

bool WKeySequence::ModifyPendingStroke(KeyStrokeBits modifier) {
    if (m_pendingStroke == 0) return false;
    m_pendingStroke |= modifier;
    return true;
}

bool WKeySequence::CompletePendingStroke() {
    UINT key = m_pendingStroke & kStrokeKeyMask;
    if (key == 0) return true;

    DWORD modifiers = m_pendingStroke & (kStrokeCtrl | kStrokeAlt | kStrokeShift);
    if (m_pendingStroke & kStrokeCharacter) {
        const SHORT found = FindKeyForCharacter(static_cast<char>(key));
        key = LOBYTE(found);
        modifiers = found & kNeedsShift ? modifiers | kStrokeShift : modifiers & ~kStrokeShift;
    }
    m_pendingStroke = 0;
    if (!Append(key, modifiers)) return false;
    if (key == kNoKey) m_strokes.pop_back();
    return true;
}

SHORT WKeySequence::FindKeyForCharacter(char character) const {
    if (m_primaryLanguage == kNoLanguage || m_primaryLanguage == PRIMARYLANGID(GetKeyboardLanguage())) {
        return VkKeyScan(character);
    }
    const HKL layout = LoadLayoutOfLanguage(MAKELANGID(m_primaryLanguage, m_subLanguage), KLF_NOTELLSHELL);
    return layout ? VkKeyScanEx(character, layout) : VkKeyScan(character);
}
