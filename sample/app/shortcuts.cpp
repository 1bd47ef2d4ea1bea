#include "app/shortcuts.h"

#include "editor/sketch_document.h"
#include "framework/frame_window.h"
#include "res/resource.h"

namespace {

// Dialogs keep their keys to themselves, and so does a field that the user types into.
bool TakesShortcuts(HWND window) {
    const CWnd* top = CWnd::FromHandlePermanent(GetAncestor(window, GA_ROOT));
    return dynamic_cast<const CFrameWnd*>(top) &&
           !(SendMessage(window, WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS);
}

void FollowSelection(WCustomizeMgr& manager) {
    const SketchDocument* document = ActiveDocument();
    const UINT table = document && document->GetSelection() ? IDR_SELECTION_KEYS : IDR_MAIN_KEYS;
    if (table != manager.GetCurrentShortcutKeyTable()) manager.ChangeCurrentShortcutKeyTable(table);
}

}  // namespace

void RegisterShortcuts(WCustomizeMgr& manager) {
    UINT auxiliaryTable = IDR_SELECTION_KEYS;
    manager.RegisterShortcutKeys(kPermitUnmodifiedKeys, IDR_MAIN_KEYS, &auxiliaryTable, 1);
}

bool TranslateShortcuts(WCustomizeMgr& manager, MSG& message) {
    // Not for keys alone, because the menus show the keys of the current table.
    FollowSelection(manager);
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && TakesShortcuts(message.hwnd) && manager.TranslateShortcutKeys(&message);
}
