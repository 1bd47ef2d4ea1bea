/*
 * Tests the toolbar file as a whole: what a save writes, what a load makes of current, older and
 * damaged files, and when the default layout or a factory image takes over. StoredBar and BarFile
 * build the bytes of a chosen version, Load writes them to the configuration folder and loads them
 * into a hidden frame, and Save returns the bytes that the bars produce. Names, Layout and
 * CommandsOf then show the outcome. The tests share the three default bars of the fixture, and
 * their expected commands follow from those.
 */
#include "framework/file.h"
#include "tests/toolbars/storage/bar_file_fixture.h"

namespace {

constexpr UINT kLook = kBarFlat | kBarSmallButtons | kBarImageOnly;

// Where the bar goes when its docking is toggled, where it is, its rectangle and its floating corner.
const Bytes kFloatingPlace = Ints({4, 1, 1, 2, 3, 4, 100, 50});

// A bar that floats at (100, 50) with large buttons, in the form of a version. `items` may be empty for none.
Bytes StoredBar(int version, UINT id, UINT style, const Bytes& items, BOOL visible = TRUE,
                const Bytes& place = kFloatingPlace) {
    // The early forms put the visible flag before the ID and spread the style over separate
    // integers; the later ones start with the ID and pack the style into one integer. The very
    // first form also has a single code in place of the button's width and height.
    const bool early = version <= kEarlyVersion2;
    const auto has = [style](UINT bit) { return (style & bit) != 0; };
    const Bytes state =
        (early ? Ints({visible, id}) : Ints({id, visible})) + Int32(500) +
        (version == kEarlyVersion0 ? Int32(1) : Ints({32, 30})) + Counted("Stored") + place +
        (early ? Ints({has(kBarSystemDefined), has(kBarReadOnly), 7, 0, has(kBarPropertyBar), 9, 9, 9, 9})
               : Int32(style | kBarPianoEffect));
    // In the later forms the record of a read-only bar ends here, with neither a block length nor
    // items.
    if (has(kBarReadOnly) && !early) return state;
    // The length in bytes lets a reader step over a block it cannot parse and go on with the next
    // bar. Forms before kVersion402 have no such length.
    return state + (version >= kVersion402 ? Int32(std::ssize(items)) : Bytes()) + items;
}

// The file has a border of 6 and no captions.
Bytes BarFile(int version, const std::vector<Bytes>& bars, CSize screen = {1024, 768}) {
    Bytes bytes = ConfigHeader("Toolbar Configuration File", 0x1CC95556, kVersionNumbers[version]);
    // The body grew by version: the first form starts with the count of bars, the next ones put
    // border and captions before it, and from kVersion402 on the screen size comes in between.
    if (version >= kEarlyVersion1) bytes = bytes + Ints({6, FALSE});
    if (version >= kVersion402) bytes = bytes + Ints({screen.cx, screen.cy});
    bytes = bytes + Int32(std::ssize(bars));
    for (const Bytes& bar : bars) bytes = bytes + bar;
    return bytes;
}

class ToolBarFile : public BarFileTest {
protected:
    // Bar 1 has a spacer among its buttons, bar 2 has one button in each of two modes, and bar 3
    // is read-only. IDs from 20 up are left to the tests for the user's own bars.
    ToolBarFile() {
        AddDefaultBar(1, "Standard", {101, 102, kSpacerCommand, 103});
        AddDefaultBar(2, "Properties", {110, kNextModeMarker, 111}, kBarVisible | kBarPropertyBar);
        AddDefaultBar(3, "Fixed", {120, 121}, kBarVisible | kBarReadOnly);
    }

    CString Path() const { return m_folder.PathOf("appbars.cfg"); }

    // Loads the bars into a frame that is hidden, as at the host's start.
    void Reload() {
        if (!m_app.m_pMainWnd) MakeFrame();
        // The old bars must go first, so that what is found afterwards can only come from this
        // load.
        WZorvaToolBar::DeleteZorvaToolBars();
        Frame().ShowWindow(SW_HIDE);
        EXPECT_TRUE(WZorvaToolBar::LoadZorvaToolBars(&Frame()));
        // Reading an older file changes this static for a while. It has to be back at the current
        // version afterwards, even when the file was refused.
        EXPECT_EQ(WZorvaToolBar::m_unConfigVersion, kCurrentVersion);
    }

