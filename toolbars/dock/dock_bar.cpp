/*
 * Lays out the command bars docked at one side of a frame and handles their menu messages. With
 * smart docking on, the rows are laid out by LayOutRows, otherwise by MFC. A size message first
 * settles the border at the frame's edge and then goes on to MFC.
 */
#include "zrvui/toolbars/dock_bar.h"

#include "toolbars/bar/bar_menu.h"
#include "zrvui/toolbars/toolbar.h"

IMPLEMENT_DYNCREATE(WDockBar, CDockBar);

BEGIN_MESSAGE_MAP(WDockBar, CDockBar)
    ON_WM_INITMENUPOPUP()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CSize WDockBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    if (!WZorvaToolBar::IsSmartDockingEnabled()) return CDockBar::CalcFixedLayout(stretch, horizontal);
    return LayOutRows(stretch, horizontal, INT_MAX);
}

// Drops the outer border when the bar touches that edge of the parent's client area, and puts it
// back when it does not. A dock bar with another control ID, such as the top one, keeps its style.
void WDockBar::UpdateBorders(const RECT& layout) {
    const CRect client = GetParent()->GetClientRect();
    const auto update = [this](DWORD border, bool atEdge) {
        m_dwStyle = atEdge ? m_dwStyle & ~border : m_dwStyle | border;
    };
    switch (GetDlgCtrlID()) {
        case AFX_IDW_DOCKBAR_LEFT: return update(CBRS_BORDER_LEFT, layout.left == client.left);
        case AFX_IDW_DOCKBAR_RIGHT: return update(CBRS_BORDER_RIGHT, layout.right == client.right);
        case AFX_IDW_DOCKBAR_BOTTOM: return update(CBRS_BORDER_BOTTOM, layout.bottom == client.bottom);
        default: return;
    }
}

int WDockBar::GetSlotCount() const {
    return static_cast<int>(m_arrBars.size());
}

// MFC separates the rows with null slots, so null can mean a row break as well as a slot out of
// range.
CControlBar* WDockBar::GetBarAt(int slot) const {
    return slot >= 0 && slot < GetSlotCount() ? m_arrBars[slot] : nullptr;
}

void WDockBar::OnInitMenuPopup(CMenu* popup, UINT /*index*/, BOOL /*systemMenu*/) {
    UpdateBarMenuCommands(*popup, GetTopLevelFrame());
}

void WDockBar::OnContextMenu(CWnd* /*window*/, CPoint screenPoint) {
    if (!WZorvaToolBar::PopupContextMenu(this, screenPoint)) Default();
}

LRESULT WDockBar::OnSizeParent(WPARAM wParam, LPARAM layout) {
    // The borders come first, so that the base class measures with the new style.
    UpdateBorders(reinterpret_cast<const AFX_SIZEPARENTPARAMS*>(layout)->rect);
    return CDockBar::OnSizeParent(wParam, layout);
}
