/*
 * Checks that profile values are written, read back, listed and deleted, and that reads respect
 * the buffer size. The tests run both with a workspace manager and without one.
 */
#include "core/config/profile.h"

#include "support/library_test.h"

namespace {

// The parameter says whether the host has a workspace manager.
class Profile : public LibraryTest, public testing::WithParamInterface<bool> {
protected:
    Profile() {
        if (!GetParam()) GetZrvUiData()->SetWSManager(nullptr);
    }
};

TEST_P(Profile, KeepsValuesInItsOwnStore) {
    EXPECT_EQ(GetUIProfileInt("Bars", "Size", 7), 7);
    EXPECT_TRUE(WriteUIProfileInt("Bars", "Size", -12));
    EXPECT_TRUE(WriteUIProfileString("Keys", "File", "mine.sck"));
    EXPECT_EQ(GetUIProfileInt("Bars", "Size", 7), -12);
    // Reading ui.ini directly gives the default 7 only if the value went elsewhere, which must be
    // so with a workspace. Without one the file holds -12.
    EXPECT_EQ(GetPrivateProfileInt("Bars", "Size", 7, m_folder.PathOf("ui.ini")) == 7, GetParam());

    char buffer[20];
    const DWORD length = GetUIProfileSectionNames(buffer, sizeof buffer);
    // Each name ends in a null that counts: 5 + 5 = 10.
    EXPECT_EQ(std::string(buffer, length), std::string("Bars\0Keys\0", 10));

    EXPECT_TRUE(WriteUIProfileString("Keys", "File", nullptr));
    GetUIProfileString("Keys", "File", "none", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "none");
}

TEST_P(Profile, StaysWithinTheBuffer) {
    WriteUIProfileString("Keys", "File", "mine.sck");
    char memory[] = "########";
    GetUIProfileString("Keys", "File", "", memory + 1, 0);
    EXPECT_STREQ(memory, "########");
    // Four bytes hold "min" and the terminator; the marks around them must survive.
    GetUIProfileString("Keys", "File", "", memory + 1, 4);
    EXPECT_EQ(std::string(memory, 8), std::string("#min\0###", 8));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWorkspace, Profile, testing::Bool());

}  // namespace