    void Load(const Bytes& bytes) {
        WriteFileBytes(Path(), bytes);
        Reload();
    }

    Bytes Save() {
        // A save without changes succeeds but writes no file, so the flag is set to force one.
        // Tests of whether a change is noticed call SaveZorvaToolBars directly instead.
        Manager().SetToolbarDirtyFlag(TRUE);
        EXPECT_TRUE(WZorvaToolBar::SaveZorvaToolBars());
        return ReadFileBytes(Path());
    }

    static std::string Names(CWnd* frame = nullptr) {
        std::string names;
        CString name;
        for (int index = 0; WZorvaToolBar::GetToolBarNameFromIndex(index, name, frame); ++index) {
            names += (index ? " " : "") + name.Str();
        }
        return names;
    }

    // What the user sees of each of a frame's bars, in a line of its own.
    static std::string Layout(CWnd* frame) {
        std::string layout = Names(frame);
        for (WZorvaToolBar* bar : *WZorvaToolBar::GetToolBarArray(frame)) {
            UINT flags = 0;
            int line = 0, offset = 0, width = 0;
            CPoint corner;
            WZorvaToolBar::GetToolBarPosition(bar->GetID(), flags, line, offset, corner, width, frame);
            layout += FormatText("\nflags %u line %d offset %d at %d,%d width %d ", flags, line, offset,
                                 corner.x, corner.y, width)
                          .Str();
            for (const UINT mode : {kModeA, kModeB}) layout += testing::PrintToString(CommandsOf(*bar, mode));
        }
        return layout;
    }

    static CString TextOf(UINT command) {
        // The cast is to a reference, so an item that is not a button throws and fails the test.
        return dynamic_cast<WZorvaToolBarButton&>(Item(command)).GetButtonText();
    }
    static CPoint CornerOf(UINT barId) { return Bar(barId).GetFloatingFrame()->GetWindowRect().TopLeft(); }

    static constexpr char kDefaultNames[] = "Standard Properties Fixed";
};

TEST_F(ToolBarFile, AnArrangementSurvivesARestart) {
    AddDefaultBar(4, "Upright", {kTestPair, 130});
    AddDefaultBar(5, "Hidden", {131});
    AddDefaultBar(6, "Low", {132}, kBarVisible | kBarSideBottom);
    Start();
    Drag(FreePointOf(Bar(1)), FreePointOf(Bar(1)) + CSize(120, 0));
    WZorvaToolBar::DockToolBar(3, DockPosition::Top, 1, 250);
    WZorvaToolBar::DockToolBar(4, DockPosition::Left, -1, -1);
    WZorvaToolBar::ShowZorvaToolBar(5, FALSE);
    WZorvaToolBar::RemoveItemFromToolbar(1, 102, 0);
    WZorvaToolBar::AddItemToToolBar(2, 112, 0, 0);
    Item(101).SetItemText("Renamed");
    WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(), DockPosition::Floating);
    for (const UINT command : {140, 141, 142}) WZorvaToolBar::AddItemToToolBar(20, command, 0, -1);
    WZorvaToolBar::FloatToolBar(20, CPoint(820, 300), 70);
    // Lets pending messages run before the layout is recorded, as is done again after the reload,
    // so that two settled layouts are compared.
    PumpMessages();
    const std::string before = Layout(&Frame());
    ASSERT_TRUE(WZorvaToolBar::SaveZorvaToolBars());
    EXPECT_FALSE(Manager().AreToolbarsDirty());

    WZorvaToolBar::DeleteZorvaToolBars();
    RecordingFrame& next = MakeFrame();
    m_app.m_pMainWnd = &next;
    WZorvaToolBar::LoadZorvaToolBars(&next);
    next.ShowWindow(SW_SHOW);
    PumpMessages();
    EXPECT_EQ(Layout(&next), before);
    EXPECT_EQ(TextOf(101), "Renamed");

