#include "controls/drop_down_loop.h"

#include "controls/dismiss_plug_in.h"

namespace {

bool IsInside(HWND popup, HWND window) {
    return window == popup || IsChild(popup, window);
}

}  // namespace

BOOL WDropDownWindow::CreateDropDown(CWnd& owner, const CRect& rect) {
    const char* windowClass =
        AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, nullptr, WS_POPUP | WS_BORDER, rect.left,
                    rect.top, rect.Width(), rect.Height(), owner.GetTopLevelParent()->m_hWnd, nullptr);
}

void WDropDownWindow::ShowDropDown() {
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT WDropDownWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return CWnd::WindowProc(message, wParam, lParam);
}

bool RunDropDownLoop(CWnd& popup, HWND keys, const std::function<std::optional<bool>()>& outcome) {
    const HWND window = popup.m_hWnd;
    const HWND active = GetActiveWindow();
    while (true) {
        if (const std::optional<bool> done = outcome()) return *done;
        if (!IsWindow(window) || GetActiveWindow() != active) return false;

        MSG message;
        if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        if (IsMousePress(message.message) && !IsInside(window, message.hwnd)) return false;
        if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
            if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return false;
            message.hwnd = keys;
        }
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}
