// The menus that the customise manager holds, and their place holders.
#include <algorithm>

#include "core/menus/menu_helpers.h"
#include "core/menus/menu_text.h"
#include "core/shortcuts/shortcut_worker.h"
#include "framework/ids.h"
#include "framework/mdi.h"
#include "framework/module.h"
#include "zrvui/core/context_menu_mgr.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/doc_templates.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"

namespace {

void SetFrameMenu(const CMDIFrameWnd& frame, HMENU menu, HMENU windowPopup) {
    SendMessage(frame.m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                reinterpret_cast<LPARAM>(windowPopup));
}

}  // namespace

void WCustomizeMgr::AddMenuPlaceHolder(UINT first, UINT last) {
    m_placeHolders.push_back({first, last});
}

BOOL WCustomizeMgr::IsMenuPlaceHolder(int id) const {
    const auto command = static_cast<UINT>(id);
    return std::ranges::any_of(m_placeHolders, [&](const auto& range) { return range.first == command; });
}

BOOL WCustomizeMgr::IsInPlaceHolderRange(int id) const {
    const auto command = static_cast<UINT>(id);
    return id >= AFX_IDM_FIRST_MDICHILD || std::ranges::any_of(m_placeHolders, [&](const auto& range) {
               return range.first < command && command <= range.last;
           });
}

void WCustomizeMgr::GetPlaceHolderString(int id, CString& text) {
    constexpr int kMaxLength = 100;
    if (id == -1) return;
    text = mmGetMenuString(GetMasterMemMenu(), id, MF_BYCOMMAND).Left(kMaxLength);
    StripMenuText(text, kStripAfterTab);
}

HMENU WCustomizeMgr::GetHeld(const HMENU& held) {
    WaitForShortcutWorker();
    return held;
}

HMENU WCustomizeMgr::LoadOnce(HMENU& held, UINT id) {
    WaitForShortcutWorker();
    if (!held) held = m_ownedMenus.emplace_back(LoadResourceMenu(id));
    return held;
}

void WCustomizeMgr::Hold(HMENU& held, HMENU menu) {
    WaitForShortcutWorker();
    held = menu;
    const bool isOwned = std::ranges::find(m_ownedMenus, menu, &UniqueMenu::Get) != m_ownedMenus.end();
    if (IsMDITemplate() && !isOwned) m_ownedMenus.emplace_back(menu);
}

void WCustomizeMgr::SetMainMenu(HMENU menu) {
    if (menu != GetMainMenu()) ClearMenu(m_mainMenu);
    Hold(m_mainMenu, menu);
}

BOOL WCustomizeMgr::IsMDITemplate() const {
    return dynamic_cast<WZorvaMultiDocTemplate*>(GetZrvUiData()->GetDocTemplate()) != nullptr;
}

BOOL WCustomizeMgr::IsSDITemplate() const {
    return dynamic_cast<WZorvaSingleDocTemplate*>(GetZrvUiData()->GetDocTemplate()) != nullptr;
}

void WCustomizeMgr::BeginMainMenuUpdate(HMENU menu, UINT flags) {
    WaitForShortcutWorker();
    if (const CMDIFrameWnd* frame = IsMDITemplate() ? GetMainMDIFrame() : nullptr) {
        if (GetMenu(frame->m_hWnd) == menu) {
            m_interimMenu.Reset(CreateMenu());
            SetFrameMenu(*frame, m_interimMenu, nullptr);
        }
        // The system menu is the child's own, and must not be destroyed with the other popups.
        if (IsActiveMDIChildZoomed() && HasChildSystemMenu(menu)) RemoveMenu(menu, 0, MF_BYPOSITION);
    }
    if (flags & kDeallocateDynamicIDs) DeallocateMenu(menu);
    ClearMenu(menu);
}

void WCustomizeMgr::EndMainMenuUpdate(HMENU menu) {
    const CMDIFrameWnd* frame = IsMDITemplate() ? GetMainMDIFrame() : nullptr;
    if (!frame) return;

    if (m_interimMenu) {
        const CString windowPopup = LoadResourceString(IDS_ZRVUI_WINDOW_POPUP);
        SetFrameMenu(*frame, menu,
                     ChangeWindowPopup() ? FindSubMenuByName(menu, windowPopup, TRUE) : nullptr);
        m_interimMenu.Reset();
    }
    SendMessage(frame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

CMenu* WCustomizeMgr::GetContextMenu(int index) {
    return m_contextMenuMgr ? m_contextMenuMgr->GetContextMenu(index) : nullptr;
}

void WCustomizeMgr::ReleaseContextMenu() {
    if (m_contextMenuMgr) m_contextMenuMgr->ReleaseContextMenu();
}

CMenu* WCustomizeMgr::GetMainContextMenu() {
    return m_contextMenuMgr ? m_contextMenuMgr->GetMainCM() : nullptr;
}