    // With the file gone, a save that wrongly took the bars for changed would bring it back.
    // Loading and showing the bars must therefore leave them unmarked.
    CFile::Remove(Path());
    EXPECT_TRUE(WZorvaToolBar::SaveZorvaToolBars());
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(Path(), status)) << "nothing has changed since the start";
}

TEST_F(ToolBarFile, AnEmptyFloatingBarWithoutCaptionsComesBackInItsShape) {
    const auto makeBar = [](const char* name, UINT id) {
        WZorvaToolBar::CreateNewToolBar(name, id, CRect(), DockPosition::Floating);
        WZorvaToolBar::FloatToolBar(id, CPoint(420, 300), -1);
        PumpMessages();
    };
    const auto shape = [](UINT id) { return Bar(id).GetFloatingFrame()->GetWindowRect().Size(); };
    Start();
    makeBar("Mine", 20);
    // Wider than tall with its caption, it could keep a gripper at its side.
    WZorvaToolBar::SetCaptionsOn(&Frame(), FALSE);
    Manager().SetToolbarDirtyFlag(TRUE);
    const CSize before = shape(20);
    Restart();
    EXPECT_EQ(shape(20), before);

    // It has the shape of a new one, with the gripper on top.
    makeBar("Yours", 21);
    EXPECT_EQ(shape(21), before);
    EXPECT_GT(before.cy, before.cx);
}

TEST_F(ToolBarFile, IsWrittenAsItWasReadWhetherOrNotTheItemsWereBuilt) {
    // The count is 3 although four records follow: the last one belongs to the pair, for the
    // companion that it brings along.
    const Bytes items = Int32(3) + StoredButton(101, kCurrentVersion) + StoredItem(kSpacerCommand) +
                        StoredItem(kTestPair, 70) + PlainRecord(40);
    const Bytes bytes = BarFile(
        kCurrentVersion, {StoredBar(kCurrentVersion, 1, kLook | kBarSystemDefined, items, FALSE),
                          StoredBar(kCurrentVersion, 3, kLook | kBarSystemDefined | kBarReadOnly, {}, FALSE),
                          StoredBar(kCurrentVersion, 20, kLook, Int32(0), FALSE)});
    Load(bytes);
    // Repeats the 32 by 30 that StoredBar wrote, so that the saved sizes can match the loaded
    // ones.
    for (const UINT id : {1, 3, 20}) Bar(id).SetItemSizes(32, 30);
    EXPECT_EQ(Save(), bytes);
    // The second save shows that the first did not use up the unparsed blocks.
    EXPECT_EQ(Save(), bytes);
    EXPECT_EQ(ProbeItem::alive, 0) << "still unparsed";

    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{101, kSpacerCommand, kTestPair}));
    // Orienting the bar adds the pair's companion to its items. The save must not count it as an
    // item of its own: the count stays 3 and the companion's record stays behind the pair's.
    Bar(1).UpdateOrientation(FALSE);
    EXPECT_EQ(CommandsOf(Bar(1)).back(), kTestCompanion);
    EXPECT_EQ(Save(), bytes);
}

TEST_F(ToolBarFile, ChangingAButtonsModeOrWithdrawingACommandIsSaved) {
    Start();
    WZorvaToolBar::SetCustomizeMode(TRUE);
    RunScriptDuring([] { Item(101).OnTBContextMenu(CenterOfItem(101)); }, [] { PressKey('T'); });
    WZorvaToolBar::SetCustomizeMode(FALSE);
    // Nothing sets the dirty flag here, so the change made through the menu must have set it, or
    // the reload would not find it. The same holds for the withdrawn command below.
    WZorvaToolBar::SaveZorvaToolBars();
    Reload();
    EXPECT_TRUE(dynamic_cast<WZorvaToolBarButton&>(Item(101)).IsButtonTextShown());

    WZorvaToolBar::RemoveItemFromAllToolbarsOnAllManagers(102, 0);
    WZorvaToolBar::SaveZorvaToolBars();
    Reload();
    EXPECT_EQ(CommandsOf(Bar(1)), (Commands{101, kSpacerCommand, 103}));
}

