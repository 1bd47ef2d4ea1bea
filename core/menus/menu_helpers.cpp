#include "core/menus/menu_helpers.h"

#include "core/menus/menu_text.h"
#include "core/menus/menu_tree.h"
#include "framework/exception.h"
#include "framework/handle.h"
#include "framework/mdi.h"
#include "framework/menu.h"
#include "framework/thread.h"
#include "zrvui/core/menus.h"

void CopyMenu(HMENU source, HMENU target) {
    AppendMenuTree(target, ReadMenuTree(source));
}

BOOL IsItemInMenu(HMENU menu, int id) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (GetMenuItemID(menu, position) == static_cast<UINT>(id)) return TRUE;
    }
    return FALSE;
}

int ClearMenu(HMENU menu) {
    if (!menu) return 0;
    const int count = GetMenuItemCount(menu);
    for (int position = count - 1; position >= 0; --position) DeleteMenu(menu, position, MF_BYPOSITION);
    return count < 0 ? -1 : 0;
}

HMENU InsertEmptyPopup(HMENU menu, int position, const char* text) {
    UniqueMenu popup(CreatePopupMenu());
    const auto item = reinterpret_cast<UINT_PTR>(popup.Get());
    if (!popup || !InsertMenu(menu, position, MF_BYPOSITION | MF_POPUP, item, text)) throw CMemoryException();
    return popup.Release();
}

void RemoveCommandFromMenu(HMENU menu, UINT id) {
    if (id == 0) return;
    while (RemoveMenu(menu, id, MF_BYCOMMAND)) {
    }
}

int FindMenuItemByName(HMENU menu, const char* name, BOOL last) {
    int found = kMenuEnd;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        if (StrippedMenuText(GetMenuItemText(menu, position), kStripAllMarks) != name) continue;
        found = position;
        if (!last) break;
    }
    return found;
}

HMENU FindSubMenuByName(HMENU menu, const char* name, BOOL last) {
    CString text;
    return FindSubMenuByName(menu, name, text, last);
}

HMENU FindSubMenuByName(HMENU menu, const char* name, CString& text, BOOL last) {
    const int position = FindMenuItemByName(menu, name, last);
    if (position == kMenuEnd) {
        text.Empty();
        return nullptr;
    }
    text = StrippedMenuText(GetMenuItemText(menu, position), kStripAfterTab);
    return GetSubMenu(menu, position);
}

CMDIFrameWnd* GetMainMDIFrame() {
    return dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
}

BOOL IsActiveMDIChildZoomed() {
    const CMDIFrameWnd* frame = GetMainMDIFrame();
    BOOL maximized = FALSE;
    return frame && frame->MDIGetActive(&maximized) && maximized;
}

bool HasChildSystemMenu(HMENU menu) {
    return GetSubMenu(menu, 0) && GetMenuItemText(menu, 0).IsEmpty();
}
