// The customise manager's life and what the host registers with it. Its commands, menus and versions are in
// the folders of those topics.
#include "zrvui/core/customize_mgr.h"

#include <numeric>

#include "core/shortcuts/shortcut_worker.h"
#include "framework/ids.h"
#include "zrvui/core/context_menu_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

WCustomizeMgr::WCustomizeMgr() = default;

WCustomizeMgr::~WCustomizeMgr() {
    DiscardShortcutKeys();
    m_contextMenuMgr.reset();
    m_idManager.reset();
    WZrvUiData::Unregister(this);
}

UINT WCustomizeMgr::GetCurrentApplicationMode(CFrameWnd* /*frame*/) {
    return GetCurrentApplicationMode();
}

UINT WCustomizeMgr::GetCurrentApplicationMode() {
    return 0;
}

BOOL WCustomizeMgr::ChangeWindowPopup() {
    return TRUE;
}

void WCustomizeMgr::Initialize(UINT masterMenu) {
    m_masterMenu = masterMenu;
    GetZrvUiData()->SetMasterMenu(masterMenu);
    GetZrvUiData()->SetCustomizeMgr(this);
    AddMenuPlaceHolder(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
    AddMenuPlaceHolder(ID_OLE_VERB_FIRST, ID_OLE_VERB_LAST);
}

void WCustomizeMgr::RegisterMenus(UINT factoryMenu, UINT contextMenus) {
    m_factoryMenu = factoryMenu;
    if (contextMenus != 0) {
        m_contextMenuMgr = std::make_unique<WContextMenuMgr>();
        m_contextMenuMgr->Initialize(contextMenus);
    }
    m_menusRegistered = TRUE;
}

void WCustomizeMgr::RegisterDynamicCmds(UINT first, UINT last) {
    WaitForShortcutWorker();
    m_idManager = std::make_unique<WIDManager>();
    m_idManager->StoreIDRange(first, last);
}

void WCustomizeMgr::AddDynamicCmdCategory(CRuntimeClass* categoryClass) {
    if (m_idManager) m_idManager->AddCategoryObject(categoryClass);
}

void WCustomizeMgr::RegisterApplicationModes(UINT first, UINT last) {
    m_modeRange.resize(first <= last ? last - first + 1 : 0);
    std::iota(m_modeRange.begin(), m_modeRange.end(), first);
    RegisterApplicationModes(m_modeRange.data(), static_cast<int>(m_modeRange.size()));
}

void WCustomizeMgr::RegisterApplicationModes(UINT* modes, int count) {
    m_modes = modes;
    m_modeCount = count;
}

void WCustomizeMgr::GetApplicationModes(UINT*& modes, int& count) const {
    modes = m_modes;
    count = m_modeCount;
}
