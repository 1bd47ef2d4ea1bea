#include "zrvui/core/context_menu_mgr.h"

#include "core/menus/menu_helpers.h"
#include "core/menus/shortcut_texts.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/ui_data.h"

WContextMenuMgr::WContextMenuMgr() {
    GetZrvUiData()->SetContextMenuMgr(this);
}

WContextMenuMgr::~WContextMenuMgr() {
    WZrvUiData::Unregister(this);
}

void WContextMenuMgr::Initialize(UINT menuId) {
    m_resourceId = menuId;
    m_mainMenu.LoadMenu(menuId);
    m_workingMenu.CreatePopupMenu();
}

CMenu* WContextMenuMgr::GetContextMenu(int index) {
    CopyMenu(GetSubMenu(m_mainMenu, index), m_workingMenu);
    if (GetZrvUiData()->GetCustomizeMgr()) UpdateMenuShortcutText(m_workingMenu);
    ++m_handOutCount;
    return &m_workingMenu;
}

void WContextMenuMgr::ReleaseContextMenu() {
    ClearMenu(m_workingMenu);
    --m_handOutCount;
}

CMenu* WContextMenuMgr::GetMainCM() {
    return m_resourceId != 0 ? &m_mainMenu : nullptr;
}

void WContextMenuMgr::SetMainCM(HMENU menu) {
    if (GetMainCM() && IsMenu(menu) && menu != m_mainMenu) m_mainMenu.Attach(menu);
}

BOOL WContextMenuMgr::RemoveCmdFromAllContextMenus(UINT id) {
    for (int index = 0; index < m_mainMenu.GetMenuItemCount(); ++index) {
        RemoveCommandFromMenu(GetSubMenu(m_mainMenu, index), id);
    }
    return TRUE;
}
