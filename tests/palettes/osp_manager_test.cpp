/*
 * Runs a palette manager inside a live host frame and checks which palettes exist, where they
 * stand and what reaches the UI INI file. Palettes are opened through Open or LoadBars, for which
 * the derived manager supplies the objects and records the hooks it is called on. Restart carries
 * state from one host to the next through the INI file alone, and tests edit that file in between
 * to steer the following load. Every test runs twice, with and without a workspace manager given
 * to ZRVUIInit.
 */
#include "palette_fixture.h"
#include "utilities/screens.h"
#include "utilities/workspace_manager.h"
#include "zrvui/core/ui_data.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A palette of another kind than a cell bar, without a window, which records how it was saved.
class PlainPalette : public WIOSPWnd {
public:
    explicit PlainPalette(std::vector<int>& saved) : m_saved(saved) {}

    BOOL CreateBar(WZorvaOSPMgr* manager, CString /*name*/, const char* /*title*/, const char* contentsId,
                   DWORD /*style*/, CFrameWnd* /*frame*/, UINT id, CFrameWnd* /*owner*/,
                   DWORD_PTR /*creationValue*/) override {
        // No window exists to hold these, so they are stored by hand: Open finds palettes by
        // contents ID, and GetBarID answers from m_id.
        SetOSPMgr(manager);
        SetContentsID(contentsId);
        SetTempID(id);
        m_id = id;
        return TRUE;
    }
    BOOL DeleteBar() override {
        // No window is destroyed here, so this call is what reports the end of the bar. No member
        // is touched after it.
        OnBarDeleted();
        return TRUE;
    }
    // The comma expression stores the new visibility and answers TRUE, for a hide as well as a
    // show.
    BOOL ShowBar(BOOL show) override { return m_visible = show, TRUE; }
    BOOL InitialUpdate() override { return TRUE; }
    BOOL IsBarVisible() override { return m_visible; }
    BOOL IsFloating() override { return FALSE; }
    CWnd* GetBarWnd() override { return nullptr; }
    UINT GetBarID() const override { return m_id; }
    BOOL LoadBar(ZRVUI_OSPDATA* state, ZRVUI_OSPGENERALDATA* /*general*/) override {
        return m_visible = state->show, TRUE;
    }
    // Nothing goes to the INI file; the dock order is kept as it came, so a -1 for "no place"
    // stays visible to the test.
    BOOL SaveBar(int dockOrder) override { return m_saved.push_back(dockOrder), TRUE; }
    BOOL GetBarTitle(CString& title) const override { return title = "Plain", TRUE; }
    BOOL SetBarTitle(const CString& /*title*/) override { return TRUE; }
    UINT GetCellBarStyle() override { return 0; }
    void _SetLargeSwatch(BOOL /*large*/, BOOL /*relayout*/) override {}
    void _SetRBSpecialBehavior(BOOL /*on*/) override {}
    void _ShowFixedCell(BOOL /*show*/) override {}
    void _SetAlternateLook(BOOL /*on*/) override {}
    void _SetNbDockedRowsCols(int /*count*/) override {}
    int _GetNbDockedRowsCols() override { return 1; }
    DWORD _GetGridStyle() override { return 0; }

private:
    // Refers to the manager's plainSaved, so the record is still there once the palette is gone.
    // The list has to outlive the palette.
    std::vector<int>& m_saved;
    UINT m_id = 0;
    BOOL m_visible = FALSE;
};

// Counts the palettes that exist.
class CountedPalette : public WZorvaOSPCellBar {
public:
    CountedPalette() { ++alive; }
    ~CountedPalette() override { --alive; }
    // Shared by all tests of the process, so it is 0 between tests only if each palette object was
    // really destroyed, not just dropped from the manager's map.
    static inline int alive = 0;
};

// Stands in for a host's manager: it chooses the kind of each new palette and logs creations and
// removals in the order they happen. The logs belong to the object, so after Restart they begin
// empty.
class TestOSPMgr : public WZorvaOSPMgr {
public:
    std::vector<std::string> created;  // The contents IDs.
    std::vector<UINT> removed;
    // How many of the next palettes are PlainPalette, and the dock orders they were saved with.
    int plainPalettes = 0;
    std::vector<int> plainSaved;

