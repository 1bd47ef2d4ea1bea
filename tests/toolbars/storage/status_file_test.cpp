/*
 * Loads hand-built status bar files into a real bar and checks its items, place and visibility,
 * and what a save writes back. StatusFile builds the bytes from a StoredState and an item list.
 * Load writes them to the bar's path and Reload has the bar read them, or read a memory file
 * instead. Items then gives the four groups for comparison with kDefaults, the bar of the ID list,
 * or kFactory, the bar of the registered resource. A resource counts only after its version is
 * registered, so those tests register before they load.
 */
#include "framework/file.h"
#include "tests/toolbars/storage/bar_file_fixture.h"
#include "zrvui/toolbars/status_bar.h"

namespace {

using Groups = std::vector<Commands>;

constexpr int kBottom = 2;
constexpr int kTop = 3;
constexpr UINT kOneLine = 0x10;
constexpr UINT kTwoLines = 0x20;

// The version is an index into kVersionNumbers, not the number stored: index 6 writes 300.
Bytes Header(int version) {
    return ConfigHeader("Statusbar Configuration File", 0x37C69867, kVersionNumbers[version]);
}

struct StoredState {
    int version = kCurrentVersion;
    int position = kBottom;
    UINT lines = kOneLine;
    BOOL visible = TRUE;
    int height = 16;
    CString name = "Stored";
};

// A file whose only items are in group 2.
Bytes StatusFile(const StoredState& state, const Bytes& items) {
    // Each group is its number and a counted list. The items argument must therefore begin with
    // its own count, while groups 1, 3 and 4 get a count of 0 here.
    return Header(state.version) + Int32(0xE801) + Counted(state.name.Str()) +
           Ints({state.lines, state.visible, 16, state.height, 0, state.position, 59419, 0, 0, 0, 0, 0, 0,
                 0}) +
           Ints({4, 1, 0, 2}) + items + Ints({3, 0, 4, 0});
}

class StatusBarFile : public BarFileTest {
protected:
    StatusBarFile() {
        Start();
        m_bar.Create(&Frame());
    }
    // This body runs before m_bar and the base class are destroyed, so the window goes while both
    // still exist.
    ~StatusBarFile() override { m_bar.DestroyWindow(); }

    CString Path() const { return m_folder.PathOf("appsbar.cfg"); }

    void Reload(BOOL useFile = TRUE, CFile* file = nullptr) {
        m_bar.LoadZorvaStatusBar(kIds, std::size(kIds), useFile, kOneLine, file);
        // Checked after every load, so reading an older file must also leave this shared static at
        // the current version.
        EXPECT_EQ(WZorvaToolBar::m_unConfigVersion, kCurrentVersion);
    }

    void Load(const Bytes& bytes) {
        WriteFileBytes(Path(), bytes);
        Reload();
    }

    Groups Items() {
        return {CommandsOf(m_bar, 1), CommandsOf(m_bar, 2), CommandsOf(m_bar, 3), CommandsOf(m_bar, 4)};
    }

