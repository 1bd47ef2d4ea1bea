#include "core/menus/shortcut_texts.h"

#include "core/menus/menu_helpers.h"
#include "core/menus/menu_text.h"
#include "core/shortcuts/shortcut_worker.h"
#include "framework/mdi.h"
#include "framework/menu.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/ui_data.h"

namespace {

BOOL g_shortcutsShown = TRUE;

CString FirstShortcutText(UINT id) {
    CString lines;
    if (const WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr())
        manager->GetShortCutKeyStrings(id, lines);
    const int lineEnd = lines.Find('\n');
    return lineEnd < 0 ? lines : lines.Left(lineEnd);
}

// Leaves the item's check mark and greying alone, as ModifyMenu would not.
void SetMenuItemText(HMENU menu, int position, CString text) {
    MENUITEMINFO item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = text.GetBuffer();
    SetMenuItemInfo(menu, position, TRUE, &item);
}

void UpdateItemShortcutText(HMENU menu, int position) {
    const UINT id = GetMenuItemID(menu, position);
    if (id == 0 || IsChildWindowButton(id)) return;

    const CString oldText = GetMenuItemText(menu, position);
    CString text = StrippedMenuText(oldText, kStripAfterTab);
    if (g_shortcutsShown && !GetSubMenu(menu, position)) text = WithShortcutText(text, id);
    if (text != oldText) SetMenuItemText(menu, position, text);
}

// A maximised child's system menu, which has no shortcut texts, stands only first in the menu bar.
void UpdateLevelShortcutText(HMENU menu, int first) {
    for (int position = first; position < GetMenuItemCount(menu); ++position) {
        UpdateItemShortcutText(menu, position);
        if (const HMENU popup = GetSubMenu(menu, position)) UpdateLevelShortcutText(popup, 0);
    }
}

}  // namespace

CString WithShortcutText(const CString& text, UINT id) {
    const CString keys = FirstShortcutText(id);
    return keys.IsEmpty() ? text : text + '\t' + keys;
}

void UpdateMenuShortcutText(HMENU menu) {
    WaitForShortcutWorker();
    UpdateLevelShortcutText(menu, HasChildSystemMenu(menu) ? 1 : 0);
}

void UpdateHeldMenusShortcutText() {
    const WCustomizeMgr& manager = *GetZrvUiData()->GetCustomizeMgr();
    for (const HMENU menu : {manager.GetMainMenu(), manager.GetEmbeddingMenu(), manager.GetIPServerMenu(),
                             manager.GetIPMenu()}) {
        UpdateMenuShortcutText(menu);
    }
}

void ShowZorvaMenuShortcuts(BOOL show) {
    WaitForShortcutWorker();
    if (show == g_shortcutsShown) return;
    g_shortcutsShown = show;

    const WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
    if (!manager) return;
    UpdateHeldMenusShortcutText();
    const CMDIFrameWnd* frame = GetMainMDIFrame();
    if (frame && manager->IsMDITemplate()) UpdateMenuShortcutText(frame->m_hMenuDefault);
}

BOOL IsZorvaMenuShortcutsShown() {
    return g_shortcutsShown;
}