    using WZorvaOSPMgr::GetBarWnd;

protected:
    // Counts down first, then falls back to cell bars: with plainPalettes at 1, the first palette
    // is a PlainPalette and the second a CountedPalette.
    WIOSPWnd* ConstructBar() override {
        if (plainPalettes > 0) {
            --plainPalettes;
            return new PlainPalette(plainSaved);
        }
        return new CountedPalette;
    }
    void OnBarCreated(UINT /*id*/, CString& contentsId) override { created.emplace_back(contentsId); }
    void OnBarRemoved(UINT id) override { removed.push_back(id); }
};

// The parameter says whether the host has a workspace manager.
class OSPManagerTest : public PaletteTest, public testing::WithParamInterface<bool> {
protected:
    // The base constructor has already called ZRVUIInit without a workspace, so the workspace run
    // calls it again before the host starts. ReadIni and WriteIni use the same m_iniFile that is
    // handed over here.
    OSPManagerTest() {
        if (GetParam()) {
            m_workspace.MakeProfilePath(WWorkspaceManager::kProfileFile, m_iniFile);
            ZRVUIInit({.uiIniFile = m_iniFile,
                       .applicationId = "Test",
                       .versionText = "1.0",
                       .workspaceManager = &m_workspace});
        }
        StartHost();
        MakeManager();
    }
    // The manager goes while the frame, which belongs to the base class, still exists. The global
    // UI data then lets go of m_workspace, whose lifetime ends right after this body.
    ~OSPManagerTest() override {
        m_manager.reset();
        GetZrvUiData()->SetWSManager(nullptr);
    }

    void MakeManager() {
        m_manager = std::make_unique<TestOSPMgr>();
        // The range 10 to 12 leaves room for three palettes, so a fourth one tests exhaustion.
        ZRVUI_OSPMGR_INIT init{
            .frame = &Frame(), .owner = &Frame(), .sectionName = "Palettes", .firstId = 10, .lastId = 12};
        m_manager->Initialize(init);
    }

    // A palette of 40 cells, docked on a side or floating.
    static ZRVUI_OSPDATA State(const char* contents, int position = kCellBarTop) {
        return {.title = contents, .contentsId = contents, .dockPosition = position};
    }

    // Returns 0 if the manager refuses. The new palette is looked up by its contents, because a
    // reused ID need not be the highest: with 10 and 12 freed, "D" takes 12 and "E" then takes 10.
    // If no contents match, the highest ID is returned and no cells are set.
    UINT Open(const char* contents, int position = kCellBarTop) {
        ZRVUI_OSPDATA state = State(contents, position);
        if (!m_manager->CreateNewBar(state)) return 0;
        const UINT id = m_manager->GetBars().rbegin()->first;
        for (const auto& [barId, bar] : m_manager->GetBars()) {
            CString barContents;
            bar->GetContentsID(barContents);
            if (barContents == contents) {
                Palette(barId).SetNumberOfCells(40);
                PumpMessages();
                return barId;
            }
        }
        return id;
    }

    // The ID must belong to an open cell bar. An unknown ID gives a null window, and a
    // PlainPalette has none to give.
    WZorvaOSPCellBar& Palette(UINT id) const {
        return dynamic_cast<WZorvaOSPCellBar&>(*m_manager->GetBarWnd(id));
    }

    // The host's shut-down, and its next start.
    void Restart() {
        // Saving comes first, while the palettes still have their places. The manager goes before
        // the frames, and the new one holds no palettes until LoadBars is called.
        m_manager->SaveBars();
        m_manager.reset();
        WZorvaToolBar::DeleteZorvaToolBars(&Frame());
        DestroyFrames();
        StartHost();
        MakeManager();
    }

