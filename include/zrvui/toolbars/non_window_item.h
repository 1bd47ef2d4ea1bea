// The base of the items that have no window of their own: the bar paints them and hands them its input.
#pragma once

#include "controls/accessible.h"
#include "zrvui/toolbars/bar_style.h"
#include "zrvui/toolbars/toolbar_item.h"

class ZRVUI_API WZorvaToolBarNonWindowItem : public WZorvaToolBarItem, public WCmnUiAccessibleImpl {
public:
    WZorvaToolBarNonWindowItem();

    static WZorvaToolBarItem* ConstructItem();

    // Leaves the item enabled, and hidden until the bar has placed it.
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    // Sets the extent across the bar; the length along it stays the item's own.
    void SetItemSize(int width, int height) override;
    void SetPosition(CPoint topLeft) override;
    void ShowItem(BOOL show) override { m_visible = show; }
    BOOL IsItemVisible() override { return m_visible; }
    void EnableItem(BOOL enable) override { m_enabled = enable; }
    BOOL IsItemEnabled() override { return m_enabled; }
    void SetItemFocus() override;
    void OnTBKillFocus(CWnd* newFocus) override;
    BOOL ItemHasFocus() override;
    // The arrow keys along the bar move the focus to a neighbour.
    void OnTBKeyDown(UINT key, UINT repeatCount, UINT flags) override;

    CString GetAccName() override;
    CString GetAccDescription() override;
    CString GetAccKeyboardShortcut() override;
    long GetAccState() override;
    CRect GetAccLocation() override;
    UniqueAccessible GetAccParent() override;

    void Invalidate(BOOL erase = FALSE);

protected:
    bool HasItemCapture() const;
    // For OnReleaseCapture: the mouse was taken from the bar, rather than given back by the item.
    bool WasCaptureTaken() const;
    // After a choice: closes the bar if it is a flyout. The item may be gone when this returns.
    void CloseParentFlyout() const;
    // The state-bitmap bit for the bar's look: dim, flat, or none for raised buttons.
    UINT GetBarLook() const;

    BOOL m_enabled = TRUE;
    int m_width = kSmallButtonSize.cx;
    int m_height = kSmallButtonSize.cy;
    BOOL m_visible = FALSE;
    BOOL m_hot = FALSE;  // The pointer is over the item.
};
