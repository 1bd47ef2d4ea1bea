// Reading the host's key tables, whose layout is described at KeyTableWord.
#include <algorithm>
#include <optional>
#include <span>

#include "framework/module.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/shortcut_manager.h"

namespace {

class WordReader {
public:
    explicit WordReader(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    std::optional<WORD> Peek() const {
        if (m_bytes.size() - m_offset < sizeof(WORD)) return std::nullopt;
        return MAKEWORD(m_bytes[m_offset], m_bytes[m_offset + 1]);
    }

    std::optional<WORD> Read() {
        const std::optional<WORD> word = Peek();
        if (word) m_offset += sizeof(WORD);
        return word;
    }

    void StepBackOneByte() { --m_offset; }

private:
    std::span<const BYTE> m_bytes;
    std::size_t m_offset = 0;
};

void ReadLanguage(WordReader& words, WKeySequence& sequence) {
    if (words.Peek() != kKeyTableLanguage) return;
    words.Read();
    const std::optional<WORD> primaryLanguage = words.Read();
    const std::optional<WORD> subLanguage = words.Read();
    if (primaryLanguage && subLanguage) sequence.SetLanguage(*primaryLanguage, *subLanguage);
}

// Reads what follows an entry's command ID.
bool ReadStrokes(WordReader& words, WKeySequence& sequence) {
    sequence.Reset();
    BOOL isCharacter = FALSE;
    for (auto word = words.Read(); word && word != kKeyTableEnd; word = words.Read()) {
        if (!sequence.ParseResourceKeys(*word, isCharacter)) return false;
        if (isCharacter) words.StepBackOneByte();
    }
    return sequence.ParseResourceKeys(0, isCharacter);
}

}  // namespace

BOOL WSCKManager::LoadFromResource(UINT tableId) {
    const char* name = MAKEINTRESOURCE(tableId);
    const char* type = MAKEINTRESOURCE(RT_ZRVUI_KEY_TABLE);
    if (tableId == 0 || !FindResource(AfxFindResourceHandle(name, type), name, type)) return TRUE;

    const std::span<const BYTE> bytes = LoadResourceBytes(tableId, type);
    return bytes.data() && LoadFromResource(bytes.data(), static_cast<int>(bytes.size()), tableId);
}

BOOL WSCKManager::LoadFromResource(const BYTE* data, int size, UINT tableId) {
    WordReader words(std::span(data, std::max(size, 0)));
    WKeySequence sequence;
    sequence.SetUnmodifiedAlphaNumericKeysPermitted(UnmodifiedAlphaNumericKeysPermitted(tableId));

    if (!m_firstKeyTable) m_firstKeyTable = ModifyTableID(tableId);
    if (m_firstKeyTable == ModifyTableID(tableId)) ReadLanguage(words, sequence);

    while (const std::optional<WORD> commandId = words.Read()) {
        if (*commandId == 0) continue;
        if (!ReadStrokes(words, sequence)) return FALSE;
        // An entry that conflicts with an earlier one is simply left out.
        AddShortcutKey(tableId, sequence, *commandId);
    }
    return TRUE;
}

bool WSCKManager::ReadKeyTables() {
    const auto load = [this](const TSCKTableData& table) { return LoadFromResource(table.tableId); };
    return load(m_mainTable) && std::ranges::all_of(m_auxTables, load);
}