    // Lists the visible palettes of a side from top to bottom, or from left to right for the left
    // and right sides. Sorting the pairs orders by coordinate first, so B at 30 and A at 60 give
    // "B", "A"; equal coordinates fall back to the contents.
    std::vector<std::string> ContentsOnSide(DockPos side) const {
        std::vector<std::pair<int, std::string>> placed;
        for (const auto& [id, bar] : m_manager->GetBars()) {
            const auto& palette = dynamic_cast<const WZorvaOSPCellBar&>(*bar);
            if (palette.GetDockPos() != side || !palette.IsWindowVisible()) continue;
            CString contents;
            bar->GetContentsID(contents);
            const CRect rect = palette.GetWindowRect();
            placed.emplace_back(side == kCellBarTop || side == kCellBarBottom ? rect.top : rect.left,
                                std::string(contents));
        }
        std::ranges::sort(placed);
        std::vector<std::string> order;
        for (const auto& [at, contents] : placed) order.push_back(contents);
        return order;
    }

    WWorkspaceManager m_workspace{m_folder.PathOf("workspace\\")};
    std::unique_ptr<TestOSPMgr> m_manager;
};

// The prefix is empty, so only the suffixes Workspace and IniFile tell the two runs apart.
INSTANTIATE_TEST_SUITE_P(, OSPManagerTest, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Workspace" : "IniFile"; });

TEST_P(OSPManagerTest, IDsComeFromTheRangeAndTheOneFreedLastIsReusedFirst) {
    EXPECT_EQ(Open("A"), 10u);
    EXPECT_EQ(Open("B"), 11u);
    EXPECT_EQ(Open("C"), 12u);
    ZRVUI_OSPDATA fourth = State("D");
    EXPECT_FALSE(m_manager->CreateNewBar(fourth));
    EXPECT_EQ(m_manager->GetBars().size(), 3u);

    EXPECT_TRUE(m_manager->DeleteBars(10));
    // A palette that is deleted is saved without a place among the docked ones.
    EXPECT_EQ(ReadIni("ZrvuiOSPA", "DockOrder"), "-1");
    // Freed in the order 10, 12, the IDs come back as 12, 10, like a stack.
    EXPECT_TRUE(m_manager->DeleteBars(12));
    EXPECT_THAT(m_manager->removed, ElementsAre(10, 12));
    EXPECT_EQ(Open("D"), 12u);
    EXPECT_EQ(Open("E"), 10u);

    // Once all are gone, numbering starts again, and nothing was saved.
    m_manager->SaveBars();
    EXPECT_EQ(ReadIni("ZrvuiOSPB", "ShowOnScreenPalette"), "1");
    // The 5 is a marker that no save would write for a shown palette, which gives 1. It survives
    // DeleteBars(0), whereas deleting by ID does save.
    WriteIni("ZrvuiOSPB", "ShowOnScreenPalette", "5");
    EXPECT_TRUE(m_manager->DeleteBars(0));
    EXPECT_EQ(ReadIni("ZrvuiOSPB", "ShowOnScreenPalette"), "5");
    EXPECT_THAT(m_manager->GetBars(), IsEmpty());
    // The last ID freed would be 12 if the reuse order still held; 10 shows that the count was
    // reset.
    EXPECT_EQ(Open("F"), 10u);
}

TEST_P(OSPManagerTest, AnOpenPaletteIsShownOnceAndUnknownIDsAreRefused) {
    const UINT id = Open("A", kCellBarBottom);
    ZRVUI_OSPDATA again = State("A");
    EXPECT_FALSE(m_manager->CreateNewBar(again));
    m_manager->ShowBar(id, FALSE);
    EXPECT_FALSE(m_manager->IsBarVisible(id));
    // For a hidden palette the same request shows the existing one and succeeds, without using up
    // another ID.
    EXPECT_TRUE(m_manager->CreateNewBar(again));
    EXPECT_TRUE(m_manager->IsBarVisible(id));
    EXPECT_EQ(m_manager->GetBars().size(), 1u);

    // The ID 99 lies outside the range. The style query marks failure with all bits set, the calls
    // below with 0 or null.
    EXPECT_EQ(m_manager->GetCellBarStyle(99), 0xFFFFFFFF);
    EXPECT_EQ(m_manager->IsBarVisible(99), 0);
    EXPECT_EQ(m_manager->DeleteBars(99), 0);
    EXPECT_EQ(m_manager->SaveBar(99, 0), 0);
    EXPECT_EQ(m_manager->GetBarWnd(99), nullptr);
}

// A floating palette's object goes with its frame, in the middle of the manager's call.
TEST_P(OSPManagerTest, FloatingPalettesAreDeletedByTheirIDOrAllAtOnce) {
    const UINT first = Open("A", kCellBarFloating);
    const UINT second = Open("B", kCellBarFloating);
    const UINT docked = Open("C");
    EXPECT_TRUE(m_manager->DeleteBars(first));
    // Deleting an object twice could pass the other checks and only damage the heap, so the heap
    // is looked at after each call.
    EXPECT_TRUE(AreHeapsSound());
    EXPECT_EQ(m_manager->GetBarWnd(first), nullptr);
    EXPECT_TRUE(m_manager->DeleteBars(0));
    EXPECT_TRUE(AreHeapsSound());
    EXPECT_THAT(m_manager->GetBars(), IsEmpty());
    EXPECT_THAT(m_manager->removed, ElementsAre(first, second, docked));
}

// A host may delete a palette in answer to a pick in its pop-up, which the pop-up sends while it is open.
TEST_P(OSPManagerTest, APaletteDeletedWhileItsPopupIsOpenIsFreed) {
    for (const bool all : {false, true}) {
        const char* what = all ? "all at once" : "by its ID";
        ZRVUI_OSPDATA state = State("A", kCellBarBottom);
        state.cellBarStyle = kScrollButtonsApart;
        ASSERT_TRUE(m_manager->CreateNewBar(state));
        const UINT id = m_manager->GetBars().begin()->first;
        WZorvaOSPCellBar& palette = Palette(id);
        palette.SetNumberOfCells(400);
        // A grid that keeps the focus leaves the pop-up open until the host has heard of the pick.
        palette.SetGetFocus(TRUE);
        PumpMessages();
        const auto recorded = Frame().intercept;
        // Wraps the fixture's recorder and deletes the palette from within the notification, while
        // the pop-up's code is still on the stack. The palette may not be used after DeleteBars,
        // so its mode is checked before.
        Frame().intercept = [&](UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == kGPNSelEndOk) {
                EXPECT_TRUE(palette.InPopupMode()) << what;
                m_manager->DeleteBars(all ? 0 : id);
            }
            return recorded(message, wParam, lParam);
        };
        Click(ScreenCenter(palette.GetPopupButtonRect(), palette));
        ASSERT_TRUE(palette.InPopupMode());
        const WGPFixedCell& grid = *palette.GetGridPicker();
        Click(ScreenCenter(grid.GetCellRect(grid.GetStartIndex() + 1), grid));
        PumpMessages();
        // The wrapper refers to locals of this pass of the loop, so the recorder is put back
        // before they go.
        Frame().intercept = recorded;
        EXPECT_THAT(m_manager->GetBars(), IsEmpty()) << what;
        // An empty map alone would not reveal a leaked object; the count does.
        EXPECT_EQ(CountedPalette::alive, 0) << what;
        EXPECT_TRUE(AreHeapsSound()) << what;
    }
}

