#include "controls/tool_tips.h"

#include <memory>
#include <utility>

#include "controls/multi_line_tip.h"
#include "framework/callback.h"
#include "framework/handle.h"
#include "framework/window.h"

namespace {

// A pointer that leaves for another program's window sends this thread nothing, so it is looked for.
constexpr UINT kPollMilliseconds = 100;
constexpr int kMaxTipLength = 256;
constexpr CSize kBelowPointer(0, 22);

struct Tool {
    HWND window = nullptr;
    int code = kNoTool;

    bool operator==(const Tool&) const = default;
};

bool Ask(ToolTipQuestion question, ToolTipQuery& query) {
    return SendMessage(query.window, kMsgToolTipQuery, question, reinterpret_cast<LPARAM>(&query)) != 0;
}

Tool ToolUnderPointer() {
    ToolTipQuery query;
    if (GetCapture() || !GetCursorPos(&query.point)) return {};
    query.window = WindowFromPoint(query.point);
    // To a window that is not ours, the message may mean something else.
    if (!CWnd::FromHandlePermanent(query.window)) return {};

    const bool found =
        Ask(kToolTipWanted, query) && (query.flags & kToolTipsOn) && Ask(kToolTipHitTest, query);
    return found && query.tool != kNoTool ? Tool{query.window, query.tool} : Tool();
}

// Null when the tool has no text.
std::unique_ptr<WMultiLineTip> ShowTip(const Tool& tool) {
    char text[kMaxTipLength] = {};
    ToolTipQuery query{.window = tool.window, .tool = tool.code, .text = text, .textSize = kMaxTipLength};
    if (!GetCursorPos(&query.point) || !Ask(kToolTipText, query) || !text[0]) return nullptr;

    auto tip = std::make_unique<WMultiLineTip>();
    if (!tip->Create(CWnd::FromHandle(tool.window), TTS_ALWAYSTIP | TTS_NOPREFIX)) return nullptr;
    TOOLINFO info{.cbSize = static_cast<UINT>(TTTOOLINFO_V1_SIZE),
                  .uFlags = TTF_TRACK,
                  .hwnd = tool.window,
                  .lpszText = text};
    const CPoint at = query.point + kBelowPointer;
    tip->AddTool(info);
    tip->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    tip->SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    return tip;
}

bool IsPress(UINT message) {
    return (message >= WM_LBUTTONDOWN && message <= WM_MOUSELAST) ||
           (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK) || message == WM_KEYDOWN ||
           message == WM_SYSKEYDOWN;
}

class ToolTipService {
public:
    ~ToolTipService() { StopPolling(); }

    void Start() {
        if (!m_hook) m_hook.Reset(SetWindowsHookEx(WH_GETMESSAGE, OnMessage, nullptr, GetCurrentThreadId()));
    }

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM removal, LPARAM message) noexcept;
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) noexcept;

    void Inspect(UINT message) {
        if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) FollowPointer();
        if (IsPress(message)) Dismiss();
    }

    void FollowPointer() {
        const Tool tool = ToolUnderPointer();
        if (tool == m_tool) return;

        Dismiss();
        StopPolling();
        m_tool = tool;
        if (!tool.window) return;
        m_waiting = true;
        m_since = GetTickCount();
        m_timer = SetTimer(nullptr, 0, kPollMilliseconds, OnTimer);
    }

    // The delay is the system's own for tips.
    void Poll() {
        FollowPointer();
        if (!m_waiting || GetTickCount() - m_since < GetDoubleClickTime()) return;
        m_waiting = false;
        m_tip = ShowTip(m_tool);
    }

    // The tool gets no further tip until the pointer has left it.
    void Dismiss() {
        m_waiting = false;
        m_tip.reset();
    }

    void StopPolling() {
        if (m_timer) KillTimer(nullptr, std::exchange(m_timer, 0));
    }

    UniqueHook m_hook;
    Tool m_tool;
    bool m_waiting = false;
    DWORD m_since = 0;
    std::unique_ptr<WMultiLineTip> m_tip;
    UINT_PTR m_timer = 0;
};

ToolTipService g_service;

LRESULT CALLBACK ToolTipService::OnMessage(int code, WPARAM removal, LPARAM message) noexcept {
    if (code == HC_ACTION && (removal & PM_REMOVE)) {
        GuardCallback([&] { g_service.Inspect(reinterpret_cast<const MSG*>(message)->message); });
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

void CALLBACK ToolTipService::OnTimer(HWND, UINT, UINT_PTR, DWORD) noexcept {
    GuardCallback([] { g_service.Poll(); });
}

}  // namespace

void CMNUIStartToolTips() {
    g_service.Start();
}
