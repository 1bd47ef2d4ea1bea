/*
 * Ties menu handles to CMenu objects and tracks pop-up menus. FromHandle keeps its borrowed
 * objects in a map of the thread, one for each handle. TrackPopupMenu keeps a stack of the
 * thread's objects whose menus are open, and FindTrackingMenu searches it.
 */
#include "framework/menu.h"

#include "framework/module.h"
#include "framework/scoped.h"
#include "framework/thread_state.h"

IMPLEMENT_DYNCREATE(CMenu, CObject);

namespace {

// Whether `menu` is `root` or one of its submenus, at any depth.
bool IsMenuWithin(HMENU menu, HMENU root) {
    if (menu == root) return true;
    for (int position = 0; position < ::GetMenuItemCount(root); ++position) {
        const HMENU submenu = ::GetSubMenu(root, position);
        if (submenu && IsMenuWithin(menu, submenu)) return true;
    }
    return false;
}

}  // namespace

CString GetMenuItemText(HMENU menu, int position) {
    // The length comes in characters, each of which may take two bytes.
    const int room = 2 * GetMenuString(menu, position, nullptr, 0, MF_BYPOSITION);
    CString text;
    // Five characters give a room of 10 and a buffer of 11 with the terminator; ReleaseBuffer then
    // cuts the text to its real length.
    if (room > 0) {
        GetMenuString(menu, position, text.GetBuffer(room), room + 1, MF_BYPOSITION);
        text.ReleaseBuffer();
    }
    return text;
}

CMenu::~CMenu() {
    // Whatever handle is still held is destroyed, so an object that only borrows its menu must be
    // detached before it dies.
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu) return nullptr;
    std::unique_ptr<CMenu>& temporary = CurrentThreadState().temporaryMenus[menu];
    if (!temporary) temporary = std::make_unique<CMenu>();
    // Set on every call, because a caller may have detached the temporary object or given it
    // another menu.
    temporary->m_hMenu = menu;
    return temporary.get();
}

BOOL CMenu::LoadMenu(UINT id) {
    return Attach(LoadResourceMenu(id).Release());
}

BOOL CMenu::Attach(HMENU menu) {
    if (!menu) return FALSE;
    // Attaching the menu already held must not destroy it. A null handle never gets this far, so a
    // failed load keeps the old menu.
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

int CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude) {
    // A temporary object stands for a menu that another owns, and has no entries of its own to draw.
    ThreadState& state = CurrentThreadState();
    const auto temporary = state.temporaryMenus.find(m_hMenu);
    // The handle alone does not decide: an owning object may hold a menu for which a temporary
    // object exists too.
    const bool borrowed = temporary != state.temporaryMenus.end() && temporary->second.get() == this;
    std::vector<CMenu*>& tracking = state.trackingMenus;
    if (!borrowed) tracking.push_back(this);
    const ScopeExit untrack([&] {
        if (!borrowed) tracking.pop_back();
    });
    if (!exclude) return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, *owner, nullptr);
    TPMPARAMS keepClear{.cbSize = sizeof(TPMPARAMS), .rcExclude = *exclude};
    return ::TrackPopupMenuEx(m_hMenu, flags, x, y, *owner, &keepClear);
}

CMenu* CMenu::FindTrackingMenu(HMENU menu) {
    const std::vector<CMenu*>& tracking = CurrentThreadState().trackingMenus;
    if (tracking.empty()) return nullptr;
    if (!menu) return tracking.back();
    // The search runs from the innermost object outwards, so nested tracking wins.
    for (auto object = tracking.rbegin(); object != tracking.rend(); ++object) {
        if (IsMenuWithin(menu, (*object)->m_hMenu)) return *object;
    }
    return nullptr;
}
