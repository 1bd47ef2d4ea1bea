/*
 * Hands out numeric IDs for pairs of category and command name, and routes an ID back to the
 * category that runs or updates its command. Two containers carry the state: m_categories owns the
 * categories, and the records in m_commands point at them and count references. Lookups wait for
 * the shortcut worker before they touch either container, directly or through a helper such as
 * FindCommand. StoreIDRange has to come before AllocateID, which draws new IDs from that range.
 */
#include "zrvui/core/id_manager.h"

#include <utility>

#include "core/shortcuts/shortcut_worker.h"
#include "framework/command_target.h"
#include "zrvui/core/ui_data.h"

namespace {

bool HasName(WCategory& category, const char* name) {
    return CString(category.GetName()) == name;
}

bool HasCommand(WCategory& category, const CString& command) {
    for (POSITION position = category.GetFirstCmd(); position;) {
        if (command == category.GetNextCmd(position)) return true;
    }
    return false;
}

}  // namespace

WIDManager::WIDManager() {
    GetZrvUiData()->SetIDManager(this);
}

WIDManager::~WIDManager() {
    WZrvUiData::Unregister(this);
}

void WIDManager::StoreIDRange(UINT first, UINT last) {
    m_firstId = first;
    m_lastId = last;
}

// Takes ownership of the new category. A null class, or one that creates nothing, is passed over
// without a sign to the caller.
void WIDManager::AddCategoryObject(CRuntimeClass* categoryClass) {
    WaitForShortcutWorker();
    if (!categoryClass) return;
    if (auto category = categoryClass->Create<WCategory>()) m_categories.push_back(std::move(category));
}

POSITION WIDManager::GetFirstCategory() const {
    WaitForShortcutWorker();
    return PositionFromIndex(0, m_categories.size());
}

// The position stands for an index and is moved on before the element is fetched. It must come
// from GetFirstCategory, which does the waiting for the worker, and must not be null.
WCategory* WIDManager::GetNextCategory(POSITION& position) const {
    const std::size_t index = IndexFromPosition(position);
    position = PositionFromIndex(index + 1, m_categories.size());
    return m_categories[index].get();
}

WCategory* WIDManager::GetCustomCategory(const char* name) const {
    WaitForShortcutWorker();
    for (const auto& category : m_categories) {
        if (HasName(*category, name)) return category.get();
    }
    return nullptr;
}

// Asking twice for the same pair gives the same ID with a count of 2, so it takes two DeAllocateID
// calls to free it. Returns 0 when the pool has no ID left; a category added for the request stays
// even then.
UINT WIDManager::AllocateID(const char* category, const char* command) {
    if (const UINT id = GetAllocatedID(category, command)) {
        ++m_commands[id].references;
        return id;
    }

    WCategory& owner = GetOrAddCategory(category);
    const UINT id = GetNewIDFromPool();
    if (id != 0) m_commands[id] = {.name = command, .category = &owner, .references = 1};
    return id;
}

// The record goes with its last reference, and its ID can then be given out again. The category
// remains.
BOOL WIDManager::DeAllocateID(UINT id) {
    WaitForShortcutWorker();
    const auto found = m_commands.find(id);
    if (found == m_commands.end()) return FALSE;
    if (--found->second.references == 0) m_commands.erase(found);
    return TRUE;
}

UINT WIDManager::GetAllocatedID(const char* category, const char* command) const {
    WaitForShortcutWorker();
    for (const auto& [id, info] : m_commands) {
        if (info.name == command && HasName(*info.category, category)) return id;
    }
    return 0;
}

const char* WIDManager::GetCmdNameFromID(UINT id) const {
    const WCmdInfo* info = FindCommand(id);
    return info ? info->name.GetString() : nullptr;
}

const char* WIDManager::GetCategoryNameFromID(UINT id) const {
    const WCmdInfo* info = FindCommand(id);
    return info ? info->category->GetName() : nullptr;
}

// Asks the categories themselves and not the ID records, so it also finds commands that have no
// ID. If several categories hold the command, the first in m_categories wins.
const char* WIDManager::GetCategoryNameFromCmd(const char* command) const {
    WaitForShortcutWorker();
    for (const auto& category : m_categories) {
        if (HasCommand(*category, command)) return category->GetName();
    }
    return nullptr;
}

// The result tells only whether the category exists; without it, `text` is left as it was.
BOOL WIDManager::GetHelpText(const char* category, const char* command, CString& text) const {
    WCategory* found = GetCustomCategory(category);
    if (found) text = found->GetHelpText(command);
    return found != nullptr;
}

void WIDManager::Invoke(UINT id) {
    const WCmdInfo* info = FindCommand(id);
    if (!info) return;
    // A command may give back its own last reference while it runs, and the record's name with it.
    const CString name = info->name;
    info->category->Invoke(name);
}

void WIDManager::OnUpdateUI(CCmdUI* ui) {
    if (const WCmdInfo* info = FindCommand(ui->m_nID)) info->category->OnUpdateUI(ui, info->name);
}

// Searches from the start each time, so freed IDs are reused. With a first ID of 100, and 100 and
// 101 taken, it stops at 102. The range is tested only after the search, and an ID beyond it
// becomes 0.
UINT WIDManager::GetNewIDFromPool() const {
    UINT id = m_firstId;
    while (IsAllocatedID(id)) ++id;
    return IsInDynamicRange(id) ? id : 0;
}

const WIDManager::WCmdInfo* WIDManager::FindCommand(UINT id) const {
    WaitForShortcutWorker();
    const auto found = m_commands.find(id);
    return found != m_commands.end() ? &found->second : nullptr;
}

// An unregistered name gets a placeholder category, so that a record's category pointer is never
// null.
WCategory& WIDManager::GetOrAddCategory(const char* name) {
    if (WCategory* category = GetCustomCategory(name)) return *category;
    return *m_categories.emplace_back(std::make_unique<WDeadCategory>(name));
}