TEST_F(ToolBarFile, UsesTheCallersFileAndNoneWithoutAPrefix) {
    Start();
    WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(), DockPosition::Top);
    Manager().SetToolbarDirtyFlag(TRUE);
    Manager().SetAppPrefix("");
    CMemFile file;
    EXPECT_FALSE(WZorvaToolBar::SaveZorvaToolBars(nullptr, &file));
    Manager().SetAppPrefix("app");
    EXPECT_TRUE(WZorvaToolBar::SaveZorvaToolBars(nullptr, &file));

    for (const BOOL useFile : {FALSE, TRUE}) {
        WZorvaToolBar::DeleteZorvaToolBars();
        // Saving left the position at the end. The file is read only in the second round, where
        // the user's bar makes four.
        file.SeekToBegin();
        WZorvaToolBar::LoadZorvaToolBars(&Frame(), nullptr, useFile, &file);
        EXPECT_EQ(WZorvaToolBar::GetNumToolBars(), useFile ? 4 : 3);
    }

    // The archive comes with the header already written, so the 7 lands right after it.
    // EndBarStorage finishes the file, and the test does not touch the archive again.
    CArchive* archive = WZorvaToolBar::StartBarStorage(FALSE, nullptr, nullptr);
    ASSERT_NE(archive, nullptr);
    *archive << 7;
    EXPECT_TRUE(WZorvaToolBar::EndBarStorage(archive));
    EXPECT_EQ(ReadFileBytes(Path()), ConfigHeader("Toolbar Configuration File", 0x1CC95556) + Int32(7));
}

TEST_F(ToolBarFile, EveryOlderFormLoadsWithItsCommandsUpgraded) {
    RegisterCurrentVersion(0);
    for (int version = kEarlyVersion0; version < kCurrentVersion; ++version) {
        SCOPED_TRACE(version);
        // In the first form an item is nothing but its command ID.
        const Bytes formerProbe = version == kEarlyVersion0 ? Int32(kOld107) : StoredItem(kOld107);
        Load(BarFile(
            version,
            {StoredBar(version, 3, kBarSystemDefined | kBarReadOnly, Buttons(version, {125})),
             StoredBar(version, 2, kBarSystemDefined | kBarPropertyBar,
                       Ints({1, kModeB}) + Buttons(version, {115})),
             StoredBar(version, 20, 0, Int32(2) + formerProbe + StoredButton(kOld103, version), FALSE)}));
        // Bar 1 is not in the file and is not added from the defaults. The assertion stops here if
        // a bar is missing, before the lines below look it up.
        ASSERT_EQ(Names(), "Stored Properties Stored");
        EXPECT_EQ(Manager().GetBorderSize(), version == kEarlyVersion0 ? 4 : 6);
        EXPECT_EQ(CornerOf(20), CPoint(100, 50));
        EXPECT_EQ(Bar(20).GetFloatWidth(), 500);
        EXPECT_TRUE(Bar(20).UsePianoEffect());

        // The commands are checked only after a save and another load, so the upgraded IDs must
        // have reached the file in its current form. Bar 3, being read-only, ignores the stored
        // 125.
        Save();
        Reload();
        EXPECT_EQ(CommandsOf(Bar(3)), (Commands{120, 121}));
        EXPECT_EQ(CommandsOf(Bar(2), kModeB), Commands{115});
        EXPECT_EQ(CommandsOf(Bar(20)), (Commands{107, 103}));
        EXPECT_EQ(TextOf(103) == "Mine", version != kEarlyVersion0);
    }
}

TEST_F(ToolBarFile, TheFirstVersionHasCodesForTheButtonSizes) {
    Bytes bytes = StoredBar(kEarlyVersion0, 20, 0, Int32(0));
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive archive(&file, CArchive::load);
    const ScopedValue version(WZorvaToolBar::m_unConfigVersion, kEarlyVersion0);
    WBarData record;
    WZorvaToolBar::LoadBar(archive, record);
    // StoredBar wrote the code 1 for this version, and the reader turns it into 32 by 30.
    EXPECT_EQ(record.m_itemSize, CSize(32, 30));
}

