// The tab strip of a group.
#include <algorithm>
#include <cstdlib>

#include "docking/dockers/docker_helpers.h"
#include "zrvui/docking/dock_sheet.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/toolbars/resources.h"

IMPLEMENT_DYNAMIC(WZorvaDockTab, WZorvaTabCtrl);

BEGIN_MESSAGE_MAP(WZorvaDockTab, WZorvaTabCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

TabSide WZorvaDockTab::SideFor(DockBarPos position) {
    switch (VisiblePos(position)) {
        case kDockBarBottom: return kTabsBottom;
        case kDockBarLeft: return kTabsLeft;
        case kDockBarRight: return kTabsRight;
        default: return kTabsTop;
    }
}

void WZorvaDockTab::PreSubclassWindow() {
    SetTabSide(SideFor(m_group.GetDockPos()));
    WZorvaTabCtrl::PreSubclassWindow();
}

int WZorvaDockTab::QueryTabSelectionOnDelete(int deleted) {
    const int selected = GetSelectedItem();
    return deleted <= selected ? std::max(selected - 1, 0) : selected;
}

void WZorvaDockTab::OnSelChange(UINT code) {
    m_group.SetActiveDockPage(GetSelectedItem());
    WZorvaTabCtrl::OnSelChange(code);
}

void WZorvaDockTab::OnUpdateSelectionFromMenu(int index) {
    WZorvaTabCtrl::OnUpdateSelectionFromMenu(index);
    ExpandBar();
}

void WZorvaDockTab::ExpandBar() {
    WZorvaDockBar* bar = DockBarAt(m_group.GetDockPos());
    if (bar && bar->IsBarMinimized()) bar->MinimizeBar();
}

void WZorvaDockTab::OnLButtonDown(UINT keys, CPoint point) {
    WZorvaTabCtrl::OnLButtonDown(keys, point);
    m_ptPress = point;
    m_bDragArmed = TCHitTest(point) >= 0;
    if (m_bDragArmed) SetCapture();
}

void WZorvaDockTab::OnMouseMove(UINT keys, CPoint point) {
    WZorvaTabCtrl::OnMouseMove(keys, point);
    if (GetCapture() != m_hWnd) m_bDragArmed = false;
    const CSize moved = point - m_ptPress;
    const bool isFar =
        std::abs(moved.cx) > GetSystemMetrics(SM_CXDRAG) || std::abs(moved.cy) > GetSystemMetrics(SM_CYDRAG);
    if (!m_bDragArmed || !isFar) return;

    m_bDragArmed = false;
    ReleaseCapture();
    if (WZorvaDockObj* page = m_group.GetDockItem(GetSelectedItem()))
        page->OnObjectLButtonDown(keys, ClientToScreen(m_ptPress));
}

void WZorvaDockTab::OnLButtonUp(UINT keys, CPoint point) {
    m_bDragArmed = false;
    const bool overTab = TCHitTest(point) >= 0;
    WZorvaTabCtrl::OnLButtonUp(keys, point);
    if (overTab) ExpandBar();
}

void WZorvaDockTab::OnContextMenu(CWnd* window, CPoint point) {
    const int index = TCHitTest(ScreenToClient(point));
    if (index < 0) return WZorvaTabCtrl::OnContextMenu(window, point);

    constexpr int kHideCommand = 1;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    AppendMenu(menu, MF_STRING, kHideCommand, LoadResourceString(IDS_ZRVUI_HIDE));
    if (menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this) == kHideCommand)
        HidePage(index);
}

void WZorvaDockTab::HidePage(int index) {
    WZorvaDockingManager* manager = WZorvaDockObj::GetDockManager();
    WZorvaDockObj* page = m_group.GetDockItem(index);
    if (!manager || !page) return;
    // Only a page that has been shown knows its size.
    if (!page->GetDockHwnd()) m_group.ActivateDockItem(page);
    manager->_ShowDockingWindow(m_group.GetItemCount() > 1 ? page : &m_group, FALSE);
}
