// The values that shortcuts are made of: a key with its modifiers, and a run of such strokes, which can build
// itself from key messages or from the words of a key table.
#pragma once

#include <vector>

#include "framework/string.h"
#include "zrvui/api.h"

// The parts of a stroke value, which is what shortcut files store.
enum KeyStrokeBits : DWORD {
    kStrokeKeyMask = 0x0000FFFF,
    kStrokeCharacter = 0x01000000,  // The key is a character, not a virtual key.
    kStrokeShift = 0x10000000,
    kStrokeAlt = 0x20000000,
    kStrokeCtrl = 0x40000000,
};

// The value alone identifies a stroke: copies carry nothing else.
class ZRVUI_API WKeyStroke {
public:
    WKeyStroke() = default;
    WKeyStroke(DWORD value) : m_value(value) {}
    WKeyStroke(const WKeyStroke& other) : m_value(other.m_value) {}
    WKeyStroke& operator=(const WKeyStroke& other);

    operator DWORD() const { return m_value; }

    BOOL IsShift() const { return Has(kStrokeShift); }
    BOOL IsAlt() const { return Has(kStrokeAlt); }
    BOOL IsCtrl() const { return Has(kStrokeCtrl); }
    BOOL IsCharacter() const { return Has(kStrokeCharacter); }
    // Each is 0 for a stroke of the other kind.
    UINT GetCharacter() const { return IsCharacter() ? m_value & kStrokeKeyMask : 0; }
    UINT GetVirtualKey() const { return IsCharacter() ? 0 : m_value & kStrokeKeyMask; }

    // Lets keys that type something be set without Ctrl or Alt.
    void PermitUnmodified(BOOL permitted) { m_unmodifiedPermitted = permitted; }
    // Changes nothing if the key is not allowed.
    BOOL SetKey(UINT virtualKey, DWORD modifiers, BOOL reserved = FALSE);
    BOOL IsAllowed(UINT virtualKey, DWORD modifiers) const;
    static BOOL NeedsModifier(UINT virtualKey);
    // Punctuation is known by its character, so that a shortcut stays with its symbol in any keyboard layout.
    static DWORD MakeStrokeValue(UINT virtualKey, DWORD modifiers);

    void GetText(CString& text) const;

private:
    bool Has(KeyStrokeBits bit) const { return (m_value & bit) != 0; }

    DWORD m_value = 0;
    BOOL m_unmodifiedPermitted = FALSE;
};

// The markers of a key table, an RT_ZRVUI_KEY_TABLE resource. A table is a run of entries in 16-bit words,
// each a command ID, its strokes and kKeyTableEnd. A stroke is a key and then its modifiers; a key is a
// virtual key or a character. A character takes a single byte, and a marker must follow it.
enum KeyTableWord : WORD {
    kKeyTableNoModifier = 0x01FF,  // For a character that no other marker follows.
    kKeyTableCtrl = 0x02FF,
    kKeyTableAlt = 0x04FF,
    kKeyTableShift = 0x08FF,
    kKeyTableEnd = 0x10FF,
    // May open the host's first table, followed by the primary language and the sub-language of the keyboard
    // layout that its characters are meant for.
    kKeyTableLanguage = 0x20FF,
};

class ZRVUI_API WKeySequence {
public:
    // Edit mode is for a sequence that the user types into a field: Backspace takes a stroke back, and a key
    // that is not allowed beeps.
    explicit WKeySequence(BOOL editMode = FALSE) : m_editMode(editMode) {}

    // Forgets the strokes and keeps the settings.
    void Reset();
    BOOL IsEmpty() const { return m_strokes.empty(); }
    BOOL HasStrokes() const { return !IsEmpty(); }
    void InsertFirst(WKeyStroke stroke);

    // A position is 0 when there is no further stroke.
    int GetStartPosition() const { return HasStrokes() ? 1 : 0; }
    void GetNext(int& position, WKeyStroke& stroke) const;
    auto begin() const { return m_strokes.begin(); }
    auto end() const { return m_strokes.end(); }

    // Whether the next stroke may do without Ctrl and Alt, as all but the first always may.
    BOOL CanBeUnmodified() const { return HasStrokes() || m_unmodifiedPermitted; }
    void SetUnmodifiedAlphaNumericKeysPermitted(BOOL permitted) { m_unmodifiedPermitted = permitted; }

    // Both return TRUE if the strokes changed or, in edit mode, the modifiers that are held.
    BOOL AddKeyDown(UINT virtualKey);
    BOOL AddKeyUp(UINT virtualKey);

    // The keyboard layout that a key table's characters are meant for.
    void SetLanguage(WORD primaryLanguage, WORD subLanguage);
    // Takes the next word of a key table's entry, where 0 completes the last stroke. Returns FALSE for a word
    // that is out of place. After a character the next word begins one byte earlier.
    BOOL ParseResourceKeys(WORD word, BOOL& isCharacter);

    void GetText(CString& text) const;

private:
    static constexpr WORD kNoLanguage = 0xFFFF;

    bool Append(UINT virtualKey, DWORD modifiers);
    bool StartPendingStroke(DWORD stroke);
    bool ModifyPendingStroke(KeyStrokeBits modifier);
    bool CompletePendingStroke();
    SHORT FindKeyForCharacter(char character) const;

    std::vector<WKeyStroke> m_strokes;
    BOOL m_editMode;
    BOOL m_unmodifiedPermitted = FALSE;
    DWORD m_heldModifiers = 0;

    DWORD m_pendingStroke = 0;  // A key table's stroke, whose modifiers may be still to come.
    bool m_afterCharacter = false;
    WORD m_primaryLanguage = kNoLanguage;
    WORD m_subLanguage = 0;
};
