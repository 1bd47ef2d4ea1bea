// The border between the system and our code. An exception that unwinds through the system's frames ends a
// 32-bit process, so every window procedure, hook, timer and COM method runs its work in GuardCallback.
#pragma once

#include <exception>
#include <functional>
#include <type_traits>

#include "framework/win32.h"

using CallbackErrorHandler = std::function<void(const std::exception&)>;

// Chooses who hears of the exceptions that reach a guard. Without a handler the user is shown a message
// box, except for a CUserException, which has been reported already.
ZRVFW_API void SetCallbackErrorHandler(CallbackErrorHandler handler);

// Reports the exception that is being handled. Call it only from a catch block.
ZRVFW_API void ReportCallbackError() noexcept;

// Answers what `work` answers, or `failed` when it throws.
template <class Work>
auto GuardCallback(std::invoke_result_t<Work> failed, Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        ReportCallbackError();
        return failed;
    }
}

template <class Work>
void GuardCallback(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        ReportCallbackError();
    }
}