TEST_P(OSPManagerTest, PalettesComeBackInTheirOrderOnEachSideAfterARestart) {
    Open("A");
    Open("B");
    Open("C", kCellBarLeft);
    ASSERT_THAT(ContentsOnSide(kCellBarTop), ElementsAre("A", "B"));
    // The outer one at the top goes inside.
    const auto& a = Palette(10);
    const auto& b = Palette(11);
    // The drag starts just inside A's corner and ends on B. Neither reference may be used after
    // Restart, which destroys both palettes.
    Drag(a.GetWindowRect().TopLeft() + CSize(1, 1), b.GetWindowRect().CenterPoint());
    PumpMessages();
    ASSERT_THAT(ContentsOnSide(kCellBarTop), ElementsAre("B", "A"));

    Restart();
    EXPECT_EQ(ReadIni("ZrvuiOSPB", "DockOrder"), "0");
    EXPECT_EQ(ReadIni("ZrvuiOSPA", "DockOrder"), "1");
    // Each side counts from 0 by itself: B and A take 0 and 1 at the top, and C takes 0 again on
    // the left.
    EXPECT_EQ(ReadIni("ZrvuiOSPC", "DockOrder"), "0");
    EXPECT_EQ(ReadIni("ZrvuiOSPA", "WindowTitle"), "A");
    EXPECT_EQ(ReadIni("ZrvuiOSPA", "DockPosition"), "2");
    EXPECT_EQ(ReadIni("Palettes", "RowsColsDocked"), "1");

    // Whatever the order of the sections in the file.
    WriteIni("ZrvuiOSPA", "DockOrder", "1");
    ASSERT_TRUE(m_manager->LoadBars());
    PumpMessages();
    // They are made as A, B, C, yet the top shows B before A: the place comes from DockOrder and
    // not from the order of creation.
    EXPECT_THAT(m_manager->created, ElementsAre("A", "B", "C"));
    EXPECT_THAT(ContentsOnSide(kCellBarTop), ElementsAre("B", "A"));
    EXPECT_THAT(ContentsOnSide(kCellBarLeft), ElementsAre("C"));
}

