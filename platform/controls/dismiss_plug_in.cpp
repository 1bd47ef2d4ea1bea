#include "controls/dismiss_plug_in.h"

#include "framework/callback.h"

namespace {

WDismissPlugIn* g_newest = nullptr;

// Pop-ups count as lying within their owner.
bool IsWithin(HWND window, HWND popup) {
    while (window && window != popup) window = GetParent(window);
    return window != nullptr;
}

}  // namespace

bool IsMousePress(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN: return true;
        default: return false;
    }
}

WDismissPlugIn::WDismissPlugIn(std::function<void()> dismiss)
    : m_dismiss(std::move(dismiss)),
      m_hook(SetWindowsHookEx(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId())) {
    g_newest = this;
}

WDismissPlugIn::~WDismissPlugIn() {
    if (g_newest == this) g_newest = nullptr;
}

const PlugInMessageMap* WDismissPlugIn::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_ACTIVATEAPP, PlugInPhase::After}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

void WDismissPlugIn::PLGINHandlePostTrapMessage(PlugInMessage& message) {
    if (!message.wParam) Dismiss();
}

bool WDismissPlugIn::TurnsAway(const MSG& message) const {
    const bool escape = message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE;
    const bool pressOutside = IsMousePress(message.message) && !IsWithin(message.hwnd, GetClientWindow());
    // Whoever has the capture is in the middle of a gesture, and decides itself.
    return (escape || pressOutside) && !GetCapture();
}

void WDismissPlugIn::Dismiss() const {
    // A copy, since the call may delete this object.
    const std::function<void()> dismiss = m_dismiss;
    dismiss();
}

LRESULT CALLBACK WDismissPlugIn::OnMessage(int code, WPARAM removal, LPARAM message) noexcept {
    const LRESULT result = CallNextHookEx(nullptr, code, removal, message);
    if (code == HC_ACTION && (removal & PM_REMOVE)) {
        GuardCallback([message] {
            if (g_newest && g_newest->TurnsAway(*reinterpret_cast<const MSG*>(message))) g_newest->Dismiss();
        });
    }
    return result;
}
