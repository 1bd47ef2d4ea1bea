// The items that show state instead of running commands: a text, the lock keys, the time and the date. They
// are made for the status bar, and work on any command bar.
#pragma once

#include "zrvui/toolbars/non_window_item.h"

class ZRVUI_API WTBIStatusText : public WZorvaToolBarNonWindowItem {
public:
    WTBIStatusText();

    static WZorvaToolBarItem* ConstructItem();

    int GetMaxWidth() const { return m_maxWidth; }
    // In the font of the item's bar.
    int GetTextWidth() const;

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    BOOL IsSizeable() override { return TRUE; }
    void Draw(CDC* dc) override;
    void GetToolBarItemRect(CRect* rect, DockPosition position) override;
    // Leaves the length as it is.
    void SetItemText(const char* text) override;
    void SetItemSize(int width, int height) override;
    // Never so short that it cuts the text, unless that has reached the maximum width.
    void SetItemLength(int length) override;
    void InitItem() override;

    virtual CString GetItemText() { return m_text; }

protected:
    // Centred in the item, and turned on a vertical bar.
    void DrawLabel(CDC& dc, CString text, bool embossed);

    CString m_text;
    int m_maxWidth = 0;  // In pixels; 0 for none.

private:
    int FitLength(int length) const;
};

// Shows whether a lock key is on. A double click switches the key.
class ZRVUI_API WTBIStatusToggle : public WTBIStatusText {
public:
    static WZorvaToolBarItem* ConstructItem();

    CString GetKeyTxt() const { return m_text; }
    void SetKeyTxt(const CString& text) { m_text = text; }
    // A virtual-key code, or 0 for none.
    int GetIDKey() const { return m_key; }
    void SetIDKey(int key) { m_key = key; }
    int IsKeyToggled() const { return m_keyState; }
    int GetMemberKeyState() const { return m_keyState; }
    void SetMemberKeyState(int state) { m_keyState = state; }

    void Draw(CDC* dc) override;
    void EnableItem(BOOL /*enable*/) override { m_enabled = TRUE; }
    void UpdateItem() override;
    BOOL OnTBLButtonDblClk(UINT flags, CPoint point) override;
    void ShowCustomizeText() override {}

private:
    int m_keyState = 0;
    int m_key = 0;
};

class ZRVUI_API WTBICapsLockStatus : public WTBIStatusToggle {
public:
    WTBICapsLockStatus();
    static WZorvaToolBarItem* ConstructItem();
};

class ZRVUI_API WTBINumLockStatus : public WTBIStatusToggle {
public:
    WTBINumLockStatus();
    static WZorvaToolBarItem* ConstructItem();
};

class ZRVUI_API WTBIScrollLockStatus : public WTBIStatusToggle {
public:
    WTBIScrollLockStatus();
    static WZorvaToolBarItem* ConstructItem();
};

// What the time and the date share: a tip that tells both, and a double click that lets the user set them.
class ZRVUI_API WTBIClockText : public WTBIStatusText {
public:
    void GetHelpText(CString& text) override;
    void GetToolTipText(CString& text, int part) override;
    BOOL IsItemEnabled() override { return IsItemVisible(); }
    BOOL OnTBLButtonDblClk(UINT flags, CPoint point) override;

protected:
    WTBIClockText() = default;
};

class ZRVUI_API WTBITime : public WTBIClockText {
public:
    WTBITime();
    ~WTBITime() override;

    static WZorvaToolBarItem* ConstructItem();

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void UpdateItem() override { UpdateTime(); }

protected:
    void UpdateTime();

private:
    UINT_PTR m_timer = 0;  // Brings an idle pass each minute.
};

class ZRVUI_API WTBIDate : public WTBIClockText {
public:
    WTBIDate();

    static WZorvaToolBarItem* ConstructItem();

    void UpdateItem() override { UpdateDate(); }

protected:
    void UpdateDate();
};
