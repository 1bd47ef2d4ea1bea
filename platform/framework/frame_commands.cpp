// A frame's part in commands: accelerators, routing, the state of menu items and their prompts.
#include "framework/app.h"
#include "framework/frame_window.h"
#include "framework/menu.h"
#include "framework/view.h"

namespace {

// The string that describes a menu item.
UINT PromptOfMenuItem(UINT item, UINT flags) {
    if (flags & (MF_SEPARATOR | MF_POPUP | MF_SYSMENU)) return 0;
    return item >= AFX_IDM_FIRST_MDICHILD ? AFX_IDS_MDICHILD : item;
}

bool IsSystemItem(UINT id) {
    return id >= SC_SIZE;
}

}  // namespace

BOOL CFrameWnd::PreTranslateMessage(MSG* message) {
    if (CWnd::PreTranslateMessage(message)) return TRUE;
    return m_hAccelTable && TranslateAccelerator(m_hWnd, m_hAccelTable, message);
}

BOOL CFrameWnd::OnCmdMsg(RoutedMessage& message) {
    if (m_activeView && m_activeView->OnCmdMsg(message)) return TRUE;
    if (CWnd::OnCmdMsg(message)) return TRUE;
    // A child frame leaves the application to its main frame, which has not had its own turn yet.
    CWinApp* app = AfxGetApp();
    return app && !(GetExStyle() & WS_EX_MDICHILD) && app->OnCmdMsg(message);
}

void CFrameWnd::OnInitMenuPopup(CMenu* menu, UINT, BOOL isSystemMenu) {
    if (isSystemMenu) return;
    CCmdUI ui;
    ui.m_pMenu = menu;
    // The count is read afresh, because a handler may add or remove items.
    for (int index = 0; index < menu->GetMenuItemCount(); ++index) {
        ui.m_nIndex = index;
        ui.m_nID = menu->GetMenuItemID(index);
        ui.m_nIndexMax = menu->GetMenuItemCount();
        const bool isCommand = ui.m_nID != 0 && !::GetSubMenu(menu->m_hMenu, index);
        if (isCommand) ui.DoUpdate(this, m_bAutoMenuEnable && !IsSystemItem(ui.m_nID));
    }
}

void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
    const bool menuClosed = flags == 0xFFFF && !menu;
    SetMessageText(menuClosed ? AFX_IDS_IDLEMESSAGE : PromptOfMenuItem(item, flags));
    Default();
}

void CFrameWnd::SetMessageText(const char* text) {
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text));
}

void CFrameWnd::SetMessageText(UINT id) {
    SendMessage(WM_SETMESSAGESTRING, id);
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const {
    message = LoadResourceString(id).Line(0);
}

CWnd* CFrameWnd::GetMessageBar() {
    return GetDlgItem(AFX_IDW_STATUS_BAR);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM id, LPARAM text) {
    CWnd* bar = GetMessageBar();
    if (!bar) return 0;
    CString message = reinterpret_cast<const char*>(text);
    if (!text && id) GetMessageString(static_cast<UINT>(id), message);
    bar->SetWindowText(message);
    return 0;
}
