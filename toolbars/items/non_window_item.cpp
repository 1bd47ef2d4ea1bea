#include "zrvui/toolbars/non_window_item.h"

#include "controls/state_bitmap.h"
#include "zrvui/toolbars/flyout_bar.h"

WZorvaToolBarNonWindowItem::WZorvaToolBarNonWindowItem() {
    m_horzRect = m_vertRect = CRect(CPoint(), kSmallButtonSize);
}

WZorvaToolBarItem* WZorvaToolBarNonWindowItem::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarNonWindowItem>();
}

void WZorvaToolBarNonWindowItem::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WZorvaToolBarItem::CreateZorvaToolBarItem(bar, data);
    m_enabled = TRUE;
    m_visible = FALSE;
}

void WZorvaToolBarNonWindowItem::SetItemSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    m_vertRect.right = m_vertRect.left + width;
    m_horzRect.bottom = m_horzRect.top + height;
}

void WZorvaToolBarNonWindowItem::SetPosition(CPoint topLeft) {
    m_horzRect.MoveToXY(topLeft);
    m_vertRect.MoveToXY(topLeft);
}

void WZorvaToolBarNonWindowItem::Invalidate(BOOL erase) {
    if (WZorvaToolBar* bar = GetParentBar()) bar->InvalidateRect(GetRect(DockPosition::Current), erase);
}

void WZorvaToolBarNonWindowItem::SetItemFocus() {
    if (WZorvaToolBar* bar = GetParentBar()) bar->SetFocus();
    Invalidate();
}

void WZorvaToolBarNonWindowItem::OnTBKillFocus(CWnd* /*newFocus*/) {
    Invalidate();
}

BOOL WZorvaToolBarNonWindowItem::ItemHasFocus() {
    // The system is asked last: this runs for every button that is painted.
    WZorvaToolBar* bar = GetParentBar();
    return bar && bar->GetFocusItem() == this && IsCreated() && IsItemVisible() && IsItemEnabled() &&
           GetFocus() == bar->GetSafeHwnd();
}

void WZorvaToolBarNonWindowItem::OnTBKeyDown(UINT key, UINT /*repeatCount*/, UINT /*flags*/) {
    WZorvaToolBar* bar = GetParentBar();
    if (!bar) return;
    const bool column = bar->IsSingleColumn();
    const bool forward = key == (column ? VK_DOWN : VK_RIGHT);
    if (!forward && key != (column ? VK_UP : VK_LEFT)) return;
    if (WZorvaToolBarItem* next = bar->GetNextFocusItem(this, forward)) bar->SetFocusItem(next);
}

bool WZorvaToolBarNonWindowItem::HasItemCapture() const {
    return GetParentBar() && GetParentBar()->GetItemCapture() == this;
}

bool WZorvaToolBarNonWindowItem::WasCaptureTaken() const {
    return GetCapture() != GetParentBar()->GetSafeHwnd();
}

void WZorvaToolBarNonWindowItem::CloseParentFlyout() const {
    if (GetParentBar() == WZorvaToolBar::GetFlyoutBar()) WZorvaToolBar::DeleteFlyout();
}

UINT WZorvaToolBarNonWindowItem::GetBarLook() const {
    if (GetParentBar()->IsDim()) return kButtonDim;
    return GetParentBar()->IsFlat() ? UINT{kButtonFlat} : 0;
}
