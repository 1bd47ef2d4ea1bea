// The message loop of a test. Messages are pre-translated and idle work is done as in a host. A quit
// message ends nothing here, and is back in the queue afterwards.
#pragma once

#include <chrono>
#include <functional>

// Generous, because only a failing test waits this long.
constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(20);

// Handles what is in the queue, then the idle work, then whatever that has queued.
void PumpMessages();

// Pumps until the condition holds. Answers false if it has not come to hold in time.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = kPatience);
