// The drop-down buttons that open a menu.
#include "zrvui/toolbars/drop_down_button.h"
#include "zrvui/toolbars/hover_menu_button.h"
#include "zrvui/toolbars/toolbar.h"

bool WTBSimpleDropDownButton::CanOpenMenu() {
    constexpr DWORD kGuardMilliseconds = 50;
    return IsItemEnabled() && GetTickCount() - m_menuClosedAt > kGuardMilliseconds;
}

void WTBSimpleDropDownButton::RunMenu(const std::function<void(CPoint corner, const CRect& button)>& track) {
    WZorvaToolBar* bar = GetParentBar();
    const CRect button = bar->ClientToScreen(GetRect(DockPosition::Current));
    track(CPoint(IsHorizontal() ? button.left : button.right, button.bottom), button);
    m_menuClosedAt = GetTickCount();
    // The menu took the release, and the bar does not always hear that it lost the mouse.
    if (HasItemCapture()) bar->ReleaseItemCapture();
}

WZorvaToolBarItem* WZorvaToolBarMenuButton::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarMenuButton>();
}

BOOL WZorvaToolBarMenuButton::TrackMenu(CMenu* menu, int x, int y, CWnd* owner, const RECT* keepOpen) {
    return TrackPopupMenu(*menu, 0, x, y, 0, *owner, keepOpen);
}

BOOL WZorvaToolBarMenuButton::OnDDBDropDown() {
    if (!CanOpenMenu()) return TRUE;

    CheckItem(BST_CHECKED);
    if (CMenu* menu = GetPopupMenu()) {
        RunMenu([&](CPoint corner, const CRect& button) {
            TrackMenu(menu, corner.x, corner.y, GetParentBar(), &button);
        });
    }
    CheckItem(BST_UNCHECKED);
    DDBReset();
    return TRUE;
}

WZorvaToolBarItem* WTBIHoverTimerMenuButton::ConstructItem() {
    return NewToolBarItem<WTBIHoverTimerMenuButton>();
}

WZorvaToolBarItem* WTBIHoverTimerImagedMenuButton::ConstructItem() {
    return NewToolBarItem<WTBIHoverTimerImagedMenuButton>();
}
