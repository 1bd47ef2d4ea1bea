#include "controls/hover.h"

#include <utility>

#include "framework/callback.h"
#include "framework/handle.h"
#include "framework/window.h"

namespace {

// A pointer that leaves for another program's window sends this thread nothing, so it is looked for.
constexpr UINT kPollMilliseconds = 100;

// The window itself or its nearest ancestor that has an object.
HWND Participant(HWND window) {
    while (window && !CWnd::FromHandlePermanent(window)) window = GetAncestor(window, GA_PARENT);
    return window;
}

// The child of `parent` that is or holds `window`, or null.
HWND ChildHolding(HWND parent, HWND window) {
    while (window && GetAncestor(window, GA_PARENT) != parent) window = GetAncestor(window, GA_PARENT);
    return window;
}

class HoverTracker {
public:
    ~HoverTracker() { StopPolling(); }

    void Start() {
        if (!m_hook) m_hook.Reset(SetWindowsHookEx(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId()));
    }

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM removal, LPARAM message) noexcept;
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) noexcept;

    void Inspect(MSG& message) {
        if (message.message != WM_MOUSEMOVE && message.message != WM_NCMOUSEMOVE) return;
        if (Participant(message.hwnd) == m_hovered || !FollowPointer()) return;

        // The move goes to the back of the queue, behind the news of the entry.
        if (PostMessage(message.hwnd, message.message, message.wParam, message.lParam))
            message.message = WM_NULL;
    }

    // Answers whether the pointer has changed windows.
    bool FollowPointer() {
        POINT pointer{};
        if (GetCapture() || !GetCursorPos(&pointer)) return false;
        const HWND entered = Participant(WindowFromPoint(pointer));
        if (entered == m_hovered) return false;

        if (const HWND left = std::exchange(m_hovered, entered)) {
            PostMessage(left, kMsgMouseLeave, reinterpret_cast<WPARAM>(ChildHolding(left, entered)), 0);
        }
        StopPolling();
        if (entered) {
            PostMessage(entered, kMsgMouseEnter, 0, 0);
            m_timer = SetTimer(nullptr, 0, kPollMilliseconds, OnTimer);
        }
        return true;
    }

    void StopPolling() {
        if (m_timer) KillTimer(nullptr, std::exchange(m_timer, 0));
    }

    UniqueHook m_hook;
    HWND m_hovered = nullptr;
    UINT_PTR m_timer = 0;
};

HoverTracker g_tracker;

LRESULT CALLBACK HoverTracker::OnMessage(int code, WPARAM removal, LPARAM message) noexcept {
    if (code == HC_ACTION && (removal & PM_REMOVE)) {
        GuardCallback([&] { g_tracker.Inspect(*reinterpret_cast<MSG*>(message)); });
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

void CALLBACK HoverTracker::OnTimer(HWND, UINT, UINT_PTR, DWORD) noexcept {
    GuardCallback([] { g_tracker.FollowPointer(); });
}

}  // namespace

void CMNUIStartHoverTracking() {
    g_tracker.Start();
}
