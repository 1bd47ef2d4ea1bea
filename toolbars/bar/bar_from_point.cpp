// Finding the bar at a place on the screen.
#include "zrvui/toolbars/toolbar.h"

#include "zrvui/toolbars/status_bar.h"

// Climbs from the window under a screen point to the nearest toolbar or status bar around it; the
// overload with a range also probes sideways when the point itself hits none.
WZorvaToolBar* WZorvaToolBar::ToolBarFromPoint(CPoint screenPoint) {
    for (HWND window = WindowFromPoint(screenPoint); window; window = GetAncestor(window, GA_PARENT)) {
        auto* bar = dynamic_cast<WZorvaToolBar*>(FromHandlePermanent(window));
        if (bar && (bar->GetDlgCtrlID() == AFX_IDW_TOOLBAR || bar == m_pStatusBar)) return bar;
    }
    return nullptr;
}

WZorvaToolBar* WZorvaToolBar::ToolBarFromPoint(CPoint screenPoint, const CRect& range) {
    constexpr int kStep = 6;

    WZorvaToolBar* bar = ToolBarFromPoint(screenPoint);
    CPoint left = screenPoint - CSize(kStep, 0);
    CPoint right = screenPoint + CSize(kStep, 0);
    // Each round tries left before right, and a side drops out beyond its limit. From x 100 the
    // probes are 94, 106, 88, 112.
    for (; !bar && (left.x >= range.left || right.x <= range.right); left.x -= kStep, right.x += kStep) {
        if (left.x >= range.left) bar = ToolBarFromPoint(left);
        if (!bar && right.x <= range.right) bar = ToolBarFromPoint(right);
    }
    return bar;
}
