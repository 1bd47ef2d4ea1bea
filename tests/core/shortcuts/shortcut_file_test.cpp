/*
 * Checks when a shortcut file is written, which file or image is read at the start, and how
 * damaged, outdated and locked files are handled, including resetting and cancelling a
 * customization. The tests compose files from the byte helpers of the host, start the keys, edit
 * the tables through Keys() and save through the manager. They then compare the text of a table or
 * the exact bytes on disk. A second StartKeys plays the part of a restart, so whatever is to
 * survive it must have been saved before.
 */
#include <filesystem>

#include "framework/file.h"
#include "tests/core/shortcuts/shortcut_host.h"

namespace {

using testing::HasSubstr;

class ShortcutFile : public ShortcutTest {
protected:
    static bool Exists(const char* path) { return std::filesystem::exists(path); }

    // Starts with "F7=7" in a file of the user's choice.
    void StartWithOwnFile() {
        // The file and the entry that names it must both exist before StartKeys, because the start
        // is what picks the active file and reads it.
        WriteFileBytes(m_ownFile, m_ownBytes);
        WritePrivateProfileString("SHORT CUT KEYS", "ACTIVE FILE", m_ownFile, m_folder.PathOf("ui.ini"));
        StartKeys();
    }

    // Runs the operation, and enters the path in its file dialog.
    static BOOL WithChosenFile(const CString& path, BOOL (WSCKManager::*operation)(CWnd*, BOOL)) {
        BOOL result = FALSE;
        // The operation does not return while its dialog is open, so the second function works the
        // dialog from outside and uses OnUiThread to touch its controls.
        RunScriptDuring([&] { result = (Keys().*operation)(nullptr, TRUE); },
                        [&] {
                            // DLGC_HASSETSEL is the answer of an edit control. Setting the text
                            // before the name field has the focus would change some other window.
                            EXPECT_TRUE(WaitUntil([] {
                                return SendMessage(GetFocus(), WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL;
                            }));
                            OnUiThread([&] { SetWindowText(GetFocus(), path); });
                            PressKey(VK_RETURN);
                            // A modal dialog disables its owner, so an enabled main window shows
                            // that the dialog is gone.
                            EXPECT_TRUE(WaitUntil([] { return IsWindowEnabled(AfxGetMainWnd()->m_hWnd); }));
                        });
        return result;
    }

    const CString m_ownFile = m_folder.PathOf("own.sck");
    // Kept as a member because the cancel test compares the restored file with these bytes.
    const Bytes m_ownBytes = MainTableFile(1) + StoredLeaf(VK_F7, 7);
};

TEST_F(ShortcutFile, IsWrittenOnlyAfterAChangeAndComesBackAfterARestart) {
    StartKeys();
    // Saving without a change succeeds but creates no file.
    EXPECT_TRUE(m_manager->SaveShortcutKeys());
    EXPECT_FALSE(Exists(DefaultFile()));

    // After this call the factory shortcuts are gone from the tables, so the file holds just what
    // the test adds.
    Keys().FillTreeMap();
    Keys().AddShortcutKey(0, Strokes({Ctrl('K'), 'X'}), 5);
    Keys().AddShortcutKey(IDR_AUX_KEYS, Strokes({VK_F3}), "Mac", "Go");
    EXPECT_TRUE(m_manager->SaveShortcutKeys());
    // Ctrl+K becomes an inner node with one child, the leaf for X. The named command is stored by
    // its category and name, not by its ID.
    EXPECT_EQ(ReadFileBytes(DefaultFile()), ShortcutFileHeader() + Int32(2) + Int32(IDR_MAIN_KEYS) +
                                                Int32(1) + StoredInnerNode(0x4000004B, 1) +
                                                StoredLeaf('X', 5) + Int32(IDR_AUX_KEYS) + Int32(1) +
                                                StoredNamedLeaf(VK_F3, "Mac", "Go"));

    StartKeys();
    EXPECT_EQ(Table(), "Ctrl+K,X=5");
    // The ID of a named command is given out anew on reading, so the expected number is asked from
    // the ID manager.
    EXPECT_EQ(Table(IDR_AUX_KEYS), "F3=" + std::to_string(Ids().GetAllocatedID("Mac", "Go")));
}

TEST_F(ShortcutFile, KeysComeBackInTheOrderTheyWereBoundAndARereadFileIsWrittenAsItWas) {
    StartKeys();
    Keys().FillTreeMap();
    Keys().AddShortcutKey(0, Strokes({VK_F9}), 5);
    // F9 is bound before F2, against the order of the key codes, so sorting by key would be
    // noticed in the file and in the key texts.
    Keys().AddShortcutKey(0, Strokes({VK_F2}), 5);
    EXPECT_TRUE(m_manager->SaveShortcutKeys());
    const Bytes bound = ShortcutFileHeader() + Int32(2) + Int32(IDR_MAIN_KEYS) + Int32(2) +
                        StoredLeaf(VK_F9, 5) + StoredLeaf(VK_F2, 5) + Int32(IDR_AUX_KEYS) + Int32(0);
    EXPECT_EQ(ReadFileBytes(DefaultFile()), bound);

    StartKeys();
    EXPECT_EQ(KeyTexts(5), "F9\nF2");
    // Adding and deleting F3 counts as a change but leaves the shortcuts as they were. The save
    // therefore has a reason to write, and the bytes must still match.
    Keys().AddShortcutKey(0, Strokes({VK_F3}), 5);
    Keys().DeleteShortcutKey(0, Strokes({VK_F3}));
    EXPECT_TRUE(m_manager->SaveShortcutKeys());
    EXPECT_EQ(ReadFileBytes(DefaultFile()), bound);
}

TEST_F(ShortcutFile, FallsBackOnTheDefaultFileAndThenOnTheFactoryImage) {
    m_manager->AddVersionInformation(kCurrentVersion, 0, 0, 0, IDR_KEYS_IMAGE);
    WriteFileBytes(DefaultFile(), MainTableFile(1) + StoredLeaf(VK_F8, 8));
    StartWithOwnFile();
    EXPECT_EQ(Table(), "F7=7");

    // The version is 511, one above the 510 that the helpers write by default. Such a file is
    // passed over in favour of the factory image, even though a default file with F8 is there.
    WriteFileBytes(m_ownFile, ShortcutFileHeader(511));
    StartKeys();
    EXPECT_EQ(Table(), "F5=604");

    // The setting still names the missing file. Here the default file takes over, becomes the
    // active one, and does not count as a change.
    DeleteFile(m_ownFile);
    StartKeys();
    EXPECT_EQ(Table(), "F8=8");
    EXPECT_EQ(ActiveFile(), DefaultFile());
    EXPECT_FALSE(Keys().IsDirty());
}

TEST_F(ShortcutFile, UpgradesCommandsAndSkipsWhatItCannotUse) {
    // Command 1 becomes 10, and command 2 becomes 0, which removes it.
    static constexpr CmdUpgradeMapEntry kUpgrades[] = {{1, 10, 0}, {2, 0, 0}};
    m_manager->AddVersionInformation(kCurrentVersion, 0, 0, 0, 0, kUpgrades, 2);
    // Table 99 is not registered. Its entry has to be read past to reach the main table, and its
    // named command must not use up an ID.
    const Bytes unknownTable = Int32(99) + Int32(1) + StoredNamedLeaf(VK_F2, "Mac", "Go");
    // The sole child of F3 is the removed command 2, so the prefix has to go along with it.
    const Bytes removedCommand = StoredInnerNode(VK_F3, 1) + StoredLeaf('A', 2);
    // F2 is already bound by the first entry of the table, so this later node with the same stroke
    // is dropped.
    const Bytes repeatedStroke = StoredInnerNode(VK_F2, 1) + StoredLeaf('A', 3);
    WriteFileBytes(DefaultFile(), ShortcutFileHeader(402) + Int32(2) + unknownTable + Int32(IDR_MAIN_KEYS) +
                                      Int32(4) + StoredLeaf(VK_F2, 1) + removedCommand + repeatedStroke +
                                      StoredLeaf(VK_F4, 4));
    StartKeys();
    // Sorted by command: 4 comes before 10, the upgraded command 1.
    EXPECT_EQ(Table(), "F4=4 F2=10");
    EXPECT_EQ(Keys().FindShortcutKey(0, Strokes({VK_F3}), kAllCommands), kShortcutUnassigned);
    EXPECT_FALSE(Ids().IsAllocatedID(kFirstDynamicId));
}

TEST_F(ShortcutFile, NestingWithoutEndIsDamage) {
    Bytes file = MainTableFile(1);
    const Bytes level = StoredInnerNode(VK_F2, 1);
    // The counts agree and the chain ends in a proper leaf, so the depth of 100,000 levels is the
    // sole ground for refusing the file.
    for (int depth = 0; depth < 100'000; ++depth) file.insert(file.end(), level.begin(), level.end());
    WriteFileBytes(DefaultFile(), file + StoredLeaf(VK_F2, 1));
    StartKeys();
    EXPECT_FALSE(GetZrvUiData()->UsingSckManager());
}

TEST_F(ShortcutFile, SaveAsSwitchesFilesAndADamagedChoiceChangesNothing) {
    StartKeys();
    // The name is entered without an extension, and the active file ends up as own.sck.
    EXPECT_TRUE(WithChosenFile(m_folder.PathOf("own"), &WSCKManager::SaveShortcutKeys));
    EXPECT_EQ(ActiveFile(), m_ownFile);
    EXPECT_TRUE(Exists(m_ownFile));

    const CString damaged = m_folder.PathOf("damaged.sck");
    // The first file promises two entries but ends after one; the second is no shortcut file at
    // all. Each must leave table, active file and change flag alone and show one message box.
    for (const Bytes& contents :
         {MainTableFile(2) + StoredNamedLeaf(VK_F2, "Macros and more", "Go"), Text("junk")}) {
        WriteFileBytes(damaged, contents);
        EXPECT_FALSE(WithChosenFile(damaged, &WSCKManager::LoadShortcutKeys));
        EXPECT_EQ(Table(), kDefaultShortcuts);
        EXPECT_EQ(ActiveFile(), m_ownFile);
        EXPECT_FALSE(Keys().IsDirty());
    }
    EXPECT_EQ(MessageBoxes().size(), 2U);
}

TEST_F(ShortcutFile, LoadingOffersToSaveChangesAndKeepsThemIfThatFails) {
    StartWithOwnFile();
    Keys().AddShortcutKey(0, Strokes({VK_F8}), 8);
    {
        // Others may still read the file but not write it, so the save that the answer Yes asks
        // for fails. Loading then has to stop, or the new F8 would be lost.
        const CFile lock(m_ownFile, CFile::modeRead | CFile::shareDenyWrite);
        AnswerMessageBox(IDYES);
        EXPECT_FALSE(m_manager->LoadShortcutKeys());
    }
    AnswerMessageBox(IDYES);
    EXPECT_TRUE(m_manager->LoadShortcutKeys());
    // F8 was saved into the file and then read back from it along with F7.
    EXPECT_EQ(Table(), "F7=7 F8=8");
    EXPECT_THAT(MessageBoxTexts().back(), HasSubstr(m_ownFile.Str()));
}

// The main key table opens with its language, which must be understood at every reading.
TEST_F(ShortcutFile, ResetAsksAndThenReadsTheKeyTablesAgain) {
    StartKeys();
    // With nothing customized there is nothing to lose, so no question is asked.
    Keys().ResetShortcutKeys(nullptr);
    EXPECT_TRUE(MessageBoxes().empty());

    Keys().RemoveCmdFromAllSckTables(ID_FILE_OPEN);
    // Creates the default file, whose presence shows below whether the reset took place.
    m_manager->SaveShortcutKeys();
    AnswerMessageBox(IDNO);
    Keys().ResetShortcutKeys(nullptr);
    EXPECT_TRUE(Exists(DefaultFile()));

    AnswerMessageBox(IDYES);
    Keys().ResetShortcutKeys(nullptr);
    EXPECT_EQ(Table(), kDefaultShortcuts);
    EXPECT_FALSE(Exists(DefaultFile()));
}

TEST_F(ShortcutFile, CancelRestoresTheFileOfTheStart) {
    StartWithOwnFile();
    ASSERT_TRUE(Keys().StartCustomize());
    EXPECT_FALSE(Keys().StartCustomize());
    Keys().AddShortcutKey(0, Strokes({VK_F8}), 8);
    // Cancelling has to undo both an edit that is already saved and a switch to another active
    // file.
    m_manager->SaveShortcutKeys();
    Keys().SetActiveFileName(m_folder.PathOf("other.sck"));

    EXPECT_TRUE(Keys().CancelShortcutKeys(nullptr));
    EXPECT_EQ(ReadFileBytes(m_ownFile), m_ownBytes);
    EXPECT_EQ(ActiveFile(), m_ownFile);
    EXPECT_EQ(Table(), "F7=7");
    // Cancelling does not end the customization, so EndCustomize succeeds once afterwards and then
    // has nothing left to end.
    EXPECT_TRUE(Keys().EndCustomize());
    EXPECT_FALSE(Keys().EndCustomize());
}

TEST_F(ShortcutFile, CancelWithoutAFileAtTheStartReturnsToTheDefaults) {
    StartKeys();
    ASSERT_TRUE(Keys().StartCustomize());
    Keys().AddShortcutKey(0, Strokes({VK_F8}), 8);
    m_manager->SaveShortcutKeys();
    EXPECT_TRUE(Keys().CancelShortcutKeys(nullptr));
    EXPECT_EQ(Table(), kDefaultShortcuts);
    // There was no file at the start, so the one written by the save must be deleted.
    EXPECT_FALSE(Exists(DefaultFile()));
}

TEST_F(ShortcutFile, CancelLosesNoFileWhenTheActiveOneWasLocked) {
    WriteFileBytes(DefaultFile(), MainTableFile(0));
    StartWithOwnFile();
    // With the file locked against reading, StartCustomize cannot take in its contents and reports
    // FALSE.
    CFile lock(m_ownFile, CFile::modeRead | CFile::shareExclusive);
    EXPECT_FALSE(Keys().StartCustomize());
    Keys().AddShortcutKey(0, Strokes({VK_F8}), 8);

    // The file is still locked and cannot be read again, yet the rejected F8 no longer counts as a
    // change.
    EXPECT_FALSE(Keys().CancelShortcutKeys(nullptr));
    EXPECT_FALSE(Keys().IsDirty());
    lock.Close();
    EXPECT_TRUE(Keys().CancelShortcutKeys(nullptr));
    EXPECT_EQ(Table(), "F7=7");
    EXPECT_EQ(ActiveFile(), m_ownFile);
    // A start whose file could not be read must not be taken for a start without a file, which
    // would make the cancel delete files.
    EXPECT_TRUE(Exists(DefaultFile()));
}

}  // namespace
