// Junk in the palettes' sections of the UI INI file: whatever the bytes, the manager comes up with palettes
// that a user can see and reach, or with its default palettes, and in reasonable time and memory.
#include <string>

#include "palette_fixture.h"
#include "support/junk_bytes.h"
#include "utilities/screens.h"

namespace {

constexpr std::uint32_t kFirstSeed = 1229;
constexpr int kMutations = 1000;
// The heap is looked at after so many loads; a damaged one names the last of them.
constexpr int kLoadsBetweenHeapChecks = 25;
constexpr std::size_t kMostGrowth = 128 << 20;
constexpr int kMostFloatLines = 100;

class JunkPaletteMgr : public WZorvaOSPMgr {
protected:
    WIOSPWnd* ConstructBar() override { return new WZorvaOSPCellBar; }
    void OnBarCreated(UINT id, CString& /*contentsId*/) override {
        dynamic_cast<WZorvaOSPCellBar&>(*GetBars().at(id)).SetNumberOfCells(40);
    }
    void OnBarRemoved(UINT /*id*/) override {}
};

CRect WorkAreaOf(const CRect& place) {
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfo(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

class PaletteIni : public PaletteTest {
protected:
    PaletteIni() { StartHost(); }
    ~PaletteIni() override { m_manager.reset(); }

    void MakeManager() {
        m_manager = std::make_unique<JunkPaletteMgr>();
        ZRVUI_OSPMGR_INIT init{
            .frame = &Frame(), .owner = &Frame(), .sectionName = "Palettes", .firstId = 10, .lastId = 19};
        m_manager->Initialize(init);
        m_manager->AddDefaultBar({.title = "Default", .contentsId = "Default", .dockPosition = kCellBarLeft});
    }

    // Three palettes: two docked, one of them lower in its side's order, and one floating.
    Bytes SavedFile() {
        MakeManager();
        const auto open = [&](const char* contents, int position) {
            ZRVUI_OSPDATA state{.title = contents,
                                .contentsId = contents,
                                .dockPosition = position,
                                .floatX = 420,
                                .floatY = 260,
                                .floatColumns = 8,
                                .floatRows = 5};
            EXPECT_TRUE(m_manager->CreateNewBar(state));
        };
        open("Spectrum", kCellBarTop);
        open("Greys", kCellBarTop);
        open("Warm", kCellBarFloating);
        PumpMessages();
        m_manager->SaveBars();
        m_manager.reset();
        FlushIni();
        return ReadFileBytes(m_iniFile);
    }

    // The system keeps a profile file that it has read, and would not see the new bytes.
    void FlushIni() const { WritePrivateProfileString(nullptr, nullptr, nullptr, m_iniFile); }

    // Fails the test unless the file gives palettes that are there to be seen and used, or the default one.
    void Load(const Bytes& file, const std::string& what) {
        FlushIni();
        WriteFileBytes(m_iniFile, file);
        MakeManager();
        EXPECT_TRUE(m_manager->LoadBars()) << what;
        m_manager->InitialUpdate(0);
        const CRect screen = GetVirtualScreenRect();
        for (const auto& [id, bar] : m_manager->GetBars()) {
            const auto& palette = dynamic_cast<const WZorvaOSPCellBar&>(*bar);
            EXPECT_TRUE(palette.GetDockPos() >= kCellBarFloating && palette.GetDockPos() <= kCellBarRight)
                << what;
            EXPECT_TRUE(palette.GetFloatColumns() >= 0 && palette.GetFloatColumns() <= kMostFloatLines)
                << what;
            EXPECT_TRUE(palette.GetFloatRows() >= 0 && palette.GetFloatRows() <= kMostFloatLines) << what;
            if (!palette.m_hWnd || !palette.IsWindowVisible()) continue;
            // A palette wider or taller than some screens is not one that a user can handle.
            const CRect place = palette.GetWindowRect();
            EXPECT_LE(place.Width(), 4 * screen.Width()) << what;
            EXPECT_LE(place.Height(), 4 * screen.Height()) << what;
            // A floating one, with its frame, has room in the work area.
            if (const WCellBarMiniFrameWnd* frame = palette.GetFloatingFrame()) {
                const CSize area = WorkAreaOf(frame->GetWindowRect()).Size();
                for (const CSize size : {frame->GetWindowRect().Size(), place.Size()}) {
                    EXPECT_LE(size.cx, area.cx) << what;
                    EXPECT_LE(size.cy, area.cy) << what;
                }
            }
        }
        // Without a manager, the palettes would stay with the frame.
        m_manager->DeleteBars(0);
        m_manager.reset();
        if (++m_loads % kLoadsBetweenHeapChecks == 0) {
            EXPECT_TRUE(AreHeapsSound()) << "at the latest by " << what;
        }
    }

    std::unique_ptr<JunkPaletteMgr> m_manager;
    int m_loads = 0;
};

// Each of the two takes half a minute, so they run apart.
TEST_F(PaletteIni, AFileCutAtAnyLengthGivesPalettesThatCanBeUsedOrTheDefaults) {
    const Bytes whole = SavedFile();
    ASSERT_GT(whole.size(), 200U);
    const std::size_t before = PeakCommittedBytes();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Load(CutTo(whole, length), "cut to " + std::to_string(length) + " bytes");
        if (HasFailure()) return;
    }
    EXPECT_LT(PeakCommittedBytes() - before, kMostGrowth);
}

TEST_F(PaletteIni, MutatedBytesGivePalettesThatCanBeUsedOrTheDefaults) {
    const Bytes whole = SavedFile();
    const std::size_t before = PeakCommittedBytes();
    for (std::uint32_t seed = kFirstSeed; seed < kFirstSeed + kMutations; ++seed) {
        Load(Mutated(whole, seed), "mutated with seed " + std::to_string(seed));
        if (HasFailure()) return;
    }
    EXPECT_LT(PeakCommittedBytes() - before, kMostGrowth);
}

// The values that a mutation finds only by luck.
TEST_F(PaletteIni, ExtremeValuesGivePalettesThatCanBeUsed) {
    const Bytes whole = SavedFile();
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Palettes", "RowsColsDocked", "-2147483648"},
        {"Palettes", "RowsColsDocked", "-1"},
        {"Palettes", "RowsColsDocked", "2147483647"},
        {"Palettes", "ScreenWidth", "1"},
        {"Palettes", "ScreenX", "-2147483648"},
        {"Palettes", "GridPickerStyle", "-1"},
        {"ZrvuiOSPWarm", "XFloatPos", "2147483647"},
        {"ZrvuiOSPWarm", "YFloatPos", "-2147483648"},
        {"ZrvuiOSPWarm", "FloatCols", "2147483647"},
        {"ZrvuiOSPWarm", "FloatRows", "-7"},
        {"ZrvuiOSPWarm", "FloatRows", "2147483647"},
        {"ZrvuiOSPGreys", "DockPosition", "77"},
        {"ZrvuiOSPGreys", "DockOrder", "2147483647"},
        {"ZrvuiOSPGreys", "OSPCelStartIndex", "2147483647"},
        {"ZrvuiOSPSpectrum", "OSPCelStartIndex", "-2147483648"},
        {"ZrvuiOSPSpectrum", "CellBarStyle", "-1"},
    };
    for (const auto& [section, key, value] : cases) {
        FlushIni();
        WriteFileBytes(m_iniFile, whole);
        WriteIni(section, key, value);
        FlushIni();
        Load(ReadFileBytes(m_iniFile), std::string(section) + " " + key + "=" + value);
    }
    EXPECT_TRUE(AreHeapsSound());
}

}  // namespace
