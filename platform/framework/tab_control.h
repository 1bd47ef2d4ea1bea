// The system's tab control.
#pragma once

#include "framework/window.h"

class ZRVFW_API CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl);

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Answers the new tab's index, or -1.
    int InsertItem(int index, const char* text);
    BOOL DeleteItem(int index) { return SendMessage(TCM_DELETEITEM, index) != 0; }
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    // At most 127 characters of it.
    CString GetItemText(int index) const;
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    // Between the area of a page and the rectangle of the whole control.
    void AdjustRect(BOOL larger, RECT* rect) const {
        SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect));
    }
};
