// The customise manager's shortcut operations, and the thread on which it builds the tables.
#include "core/shortcuts/shortcut_worker.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "core/shortcuts/keyboard.h"
#include "framework/callback.h"
#include "framework/exception.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr DWORD kWaitStepMs = 10;

std::atomic<bool> g_workerRunning = false;
thread_local bool g_isWorker = false;

struct WorkerRequest {
    WCustomizeMgr* owner;
    UINT flags;
    UINT mainTableId;
    std::vector<UINT> auxTableIds;
};

}  // namespace

BOOL WCustomizeMgr::RegisterShortcutKeys(UINT flags, UINT mainTableId, UINT* auxTableIds, int count) {
    DiscardShortcutKeys();
    // The layout that counts is this thread's, not the worker's.
    LearnKeyboardLayout();

    auto request = std::make_unique<WorkerRequest>(
        this, flags, mainTableId, std::vector(auxTableIds, auxTableIds + std::max(count, 0)));
    g_workerRunning = true;
    try {
        m_sckWorker = std::thread([owned = std::move(request)] { _RegisterShortcutKeysHelper(owned.get()); });
    } catch (const std::exception&) {
        g_workerRunning = false;
        throw CMemoryException();
    }
    return TRUE;
}

UINT WCustomizeMgr::_RegisterShortcutKeysHelper(void* request) {
    const auto& work = *static_cast<const WorkerRequest*>(request);
    WCustomizeMgr& owner = *work.owner;
    g_isWorker = true;
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);

    GuardCallback([&] {
        std::vector<TSCKTableData>& tables = owner.m_sckAuxTables;
        for (const UINT tableId : work.auxTableIds) tables.push_back({tableId, work.flags});
        owner.RegisterShortcutKeys(work.flags, work.mainTableId, tables.data(),
                                   static_cast<int>(tables.size()));
    });
    // An exception has left the tables half built.
    if (!owner.IsSckInitialized()) owner.DeleteSckManager();
    owner.MTSckInitialized();
    g_workerRunning = false;
    return 0;
}

BOOL WCustomizeMgr::RegisterShortcutKeys(UINT flags, UINT mainTableId, TSCKTableData* auxTables, int count) {
    WaitForShortcutWorker();
    m_sckManager = std::make_unique<WSCKManager>();
    if (m_sckManager->InitShortcutKeys(flags, mainTableId, auxTables, count) &&
        m_sckManager->LoadShortcutKeys(nullptr, FALSE)) {
        return TRUE;
    }
    DeleteSckManager();
    return FALSE;
}

void WCustomizeMgr::DeleteSckManager() {
    WZrvUiData* data = GetZrvUiData();
    if (data && data->GetSckManager() == m_sckManager.get()) data->SetSckManager(nullptr);
    m_sckManager.reset();
}

void WCustomizeMgr::DiscardShortcutKeys() {
    if (m_sckWorker.joinable()) m_sckWorker.join();
    DeleteSckManager();
    m_sckAuxTables.clear();
    m_sckInitialized = false;
}

void WaitForShortcutWorker() {
    while (g_workerRunning && !g_isWorker) Sleep(kWaitStepMs);
}

WSCKManager* WCustomizeMgr::WaitForSckManager() const {
    WaitForShortcutWorker();
    return m_sckManager.get();
}

BOOL WCustomizeMgr::TranslateShortcutKeys(MSG* message) {
    WSCKManager* keys = WaitForSckManager();
    return keys && keys->TranslateShortcutKey(message);
}

void WCustomizeMgr::ChangeCurrentShortcutKeyTable(UINT tableId) {
    if (WSCKManager* keys = WaitForSckManager()) keys->ChangeCurrentTable(tableId);
}

UINT WCustomizeMgr::GetCurrentShortcutKeyTable() const {
    const WSCKManager* keys = WaitForSckManager();
    return keys ? keys->GetCurrentTable() : 0;
}

void WCustomizeMgr::GetShortCutKeyStrings(UINT commandId, CString& text) const {
    if (const WSCKManager* keys = WaitForSckManager()) keys->GetShortCutKeyStrings(commandId, text);
}

void WCustomizeMgr::GetShortCutKeyStrings(const CString& category, const CString& command,
                                          CString& text) const {
    if (const WSCKManager* keys = WaitForSckManager()) keys->GetShortCutKeyStrings(category, command, text);
}

BOOL WCustomizeMgr::SaveShortcutKeys() {
    WSCKManager* keys = WaitForSckManager();
    return keys && keys->SaveShortcutKeys(nullptr, FALSE);
}

BOOL WCustomizeMgr::LoadShortcutKeys() {
    WSCKManager* keys = WaitForSckManager();
    return keys && keys->LoadShortcutKeys(nullptr, FALSE);
}
