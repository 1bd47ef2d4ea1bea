#include "toolbars/items/item_queries.h"

#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/window_item.h"

HWND WindowOfItem(WZorvaToolBarItem& item) {
    auto* windowItem = dynamic_cast<WZorvaToolBarWindowItem*>(&item);
    const CWnd* window = windowItem ? windowItem->GetWindowPointer() : nullptr;
    return window ? window->m_hWnd : nullptr;
}

CString GetCommandKeyTexts(UINT commandId) {
    CString keys;
    const WSCKManager* shortcuts = GetReadySckManager();
    // A dynamic command's shortcuts are bound to its ID, like any other's.
    if (shortcuts && GetZrvUiData()->GetIDManager()) shortcuts->GetShortCutKeyStrings(commandId, keys);
    return keys;
}
