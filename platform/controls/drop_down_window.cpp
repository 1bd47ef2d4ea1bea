#include "controls/drop_down_window.h"

WDropDownWindowLauncher::~WDropDownWindowLauncher() {
    CloseDropDown();
}

BOOL WDropDownWindowLauncher::LaunchDropDown(const CRect& button, CWnd* owner) {
    if (IsWindowDroppedDown()) {
        CloseDropDown();
        return FALSE;
    }
    if (!m_factory) return FALSE;
    m_window.reset(m_factory(owner));
    if (!m_window || !m_window->m_hWnd) {
        m_window.reset();
        return FALSE;
    }
    const CSize size = m_window->GetWindowRect().Size();
    CRect place(CPoint(button.left, button.bottom), size);
    // Above the button when there is no room below it.
    if (place.bottom > GetSystemMetrics(SM_CYSCREEN)) place.MoveToXY(place.left, button.top - size.cy);
    m_window->SetWindowPos(HWND_TOP, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    return TRUE;
}

void WDropDownWindowLauncher::CloseDropDown() {
    if (m_window && m_window->m_hWnd) m_window->DestroyWindow();
    m_window.reset();
}

BOOL WDropDownWindowLauncher::IsWindowDroppedDown() {
    if (m_window && (!m_window->m_hWnd || !m_window->IsWindowVisible())) CloseDropDown();
    return m_window != nullptr;
}