    static constexpr UINT kIds[] = {120, kNextModeMarker, 121, kSpacerCommand, kTestPair};
    // kIds split at its marker: 120 goes to group 1, the rest to group 2.
    const Groups kDefaults{{120}, {121, kSpacerCommand, kTestPair}, {}, {}};
    const Groups kFactory{{110}, {101, 102, kSpacerCommand, 102, 103, 105}, {}, {}};
    WZorvaStatusBar m_bar;
};

TEST_F(StatusBarFile, IsWrittenAsItWasRead) {
    Reload();
    // Each line is as high as the items' records, which the bar would otherwise change.
    StoredState state{.position = kTop, .lines = kTwoLines, .visible = FALSE, .height = 44};
    // These items also begin with their count, 2.
    const Bytes items = Int32(2) + StoredItem(kTestProbe) + StoredItem(kSecondTestProbe);
    CString name;
    m_bar.GetName(name);

    Load(StatusFile(state, items));
    EXPECT_FALSE(m_bar.IsPositionedBottom());
    EXPECT_FALSE(m_bar.IsVisible());
    // The stored height of 44 covers two lines, so each item gets 44 / 2 = 22, the height in
    // PlainRecord.
    EXPECT_EQ(m_bar.GetItemHeight(), 22);
    EXPECT_EQ(m_bar.GetItemArray(2)->GetAt(0)->GetParentBar(), &m_bar);

    EXPECT_TRUE(m_bar.SaveZorvaStatusBar(&Frame(), nullptr));
    // The bar writes its own name, not the "Stored" it read, so only this field of the expected
    // bytes changes.
    state.name = name;
    EXPECT_EQ(ReadFileBytes(Path()), StatusFile(state, items));
}

TEST_F(StatusBarFile, KeepsWhatTheUserChangedUntilItIsReset) {
    Reload();
    m_bar.RestorePreviousDockState();
    m_bar.SwapStatusLines();
    CMemFile file;
    m_bar.SaveZorvaStatusBar(&Frame(), &file);
    m_bar.ResetItems();
    EXPECT_EQ(Items(), kDefaults);
    EXPECT_TRUE(m_bar.IsPositionedBottom());

    // Saving leaves the file position at the end, so a load without this would find nothing to
    // read.
    file.SeekToBegin();
    Reload(TRUE, &file);
    // The swapped lines return from the file although ResetItems had put the defaults back: groups
    // 1 and 2 are now 3 and 4.
    EXPECT_EQ(Items(), (Groups{{}, {}, kDefaults[0], kDefaults[1]}));
    EXPECT_FALSE(m_bar.IsPositionedBottom());

    // 7 is neither kBottom nor kTop. The bar was at the top before this load and must not go to
    // the bottom.
    Load(StatusFile({.position = 7}, Int32(0)));
    EXPECT_FALSE(m_bar.IsPositionedBottom());
}

TEST_F(StatusBarFile, OlderFormsLoadWithTheirCommandsUpgraded) {
    RegisterCurrentVersion(0);
    for (const int version : {kEarlyVersion0, kEarlyVersion1, kEarlyVersion2}) {
        SCOPED_TRACE(version);
        // The block that precedes the items has four values in kEarlyVersion2 and nine in the two
        // versions before it.
        const Bytes unused =
            version == kEarlyVersion2 ? Ints({9, 9, 9, 9}) : Ints({9, 9, 9, 9, 9, 9, 9, 9, 9});
        Load(Header(version) + Ints({9, 9, kTop, 9, kTwoLines}) + unused + Int32(3) +
             StoredButton(kOld103, version) + Int32(2) + StoredButton(101, version));
        EXPECT_EQ(Items(), (Groups{{}, {103}, {}, {101}}));
        EXPECT_FALSE(m_bar.IsPositionedBottom());
    }
    // From kEarlyVersion3 on, the layout is that of StatusFile, and only the button records differ
    // by version.
    for (const int version : {kEarlyVersion3, kVersion300, kVersion500}) {
        Load(StatusFile({.version = version}, Buttons(version, {kOld103, 101})));
        EXPECT_EQ(Items(), (Groups{{}, {103, 101}, {}, {}})) << version;
    }
}

TEST_F(StatusBarFile, AnOlderFileIsMergedWithTheCurrentDefaults) {
    RegisterCurrentVersion(0, IDR_STATUS_CURRENT);
    m_customizeMgr.AddVersionInformation(kVersion300, 0, 0, IDR_STATUS_300, 0);
    // The user removed 102 and added a probe. The host has dropped 104 and added 105.
    Load(StatusFile({.version = kVersion300},
                    Int32(4) + StoredItem(kTestProbe) + StoredButton(kOld103, kVersion300) +
                        StoredButton(104, kVersion300) + StoredButton(101, kVersion300)));
    // The order is the current factory's. Both 102s stay away, 104 is gone, 105 comes in, and the
    // user's probe goes to the end behind a spacer.
    EXPECT_EQ(Items(), (Groups{{110}, {101, kSpacerCommand, 103, 105, kSpacerCommand, kTestProbe}, {}, {}}));
    // Index 2 is 103, stored as kOld103: the user's text survives both the upgrade and the merge.
    EXPECT_EQ(dynamic_cast<WZorvaToolBarButton&>(*m_bar.GetItemArray(2)->GetAt(2)).GetButtonText(), "Mine");
    EXPECT_EQ(MessageBoxTexts().size(), 0u);

    // Only version 300 and the current one have a registered image, so 500 has nothing to be
    // merged against.
    Load(StatusFile({.version = kVersion500}, Int32(0)));
    EXPECT_EQ(Items(), kFactory) << "the nearest factory image is of another version";
    EXPECT_EQ(MessageBoxTexts().size(), 1u);
}

TEST_F(StatusBarFile, ADamagedFileGivesTheDefaults) {
    const Bytes whole = StatusFile({.position = kTop, .visible = FALSE}, Buttons(kCurrentVersion, {101}));
    // In turn: the last byte cut off, an unknown command before a good item, a count far beyond
    // the data, and a rectangle from -24 to 131071, which is 131095 wide.
    const Bytes files[] = {
        {whole.begin(), whole.end() - 1},
        StatusFile({.position = kTop}, Ints({2, kUnknownCommand}) + StoredItem(kTestProbe)),
        StatusFile({.position = kTop}, Int32(INT_MAX)),
        // Each coordinate is within bounds, but the width could not be stored again.
        StatusFile({.position = kTop}, Ints({1, kTestProbe, 0, -24, 0, 0x1FFFF, 22, 0, 0, 24, 22}))};
    for (const Bytes& file : files) {
        Load(file);
        EXPECT_EQ(Items(), kDefaults) << &file - files;
        // The files ask for the top, and the first also for a hidden bar, so a load that applied
        // its header before failing would show here.
        EXPECT_TRUE(m_bar.IsPositionedBottom() && m_bar.IsVisible());
    }
    EXPECT_EQ(MessageBoxTexts().size(), 0u);
}

TEST_F(StatusBarFile, TheManagersSwitchesChooseTheSource) {
    RegisterCurrentVersion(0, IDR_STATUS_CURRENT);
    Load(StatusFile({.version = kVersion520}, Int32(0)));
    EXPECT_EQ(Items(), kFactory);
    EXPECT_EQ(MessageBoxTexts().size(), 1u);

    const Bytes older = StatusFile({.version = kVersion300}, Int32(0));
    Manager().SetUseCfgResources(FALSE);
    Load(older);
    // With the resources switched off, the same kind of mismatch falls back to the ID list instead
    // of the factory image.
    EXPECT_EQ(Items(), kDefaults);
    EXPECT_EQ(MessageBoxTexts().size(), 2u);

    Manager().SetUseCfgResources(TRUE);
    Manager().SetAppPrefix("");
    Reload();
    EXPECT_EQ(Items(), kFactory);
    // After the change of prefix a save must fail and leave the older file byte for byte as Load
    // wrote it.
    EXPECT_FALSE(m_bar.SaveZorvaStatusBar(&Frame(), nullptr));
    EXPECT_EQ(ReadFileBytes(Path()), older);
}

TEST_F(StatusBarFile, AFileThatCannotBeWrittenIsReported) {
    Reload();
    std::vector<BYTE> tooSmall(4);
    // A memory file over a caller's buffer cannot grow unless given a growth size, so the save
    // runs out of room after 4 bytes.
    CMemFile full(tooSmall.data(), static_cast<UINT>(tooSmall.size()));
    EXPECT_FALSE(m_bar.SaveZorvaStatusBar(&Frame(), &full));

    // A directory under the file's own name keeps the file from being created.
    CreateDirectory(Path(), nullptr);
    EXPECT_FALSE(m_bar.SaveZorvaStatusBar(&Frame(), nullptr));
    EXPECT_FALSE(MessageBoxTexts().empty());
}

}  // namespace