// A workspace manager keeps the UI INI file under its own name in the workspace, which need not be the name
// of the workspace's own profile: the palettes are found where they were written.
TEST_P(OSPManagerTest, PalettesComeBackWhateverTheWorkspaceCallsTheUiIniFile) {
    // In the IniFile run the manager arrives only now, after ZRVUIInit was given a file outside
    // the workspace folder. The checks therefore go through LoadBars and not through ReadIni,
    // since m_iniFile need not name the file that was written.
    GetZrvUiData()->SetWSManager(&m_workspace);
    Open("A", kCellBarLeft);
    Restart();
    ASSERT_TRUE(m_manager->LoadBars());
    PumpMessages();
    EXPECT_THAT(m_manager->created, ElementsAre("A"));
    EXPECT_THAT(ContentsOnSide(kCellBarLeft), ElementsAre("A"));
}

TEST_P(OSPManagerTest, AFrameThatGoesFirstKeepsTheSavedOrder) {
    Open("A");
    Open("B");
    m_manager->SaveBars();
    // The manager is still alive here and sees its palettes vanish with the frame. It has to drop
    // them and report each one, but without writing the -1 that a single delete stores.
    WZorvaToolBar::DeleteZorvaToolBars(&Frame());
    DestroyFrames();
    EXPECT_EQ(ReadIni("ZrvuiOSPA", "DockOrder"), "0");
    EXPECT_EQ(ReadIni("ZrvuiOSPB", "DockOrder"), "1");
    EXPECT_THAT(m_manager->GetBars(), IsEmpty());
    EXPECT_THAT(m_manager->removed, ElementsAre(10, 11));
}

TEST_P(OSPManagerTest, PalettesAreSavedWithoutOrderWhenTheFirstIsNoCellBar) {
    Open("A");
    Open("B");
    m_manager->SaveBars();
    // Sets the starting value, so that the -1 expected further down can only come from the second
    // save.
    ASSERT_EQ(ReadIni("ZrvuiOSPB", "DockOrder"), "1");
    m_manager->DeleteBars(0);

    m_manager->plainPalettes = 1;
    ZRVUI_OSPDATA plain = State("Plain");
    // Open would not do here, as it calls Palette, which needs a cell bar.
    ASSERT_TRUE(m_manager->CreateNewBar(plain));
    Open("B");
    // The case depends on the plain palette being first in the map, which is sorted by ID.
    ASSERT_EQ(m_manager->GetBars().begin()->first, 10u);
    m_manager->SaveBars();
    EXPECT_THAT(m_manager->plainSaved, ElementsAre(-1));
    EXPECT_EQ(ReadIni("ZrvuiOSPB", "DockOrder"), "-1");
    EXPECT_EQ(ReadIni("ZrvuiOSPB", "DockPosition"), "2");
    // The palette's list is a member of the derived manager and would go before the base class's
    // part, so the palettes are deleted while it exists.
    m_manager->DeleteBars(0);
    EXPECT_THAT(m_manager->GetBars(), IsEmpty());
}

