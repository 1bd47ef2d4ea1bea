/*
 * Checks how configuration files are opened, checked, saved and refused. An archive from
 * OpenConfigArchive converts to false if it could not be opened or its header is wrong; an unknown
 * version is left for the loader to judge. A save passes through WriteConfigBody or
 * CloseConfigArchive, and the old file is replaced only if that succeeds. The tests therefore
 * compare the bytes on disk, the number of files left in the folder and the messages shown to the
 * user.
 */
#include "core/config/config_archive.h"

#include <filesystem>
#include <vector>

#include "core/config/config_path.h"
#include "core/menus/menu_records.h"
#include "support/config_bytes.h"
#include "support/library_test.h"
#include "tests/core/resources.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const char* const kBadHeader =
    "The Menu Configuration File is damaged or belongs to another program.\n\nIts settings will not be used.";

Bytes MenuHeader(int version = 510) {
    return ConfigHeader("Menu Configuration File", 0x0BBCA402, version);
}

class ConfigFiles : public LibraryTest {
protected:
    static ConfigArchive Load() { return OpenConfigArchive(ConfigMode::Load, kMenuFile); }
    static ConfigArchive Store() { return OpenConfigArchive(ConfigMode::Store, kMenuFile); }

    // Counts the entries of the test folder, so a temporary file left behind by a save shows up as
    // a second one.
    std::ptrdiff_t FileCount() const {
        return std::distance(std::filesystem::directory_iterator(m_folder.PathOf().Str()), {});
    }
    std::string About(const char* rest) const { return "The file " + m_path.Str() + rest; }

    const CString m_path = ConfigPath("menu");
};

TEST_F(ConfigFiles, BeginWithTheHeader) {
    EXPECT_TRUE(WriteConfigBody(Store(), [](CArchive& archive) { archive << BYTE{0x77}; }));
    // A length byte precedes each string; 17 is hexadecimal for the 23 characters of the file's
    // name. The 32-bit number 0x0BBCA402 and the 16-bit version follow with the low byte first: FE
    // 01 is 254 + 256 = 510. The body comes last.
    EXPECT_EQ(ReadFileBytes(m_path), Hex("03") + Text("App") + Hex("03") + Text("1.0") + Hex("17") +
                                         Text("Menu Configuration File") + Hex("02 A4 BC 0B FE 01 77"));
    const ConfigArchive archive = Load();
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive.GetVersionIndex(), kCurrentVersion);
    EXPECT_EQ((*archive).ReadValue<BYTE>(), 0x77);
}

TEST_F(ConfigFiles, AForeignOrShortHeaderIsRefusedAndNothingStaysOpen) {
    // In turn: another program's name, a file name in different case, a number that is one too
    // high, a string that claims 2,147,483,647 characters in MFC's length format, and an empty
    // file.
    const Bytes headers[] = {
        Counted("Other") + Counted("1.0") + Counted("Menu Configuration File") + Hex("02 A4 BC 0B FE 01"),
        ConfigHeader("menu configuration file", 0x0BBCA402),
        ConfigHeader("Menu Configuration File", 0x0BBCA403),
        Counted("App") + Hex("FF FF FF FF FF FF 7F"),
        {},
    };
    for (const Bytes& header : headers) {
        WriteFileBytes(m_path, header);
        const ConfigArchive archive = Load();
        EXPECT_FALSE(archive);
        EXPECT_EQ(archive.GetVersion(), -1);
        // An exclusive open succeeds only if no handle remains. The refused archive is still in
        // scope here, so it must have let go of the file already.
        EXPECT_TRUE(CFile().Open(m_path, CFile::modeWrite | CFile::shareExclusive));
    }
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>(std::size(headers), kBadHeader));
    EXPECT_EQ(MessageBoxes().front().caption, "Loading the Workspace");
}

TEST_F(ConfigFiles, TheLoaderJudgesTheVersion) {
    // Neither the program version "99" nor the file version FF FF is a reason to refuse the
    // header. The latter has to read as 65535, apart from the -1 of an archive that failed.
    WriteFileBytes(m_path, Counted("App") + Counted("99") + Counted("Menu Configuration File") +
                               Hex("02 A4 BC 0B FF FF"));
    EXPECT_EQ(Load().GetVersion(), 0xFFFF);
    EXPECT_THAT(MessageBoxes(), IsEmpty());
    EXPECT_FALSE(RequireKnownVersion(Load()));
    EXPECT_THAT(MessageBoxTexts(), ElementsAre(testing::HasSubstr("unknown version")));
}

TEST_F(ConfigFiles, ACallersFileStaysTheCallers) {
    CMemFile file;
    EXPECT_TRUE(CloseConfigArchive(CreateConfigArchive(ConfigMode::Store, kMenuFile, file)));
    EXPECT_THAT(MenuHeader(), testing::ElementsAreArray(file.GetBytes().data(), file.GetLength()));

    // Reading starts at the file's current position, so one byte further on the header no longer
    // matches. The caller has to rewind before loading.
    file.Seek(1, CFile::begin);
    EXPECT_FALSE(CreateConfigArchive(ConfigMode::Load, kMenuFile, file));
    file.SeekToBegin();
    EXPECT_TRUE(CreateConfigArchive(ConfigMode::Load, kMenuFile, file));
}

