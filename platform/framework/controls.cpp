#include "framework/controls.h"

CString CComboBox::GetLBText(int index) const {
    CString text;
    const auto length = static_cast<int>(SendMessage(CB_GETLBTEXTLEN, index));
    if (length <= 0) return text;
    SendMessage(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.GetBuffer(length)));
    text.ReleaseBuffer();
    return text;
}

COMBOBOXINFO CComboBox::GetParts() const {
    COMBOBOXINFO parts{.cbSize = sizeof parts};
    GetComboBoxInfo(m_hWnd, &parts);
    return parts;
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    InitCommonControls();
    return CWnd::Create(PROGRESS_CLASS, nullptr, style, rect, parent, id);
}

PBRANGE CProgressCtrl::GetRange() const {
    PBRANGE range{};
    SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    return range;
}

BOOL CAnimateCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    InitCommonControls();
    return CWnd::Create(ANIMATE_CLASS, nullptr, style, rect, parent, id);
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    InitCommonControls();
    return CWnd::Create(TRACKBAR_CLASS, nullptr, style, rect, parent, id);
}

void CSliderCtrl::SetRange(int lower, int upper) {
    SendMessage(TBM_SETRANGEMIN, FALSE, lower);
    SendMessage(TBM_SETRANGEMAX, TRUE, upper);
}

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd);
