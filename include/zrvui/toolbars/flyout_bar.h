// A flyout: a small bar that pops up beside a flyout button or wherever the host launches it, shows the items
// of a toolbar, and closes after a choice. At most one is open; WZorvaToolBar opens and closes it.
//
// A flyout is usually closed from inside its own handlers. Its window then goes at once, but the object and
// its items last for as long as somebody holds them, as each of its messages and loops does.
#pragma once

#include <memory>

#include "zrvui/toolbars/toolbar.h"

// Stands for a toolbar of the frame. Dragging it away puts that toolbar in its place.
class ZRVUI_API WFlyoutBar : public WZorvaToolBar {
    DECLARE_DYNAMIC(WFlyoutBar);

public:
    WFlyoutBar() { m_style |= kBarPianoEffect; }

    // For code that calls the open flyout or its items from outside. Null when none is open.
    static std::shared_ptr<WFlyoutBar> HoldOpenFlyout();

    // The toolbar whose items it shows.
    UINT GetToolbarID() const { return m_toolbarId; }
    void SetToolbarID(UINT barId) { m_toolbarId = barId; }
    // Otherwise it stays open until DestroyFlyout or the next flyout.
    BOOL IsAutoDestroy() const { return m_autoDestroy; }
    void SetAutoDestroy(BOOL on) { m_autoDestroy = on; }
    BOOL CreateWithTopMostFrame() const { return m_topMost; }
    void SetCreateWithTopMostFrame(BOOL on) { m_topMost = on; }
    // While this is set the flyout does not close. Clearing it makes up for a closing that was asked for.
    void SetDelayDelete(BOOL delay);

    void FlyoutLButtonDown(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

    void StartPianoEffect(UINT flags, CPoint point) override;
    BOOL TrackPianoEffect() override;
    BOOL ShowGripper(int edge, DockPosition position) override;
    void EndDrag() override;
    BOOL Track() override;

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    void OnDestroy();
    LRESULT OnAnyKeyDown(WPARAM, LPARAM);
    LRESULT OnNcHitTest(CPoint) { return HTCLIENT; }
    void OnLButtonDown(UINT flags, CPoint point);
    void OnContextMenu(CWnd*, CPoint) {}
    DECLARE_MESSAGE_MAP();

private:
    friend class WZorvaToolBar;

    static void ReleaseFlyoutButton();

    int ChooseFloatWidth(int rows, int count, int itemWidth, bool oneRowStyle);
    void PopUp(CPoint screenPoint, int itemWidth);
    void Close();
    // Ends a drag as soon as it began, and lets the toolbar itself follow the pointer from there.
    void TearOff(CPoint screenPoint);
    void PutToolBarAtDragTarget(WZorvaToolBar& toolBar);
    void GiveFocusToFrame();

    std::shared_ptr<WFlyoutBar> m_self;  // For as long as the window exists.
    WTBIArrayMap m_closedItems;
    BOOL m_delayDelete = FALSE;
    bool m_deletePending = false;
    bool m_closing = false;
    bool m_fromVertical = false;
    BOOL m_autoDestroy = TRUE;
    BOOL m_topMost = FALSE;
    UINT m_toolbarId = 0;
};

// A flyout with no toolbar behind it, which therefore cannot be dragged.
class ZRVUI_API WFlyoutBuddyBar : public WFlyoutBar {
    DECLARE_DYNAMIC(WFlyoutBuddyBar);

public:
    void StartDrag(CPoint /*screenPoint*/) override {}
    BOOL ShowGripper(int /*edge*/, DockPosition /*position*/) override { return FALSE; }
};
