// What the customise manager learns from the host's master menu.
#include "core/menus/menu_text.h"
#include "core/shortcuts/shortcut_worker.h"
#include "framework/exception.h"
#include "framework/menu.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"

namespace {

// The text after the tab is the shortcut shown in the menu and does not belong to the name.
// Mnemonics are kept for WCommandInfo to strip.
CString ExtendPath(const CString& path, const CString& itemText) {
    const CString name = StrippedMenuText(itemText, kStripAfterTab);
    return path.IsEmpty() ? name : path + '\n' + name;
}

}  // namespace

// Loads the menu at the first call and keeps it. Failure throws, so callers never receive null.
HMEMMENU WCustomizeMgr::GetMasterMemMenu() {
    if (!m_masterMemMenu) m_masterMemMenu.Reset(mmLoadMenu(m_masterMenu));
    if (!m_masterMemMenu) throw CMemoryException();
    return m_masterMemMenu;
}

WCommandInfo WCustomizeMgr::GetCommandInformation(UINT id) {
    WaitForShortcutWorker();
    if (id == 0) return {};
    if (!m_commandMapBuilt) CreateCommandInfoMap();
    if (const auto found = m_commandMap.find(id); found != m_commandMap.end()) return found->second;

    if (!m_idManager || !m_idManager->IsAllocatedID(id)) return {};
    const CString category = m_idManager->GetCategoryNameFromID(id);
    // Two lines, category and command, form the same kind of path as a menu gives, so WCommandInfo
    // can split it in the same way.
    return {category + '\n' + m_idManager->GetCmdNameFromID(id), kAnywhereCommand, id};
}

void WCustomizeMgr::CreateCommandInfoMap() {
    DestroyCommandInfoMap();
    CMenu master;
    if (!master.LoadMenu(m_masterMenu)) throw CMemoryException();
    RecurseThroughMenuToBuildMap(master, "");
    // Set last: if loading the menu throws, the map still counts as not built and the next request
    // tries again.
    m_commandMapBuilt = true;
}

void WCustomizeMgr::DestroyCommandInfoMap() {
    m_commandMap.clear();
    m_commandMapBuilt = false;
}

// Popups add a line to the path but get no entry themselves. Items with ID 0, such as separators,
// are left out. The availability is parsed from the full item text, not from the shortened name in
// the path.
void WCustomizeMgr::RecurseThroughMenuToBuildMap(HMENU menu, const CString& path) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const CString text = GetMenuItemText(menu, position);
        if (const HMENU popup = GetSubMenu(menu, position)) {
            RecurseThroughMenuToBuildMap(popup, ExtendPath(path, text));
        } else if (const UINT id = GetMenuItemID(menu, position); id != 0) {
            // A command that stands in several popups is known by the first.
            m_commandMap.try_emplace(id, ExtendPath(path, text), ParseCommandAvailability(text), id);
        }
    }
}