TEST_P(OSPManagerTest, AStoredPositionThatNoPaletteCanTakeLeavesItWhereItWasMade) {
    Open("A");
    Restart();
    WriteIni("ZrvuiOSPA", "DockPosition", "0");
    ASSERT_TRUE(m_manager->LoadBars());
    ASSERT_EQ(m_manager->GetBars().size(), 1u);
    const WZorvaOSPCellBar& palette = Palette(10);
    // A stood at the top before the restart, so the bottom is neither the stored value nor the
    // former place.
    EXPECT_EQ(palette.GetDockPos(), kCellBarBottom);
    EXPECT_TRUE(palette.IsWindowVisible());
}

TEST_P(OSPManagerTest, APaletteClosedByTheUserStaysClosedUntilItIsOpenedAgain) {
    const UINT id = Open("A", kCellBarFloating);
    WZorvaOSPCellBar& palette = Palette(id);
    ASSERT_TRUE(palette.IsFloating());
    // Copied now, because closing the frame also ends the palette, and the reference with it.
    const CRect frame = palette.GetFloatingFrame()->GetWindowRect();
    palette.GetFloatingFrame()->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    PumpMessages();
    EXPECT_THAT(m_manager->GetBars(), IsEmpty());
    EXPECT_EQ(ReadIni("ZrvuiOSPA", "ShowOnScreenPalette"), "0");
    EXPECT_EQ(ReadIni("ZrvuiOSPA", "DockOrder"), "-1");

    Restart();
    // The load succeeds although it opens nothing: a section that says "not shown" is no failure.
    ASSERT_TRUE(m_manager->LoadBars());
    EXPECT_THAT(m_manager->GetBars(), IsEmpty());
    EXPECT_EQ(Open("A", kCellBarBottom), 10u);
    // The bottom was asked for, but the section stored at the close wins and brings back the
    // floating state and the place.
    EXPECT_TRUE(Palette(10).IsFloating());
    EXPECT_EQ(Palette(10).GetFloatingFrame()->GetWindowRect().TopLeft(), frame.TopLeft());
}

TEST_P(OSPManagerTest, DefaultsAreMadeOnlyWhenThereIsNoPaletteSection) {
    m_manager->AddDefaultBar(State("First", kCellBarBottom));
    m_manager->AddDefaultBar(State("Second", kCellBarRight));
    ASSERT_TRUE(m_manager->LoadBars());
    EXPECT_THAT(m_manager->created, ElementsAre("First", "Second"));
    EXPECT_THAT(m_manager->GetDefaultBars(), IsEmpty());
    // The ID 0 means all palettes. Restart then saves them hidden, which leaves sections that open
    // nothing.
    m_manager->ShowBar(0, FALSE);

    Restart();
    m_manager->AddDefaultBar(State("Third"));
    // The hidden palettes' sections are enough to keep "Third" from being made, and the list of
    // defaults is emptied all the same.
    ASSERT_TRUE(m_manager->LoadBars());
    EXPECT_THAT(m_manager->created, IsEmpty());
    EXPECT_THAT(m_manager->GetDefaultBars(), IsEmpty());
}

