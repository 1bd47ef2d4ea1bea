// The system's controls as window objects. Each creates its window hidden unless the style says otherwise,
// and names the messages that its callers use.
#pragma once

#include "framework/window.h"

class ZRVFW_API CStatic : public CWnd {
public:
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
    }
};

class ZRVFW_API CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_EDIT, nullptr, style, rect, parent, id);
    }

    // An end of -1 is the end of the text.
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, start, end); }
    BOOL GetModify() const { return SendMessage(EM_GETMODIFY) != 0; }
    void SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, modified); }
};

class ZRVFW_API CComboBox : public CWnd {
public:
    // The rectangle's height includes the dropped list.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
    }

    int AddString(const char* text) {
        return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    // Empty for an index outside the list.
    CString GetLBText(int index) const;
    BOOL GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE) != 0; }
    // The places and the windows of its parts.
    COMBOBOXINFO GetParts() const;
};

class ZRVFW_API CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(int lower, int upper) { SendMessage(PBM_SETRANGE32, lower, upper); }
    void SetPos(int position) { SendMessage(PBM_SETPOS, position); }
    PBRANGE GetRange() const;
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
};

class ZRVFW_API CAnimateCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL Open(const char* name) { return SendMessage(ACM_OPEN, 0, reinterpret_cast<LPARAM>(name)) != 0; }
    BOOL Play(UINT from, UINT to, UINT repeat) {
        return SendMessage(ACM_PLAY, repeat, MAKELPARAM(from, to)) != 0;
    }
    BOOL Stop() { return SendMessage(ACM_STOP) != 0; }
};

// The system's up-down control. Here only to take over one that another control made.
class ZRVFW_API CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl);
};

class ZRVFW_API CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(int lower, int upper);
    int GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
};
