// CMenu, the object behind a menu. It converts to its handle, so the system's menu functions are called on
// it directly. An object owns the menu that it created, loaded or was attached to; those that FromHandle
// and GetSubMenu answer only borrow theirs, and last until the thread is next idle.
//
// While an object tracks its menu, the owner window hands it the sizes and drawing of the owner-drawn
// entries, those of its submenus included, unless the window answers them itself. The objects that
// FromHandle answers are left out: they have no entries of their own.
#pragma once

#include "framework/object.h"
#include "framework/string.h"
#include "framework/win32.h"

class CWnd;

// The whole text of the item at a position; empty when it has none.
ZRVFW_API CString GetMenuItemText(HMENU menu, int position);

class ZRVFW_API CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu);

public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() override;

    static CMenu* FromHandle(HMENU menu);

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(UINT id);  // through the resource chain
    // Takes over a menu in place of the one held, which is destroyed.
    BOOL Attach(HMENU menu);
    HMENU Detach();
    void DestroyMenu();

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

    // Answers the chosen command when `flags` has TPM_RETURNCMD. The menu keeps clear of `exclude`, a
    // rectangle on the screen, when there is one.
    int TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* exclude = nullptr);

    // The object that tracks the menu, or one of its submenus, that `menu` names; null when there is none.
    // Without a menu, the innermost object that tracks one.
    static CMenu* FindTrackingMenu(HMENU menu);

    // For the owner-drawn entries, while the object tracks its menu.
    virtual void MeasureItem(MEASUREITEMSTRUCT* /*item*/) {}
    virtual void DrawItem(DRAWITEMSTRUCT* /*item*/) {}

    HMENU m_hMenu = nullptr;
};