// Only a section whose name begins with the prefix, and holds it only there, is a palette's. A palette that
// cannot be made, here for want of an ID, is left out, and the load goes on: the defaults are dropped and the
// palettes shown.
TEST_P(OSPManagerTest, ALoadMakesWhatItCanFromThePaletteSectionsAndFinishes) {
    // In the first case the two "Old" sections must not use up IDs, or P2 would find none left of
    // the three. The third has no palette section at all, so the default is made. The last has
    // five for three IDs: the first three are made and the load answers FALSE.
    const struct {
        std::vector<const char*> sections;  // Each one shown, floating.
        std::vector<std::string> created;
        BOOL answer;
    } cases[] = {
        {{"ZrvuiOSPP0", "Old ZrvuiOSPP0", "ZrvuiOSPP1", "Old ZrvuiOSPP1", "ZrvuiOSPP2"},
         {"P0", "P1", "P2"},
         TRUE},
        {{"ZrvuiOSPP0", "ZrvuiOSPZrvuiOSPP0", "ZrvuiOSPP1"}, {"P0", "P1"}, TRUE},
        {{"OldZrvuiOSPWarm"}, {"Default"}, TRUE},
        {{"ZrvuiOSPP0", "ZrvuiOSPP1", "ZrvuiOSPP2", "ZrvuiOSPP3", "ZrvuiOSPP4"}, {"P0", "P1", "P2"}, FALSE},
    };
    for (const auto& [sections, created, answer] : cases) {
        const std::string what = std::string("up to ") + sections.back();
        for (const char* section : sections) {
            WriteIni(section, "WindowTitle", section);
            WriteIni(section, "ShowOnScreenPalette", "1");
            WriteIni(section, "DockPosition", "1");
        }
        // Added in every case, though only one makes use of it, to show that the list is emptied
        // either way.
        m_manager->AddDefaultBar(State("Default", kCellBarBottom));
        EXPECT_EQ(m_manager->LoadBars(), answer) << what;
        EXPECT_EQ(m_manager->created, created) << what;
        EXPECT_THAT(m_manager->GetDefaultBars(), IsEmpty()) << what;
        for (const auto& [id, bar] : m_manager->GetBars()) EXPECT_TRUE(bar->IsBarVisible()) << what;

        m_manager->DeleteBars(0);
        m_manager->created.clear();
        // A null key removes the whole section. Sections left over would keep the default from
        // being made in the third case. DeleteBars(0) saves nothing, so it does not write them
        // anew beforehand.
        for (const char* section : sections) WritePrivateProfileString(section, nullptr, nullptr, m_iniFile);
    }
}

TEST_P(OSPManagerTest, AContentsIDWithThePrefixNamesItsSectionAsItIs) {
    EXPECT_EQ(WZorvaOSPMgr::ContentsIDToSectionName("Greys"), "ZrvuiOSPGreys");
    EXPECT_EQ(WZorvaOSPMgr::ContentsIDToSectionName("ZrvuiOSPGreys"), "ZrvuiOSPGreys");
    // Whatever stands before the prefix is dropped with it, and a name without the prefix is
    // returned unchanged.
    EXPECT_EQ(WZorvaOSPMgr::SectionNameToContentsID("xZrvuiOSPGreys"), "Greys");
    EXPECT_EQ(WZorvaOSPMgr::SectionNameToContentsID("Greys"), "Greys");

    Open("ZrvuiOSPGreys");
    Restart();
    ASSERT_TRUE(m_manager->LoadBars());
    // The section name is all that carries the contents ID across the restart, so the ID comes
    // back without its prefix.
    EXPECT_THAT(m_manager->created, ElementsAre("Greys"));
}

TEST_P(OSPManagerTest, APaletteFloatsWhereItWasOnAScreenTwiceAsWide) {
    Open("A", kCellBarFloating);
    Restart();
    const CRect screen = GetVirtualScreenRect();
    WriteIni("ZrvuiOSPA", "XFloatPos", "500");
    WriteIni("Palettes", "ScreenWidth", std::to_string(screen.Width() / 2).c_str());
    ASSERT_TRUE(m_manager->LoadBars());
    // A stored x of 500 on half the width doubles: 1920 * 500 / 960 = 1000. Multiplying before
    // dividing keeps the fraction that an odd width would lose.
    EXPECT_EQ(Palette(10).GetFloatPosition().x, screen.Width() * 500 / (screen.Width() / 2));
}

TEST_P(OSPManagerTest, APickReachesTheHostWithThePaletteID) {
    const UINT id = Open("A", kCellBarBottom);
    const WGPFixedCell& grid = *Palette(id).GetGridPicker();
    Click(ScreenCenter(grid.GetCellRect(2), grid));
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(m_notified.empty());
    EXPECT_EQ(m_notified.back().barId, id);
    NMHDR header{Palette(id).m_hWnd, id, kGPNSelEndOk};
    EXPECT_EQ(m_manager->GetBarIDFromNotification(&header), id);
    // The range starts at 10, so 0 cannot be mistaken for a palette.
    EXPECT_EQ(m_manager->GetBarIDFromNotification(nullptr), 0u);
}

}  // namespace
