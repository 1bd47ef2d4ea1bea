// The customise manager's handling of dynamic commands: running them, placing them and taking them away.
#include "core/menus/menu_helpers.h"
#include "core/menus/menu_text.h"
#include "core/shortcuts/shortcut_worker.h"
#include "core/upcalls.h"
#include "framework/thread.h"
#include "framework/window.h"
#include "zrvui/core/context_menu_mgr.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/shortcut_manager.h"

namespace {

// A new popup goes in front of Help, and in front of Window too when that comes just before Help.
int PositionForNewPopup(HMENU menuBar) {
    const int help = FindMenuItemByName(menuBar, LoadResourceString(IDS_ZRVUI_HELP_POPUP), TRUE);
    // At 0 nothing stands before Help, and a negative result means there is no Help, so neither
    // allows a look at help - 1. For File, Edit, Window, Help the result is 2, the place of
    // Window.
    if (help <= 0) return help;
    const CString before = StrippedMenuText(GetMenuItemText(menuBar, help - 1), kStripAllMarks);
    return before == LoadResourceString(IDS_ZRVUI_WINDOW_POPUP) ? help - 1 : help;
}

// An existing popup of that name is reused. A window without a menu gives null, which
// AppendDynamicCommand treats as failure.
HMENU FindOrAddPopup(HMENU menuBar, const char* name) {
    if (const HMENU popup = FindSubMenuByName(menuBar, name)) return popup;
    return IsMenu(menuBar) ? InsertEmptyPopup(menuBar, PositionForNewPopup(menuBar), name) : nullptr;
}

bool AppendDynamicCommand(HMENU popup, WIDManager* ids, const char* category, const char* command) {
    // The popup is checked first, so that no ID is allocated for a command that has nowhere to go.
    // ID 0 stands for failure.
    const UINT id = popup && ids ? ids->AllocateID(category, command) : 0;
    return id != 0 && AppendMenu(popup, MF_STRING, id, command);
}

}  // namespace

void WCustomizeMgr::InvokeDynamicCmd(UINT id) {
    if (m_idManager) m_idManager->Invoke(id);
}

void WCustomizeMgr::UpdateDynamicCmd(CCmdUI* ui) {
    if (m_idManager) m_idManager->OnUpdateUI(ui);
}

// The two targets differ when the popup is missing: the context menu must already have it, while
// the menu bar gets a new one.
BOOL WCustomizeMgr::AddZorvaMenuItem(const char* popup, const char* category, const char* command,
                                     int toContextMenu, int /*reserved*/) {
    WaitForShortcutWorker();
    if (toContextMenu) {
        const CMenu* menus = GetMainContextMenu();
        return menus &&
               AppendDynamicCommand(FindSubMenuByName(*menus, popup), m_idManager.get(), category, command);
    }

    const CWnd* mainWindow = AfxGetMainWnd();
    if (!mainWindow) return FALSE;
    const HMENU target = FindOrAddPopup(GetMenu(mainWindow->m_hWnd), popup);
    const bool added = AppendDynamicCommand(target, m_idManager.get(), category, command);
    // Windows does not show a change to the menu bar until it is redrawn.
    DrawMenuBar(mainWindow->m_hWnd);
    return added;
}

BOOL WCustomizeMgr::AddZorvaToolBarButton(CFrameWnd* frame, const char* barName, const char* category,
                                          const char* command, int image, BOOL atEnd) {
    return AddMacroButtonToToolBar(frame, barName, category, command, image, atEnd);
}

// Goes through toolbars, main menu, context menus and shortcut tables in turn. The menus and
// shortcuts are matched by ID alone, so command.id must be filled in; the toolbars get the whole
// description.
void WCustomizeMgr::RemoveDynamicCommandFromUI(const DYNAMIC_COMMAND_INFO& command) {
    RemoveMacroButtonsFromToolBars(command);
    RemoveCmdFromMainMenu(command.id);
    if (m_contextMenuMgr) m_contextMenuMgr->RemoveCmdFromAllContextMenus(command.id);
    if (WSCKManager* keys = WaitForSckManager()) keys->RemoveCmdFromAllSckTables(command.id);
}

BOOL WCustomizeMgr::RemoveCmdFromMainMenu(UINT id) {
    // Set without looking whether the menu holds the command, and the result is TRUE in either
    // case.
    SetMenuPageDynamicMenusChanged(TRUE);
    RemoveCommandFromMenu(GetMainMenu(), id);
    return TRUE;
}

// Gives back the IDs of all items, submenus included, but leaves the items in place. It reads the
// IDs from the menu, so it must run while the menu still exists. Every item that is not a popup is
// passed on, whether its command is dynamic or not.
void WCustomizeMgr::DeallocateMenu(HMENU menu) {
    if (!m_idManager) return;
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        if (const HMENU popup = GetSubMenu(menu, position)) {
            DeallocateMenu(popup);
        } else {
            m_idManager->DeAllocateID(GetMenuItemID(menu, position));
        }
    }
}
