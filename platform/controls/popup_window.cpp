#include "controls/popup_window.h"

#include <utility>

#include "framework/window_list.h"

BOOL OpenOwnerMenuBar(HWND window, WPARAM key) {
    const HWND owner = GetWindow(GetAncestor(window, GA_ROOT), GW_OWNER);
    if (!owner || !GetMenu(owner) || !IsWindowEnabled(owner)) return FALSE;
    SetActiveWindow(owner);
    return PostMessage(owner, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(key));
}

BOOL WPopupWindowHelper::PreTranslatePopupMessage(const MSG* message) const {
    if (m_modal || message->message != WM_SYSCHAR || message->wParam == VK_SPACE) return FALSE;
    return OpenOwnerMenuBar(message->hwnd, message->wParam);
}

const PlugInMessageMap* WPopupPlugIn::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_ACTIVATEAPP, PlugInPhase::After}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

BOOL WPopupPlugIn::PrePlug() {
    m_helper = dynamic_cast<const WPopupWindowHelper*>(GetClient());
    return m_helper != nullptr;
}

void WPopupPlugIn::PLGINHandlePostTrapMessage(PlugInMessage& message) {
    const HWND window = GetClientWindow();
    if (message.wParam) {
        if (std::exchange(m_hiddenWhileInactive, false)) ShowWindow(window, SW_SHOWNA);
    } else if (m_helper->HidesWhenInactive() && IsWindowVisible(window)) {
        m_hiddenWhileInactive = true;
        ShowWindow(window, SW_HIDE);
    }
}

const PlugInMessageMap* WPopupOwnerFramePlugIn::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_ENABLE, PlugInPhase::After}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

void WPopupOwnerFramePlugIn::PLGINHandlePostTrapMessage(PlugInMessage& message) {
    const HWND frame = GetClientWindow();
    for (const HWND window : ListThreadWindows()) {
        const bool isPopup = dynamic_cast<WPopupWindowHelper*>(CWnd::FromHandlePermanent(window));
        if (isPopup && GetWindow(window, GW_OWNER) == frame) EnableWindow(window, message.wParam != 0);
    }
}
