/*
 * Spells key sequences and the bytes of shortcut files, and prepares a manager that knows a main
 * and an auxiliary table. The constructor starts no worker, so a test can still write files and
 * settings that the start is to find.
 */
#include "tests/core/shortcuts/shortcut_host.h"

#include "support/shortcut_table.h"

WKeySequence Strokes(std::initializer_list<DWORD> strokes) {
    WKeySequence sequence;
    // InsertFirst puts a stroke in front of the others, hence the walk from the back: for Ctrl+K,
    // X it inserts X and then Ctrl+K before it.
    for (auto stroke = std::rbegin(strokes); stroke != std::rend(strokes); ++stroke)
        sequence.InsertFirst(*stroke);
    return sequence;
}

Bytes ShortcutFileHeader(int version) {
    return Counted("App") + Counted("1.0") + Counted("Short Cut Key Configuration File") +
           Hex("7A 58 8F 16") + Int16(version);
}

Bytes StoredLeaf(DWORD stroke, UINT commandId) {
    // The 1 after the stroke marks a leaf; an inner node has 0 there, followed by its number of
    // children.
    return Int32(stroke) + Int32(1) + Int32(commandId);
}

Bytes StoredNamedLeaf(DWORD stroke, const char* category, const char* command) {
    // The ID 0xFFFFFFFF says that the category and the command name follow.
    return StoredLeaf(stroke, 0xFFFFFFFF) + Counted(category) + Counted(command);
}

Bytes StoredInnerNode(DWORD stroke, int childCount) {
    return Int32(stroke) + Int32(0) + Int32(childCount);
}

Bytes MainTableFile(int childCount, int version) {
    return ShortcutFileHeader(version) + Int32(1) + Int32(IDR_MAIN_KEYS) + Int32(childCount);
}

ShortcutTest::ShortcutTest() {
    GetZrvUiData()->SetWSManager(nullptr);
    m_manager->Initialize(IDR_KEYS_MASTER);
    // Both ends belong to the range, which gives 100 IDs, 0x7000 to 0x7063.
    m_manager->RegisterDynamicCmds(kFirstDynamicId, kFirstDynamicId + 99);
}

void ShortcutTest::StartWorker(UINT mainTable) {
    UINT auxTable = IDR_AUX_KEYS;
    m_manager->RegisterShortcutKeys(0, mainTable, &auxTable, 1);
}

void ShortcutTest::StartKeys(UINT mainTable) {
    StartWorker(mainTable);
    // The result is not needed; the call is made because it waits for the worker.
    m_manager->GetCurrentShortcutKeyTable();
}

std::string ShortcutTest::Table(UINT tableId) {
    return ShortcutTableText(tableId);
}

CString ShortcutTest::ActiveFile() {
    CString name;
    Keys().GetActiveFileName(name);
    return name;
}

CString ShortcutTest::KeyTexts(UINT commandId) const {
    CString text;
    m_manager->GetShortCutKeyStrings(commandId, text);
    return text;
}