TEST_F(ConfigFiles, TheOldFileStaysUnlessTheNewOneIsComplete) {
    const Bytes old = MenuHeader() + Text("precious");
    // Exceeds MFC's default archive buffer of 4,096 bytes, so part of the data can be written out
    // before the save is finished.
    const Bytes body(10'000, 1);
    WriteFileBytes(m_path, old);
    {
        // This archive leaves its scope without CloseConfigArchive, which abandons the save. The
        // old file must be intact both while it is open and afterwards.
        const ConfigArchive interrupted = Store();
        (*interrupted).Write(body.data(), body.size());
        EXPECT_EQ(ReadFileBytes(m_path), old);
    }
    EXPECT_FALSE(WriteConfigBody(Store(), [](CArchive&) { throw CMemoryException(); }));
    EXPECT_FALSE(WriteConfigBody(Store(), [](CArchive& archive) { archive.GetFile()->Close(); }));
    // A count of 256 does not fit in a byte. The body swallows the exception itself, yet the save
    // must still fail, so returning normally is not enough to replace the old file.
    EXPECT_FALSE(
        WriteConfigBody(Store(), [](CArchive& archive) { EXPECT_ANY_THROW(archive.WriteCount<BYTE>(256)); }));
    EXPECT_EQ(ReadFileBytes(m_path), old);
    EXPECT_EQ(FileCount(), 1);

    EXPECT_TRUE(
        WriteConfigBody(Store(), [&](CArchive& archive) { archive.Write(body.data(), body.size()); }));
    EXPECT_EQ(ReadFileBytes(m_path), MenuHeader() + body);
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(ConfigFiles, AReadOnlyFileLoadsWithAWarningAndIsNotOverwritten) {
    // No file exists yet, and that is not reported: the two messages expected below belong to the
    // later Store and Load.
    EXPECT_FALSE(Load());
    WriteFileBytes(m_path, MenuHeader(500));
    SetFileAttributes(m_path, FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(Store());
    EXPECT_EQ(Load().GetVersion(), 500);
    // Windows does not delete read-only files, so the attribute is cleared for whatever empties
    // the folder later.
    SetFileAttributes(m_path, FILE_ATTRIBUTE_NORMAL);

    EXPECT_THAT(
        MessageBoxTexts(),
        ElementsAre(
            About(" is read-only.\n\nYour changes have not been saved."),
            About(" is read-only.\n\nIts settings will be used, but changes to them cannot be saved.")));
    EXPECT_EQ(MessageBoxes().front().caption, "Saving the Workspace");
}

TEST_F(ConfigFiles, ALockedFileIsReportedEvenIfItIsLockedDuringTheSave) {
    WriteFileBytes(m_path, MenuHeader());
    // The save starts before the lock is taken, so the failure appears only when closing tries to
    // replace the file. The lock lasts to the end of the test and makes the next Store and Load
    // fail too, hence three messages.
    ConfigArchive saving = Store();
    const CFile lock(m_path, CFile::modeRead | CFile::shareExclusive);
    EXPECT_FALSE(CloseConfigArchive(std::move(saving)));
    EXPECT_FALSE(Store());
    EXPECT_FALSE(Load());

    const std::string notSaved = About(" could not be opened.\n\nYour changes have not been saved.");
    EXPECT_THAT(
        MessageBoxTexts(),
        ElementsAre(notSaved, notSaved, About(" could not be opened.\n\nIts settings will not be used.")));
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(ConfigFiles, PathsComeFromTheWorkspaceOrElseTheConfigurationFolder) {
    CString path;
    WWorkspaceManager elsewhere(m_folder.PathOf("elsewhere"));
    GetZrvUiData()->SetWSManager(&elsewhere);
    MakeConfigFileName(path, "def", "sck", "");
    EXPECT_EQ(path, m_folder.PathOf("elsewhere\\def.sck"));

    GetZrvUiData()->SetWSManager(nullptr);
    // Without further arguments the name gets the prefix "app" and the extension "cfg", so "menu"
    // becomes appmenu.cfg.
    MakeConfigFileName(path, "menu");
    EXPECT_EQ(path, m_folder.PathOf("appmenu.cfg"));
}

TEST_F(ConfigFiles, AHostsFileIsOpenedInPlaceWithItsFolders) {
    const CString path = m_folder.PathOf("a\\b/c\\own.dat");
    CFile file;
    // The folders a, b and c do not exist yet and have to be created, with either kind of slash.
    // The two names passed as "ignored" must not affect a path that is given in full.
    ASSERT_TRUE(OpenConfigFile(&file, FALSE, path, "ignored", "ignored", TRUE));
    EXPECT_EQ(file.GetFilePath(), path);
}

TEST_F(ConfigFiles, FactoryDefaultsComeFromResources) {
    EXPECT_FALSE(OpenResourceConfigArchive(kMenuFile, IDR_MISSING));
    EXPECT_FALSE(OpenFactoryConfigArchive(kMenuFile, kCurrentVersion));
    // Until now no version had a factory menu file. The request for the current version then falls
    // back to this earlier one, and the archive reports the version from its header, 402.
    m_manager->AddVersionInformation(kVersion402, 0, IDR_MENUS_OLD, 0, 0);
    EXPECT_EQ(OpenFactoryConfigArchive(kMenuFile, kCurrentVersion).GetVersion(), 402);
    EXPECT_THAT(MessageBoxes(), IsEmpty());
}

}  // namespace
