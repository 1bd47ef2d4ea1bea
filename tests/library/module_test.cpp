/*
 * Loads the library by name and reads the InternalName string from the version resource of the
 * file that the loader found.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/win32.h"

TEST(LibraryModule, LoadsAndCarriesItsVersion) {
    const HMODULE library = LoadLibrary("ZRVUI100.dll");
    ASSERT_NE(library, nullptr);
    char path[MAX_PATH];
    GetModuleFileName(library, path, MAX_PATH);

    // A file without version information gives size 0, and the next call then fails.
    std::vector<BYTE> record(GetFileVersionInfoSize(path, nullptr));
    ASSERT_TRUE(GetFileVersionInfo(path, 0, record.size(), record.data()));
    void* value = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValue(record.data(), "\\StringFileInfo\\040904E4\\InternalName", &value, &size));
    EXPECT_STREQ(static_cast<const char*>(value), "ZRVUI100");
}
