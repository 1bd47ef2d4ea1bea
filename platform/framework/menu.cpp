#include "framework/menu.h"

#include "framework/module.h"
#include "framework/thread_state.h"

IMPLEMENT_DYNCREATE(CMenu, CObject);

CString GetMenuItemText(HMENU menu, int position) {
    // The length comes in characters, each of which may take two bytes.
    const int room = 2 * GetMenuString(menu, position, nullptr, 0, MF_BYPOSITION);
    CString text;
    if (room > 0) {
        GetMenuString(menu, position, text.GetBuffer(room), room + 1, MF_BYPOSITION);
        text.ReleaseBuffer();
    }
    return text;
}

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu) return nullptr;
    std::unique_ptr<CMenu>& temporary = CurrentThreadState().temporaryMenus[menu];
    if (!temporary) temporary = std::make_unique<CMenu>();
    temporary->m_hMenu = menu;
    return temporary.get();
}

BOOL CMenu::LoadMenu(UINT id) {
    return Attach(LoadResourceMenu(id).Release());
}

BOOL CMenu::Attach(HMENU menu) {
    if (!menu) return FALSE;
    if (menu != m_hMenu) DestroyMenu();
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    return std::exchange(m_hMenu, nullptr);
}

void CMenu::DestroyMenu() {
    if (m_hMenu) ::DestroyMenu(Detach());
}

int CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, *owner, nullptr);
}
