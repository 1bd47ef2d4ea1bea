// The menu file and the shortcut file against the checks that every configuration file passes.
#include "support/file_checks.h"
#include "support/golden_files.h"
#include "tests/core/shortcuts/shortcut_host.h"

namespace {

// Main and context menus of the user's, beside a factory default of the current version.
class MenuFileKind : public MdiHostTest, public StoredFileKind {
protected:
    MenuFileKind() {
        m_manager->RegisterMenus(IDR_MAIN, IDR_CONTEXT);
        m_manager->AddVersionInformation(kCurrentVersion, 0, IDR_MENUS_CURRENT, 0, 0);
        LoadZorvaMenus(kShortNoDocumentMenu, FALSE);
        m_default = Describe();
    }

    void Arrange() {
        UseMainMenu(
            "&File{&Open=0xE101, -, &Recent{One=7, Two=8}, &Print=30}, &Window{&Cascade=0xE132}, Empty{}");
    }

    CString StoredPath() const override { return ConfigPath("menu"); }

    // The fall-back is the factory default.
    std::string LoadStored() override {
        LoadZorvaMenus();
        m_last = Describe();
        return m_last;
    }

    bool FellBack() const override { return m_last == m_default; }

    std::optional<bool> SaveStored() override { return SaveZorvaMenus() != FALSE; }

    std::string Describe() const { return MainMenu() + "\n" + ContextMenus(); }

    std::string m_default;
    std::string m_last;
};

TEST_F(MenuFileKind, EveryCutGivesTheFactoryDefault) {
    Arrange();
    CheckCuts(*this);
}

TEST_F(MenuFileKind, MutationsLoadOrGiveTheFactoryDefault) {
    Arrange();
    CheckMutations(*this);
}

TEST_F(MenuFileKind, AFailedSaveLosesNothing) {
    Arrange();
    CheckFailedSaves(*this);
}

TEST_F(MenuFileKind, IsSavedAgainAsItWasLoaded) {
    Arrange();
    CheckSavedAgainAsLoaded(*this);
}

TEST_F(MenuFileKind, BothBuildsWriteAndReadTheGoldenFile) {
    Arrange();
    CheckGoldenFile(*this, IDR_GOLDEN_MENUS);
}

// Shortcuts of the user's in both tables, one of them a sequence.
class ShortcutFileKind : public ShortcutTest, public StoredFileKind {
protected:
    ShortcutFileKind() {
        StartKeys();
        m_tables = Describe();
    }

    void Arrange() {
        Keys().FillTreeMap();
        // Bound in the order that the golden file stores them.
        Keys().AddShortcutKey(0, Strokes({VK_F6}), 6);
        Keys().AddShortcutKey(0, Strokes({Ctrl('K'), 'X'}), 5);
        Keys().AddShortcutKey(IDR_AUX_KEYS, Strokes({VK_F3}), 7);
    }

    CString StoredPath() const override { return DefaultFile(); }

    // The fall-back is the host's key tables for a file that does not open, and no shortcuts at all for
    // one whose body is damaged.
    std::string LoadStored() override {
        StartKeys();
        m_last = Describe();
        return m_last;
    }

    bool FellBack() const override { return m_last == m_tables || m_last == kNone; }

    std::optional<bool> SaveStored() override {
        if (!GetZrvUiData()->UsingSckManager()) return std::nullopt;
        Keys().SetDirtyFlag();
        return m_manager->SaveShortcutKeys() != FALSE;
    }

    static std::string Describe() {
        if (!GetZrvUiData()->UsingSckManager()) return kNone;
        return Table() + " | " + Table(IDR_AUX_KEYS);
    }

    static constexpr char kNone[] = "no shortcuts";
    std::string m_tables;
    std::string m_last;
};

TEST_F(ShortcutFileKind, EveryCutGivesTheKeyTablesOrNone) {
    Arrange();
    CheckCuts(*this);
}

TEST_F(ShortcutFileKind, MutationsLoadOrGiveTheKeyTablesOrNone) {
    Arrange();
    CheckMutations(*this);
}

TEST_F(ShortcutFileKind, AFailedSaveLosesNothing) {
    Arrange();
    CheckFailedSaves(*this);
}

TEST_F(ShortcutFileKind, IsSavedAgainAsItWasLoaded) {
    Arrange();
    CheckSavedAgainAsLoaded(*this);
}

TEST_F(ShortcutFileKind, BothBuildsWriteAndReadTheGoldenFile) {
    Arrange();
    CheckGoldenFile(*this, IDR_GOLDEN_SHORTCUTS);
}

}  // namespace
