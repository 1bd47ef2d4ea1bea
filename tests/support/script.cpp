#include "support/script.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "framework/callback.h"
#include "framework/handle.h"
#include "framework/scoped.h"
#include "support/pump.h"

namespace {

constexpr UINT kRunWorkMessage = WM_APP;
constexpr UINT_PTR kRestTimer = 1;
constexpr DWORD kRestTimerWait = 500;
constexpr DWORD kPatienceMilliseconds = kPatience.count();

using Work = std::function<void()>;

// The UI thread, as a script reaches it. It lives on that thread for as long as a script runs.
class UiThread : NonCopyable {
public:
    static inline UiThread* current = nullptr;

    UiThread() { SetWindowLongPtr(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)); }

    bool IsCallingThread() const { return GetCurrentThreadId() == m_id; }

    // A sent message reaches the thread in any loop, whatever that loop filters or swallows.
    void Run(const Work& work) const {
        SendMessage(m_window, kRunWorkMessage, 0, reinterpret_cast<LPARAM>(&work));
    }

    // A loop gets a timer message only when it has nothing else to do. One that takes no timers counts as
    // resting when it has twice been found without input.
    void WaitForRest() const {
        ResetEvent(m_rested);
        SetTimer(m_window, kRestTimer, USER_TIMER_MINIMUM, nullptr);
        const ScopeExit stopTimer([this] { KillTimer(m_window, kRestTimer); });
        int timesWithoutInput = 0;
        for (DWORD waited = 0; waited < kPatienceMilliseconds; waited += kRestTimerWait) {
            if (WaitForSingleObject(m_rested, kRestTimerWait) == WAIT_OBJECT_0) return;
            if (timesWithoutInput == 2) return;
            Run([&] { timesWithoutInput += HIWORD(GetQueueStatus(QS_INPUT)) == 0; });
        }
        ADD_FAILURE() << "The UI thread does not take its input.";
    }

    // Ends a menu, a drag or a dialog, and anything else by a quit message.
    void BreakModalLoop() const {
        Run([] {
            EndMenu();
            ReleaseCapture();
            PostQuitMessage(0);
        });
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != kRunWorkMessage) return DefWindowProc(window, message, wParam, lParam);
        GuardCallback(*reinterpret_cast<const Work*>(lParam));
        return 0;
    }

    // A hook sees the timer even in a loop that does not dispatch it.
    static LRESULT CALLBACK OnGetMessage(int code, WPARAM removed, LPARAM lParam) {
        const MSG& message = *reinterpret_cast<const MSG*>(lParam);
        if (removed == PM_REMOVE && message.message == WM_TIMER && message.hwnd == current->m_window) {
            KillTimer(message.hwnd, kRestTimer);
            SetEvent(current->m_rested);
        }
        return CallNextHookEx(nullptr, code, removed, lParam);
    }

    ScopedValue<UiThread*> m_registration{current, this};
    DWORD m_id = GetCurrentThreadId();
    UniqueKernelHandle m_rested{CreateEvent(nullptr, TRUE, FALSE, nullptr)};
    UniqueHandle<HWND, CloseWith<DestroyWindow>> m_window{
        CreateWindow("Message", "Script", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
    UniqueHook m_hook{SetWindowsHookEx(WH_GETMESSAGE, OnGetMessage, nullptr, m_id)};
};

bool IsInScript() {
    return UiThread::current && !UiThread::current->IsCallingThread();
}

}  // namespace

void RunScript(const Work& script) {
    if (IsInScript()) return script();
    RunScriptDuring([] {}, script);
}

void RunScriptDuring(const Work& modal, const Work& script) {
    ASSERT_FALSE(UiThread::current) << "While a script runs, only the script can give input.";
    const UiThread ui;
    const UniqueKernelHandle returned(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    std::atomic<bool> played = false;
    std::atomic<bool> finished = false;

    const std::jthread user([&] {
        ui.WaitForRest();
        GuardCallback(script);
        played = true;
        if (WaitForSingleObject(returned, kPatienceMilliseconds) == WAIT_TIMEOUT) {
            ADD_FAILURE() << "The script has left the UI thread in a modal loop.";
            ui.BreakModalLoop();
        }
        finished = true;
    });

    GuardCallback(modal);
    while (!PumpUntil([&] { return played.load(); })) continue;
    SetEvent(returned);
    // The other thread may just be sending a message, which has to be taken before it can end.
    for (MSG message; !finished; Sleep(1))
        PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

void OnUiThread(const Work& work) {
    if (!IsInScript()) return work();
    UiThread::current->Run(work);
    WaitForUiThread();
}

bool WaitUntil(const std::function<bool()>& condition) {
    if (!IsInScript()) return PumpUntil(condition);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    bool holds = false;
    while (!holds && std::chrono::steady_clock::now() < deadline) OnUiThread([&] { holds = condition(); });
    return holds;
}

void WaitForUiThread() {
    UiThread::current->WaitForRest();
}
