// The drop-down buttons that open a menu.
#include "zrvui/toolbars/drop_down_button.h"
#include "zrvui/toolbars/toolbar.h"

WZorvaToolBarItem* WZorvaToolBarMenuButton::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarMenuButton>();
}

BOOL WZorvaToolBarMenuButton::TrackMenu(CMenu* menu, int x, int y, CWnd* owner, const RECT* keepOpen) {
    return TrackPopupMenu(*menu, 0, x, y, 0, *owner, keepOpen);
}

bool WZorvaToolBarMenuButton::HasMenuJustClosed() const {
    constexpr DWORD kGuardMilliseconds = 50;
    return GetTickCount() - m_menuClosedAt <= kGuardMilliseconds;
}

BOOL WZorvaToolBarMenuButton::OnDDBDropDown() {
    if (!IsItemEnabled() || HasMenuJustClosed()) return TRUE;

    CheckItem(BST_CHECKED);
    if (CMenu* menu = GetPopupMenu()) {
        WZorvaToolBar* bar = GetParentBar();
        const CRect button = bar->ClientToScreen(GetRect(DockPosition::Current));
        TrackMenu(menu, IsHorizontal() ? button.left : button.right, button.bottom, bar, &button);
        m_menuClosedAt = GetTickCount();
        // The menu took the release, and the bar does not always hear that it lost the mouse.
        if (HasItemCapture()) bar->ReleaseItemCapture();
    }
    CheckItem(BST_UNCHECKED);
    DDBReset();
    return TRUE;
}

WZorvaToolBarItem* WTBIHoverTimerMenuButton::ConstructItem() {
    return NewToolBarItem<WTBIHoverTimerMenuButton>();
}

BOOL WTBIHoverTimerMenuButton::OnDDBDropDown() {
    WZorvaToolBar* bar = GetParentBar();
    bar->SetMenuItemCapture(this);
    SetHoverMenuWndID(GetID());
    SetHoverMenuWndParent(bar);
    const BOOL dropped = WZorvaToolBarMenuButton::OnDDBDropDown();
    bar->ReleaseMenuItemCapture();

    if (const auto point = TakeHoverPoint()) {
        OnTBMouseLeave();
        // As if the pointer had slid there and been released.
        if (WZorvaToolBarItem* next = bar->ItemFromPoint(*point)) next->OnTBPianoUp(0, *point);
    }
    return dropped;
}

UINT WTBIHoverTimerMenuButton::GetHoverButtonAt(CPoint point) {
    WZorvaToolBarItem* item = GetParentBar()->ItemFromPoint(point);
    return dynamic_cast<WMenuButtonHoverHelper*>(item) && item->IsItemEnabled() ? item->GetID() : 0;
}

BOOL WTBIHoverTimerMenuButton::OnSettingHoverCapture() {
    return SetHoverCapture(nullptr, kHoverOverNeighbours | kHoverWhileDropped | kHoverInMenu);
}

BOOL WTBIHoverTimerMenuButton::OnTBEnterMenuLoop(BOOL /*isPopup*/) {
    OnSettingHoverCapture();
    return FALSE;
}

BOOL WTBIHoverTimerMenuButton::OnTBMenuSelect(UINT itemId, UINT flags, HMENU menu) {
    OnMenuSelect(itemId, flags, menu);
    return FALSE;
}

BOOL WTBIHoverTimerMenuButton::OnTBExitMenuLoop(BOOL /*isPopup*/) {
    ReleaseHoverCapture();
    return FALSE;
}