TEST_F(ToolBarFile, FloatingBarsFollowTheSizeAndOriginOfTheScreen) {
    Load(BarFile(kCurrentVersion, {StoredBar(kCurrentVersion, 20, 0, Int32(0))}, {512, 768}));
    // The file was saved on a screen 512 wide and the current one is 1024, so 100 becomes 200. The
    // heights agree, and 50 stays.
    EXPECT_EQ(CornerOf(20), CPoint(200, 50));

    WritePrivateProfileString("ARCHIVED_SCREEN_SIZE", "ARCHIVED_SCREEN_Y", "-30", m_folder.PathOf("ui.ini"));
    Reload();
    // The old screen began at -30, so the bar was 80 below its top edge: 50 - (-30) = 80.
    EXPECT_EQ(CornerOf(20), CPoint(200, 80));
}

TEST_F(ToolBarFile, ADamagedFileGivesExactlyTheDefaults) {
    // The folder has no file yet, so this load yields the default layout that the damaged files
    // are compared with.
    Reload();
    const std::string defaults = Layout(&Frame());
    const Bytes good = StoredBar(kCurrentVersion, 20, kBarLargeButtons, Buttons(kCurrentVersion, {101}));
    const Bytes whole = BarFile(kCurrentVersion, {good, good});
    Bytes vastCells = BarFile(kCurrentVersion, {good});
    // After the header come 20 bytes of border, captions, screen size and bar count, then 12 of
    // ID, visible flag and floating width. Bytes 32 to 35 are thus the button width, and changing
    // the highest one turns 32 into 0x7F000020.
    vastCells[ConfigHeader("Toolbar Configuration File", 0x1CC95556).size() + 35] = 0x7F;
    Bytes vastlyNegativeWidth = BarFile(kCurrentVersion, {good});
    // Offset 28 is the floating width, 500 in the undamaged record.
    std::ranges::copy(Int32(INT_MIN), vastlyNegativeWidth.begin() +
                                          ConfigHeader("Toolbar Configuration File", 0x1CC95556).size() + 28);
    // Docked at the top, shown or hidden, with a rectangle far below the screen.
    const Bytes farDown = Ints({1, 2, 1, 0x7FFFFFF0, 3, 4, 100, 50});
    // In order: the last byte missing, the second of two counted bars missing, a negative bar
    // count, a huge border, the two damaged sizes, a system bar without a definition, an unknown
    // command and an impossible item count in a form without block lengths, and the two rectangles
    // out of range.
    const Bytes files[] = {
        {whole.begin(), whole.end() - 1},
        {whole.begin(), whole.end() - std::ssize(good)},
        ConfigHeader("Toolbar Configuration File", 0x1CC95556) + Ints({6, FALSE, 1024, 768, -1}),
        ConfigHeader("Toolbar Configuration File", 0x1CC95556) + Ints({0x60000004, FALSE, 1024, 768, 0}),
        vastCells,
        vastlyNegativeWidth,
        BarFile(kCurrentVersion, {good, StoredBar(kCurrentVersion, 77, kBarSystemDefined, Int32(0))}),
        BarFile(kVersion300, {StoredBar(kVersion300, 20, 0, Buttons(kVersion300, {kUnknownCommand}))}),
        BarFile(kVersion300, {StoredBar(kVersion300, 20, 0, Int32(INT_MAX))}),
        BarFile(kCurrentVersion, {StoredBar(kCurrentVersion, 20, 0, Int32(0), TRUE, farDown)}),
        BarFile(kCurrentVersion, {StoredBar(kCurrentVersion, 20, 0, Int32(0), FALSE, farDown)}),
    };
    for (const Bytes& file : files) {
        SCOPED_TRACE(&file - files);
        Load(file);
        // Several files begin with an intact bar 20. It must not survive either: a refused file
        // leaves no bar, style, border or caption setting behind.
        EXPECT_EQ(Layout(&Frame()), defaults);
        EXPECT_EQ(WZorvaToolBar::GetSystemStyle(), kLook);
        EXPECT_EQ(Manager().GetBorderSize(), 4);
        EXPECT_TRUE(Manager().AreCaptionsOn());
    }
    EXPECT_EQ(MessageBoxTexts().size(), 0u);
}

