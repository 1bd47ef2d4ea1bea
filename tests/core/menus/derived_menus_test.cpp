/*
 * Checks the menus that are derived from the main menu: those for OLE containers, servers and
 * embedded objects, the one shown without a document, and the context menus lent to callers. A
 * test sets the main menu from a text, calls ReconstructOLEMenus or BuildNoDocumentMenu, and
 * compares a description of the result. The derived menus are built by those calls, so the tests
 * repeat them after changing the main menu.
 */
#include "core/menus/derived_menus.h"

#include "tests/core/menus/menu_host.h"

namespace {

using DerivedMenus = MdiHostTest;

const std::string kMasterFile = "&File{&Open=0xE101, -, Recent File=0xE110}";

TEST_F(DerivedMenus, OleMenusSplitTheMainMenuBetweenContainerAndServer) {
    UseMainMenu("&File{Save=0xE103, S{As=0xE104}}, &Edit{A=1}, Go=2, &Window{B=3}, &Help{C=4}");
    EXPECT_TRUE(ReconstructOLEMenus());
    // The two separators mark where OLE merges in the other side's groups. The container supplies
    // File and Window; the server supplies Edit, the plain item Go, and Help.
    EXPECT_EQ(DescribeMenu(m_manager->GetIPMenu()), "&File{Save=0xE103, S{As=0xE104}}, -, -, &Window{B=3}");
    EXPECT_EQ(DescribeMenu(m_manager->GetIPServerMenu()), "&Edit{A=1}, Go=2, -, -, &Help{C=4}");
    EXPECT_EQ(
        DescribeMenu(m_manager->GetEmbeddingMenu()),
        "&File{&Update=0xE10A, S{Save Copy &As...=0xE10B}}, &Edit{A=1}, Go=2, &Window{B=3}, &Help{C=4}");
}

TEST_F(DerivedMenus, TheEmbeddingMenuGainsTheSaveCommandsThatItLacks) {
    // Save turns into Update and Save As into Save Copy As where they stand. Whichever is then
    // lacking is appended to File after a separator, and without a File popup nothing is added.
    const std::pair<const char*, const char*> cases[] = {
        {"File{A=1}", "File{A=1, -, &Update=0xE10A, Save Copy &As...=0xE10B}"},
        {"File{Save=0xE103}", "File{&Update=0xE10A, -, Save Copy &As...=0xE10B}"},
        {"File{As=0xE104}", "File{Save Copy &As...=0xE10B, -, &Update=0xE10A}"},
        {"Edit{A=1}", "Edit{A=1}"},
    };
    for (const auto& [main, embedding] : cases) {
        UseMainMenu(main);
        ReconstructOLEMenus();
        EXPECT_EQ(DescribeMenu(m_manager->GetEmbeddingMenu()), embedding);
    }
}

TEST_F(DerivedMenus, OneThatWouldHaveNoPopupGetsTheMasterFilePopup) {
    // Edit belongs to the server's share, so the container's menu would be empty. Further down,
    // File and Window leave the server's share empty instead.
    UseMainMenu("Edit{A=1}");
    ReconstructOLEMenus();
    BuildNoDocumentMenu(kShortNoDocumentMenu);
    EXPECT_EQ(DescribeMenu(m_manager->GetIPMenu()), kMasterFile + ", -, -");
    EXPECT_EQ(ShownMenu(), kMasterFile);

    UseMainMenu("File{A=1}, Window{B=2}");
    ReconstructOLEMenus();
    EXPECT_EQ(DescribeMenu(m_manager->GetIPServerMenu()), kMasterFile + ", -, -");
}

TEST_F(DerivedMenus, TheNoDocumentMenuHasFourPopupsOrAll) {
    const char* const main = "&Help{A=1}, Edit{B=2}, &Tools{C=3}, Window{D=4}, &View{E=5}, &File{F=6}";
    UseMainMenu(main);
    BuildNoDocumentMenu(kShortNoDocumentMenu);
    // The short form picks these four and puts them in this order, whatever their order in the
    // main menu.
    EXPECT_EQ(ShownMenu(), "&File{F=6}, &View{E=5}, &Tools{C=3}, &Help{A=1}");
    BuildNoDocumentMenu(kFullNoDocumentMenu);
    EXPECT_EQ(ShownMenu(), main);
}

TEST_F(DerivedMenus, AContextMenuIsLentAsACopyWithCurrentShortcutTexts) {
    EXPECT_EQ(m_manager->GetContextMenu(0), nullptr);
    m_manager->RegisterMenus(IDR_MAIN, IDR_CONTEXT);
    EXPECT_EQ(DescribeMenu(*m_manager->GetContextMenu(1)), "&Grid=502");
    m_manager->ReleaseContextMenu();
    // The lent copy lacks the F2 that the stored menu still has at the end. Each loan is released
    // before the next one.
    EXPECT_EQ(DescribeMenu(*m_manager->GetContextMenu(0)), "&Zoom=501");
    m_manager->ReleaseContextMenu();
    EXPECT_EQ(ContextMenus(), "Shape{&Zoom\tF2=501}, Page{&Grid=502}");
}

TEST_F(DerivedMenus, HidingShortcutsReachesEveryMenuAndKeepsStates) {
    UseMainMenu("{Next\tCtrl+F6=0xF040}, File{{A\tF2=1}, S{A\tF2=1}}, Close\tCtrl+F4=0xF060");
    ReconstructOLEMenusImpl(TRUE);
    BuildNoDocumentMenu(kShortNoDocumentMenu);
    // MF_CHECKED alone selects by command, as MF_BYCOMMAND is 0. So 1 means command A, not a
    // position.
    CheckMenuItem(m_manager->GetMainMenu(), 1, MF_CHECKED);

    // The shortcuts are already shown, so TRUE must change nothing. FALSE then cuts the texts at
    // the tab, but the child window's commands on the menu bar keep theirs.
    ShowZorvaMenuShortcuts(TRUE);
    EXPECT_EQ(ShownMenu(), "File{{A\tF2=1}, S{A\tF2=1}}");
    ShowZorvaMenuShortcuts(FALSE);
    // Only the menu bar's first popup without a name is a maximised child's system menu.
    EXPECT_EQ(MainMenu(), "{Next\tCtrl+F6=0xF040}, File{{A=1}, S{A=1}}, Close\tCtrl+F4=0xF060");
    EXPECT_EQ(DescribeMenu(m_manager->GetIPMenu()), "File{{A=1}, S{A=1}}, -, -");
    EXPECT_EQ(ShownMenu(), "File{{A=1}, S{A=1}}");
    EXPECT_TRUE(GetMenuState(m_manager->GetMainMenu(), 1, MF_BYCOMMAND) & MF_CHECKED);
}

TEST(MenuHelpers, SearchOnlyTheTopLevel) {
    // Two popups match "Tools" once the ampersand and the text after the tab are left out: FALSE
    // gives the first, TRUE the last.
    const UniqueMenu menu = MakeMenu("&Tools{A=1}, Go=2, Tool&s\tx{B=3}");
    EXPECT_TRUE(IsItemInMenu(menu, 2) && !IsItemInMenu(menu, 1));
    EXPECT_EQ(DescribeMenu(FindSubMenuByName(menu, "Tools", FALSE)), "A=1");
    EXPECT_EQ(DescribeMenu(FindSubMenuByName(menu, "Tools", TRUE)), "B=3");
    // Go is a command rather than a popup, A lies one level down, and "tools" differs in case.
    for (const char* name : {"Go", "A", "tools"}) EXPECT_EQ(FindSubMenuByName(menu, name), nullptr) << name;
}

}  // namespace
