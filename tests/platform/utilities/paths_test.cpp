/*
 * Checks how paths are split, ended with a slash and resolved against a folder. The split keeps
 * the separator or drive colon with the folder, so the two parts together give the path again.
 */
#include "utilities/paths.h"

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace {

TEST(Paths, SplitAtTheLastSeparator) {
    const struct {
        const char *path, *folder, *fileName;
    } cases[] = {
        {"C:\\a\\b.ini", "C:\\a\\", "b.ini"},
        {"a/b/", "a/b/", ""},
        {"C:b", "C:", "b"},
        {"b", "", "b"},
        {"", "", ""},
    };
    for (const auto& [path, folder, fileName] : cases) {
        EXPECT_STREQ(UTLSplitPath(path).folder, folder);
        EXPECT_STREQ(UTLSplitPath(path).fileName, fileName);
    }
}

TEST(Paths, DoNotTakeASecondByteForABackslash) {
    GetLanguageOverrides().codePage = 932;
    // In code page 932, 0x95 and the backslash after it form one character. The first call below
    // therefore adds a slash, and the second finds it and adds none.
    CString path = "C:\\\x95\\";
    EXPECT_STREQ(UTLSplitPath(path).fileName, "\x95\\");
    UTLAddSlashToEndOfString(path);
    UTLAddSlashToEndOfString(path);
    EXPECT_STREQ(path, "C:\\\x95\\\\");
}

TEST(Paths, ResolveAgainstAFolder) {
    EXPECT_STREQ(IOUCreateAbsPathFromRelPath("C:\\a\\b", "..\\c\\d.exe"), "C:\\a\\c\\d.exe");
    EXPECT_STREQ(IOUCreateAbsPathFromRelPath("C:\\a\\", "d.exe"), "C:\\a\\d.exe");
    EXPECT_STREQ(IOUCreateAbsPathFromRelPath("C:\\a", "D:\\d.exe"), "D:\\d.exe");
}

}  // namespace
