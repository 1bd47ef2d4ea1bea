#include <utility>

#include "framework/callback.h"
#include "framework/in_place_frame.h"
#include "framework/mdi.h"
#include "framework/thread.h"
#include "zrvui/docking/frame_layers.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// What a keyboard hook answers: whether the system and the menu forget the key.
constexpr LRESULT kKeyPassedOn = 0;
constexpr LRESULT kKeyEaten = 1;

bool IsHeld(int key) {
    return GetAsyncKeyState(key) < 0;
}

template <BYTE Key>
void CALLBACK PressOnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    keybd_event(Key, 0, 0, 0);
}

// The key is pressed once the hook has returned. Wine's menu loop calls the hook while it discards the Tab
// that it has already looked at, and would discard a key pressed from the hook in its place.
void PressArrowForTab(bool inPopup, bool backwards) {
    const TIMERPROC previous = inPopup ? PressOnTimer<VK_UP> : PressOnTimer<VK_LEFT>;
    const TIMERPROC next = inPopup ? PressOnTimer<VK_DOWN> : PressOnTimer<VK_RIGHT>;
    SetTimer(nullptr, 0, USER_TIMER_MINIMUM, backwards ? previous : next);
}

}  // namespace

template <class Base>
HHOOK WMenuHookLayer<Base>::m_hKBHook = nullptr;
template <class Base>
HWND WMenuHookLayer<Base>::m_hPopupDownHwnd = nullptr;
template <class Base>
UINT WMenuHookLayer<Base>::m_unMenuItemID = 0;
template <class Base>
int WMenuHookLayer<Base>::m_bPopupDown = 0;

template <class Base>
BOOL WMenuHookLayer<Base>::PreTranslateMessage(MSG* message) {
    WatchMenu(message->hwnd, message->message, message->wParam, message->lParam);
    return Base::PreTranslateMessage(message);
}

// The system sends the menu messages instead of posting them, so this is where they usually arrive.
template <class Base>
LRESULT WMenuHookLayer<Base>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    WatchMenu(this->m_hWnd, message, wParam, lParam);
    return Base::WindowProc(message, wParam, lParam);
}

template <class Base>
void WMenuHookLayer<Base>::WatchMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MENUSELECT: return HandleMenuSelect(LOWORD(wParam), reinterpret_cast<HMENU>(lParam), window);
        case WM_ENTERMENULOOP: return HandleEnterMenuLoop();
        case WM_EXITMENULOOP: return HandleExitMenuLoop();
        default: return;
    }
}

template <class Base>
void WMenuHookLayer<Base>::HandleMenuSelect(UINT item, HMENU menu, HWND window) {
    m_unMenuItemID = item;
    m_hPopupDownHwnd = window;
    m_bPopupDown = menu != ::GetMenu(window);
}

template <class Base>
void WMenuHookLayer<Base>::HandleEnterMenuLoop() {
    if (!m_hKBHook)
        m_hKBHook = SetWindowsHookEx(WH_KEYBOARD, ZRVUI_MenuKBHookProc, nullptr, GetCurrentThreadId());
}

template <class Base>
void WMenuHookLayer<Base>::HandleExitMenuLoop() {
    if (m_hKBHook) UnhookWindowsHookEx(std::exchange(m_hKBHook, nullptr));
    m_hPopupDownHwnd = nullptr;
}

template <class Base>
LRESULT CALLBACK WMenuHookLayer<Base>::ZRVUI_MenuKBHookProc(int code, WPARAM key, LPARAM flags) {
    if (code < 0) return CallNextHookEx(m_hKBHook, code, key, flags);
    if (code != HC_ACTION || key != VK_TAB) return kKeyPassedOn;
    if (HIWORD(flags) & KF_UP) return kKeyEaten;

    if (!IsHeld(VK_CONTROL)) {
        PressArrowForTab(m_unMenuItemID != 0 && m_bPopupDown, IsHeld(VK_SHIFT));
        return kKeyEaten;
    }
    GuardCallback([] {
        if (m_hPopupDownHwnd) ::SendMessage(m_hPopupDownHwnd, WM_CANCELMODE, 0, 0);
        WZorvaToolBar::SetToolBarFocus(kAnyToolBar, AfxGetMainWnd());
    });
    return kKeyEaten;
}

template class WMenuHookLayer<WPlugInWindow<CFrameWnd>>;
template class WMenuHookLayer<WPlugInWindow<CMDIFrameWnd>>;
template class WMenuHookLayer<WPlugInWindow<COleCntrFrameWnd>>;
template class WMenuHookLayer<COleIPFrameWnd>;
template class WMenuHookLayer<COleDocIPFrameWnd>;
