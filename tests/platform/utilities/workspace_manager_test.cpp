/*
 * Checks the workspace manager against real profile files in a temporary folder. Values go in
 * through one manager and are mostly read back through a fresh one, so a value held only in memory
 * would not pass. The calls answer 0 for success and something else for failure.
 */
#include "utilities/workspace_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

namespace {

class Workspace : public testing::Test {
protected:
    // Reads as the next run of the program would.
    CString Stored(const char* path) const {
        CString value;
        WWorkspaceManager(m_folder).GetProfileString(path, "default", value);
        return value;
    }

    const TempFolder m_temp;
    // Neither level exists yet, so the manager has to create both. The members are initialised in
    // this order, each from the one before.
    const CString m_folder = m_temp.PathOf("not\\there");
    WWorkspaceManager m_manager{m_folder};
};

TEST_F(Workspace, MakesAPathInPlaceAndTheFolderForIt) {
    CString path = "bars.cfg";
    // The same string is input and output, so the name must be read before the path is
    // overwritten.
    EXPECT_EQ(m_manager.MakeProfilePath(path, path), 0);
    EXPECT_STREQ(path, m_folder + "\\bars.cfg");
    EXPECT_NE(GetFileAttributes(m_folder), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Workspace, AddressesOneValueInBothWays) {
    EXPECT_EQ(m_manager.SetProfileString("Bars", "-12", "Left"), 0);
    EXPECT_STREQ(Stored("Bars\\Left"), "-12");

    long number = 0;
    EXPECT_EQ(m_manager.SetProfileString("Bars\\Left", "34"), 0);
    EXPECT_EQ(m_manager.GetProfileLong("Bars", 7, number, "Left"), 0);
    EXPECT_EQ(number, 34);

    // Null removes the value. The read after it fails but still sets the number to the default, 7.
    EXPECT_EQ(m_manager.SetProfileString("Bars\\Left", nullptr), 0);
    EXPECT_NE(m_manager.GetProfileLong("Bars", 7, number, "Left"), 0);
    EXPECT_EQ(number, 7);
    EXPECT_STREQ(Stored("Bars\\Left"), "default");
}

TEST_F(Workspace, GivesBackExactlyWhatWasStored) {
    // The Windows profile functions strip outer blanks and quotes on reading, and a long value
    // needs a buffer that grows or is large.
    for (const CString& value : {CString(), CString(" padded "), CString("\"quoted\""), CString('x', 1000)}) {
        EXPECT_EQ(m_manager.SetProfileString("A\\b", value), 0);
        EXPECT_STREQ(Stored("A\\b"), value);
    }
}

TEST_F(Workspace, RefusesWhatItCannotStore) {
    EXPECT_NE(m_manager.SetProfileString("A\\b", "two\nlines"), 0);
    EXPECT_NE(m_manager.SetProfileString("NoKey", "value"), 0);

    ASSERT_EQ(m_manager.SetProfileString("A\\b", "value"), 0);
    // The value stored just before makes workspace.ini a file, so no folder can be made at that
    // path.
    EXPECT_NE(WWorkspaceManager(m_folder + "\\workspace.ini").SetProfileString("A\\b", "value"), 0);
}

TEST_F(Workspace, ListsItsSections) {
    m_manager.SetProfileString("One\\a", "1");
    m_manager.SetProfileString("Two\\a", "2");

    char buffer[32];
    DWORD length = 0;
    EXPECT_EQ(m_manager.EnumProfileSections(buffer, sizeof buffer, length), 0);
    // The length counts each name's terminator but not the final null: 4 + 4 = 8, and so 9
    // characters are compared. A buffer of 7 cannot hold them.
    EXPECT_EQ(std::string(buffer, length + 1), std::string("One\0Two\0\0", 9));
    EXPECT_NE(m_manager.EnumProfileSections(buffer, 7, length), 0);
}

// Keeps its profile file elsewhere.
class MovedWorkspace : public WWorkspaceManager {
public:
    MovedWorkspace(const char* folder, const char* elsewhere)
        : WWorkspaceManager(folder), m_elsewhere(elsewhere) {}

    int MakeProfilePath(const char* fileName, CString& path) override {
        // Nothing is put between the two parts, so the folder passed in must end with a separator.
        path = m_elsewhere + fileName;
        return 0;
    }

private:
    CString m_elsewhere;
};

TEST_F(Workspace, ListsTheSectionsOfTheFileThatItsPathNames) {
    MovedWorkspace moved(m_folder, m_temp.PathOf());
    CString file;
    moved.MakeProfilePath(WWorkspaceManager::kProfileFile, file);
    // Written past the manager, so the section is listed only if EnumProfileSections asks the
    // overridden MakeProfilePath for its file.
    WritePrivateProfileString("Written", "a", "1", file);

    char buffer[32];
    DWORD length = 0;
    EXPECT_EQ(moved.EnumProfileSections(buffer, sizeof buffer, length), 0);
    EXPECT_EQ(std::string(buffer, length + 1), std::string("Written\0\0", 9));
}

}  // namespace
