// A script plays the user. It runs on a second thread while the test's thread, the UI thread, handles
// messages, so it can go on when that thread sits in a menu, a dialog or a drag:
//
//     RunScript([&] {
//         MouseDown(grip);
//         MoveMouse(target);
//         OnUiThread([&] { EXPECT_TRUE(bar.IsFloating()); });
//         MouseUp();
//     });
//
// A script touches windows and their objects only inside OnUiThread and WaitUntil.
#pragma once

#include <functional>

// Returns when the script has ended. The test fails if that leaves the UI thread in a modal loop. Within a
// script, it simply calls `script`.
void RunScript(const std::function<void()>& script);

// Calls `modal` on the UI thread, and starts the script once that waits for messages. For DoModal,
// TrackPopupMenu and their kind.
void RunScriptDuring(const std::function<void()>& modal, const std::function<void()>& script);

// Runs `work` on the UI thread, and waits for it. It must not start a modal loop.
void OnUiThread(const std::function<void()>& work);

// Waits until the condition, which is asked on the UI thread, holds. Answers false after kPatience.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// Within a script: waits until the UI thread has handled all its input, posted messages and painting.
void WaitForUiThread();
