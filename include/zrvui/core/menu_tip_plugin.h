// Plug-ins that show a command's menu tip beside the open menu: after a pause on an item the first time,
// and at once from then on until the menu closes.
#pragma once

#include "controls/plug_in.h"
#include "framework/window.h"
#include "zrvui/api.h"

class ZRVUI_API WMenuTipWnd : public CWnd {
public:
    // Shows the tip at the top left corner of `placement`. Where it would leave the screen, it goes to the
    // other side of the menu, whose left edge lies the horizontal offset away.
    void Show(const CString& text, const CRect& placement);
    void Hide();

    void SetHorizontalOffset(int offset) { m_horizontalOffset = offset; }
    const CString& GetText() const { return m_text; }

    DECLARE_MESSAGE_MAP();

    void OnPaint();

private:
    CString m_text;
    int m_horizontalOffset = 0;
};

class ZRVUI_API WMenuTipPlugin : public WWndPlugIn {
public:
    WMenuTipPlugin();

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    void PLGINHandlePostTrapMessage(PlugInMessage& message) override;

    // What the tip adds for a command while the menus show no shortcut keys; FALSE for nothing.
    virtual BOOL GetShortcutKeyString(UINT id, CString& text) const;

    const WMenuTipWnd& GetTipWindow() const { return m_tip; }

protected:
    void OnMenuSelect(WPARAM wParam, LPARAM lParam);
    void OnEnterMenuIdle();
    void OnTimer();

    // The highest menu window, or the highest that holds the cursor; null when there is none.
    static CWnd* GetTopMenuWindow(BOOL underCursor);

private:
    void PlaceBesideItem(BOOL selectedByMouse);
    void ShowMenuTip();

    bool m_tipsActive = false;   // The pause has passed since the menu opened.
    HMENU m_itemMenu = nullptr;  // Null while no item that could have a tip is selected.
    UINT m_itemId = 0;
    CRect m_placement;
    WMenuTipWnd m_tip;
};

// Adds a command's shortcut keys to its tip and, for a dynamic command, its help text before them.
class ZRVUI_API WMenuTipWithSCKeysPlugin : public WMenuTipPlugin {
public:
    BOOL GetShortcutKeyString(UINT id, CString& text) const override;
};
