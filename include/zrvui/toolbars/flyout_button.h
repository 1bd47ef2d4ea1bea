// Buttons that open a flyout beside them. The host's flyout table names the bar that each one opens.
#pragma once

#include <span>

#include "zrvui/toolbars/drop_down_button.h"

class WFlyoutBar;

// Opens its flyout as soon as it is pressed, and stays down until that closes.
class ZRVUI_API WZorvaFlyoutButton : public WTBDropDownButtonBase, public WSimpleDropDownButtonHelper {
public:
    static WZorvaToolBarItem* ConstructItem();

    BOOL IsFlyout() override { return TRUE; }
    BOOL OnTBContextMenu(CPoint /*screenPoint*/) override { return FALSE; }
    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBMouseMove(UINT flags, CPoint point) override;
    BOOL OnTBPianoDown(UINT flags, CPoint point) override;
    BOOL OnTBPianoUp(UINT flags, CPoint point) override;
    void SetPushState(BOOL pressed) override;

    // FALSE when there is nothing to open.
    virtual BOOL CreateFlyout(CPoint point);

protected:
    WDropDownButtonHelper& GetDropDownPart() override { return *this; }
    BOOL OnDDBDropDown() override { return TRUE; }
    void DDBInvalidateRect(const CRect* /*rect*/) override { Invalidate(); }

    // Has the bar open a flyout below the button or, on an upright bar, to its right.
    void OpenFlyout(BOOL oneRowStyle, const CString& name, std::span<const UINT> commands);
    // The open flyout, if this button opened it.
    WFlyoutBar* GetOwnFlyout() const;
    // Whether this button's flyout is open, and the point lies in it or in the button.
    bool KeepsFlyoutOpen(CPoint point);
    void CloseFlyoutAndRaise();
    void RepaintNow();
};

// What the two kinds share that show the tool last chosen from their flyout. The host's update handler
// chooses it with ZTBCmdUI::SetTool. While the bars are customised, the button shows itself instead.
class ZRVUI_API WZorvaToolFlyoutButton : public WZorvaFlyoutButton {
public:
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    UINT GetToolTipID() override;
    void EnableItem(BOOL enable) override;
    void SetTool(UINT commandId) override { ChangeFlyoutButton(commandId); }
    void GetBitmapIndex(int& first, int& second) override;

    // A command that is not in the item table changes nothing.
    BOOL ChangeFlyoutButton(UINT commandId);

protected:
    WZorvaToolFlyoutButton() = default;

    UINT m_toolId = 0;

private:
    int m_toolFirstBitmapIndex = 0;
    int m_toolSecondBitmapIndex = 0;
    BOOL m_wasCustomizing = TRUE;
};

// Shows the current tool, and opens its flyout as soon as it is pressed.
class ZRVUI_API WZorvaStateFlyoutButton : public WZorvaToolFlyoutButton {
public:
    static WZorvaToolBarItem* ConstructItem();
};

// A short click is a click on the current tool. Holding the button, or pressing its corner, opens the flyout.
class ZRVUI_API WZorvaTimedFlyoutButton : public WZorvaToolFlyoutButton, public WCommandDropDownButtonHelper {
public:
    static WZorvaToolBarItem* ConstructItem();

    void OnReleaseCapture() override;
    BOOL OnTBLButtonDown(UINT flags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT flags, CPoint point) override;
    BOOL OnTBMouseMove(UINT flags, CPoint point) override;
    BOOL OnTBPianoDown(UINT flags, CPoint point) override;
    BOOL OnTBPianoUp(UINT flags, CPoint point) override;
    void OnTBButtonClicked() override { PostCommand(m_toolId); }

    void DisplayFlyout() { CreateFlyout(m_pressPoint); }

protected:
    WDropDownButtonHelper& GetDropDownPart() override;
    BOOL OnDDBDropDown() override;
    void DDBInvalidateRect(const CRect* /*rect*/) override { Invalidate(); }

private:
    bool PressArrowPart(UINT flags, CPoint point);
    void PressFace(CPoint point);
    void ChooseTool();

    CPoint m_pressPoint{0, 0};
};

// Stands in for a wide item on the left and right sides. It looks like that item's command, and its flyout
// holds the item.
class ZRVUI_API WZorvaFlyoutBuddyButton : public WZorvaFlyoutButton {
public:
    static WZorvaToolBarItem* ConstructItem();

    UINT GetCustomizingID() override { return m_ownId != 0 ? m_ownId : GetID(); }
    void InitItem() override;
    BOOL CreateFlyout(CPoint point) override;

private:
    UINT m_ownId = 0;  // The command that it was made with, once it has taken the primary's.
};
