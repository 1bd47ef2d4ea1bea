// The toolbar file and the status bar's against the checks that every configuration file passes.
#include "support/file_checks.h"
#include "support/golden_files.h"
#include "tests/toolbars/storage/bar_file_fixture.h"
#include "zrvui/toolbars/status_bar.h"

namespace {

// Two of the host's bars, one with a mode of its own, and a bar of the user's that floats.
class ToolBarFileKind : public BarFileTest, public StoredFileKind {
protected:
    ToolBarFileKind() {
        AddDefaultBar(1, "Standard", {101, 102, kSpacerCommand, 103});
        AddDefaultBar(2, "Properties", {110, kNextModeMarker, 111}, kBarVisible | kBarPropertyBar);
        AddDefaultBar(3, "Fixed", {120, 121}, kBarVisible | kBarReadOnly);
        MakeFrame();
        ShowFrame();
        m_defaults = LoadStored();
    }

    // The fall-back is exactly the host's default bars.
    void Arrange() {
        WZorvaToolBar::DockToolBar(3, DockPosition::Left, -1, -1);
        WZorvaToolBar::RemoveItemFromToolbar(1, 102, 0);
        WZorvaToolBar::AddItemToToolBar(2, 112, 0, 0);
        WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(), DockPosition::Floating);
        for (const UINT command : {140U, kSpacerCommand, 141U})
            WZorvaToolBar::AddItemToToolBar(20, command, 0, -1);
        WZorvaToolBar::FloatToolBar(20, CPoint(420, 300), 70);
        WZorvaToolBar::ShowZorvaToolBar(1, FALSE);
    }

    CString StoredPath() const override { return m_folder.PathOf("appbars.cfg"); }

    std::string LoadStored() override {
        WZorvaToolBar::DeleteZorvaToolBars();
        WZorvaToolBar::LoadZorvaToolBars(&Frame());
        PumpMessages();
        m_last = Describe();
        return m_last;
    }

    bool FellBack() const override { return m_last == m_defaults; }

    std::optional<bool> SaveStored() override {
        Manager().SetToolbarDirtyFlag(TRUE);
        return WZorvaToolBar::SaveZorvaToolBars() != FALSE;
    }

    // Every bar's place, look and items, and the frame's bar properties.
    std::string Describe() {
        std::string text =
            FormatText("border %d captions %d", Manager().GetBorderSize(), Manager().AreCaptionsOn()).Str();
        for (WZorvaToolBar* bar : *WZorvaToolBar::GetToolBarArray(&Frame())) {
            CString name;
            bar->GetBarName(name);
            UINT flags = 0;
            int line = 0, offset = 0, width = 0;
            CPoint corner;
            WZorvaToolBar::GetToolBarPosition(bar->GetID(), flags, line, offset, corner, width, &Frame());
            text +=
                FormatText("\n%u %s shown %d flags %u line %d offset %d at %d,%d width %d ", bar->GetID(),
                           name.GetString(), bar->IsVisible(), flags, line, offset, corner.x, corner.y, width)
                    .Str();
            for (const UINT mode : {kModeA, kModeB}) text += testing::PrintToString(CommandsOf(*bar, mode));
        }
        return text;
    }

    std::string m_defaults;
    std::string m_last;
};

TEST_F(ToolBarFileKind, EveryCutGivesTheDefaultBars) {
    Arrange();
    CheckCuts(*this);
}

TEST_F(ToolBarFileKind, MutationsLoadOrGiveTheDefaultBars) {
    Arrange();
    // Stored rectangles that differ a little from the saved ones can put a bar into another row once, so
    // what loads is only required to be saved.
    CheckMutations(*this, {.mutations = kWindowsMutations, .resavedAsLoaded = false});
}

TEST_F(ToolBarFileKind, AFailedSaveLosesNothing) {
    Arrange();
    CheckFailedSaves(*this);
}

TEST_F(ToolBarFileKind, IsSavedAgainAsItWasLoaded) {
    Arrange();
    CheckSavedAgainAsLoaded(*this);
}

TEST_F(ToolBarFileKind, BothBuildsWriteAndReadTheGoldenFile) {
    Arrange();
    CheckGoldenFile(*this, IDR_GOLDEN_BARS);
}

// The status bar with items in two groups, moved to the top, with two lines and an item removed.
class StatusFileKind : public BarFileTest, public StoredFileKind {
protected:
    StatusFileKind() {
        Start();
        m_bar.Create(&Frame());
        m_defaults = LoadStored();
    }
    ~StatusFileKind() override { m_bar.DestroyWindow(); }

    // The fall-back is the bar of the host's ID list.
    void Arrange() {
        m_bar.SwapStatusLines();
        m_bar.RemoveItemFromStatusBar(121, 0);
        m_bar.ShowWindow(SW_HIDE);
    }

    CString StoredPath() const override { return m_folder.PathOf("appsbar.cfg"); }

    std::string LoadStored() override {
        m_bar.LoadZorvaStatusBar(kIds, std::size(kIds), TRUE, kOneLine);
        m_last = Describe();
        return m_last;
    }

    bool FellBack() const override { return m_last == m_defaults; }

    std::optional<bool> SaveStored() override { return m_bar.SaveZorvaStatusBar(&Frame()) != FALSE; }

    std::string Describe() {
        std::string text = FormatText("bottom %d shown %d height %d", m_bar.IsPositionedBottom(),
                                      m_bar.IsVisible(), m_bar.GetItemHeight())
                               .Str();
        for (const UINT group : {1, 2, 3, 4}) text += testing::PrintToString(CommandsOf(m_bar, group));
        return text;
    }

    static constexpr UINT kOneLine = 0x10;
    static constexpr UINT kIds[] = {120,       kNextModeMarker, 121, kSpacerCommand,
                                    kTestPair, kNextModeMarker, 122};
    WZorvaStatusBar m_bar;
    std::string m_defaults;
    std::string m_last;
};

TEST_F(StatusFileKind, EveryCutGivesTheBarOfTheHostsList) {
    Arrange();
    CheckCuts(*this);
}

TEST_F(StatusFileKind, MutationsLoadOrGiveTheBarOfTheHostsList) {
    Arrange();
    CheckMutations(*this);
}

TEST_F(StatusFileKind, AFailedSaveLosesNothing) {
    Arrange();
    CheckFailedSaves(*this);
}

TEST_F(StatusFileKind, IsSavedAgainAsItWasLoaded) {
    Arrange();
    CheckSavedAgainAsLoaded(*this);
}

TEST_F(StatusFileKind, BothBuildsWriteAndReadTheGoldenFile) {
    Arrange();
    CheckGoldenFile(*this, IDR_GOLDEN_STATUS);
}

}  // namespace
