#include "framework/tab_control.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd);

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    InitCommonControls();
    return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
}

int CTabCtrl::InsertItem(int index, const char* text) {
    const TCITEM item{.mask = TCIF_TEXT, .pszText = const_cast<char*>(text)};
    return static_cast<int>(SendMessage(TCM_INSERTITEM, index, reinterpret_cast<LPARAM>(&item)));
}

CString CTabCtrl::GetItemText(int index) const {
    char text[128] = {};
    TCITEM item{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = sizeof text};
    return SendMessage(TCM_GETITEM, index, reinterpret_cast<LPARAM>(&item)) ? item.pszText : "";
}
