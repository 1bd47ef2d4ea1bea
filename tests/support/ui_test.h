// The fixture of every test that makes windows, menus or GDI objects. This header also brings the means to
// pump messages and to play the user.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "framework/app.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/printers.h"
#include "support/pump.h"

// Records message boxes instead of showing them. Once the derived fixture's members are gone, it fails the
// test for an exception that reached a callback's guard, a damaged heap, or anything left behind.
class CheckedTest : public testing::Test {
public:
    std::vector<MessageBoxRequest> MessageBoxes() const;
    std::vector<std::string> MessageBoxTexts() const;
    // Queues the user's answer for one box. Boxes without one get IDOK.
    void AnswerMessageBox(int answer);

    // The messages of the exceptions that have reached a guard. Those taken no longer fail the test.
    std::vector<std::string> TakeCallbackErrors();

protected:
    CheckedTest();
    ~CheckedTest() override;

    // What the test has made so far and still holds, as the check at its end would describe it.
    std::vector<std::string> FindLeaks() const { return m_leakCheck.FindLeaks(); }

private:
    int OnMessageBox(const MessageBoxRequest& request);
    void OnCallbackError(const std::exception& error);

    LeakCheck m_leakCheck;
    mutable std::mutex m_mutex;
    std::vector<MessageBoxRequest> m_messageBoxes;
    std::deque<int> m_answers;
    std::vector<std::string> m_callbackErrors;
};

// Adds an application object of the given class. Its InitInstance is not called.
template <class App>
class AppTest : public CheckedTest {
protected:
    App m_app;
};

// Records the help that is asked for instead of starting the help program.
class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("Test") {}

    void WinHelp(DWORD_PTR context, UINT command) override { helpRequests.emplace_back(context, command); }

    std::vector<std::pair<DWORD_PTR, UINT>> helpRequests;
};

using UiTest = AppTest<TestApp>;
