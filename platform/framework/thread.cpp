#include "framework/thread.h"

#include <utility>

#include "framework/callback.h"
#include "framework/thread_state.h"
#include "framework/window_list.h"

namespace {

constexpr UINT kCaretBlinkMessage = 0x0118;

bool HasMessage() {
    MSG message;
    return PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
}

// A window that died of the message has consumed it, whatever it answers.
bool OfferTo(CWnd& window, MSG& message) {
    const Watch<CWnd> alive(&window);
    return window.PreTranslateMessage(&message) || !alive;
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget);

CWinThread* AfxGetThread() {
    return CurrentThreadState().thread;
}

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread ? thread->GetMainWnd() : nullptr;
}

CWinThread::CWinThread() {
    CurrentThreadState().thread = this;
}

CWinThread::~CWinThread() {
    if (AfxGetThread() == this) CurrentThreadState().thread = nullptr;
}

CWnd* CWinThread::GetMainWnd() {
    return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd;
}

int CWinThread::Run() {
    RunWhile([] { return true; });
    MSG quit{};
    PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return static_cast<int>(quit.wParam);
}

bool CWinThread::RunWhile(const std::function<bool()>& keepGoing) {
    int& depth = CurrentThreadState().loopDepth;
    const ScopedValue nested(depth, depth + 1);

    bool wantsIdle = true;
    LONG idleCount = 0;
    while (keepGoing()) {
        if (wantsIdle && !HasMessage()) {
            wantsIdle = GuardCallback(FALSE, [&] { return OnIdle(idleCount++); });
            continue;
        }
        MSG message;
        if (GetMessage(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        ProcessMessage(message);
        if (IsIdleMessage(message)) {
            wantsIdle = true;
            idleCount = 0;
        }
    }
    return true;
}

void CWinThread::ProcessMessage(MSG& message) {
    if (GuardCallback(TRUE, [&] { return PreTranslateMessage(&message); })) return;
    TranslateMessage(&message);
    DispatchMessage(&message);
}

bool CWinThread::IsIdleMessage(const MSG& message) {
    if (message.message == WM_MOUSEMOVE || message.message == WM_NCMOUSEMOVE) {
        const MSG last = std::exchange(m_lastMouseMove, message);
        return last.message != message.message || CPoint(last.pt) != CPoint(message.pt);
    }
    return message.message != WM_PAINT && message.message != kCaretBlinkMessage;
}

BOOL CWinThread::PreTranslateMessage(MSG* message) {
    const Watch<CWnd> main(GetMainWnd());
    for (HWND handle = message->hwnd; handle; handle = GetParent(handle)) {
        CWnd* window = CWnd::FromHandlePermanent(handle);
        if (!window) continue;
        if (OfferTo(*window, *message)) return TRUE;
        if (window == main) return FALSE;
    }
    // The main window's keys also work in the thread's other top-level windows.
    const CWnd* target = CWnd::FromHandle(message->hwnd);
    return main && target && target->GetTopLevelParent() != main && OfferTo(*main, *message);
}

BOOL CWinThread::OnIdle(LONG count) {
    if (count <= 0) {
        // The focus may have gone to a window that has no object, such as a multi-document frame's client.
        if (std::exchange(CurrentThreadState().focusHasLeft, false)) UncoverOwnedWindows(GetFocus());
        for (const HWND handle : ListThreadWindows()) {
            if (CWnd* window = CWnd::FromHandlePermanent(handle)) window->OnIdleUpdate();
        }
        return TRUE;
    }
    // Inside a handler or a nested loop, the callers further out may still hold temporary objects.
    ThreadState& state = CurrentThreadState();
    if (state.loopDepth == 1 && !state.currentMessage) state.DeleteTemporaries();
    return FALSE;
}