TEST_F(ToolBarFile, ABarWithoutAPlaceOfItsOwnAndOneAtTheBoundsAreNoDamage) {
    // Bar 20 is docked at the top but has kNoDockedPlace for its top edge. Bar 21 floats with
    // coordinates of up to 131071 either way, which a load still accepts.
    const Bytes noPlace = Ints({1, 2, 0, kNoDockedPlace, 0, 0, 100, 50});
    const Bytes atBounds = Ints({2, 1, -0x1FFFF, 0, 0, 0x1FFFF, -0x1FFFF, 0x1FFFF});
    Load(BarFile(kCurrentVersion, {StoredBar(kCurrentVersion, 20, 0, Int32(0), TRUE, noPlace),
                                   StoredBar(kCurrentVersion, 21, 0, Int32(0), FALSE, atBounds)}));
    ShowFrame();
    EXPECT_EQ(Names(), "Stored Stored");
    EXPECT_FALSE(Bar(20).IsFloating());
    EXPECT_TRUE(Bar(21).IsFloating());
}

TEST_F(ToolBarFile, FloatingBarsSavedBeforeTheFrameIsFirstShownKeepTheirState) {
    Load(BarFile(kCurrentVersion,
                 {StoredBar(kCurrentVersion, 20, 0, Int32(0)), StoredBar(kCurrentVersion, 21, 0, Int32(0))}));
    EXPECT_FALSE(Bar(20).IsVisible()) << "it waits for its frame";
    WZorvaToolBar::ShowZorvaToolBar(21, FALSE);
    // Bar 20 is hidden only because its frame is. The save must record that it is meant to be
    // visible, and keep that apart from bar 21, which was hidden on request.
    Save();
    Reload();
    ShowFrame();
    EXPECT_TRUE(Bar(20).IsVisible());
    EXPECT_FALSE(Bar(21).IsVisible());
}

TEST_F(ToolBarFile, DamagedItemsCostOnlyTheirOwnBar) {
    for (const int version : {kVersion500, kCurrentVersion}) {
        SCOPED_TRACE(version);
        const Bytes unknown = Buttons(version, {104, kUnknownCommand, 105});
        // Two items are announced, but the second ends after its command ID.
        const Bytes cutShort = Int32(2) + StoredButton(106, version) + Int32(107);
        // Its width does not fit in an int.
        const Bytes vast = Int32(2) + StoredButton(108, version) + Int32(kTestProbe) +
                           Ints({0, INT_MIN, 0, INT_MAX, 22, 0, 0, 24, 22});
        Load(BarFile(version,
                     {StoredBar(version, 1, kBarSystemDefined, unknown), StoredBar(version, 20, 0, unknown),
                      StoredBar(version, 21, 0, cutShort), StoredBar(version, 22, 0, vast)}));
        ShowFrame();
        // A system-defined bar returns to its default items. A user's bar has no defaults and
        // keeps what came before the damage, so 104 stays while the valid 105 behind the unknown
        // command is lost.
        EXPECT_EQ(CommandsOf(Bar(1)), (Commands{101, 102, kSpacerCommand, 103}));
        EXPECT_EQ(CommandsOf(Bar(20)), Commands{104});
        EXPECT_EQ(CommandsOf(Bar(21)), Commands{106});
        EXPECT_EQ(CommandsOf(Bar(22)), Commands{108});
    }
}

TEST_F(ToolBarFile, AVersionThatCannotBeUsedIsReported) {
    RegisterCurrentVersion(IDR_BARS_CURRENT);
    // Both are versions that the table knows, and that no form of the body fits.
    for (const int version : {kVersion520, kVersion530}) {
        Load(BarFile(version, {StoredBar(version, 20, 0, Int32(0))}));
        // The file is given up and the bars come from the factory image, with one message for each
        // load.
        EXPECT_EQ(Names(), "Factory Factory");
    }
    EXPECT_EQ(MessageBoxTexts().size(), 2u);

    // Without the resources the fallback is the default layout instead of the factory image; the
    // message still appears and raises the count to three.
    Manager().SetUseCfgResources(FALSE);
    Load(BarFile(kVersion500, {}));
    EXPECT_EQ(Names(), kDefaultNames);
    EXPECT_EQ(MessageBoxTexts().size(), 3u);
}

