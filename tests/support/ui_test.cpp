/*
 * Brings the desktop to a known state before a test and turns what went wrong into failures after
 * it. The constructor installs two handlers, which fill the lists that the accessors copy out. The
 * destructor pumps, removes the handlers, and only then reports the remaining errors, the heaps
 * and the leaks.
 */
#include "support/ui_test.h"

#include <utility>

#include "framework/callback.h"

CheckedTest::CheckedTest() {
    // The desktop is as an earlier test left it, which may have crashed in the middle of a gesture.
    ResetInput();
    SystemParametersInfo(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, 0);

    SetMessageBoxHandler([this](const MessageBoxRequest& request) { return OnMessageBox(request); });
    SetCallbackErrorHandler([this](const std::exception& error) { OnCallbackError(error); });
}

CheckedTest::~CheckedTest() {
    // Some windows are destroyed by a message that they post to themselves.
    PumpMessages();
    // Both handlers hold this, so they must go before the members do.
    SetMessageBoxHandler({});
    SetCallbackErrorHandler({});

    for (const std::string& error : m_callbackErrors)
        ADD_FAILURE() << "An exception reached a guard: " << error;
    EXPECT_TRUE(AreHeapsSound());
    for (const std::string& leak : m_leakCheck.FindLeaks()) ADD_FAILURE() << "Left behind: " << leak;
}

std::vector<MessageBoxRequest> CheckedTest::MessageBoxes() const {
    const std::lock_guard lock(m_mutex);
    return m_messageBoxes;
}

// Takes no lock itself, since MessageBoxes() does and one thread must not lock a std::mutex twice.
std::vector<std::string> CheckedTest::MessageBoxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : MessageBoxes()) texts.emplace_back(box.text.GetString());
    return texts;
}

void CheckedTest::AnswerMessageBox(int answer) {
    const std::lock_guard lock(m_mutex);
    m_answers.push_back(answer);
}

std::vector<std::string> CheckedTest::TakeCallbackErrors() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_callbackErrors, {});
}

int CheckedTest::OnMessageBox(const MessageBoxRequest& request) {
    const std::lock_guard lock(m_mutex);
    m_messageBoxes.push_back(request);
    // Answers go out in the order they were queued: after one AnswerMessageBox(IDNO), two boxes
    // get IDNO and IDOK.
    if (m_answers.empty()) return IDOK;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CheckedTest::OnCallbackError(const std::exception& error) {
    const std::lock_guard lock(m_mutex);
    m_callbackErrors.emplace_back(error.what());
}
