/*
 * Runs the calling thread's queue and idle work by hand. A Pump lives for one call of PumpMessages
 * or PumpUntil, and each RunToRest is one round: queue, idle work, queue again. The Pump keeps a
 * quit message it meets and posts it again when it dies.
 */
#include "support/pump.h"

#include <optional>

#include "framework/callback.h"
#include "framework/scoped.h"
#include "framework/thread.h"

namespace {

// Bounds for a thread that never comes to rest.
constexpr int kMostMessagesInARow = 2000;
constexpr LONG kMostIdleCalls = 100;

constexpr DWORD kPollMilliseconds = 5;

class Pump : NonCopyable {
public:
    Pump() {
        // Messages and idle work go through AfxGetThread, so a thread without such an object gets
        // one for as long as the pump lives.
        if (!AfxGetThread()) m_ownThread.emplace();
    }
    ~Pump() {
        // Posted any sooner, the quit message would be taken out again by the next round.
        if (m_exitCode) PostQuitMessage(*m_exitCode);
    }

    void RunToRest() {
        HandleQueue();
        if (m_wantsIdle) DoIdleWork();
        HandleQueue();
    }

private:
    void HandleQueue() {
        MSG message;
        // The count is tested before PeekMessage, so no message is removed and then left unhandled
        // at the limit.
        for (int i = 0; i < kMostMessagesInARow && PeekMessage(&message, nullptr, 0, 0, PM_REMOVE); ++i)
            Handle(message);
    }

    void Handle(MSG& message) {
        if (message.message == WM_QUIT) {
            m_exitCode = static_cast<int>(message.wParam);
            return;
        }
        AfxGetThread()->ProcessMessage(message);
        // Painting alone does not ask for idle work.
        if (message.message != WM_PAINT) m_wantsIdle = true;
        // A timer comes only when nothing else is queued, and scripts take it as the sign to go on.
        if (message.message == WM_TIMER) DoIdleWork();
    }

    void DoIdleWork() {
        m_wantsIdle = false;
        for (LONG count = 0; count < kMostIdleCalls; ++count) {
            // OnIdle gets a rising count, from 0 to 99 at most, until it answers FALSE.
            if (!GuardCallback(FALSE, [count] { return AfxGetThread()->OnIdle(count); })) return;
        }
    }

    std::optional<CWinThread> m_ownThread;
    std::optional<int> m_exitCode;
    // Starts as true, so the first round does idle work even if the queue is empty.
    bool m_wantsIdle = true;
};

}  // namespace

void PumpMessages() {
    Pump().RunToRest();
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Pump pump;
    while (true) {
        pump.RunToRest();
        // Asked before the clock, so even a limit of zero gives one round and one check.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Wakes early for new input, and otherwise after the poll time, since a condition can
        // change without a message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
}