TEST_F(ToolBarFile, ADamagedFactoryImageGivesWayToTheDefaultLayout) {
    RegisterCurrentVersion(IDR_BARS_DAMAGED);
    // A header without a body is damaged, so the load turns to the factory image, finds that
    // damaged too and ends at the defaults.
    Load(ConfigHeader("Toolbar Configuration File", 0x1CC95556));
    EXPECT_EQ(Names(), kDefaultNames);

    WBarDataArray records;
    EXPECT_TRUE(WZorvaToolBar::GetResourceBarData(&Frame(), records, IDR_BARS_DAMAGED));
    // Asked for directly, the same image still hands out one record and reports success.
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(ToolBarFile, TheHostCanAskForOneBarOfTheCurrentFactoryImage) {
    RegisterCurrentVersion(IDR_BARS_CURRENT);
    m_customizeMgr.AddVersionInformation(kVersion500, IDR_BARS_500, 0, 0, 0);
    WBarData record;
    EXPECT_TRUE(WZorvaToolBar::GetResourceBarData(2, kCurrentVersion, record));
    EXPECT_EQ(record.m_itemBlock, Ints({1, 110, 0, 0, 0, 0}) + PlainRecord());
    EXPECT_FALSE(WZorvaToolBar::GetResourceBarData(9, kCurrentVersion, record));
    // An image is registered for this version too, but only the current one is served.
    EXPECT_FALSE(WZorvaToolBar::GetResourceBarData(1, kVersion500, record));
}

TEST_F(ToolBarFile, AnOlderFileIsMergedWithTheCurrentDefaults) {
    RegisterCurrentVersion(IDR_BARS_CURRENT);
    m_customizeMgr.AddVersionInformation(kVersion300, IDR_BARS_300, 0, 0, 0);
    m_customizeMgr.AddVersionInformation(kVersion500, IDR_BARS_500, 0, 0, 0);
    for (const int version : {kVersion300, kVersion500}) {
        SCOPED_TRACE(version);
        // The user removed 102, and added a spacer, a probe and 106. The host has dropped 104 and added 105.
        const Bytes changed = Int32(6) + StoredItem(kTestProbe) + StoredButton(kOld103, version) +
                              StoredItem(kSpacerCommand) + StoredButton(106, version) +
                              StoredButton(104, version) + StoredButton(101, version);
        // The count says five bars and the last is cut off after one integer, which must not spoil
        // the others. The second bar is the user's own but has the ID of a factory bar, and 77 is
        // a system bar that the current image does not know.
        Load(BarFile(version, {StoredBar(version, 1, kBarSystemDefined, changed),
                               StoredBar(version, 2, 0, Buttons(version, {130}), FALSE),
                               StoredBar(version, 77, kBarSystemDefined, Buttons(version, {131})),
                               StoredBar(version, 2, kBarSystemDefined, Buttons(version, {132})), Int32(5)}));
        ASSERT_EQ(Names(), "Factory Factory Stored");
        // The current defaults set the order, so 101 comes first although the file has it last.
        // 102 stays removed and 104 is dropped although it was stored, while 105 is new; what the
        // user added follows at the end.
        EXPECT_EQ(CommandsOf(Bar(1)),
                  (Commands{101, kSpacerCommand, 103, 105, kSpacerCommand, kTestProbe, 106}));
        EXPECT_EQ(TextOf(103), "Mine");
        EXPECT_EQ(Probe().GetParentBar(), &Bar(1));
        EXPECT_EQ(CommandsOf(Bar(2)), (Commands{110, 132})) << "a bar that the older defaults lack";
        EXPECT_EQ(Manager().GetBorderSize(), 4);

        EXPECT_EQ(CommandsOf(Bar(3)), Commands{130}) << "the user's own bar, under a free ID";
        // The merge gives the bar a new corner instead of the stored (100, 50).
        EXPECT_EQ(CornerOf(3), CPoint(100, 100));
        WZorvaToolBar::SetVisibleStates(FALSE);
        // It was stored as hidden, but a merged bar of the user's is shown.
        EXPECT_TRUE(Bar(3).IsVisible());
    }
}

}  // namespace
