// The keyboard focus in the bars.
#include "zrvui/toolbars/toolbar.h"

void WZorvaToolBar::SetFocusItem(WZorvaToolBarItem* item) {
    if (WZorvaToolBarItem* old = std::exchange(m_input.focus, item)) old->OnTBKillFocus(nullptr);
    if (item) item->SetItemFocus();
}

void WZorvaToolBar::OnKillFocus(CWnd* /*newWindow*/) {
    if (m_input.focus) m_input.focus->OnTBKillFocus(nullptr);
}

bool WZorvaToolBar::ContainsFocus() const {
    const HWND focus = ::GetFocus();
    return focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

WZorvaToolBar* WZorvaToolBar::GetToolBarWithFocus(CWnd* frame) {
    for (WZorvaToolBar* bar : BarsOf(frame)) {
        if (bar->ContainsFocus()) return bar;
    }
    return m_pStatusBar && m_pStatusBar->ContainsFocus() ? m_pStatusBar : nullptr;
}
