// Customise mode, and the item that is selected in it.
#include "zrvui/toolbars/toolbar.h"

namespace {

WZorvaToolBar* BarOf(const WZorvaToolBarItem* item) {
    return item ? item->GetParentBar() : nullptr;
}

void Redraw(WZorvaToolBarItem* item) {
    if (WZorvaToolBar* bar = BarOf(item)) bar->InvalidateRect(item->GetRect(DockPosition::Current), FALSE);
}

}  // namespace

void WZorvaToolBar::SetCustomizeMode(BOOL on) {
    m_bCust = on;
    if (!on) DeleteFlyout();
}

void WZorvaToolBar::SelectItem(WZorvaToolBarItem* item, BOOL redraw) {
    if (item == m_pSelectedItem || (item && item->IsSpacer())) return;
    WZorvaToolBarItem* old = std::exchange(m_pSelectedItem, item);
    if (BarOf(old) && BarOf(old) != BarOf(item)) BarOf(old)->OnItemSelected(nullptr);
    if (BarOf(item)) BarOf(item)->OnItemSelected(item);
    if (redraw) {
        Redraw(old);
        Redraw(item);
    }
}
