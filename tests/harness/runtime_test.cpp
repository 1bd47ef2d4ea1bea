// What the 32-bit Wine must get right where it runs under QEMU.
#include <thread>

#include <gtest/gtest.h>

#include "framework/win32.h"

TEST(Runtime, AThreadStaysItselfAcrossACaughtFault) {
    const DWORD self = GetCurrentThreadId();
    std::thread([] {}).join();
    EXPECT_TRUE(IsBadReadPtr(reinterpret_cast<const void*>(16), 1));
    EXPECT_EQ(GetCurrentThreadId(), self);
}
