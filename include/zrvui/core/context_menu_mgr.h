// The host's context menus: the top-level popups of one menu, known by their position. The customise manager
// makes and owns this object, which owns the menus.
#pragma once

#include "framework/menu.h"
#include "framework/scoped.h"
#include "zrvui/api.h"

class ZRVUI_API WContextMenuMgr : NonCopyable {
public:
    WContextMenuMgr();
    ~WContextMenuMgr();

    void Initialize(UINT menuId);
    UINT GetResourceID() const { return m_resourceId; }

    // Lends a copy of one context menu, with its shortcut texts. Release it before taking the next.
    CMenu* GetContextMenu(int index);
    void ReleaseContextMenu();
    // How many copies are lent and not yet released.
    int GetHandOutCount() const { return m_handOutCount; }

    // The menu that holds them all, or null before Initialize.
    CMenu* GetMainCM();
    // Takes `menu` over in its place.
    void SetMainCM(HMENU menu);

    BOOL RemoveCmdFromAllContextMenus(UINT id);

private:
    int m_handOutCount = 0;
    UINT m_resourceId = 0;
    CMenu m_mainMenu;
    CMenu m_workingMenu;
};
