#include "zrvui/core/shortcut_manager.h"

#include <algorithm>

#include "core/shortcuts/map_position.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/ui_data.h"

WSCKManager* GetReadySckManager() {
    const WZrvUiData* data = GetZrvUiData();
    const WCustomizeMgr* owner = data ? data->GetCustomizeMgr() : nullptr;
    return owner && owner->IsSckInitialized() ? data->GetSckManager() : nullptr;
}

WSCKManager::WSCKManager() {
    CheckIfDefaultFileExists();
    GetZrvUiData()->SetSckManager(this);
}

BOOL WSCKManager::InitShortcutKeys(UINT mainFlags, UINT mainTableId, TSCKTableData* auxTables, int count) {
    if (mainTableId == 0 || IsInitialized()) return FALSE;
    m_mainTable = {mainTableId, mainFlags};
    if (count > 0) m_auxTables = std::span(auxTables, count);
    m_currentTable = mainTableId;
    m_typed.SetUnmodifiedAlphaNumericKeysPermitted(UnmodifiedAlphaNumericKeysPermitted(m_currentTable));
    return TRUE;
}

void WSCKManager::GetShortcutKeyTableIDs(UINT& mainTableId, TSCKTableData*& auxTables, int& count) const {
    mainTableId = GetPrimaryTable();
    auxTables = m_auxTables.data();
    count = static_cast<int>(m_auxTables.size());
}

const TSCKTableData* WSCKManager::FindTable(UINT tableId) const {
    if (ModifyTableID(tableId) == GetPrimaryTable()) return &m_mainTable;
    const auto found = std::ranges::find(m_auxTables, tableId, &TSCKTableData::tableId);
    return found != m_auxTables.end() ? &*found : nullptr;
}

BOOL WSCKManager::ChangeCurrentTable(UINT tableId) {
    const TSCKTableData* table = FindTable(tableId);
    if (!table) return FALSE;
    if (table->tableId == m_currentTable) return TRUE;

    m_currentTable = table->tableId;
    m_typed.SetUnmodifiedAlphaNumericKeysPermitted(UnmodifiedAlphaNumericKeysPermitted(m_currentTable));
    UpdateMenus();
    return TRUE;
}

BOOL WSCKManager::UnmodifiedAlphaNumericKeysPermitted(UINT tableId) const {
    const TSCKTableData* table = FindTable(tableId);
    return table && (table->flags & kPermitUnmodifiedKeys);
}

void WSCKManager::FillTreeMap() {
    EmptyTreeMap();
    const auto addTree = [this](UINT tableId) {
        m_trees[tableId] = std::make_unique<WSCKTree>(tableId, this);
    };
    addTree(GetPrimaryTable());
    for (const TSCKTableData& table : m_auxTables) addTree(ModifyTableID(table.tableId));
}

void WSCKManager::EmptyTreeMap() {
    for (const auto& [tableId, tree] : m_trees) tree->RemoveAllChildren();
    m_trees.clear();
}

WSCKTree* WSCKManager::GetTree(UINT tableId) const {
    const auto found = m_trees.find(ModifyTableID(tableId));
    return found != m_trees.end() ? found->second.get() : nullptr;
}

ShortcutMatch WSCKManager::FindShortcutKey(UINT tableId, const WKeySequence& sequence, UINT filter,
                                           UINT& commandId) const {
    const WSCKTree* tree = GetTree(tableId);
    return tree ? tree->FindSequence(sequence, filter, commandId) : kShortcutUnassigned;
}

ShortcutMatch WSCKManager::FindShortcutKey(UINT tableId, const WKeySequence& sequence, UINT filter) const {
    UINT commandId = 0;
    return FindShortcutKey(tableId, sequence, filter, commandId);
}

BOOL WSCKManager::AddShortcutKey(UINT tableId, const WKeySequence& sequence, UINT commandId) {
    return AddShortcutKey(tableId, sequence, commandId, {}, {});
}

BOOL WSCKManager::AddShortcutKey(UINT tableId, const WKeySequence& sequence, const CString& category,
                                 const CString& command) {
    return AddShortcutKey(tableId, sequence, kNamedShortcutCommand, category, command);
}

BOOL WSCKManager::AddShortcutKey(UINT tableId, const WKeySequence& sequence, UINT commandId,
                                 const CString& category, const CString& command) {
    WSCKTree* tree = GetTree(tableId);
    if (!tree) return FALSE;
    return commandId == kNamedShortcutCommand ? tree->AddSequence(sequence, category, command)
                                              : tree->AddSequence(sequence, commandId);
}

BOOL WSCKManager::DeleteShortcutKey(UINT tableId, const WKeySequence& sequence) {
    WSCKTree* tree = GetTree(tableId);
    return !tree || tree->DeleteSequence(sequence);
}

BOOL WSCKManager::RemoveCmdFromSckTable(UINT tableId, UINT commandId) {
    if (WSCKTree* tree = GetTree(tableId)) tree->RemoveCommand(commandId);
    return TRUE;
}

BOOL WSCKManager::RemoveCmdFromAllSckTables(UINT commandId) {
    for (const auto& [tableId, tree] : m_trees) tree->RemoveCommand(commandId);
    return TRUE;
}

POSITION WSCKManager::GetTableStartPosition() const {
    return FirstMapPosition(m_trees);
}

void WSCKManager::GetNextTable(POSITION& position, UINT& tableId) const {
    tableId = position ? NextMapEntry(m_trees, position).first : 0;
}

POSITION WSCKManager::GetCmdStartPosition(UINT tableId) const {
    const WSCKTree* tree = GetTree(tableId);
    return tree ? tree->GetCmdStartPosition() : nullptr;
}

void WSCKManager::GetNextCmd(UINT tableId, POSITION& position, UINT& commandId) const {
    commandId = 0;
    if (const WSCKTree* tree = GetTree(tableId)) tree->GetNextCmd(position, commandId);
}

POSITION WSCKManager::GetKeyStartPosition(UINT tableId, UINT commandId) const {
    const WSCKTree* tree = GetTree(tableId);
    return tree ? tree->GetKeyStartPosition(commandId) : nullptr;
}

void WSCKManager::GetNextKey(UINT tableId, UINT commandId, POSITION& position, WShortcutKey*& key) const {
    key = nullptr;
    if (const WSCKTree* tree = GetTree(tableId)) tree->GetNextKey(commandId, position, key);
}

BOOL WSCKManager::GetSckStartPostion(SCKPOSITION& position) const {
    position = {.tablePosition = GetTableStartPosition()};
    return SkipToShortcut(position);
}

BOOL WSCKManager::GetNextSck(SCKPOSITION& position, WShortcutKey*& key) const {
    GetNextKey(position.tableId, position.commandId, position.keyPosition, key);
    return SkipToShortcut(position);
}

// Moves on from commands and tables that have nothing left. Returns false at the end of the last.
bool WSCKManager::SkipToShortcut(SCKPOSITION& position) const {
    while (!position.keyPosition) {
        if (position.commandPosition) {
            GetNextCmd(position.tableId, position.commandPosition, position.commandId);
            position.keyPosition = GetKeyStartPosition(position.tableId, position.commandId);
        } else if (position.tablePosition) {
            GetNextTable(position.tablePosition, position.tableId);
            position.commandPosition = GetCmdStartPosition(position.tableId);
        } else {
            return false;
        }
    }
    return true;
}
