// CWinThread, the message loop of the user-interface thread, with its pre-translation and idle work.
#pragma once

#include <functional>

#include "framework/command_target.h"

// Stands for the thread that constructs it.
class ZRVFW_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread);

public:
    CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;
    ~CWinThread() override;

    // Runs the loop until the quit message, and answers its exit code.
    virtual int Run();
    // Offers a queued message to its window and that window's ancestors, then to the main window. TRUE
    // consumes it.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Called with a rising count while the queue is empty, for as long as it answers TRUE. The first call
    // updates the user interface.
    virtual BOOL OnIdle(LONG count);
    // The active window if one was set, or else the main window.
    virtual CWnd* GetMainWnd();

    // Handles messages and idle time while `keepGoing` says so. It answers false when the quit message
    // ended it; that message is left in the queue for the loops further out.
    bool RunWhile(const std::function<bool()>& keepGoing);
    // Pre-translates, translates and dispatches a message taken from the queue.
    void ProcessMessage(MSG& message);

    // Both are cleared when their window is destroyed; the end of the main window also ends Run.
    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;

private:
    // Whether the user interface may have changed because of the message.
    bool IsIdleMessage(const MSG& message);

    MSG m_lastMouseMove{};
};

// Null on a thread that has no CWinThread.
ZRVFW_API CWinThread* AfxGetThread();
ZRVFW_API CWnd* AfxGetMainWnd();
