/*
 * Follows dynamic commands from the allocation of their IDs to their place in the menus. The
 * fixture registers the IDs 100 to 102 and the category "Mac", so a test starts with three free
 * IDs. A category and a command name together own an ID, which is counted by reference and freed
 * with the last one. The manager takes an ID to run or update a command, and the category receives
 * the command's name. The PlacedCommands tests add a window and menus, where a placed item holds a
 * reference too.
 */
#include "tests/core/macro_category.h"
#include "tests/core/menus/menu_host.h"

using testing::ElementsAre;

namespace {

class DynamicCommands : public MenuHostTest {
protected:
    DynamicCommands() {
        m_manager->RegisterDynamicCmds(100, 102);
        m_manager->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
    }

    static WIDManager& Ids() { return *GetZrvUiData()->GetIDManager(); }
    // Reads the instance that the ID manager holds, since that is the one that records the calls.
    // The cast to a reference throws std::bad_cast if "Mac" is of another class.
    static MacroCategory& Macros() { return dynamic_cast<MacroCategory&>(*Ids().GetCustomCategory("Mac")); }
};

// Adds a main window that shows the main menu, and context menus.
class PlacedCommands : public DynamicCommands {
protected:
    PlacedCommands() {
        AddTemplate<WZorvaSingleDocTemplate, CFrameWnd>().OpenDocumentFile(nullptr, FALSE);
        m_manager->RegisterMenus(IDR_MAIN, IDR_CONTEXT);
    }
};

TEST_F(DynamicCommands, GetTheLowestFreeIDUntilTheRangeIsUsedUp) {
    EXPECT_EQ(Ids().AllocateID("Mac", "Go"), 100U);
    // Case matters in command names, and the same name in another category is another command.
    // Three pairs use up 100 to 102, so the fourth gets 0, which stands for no ID.
    EXPECT_EQ(Ids().AllocateID("Mac", "go"), 101U);
    EXPECT_EQ(Ids().AllocateID("Other", "Go"), 102U);
    EXPECT_EQ(Ids().AllocateID("Mac", "Fourth"), 0U);
    EXPECT_TRUE(Ids().DeAllocateID(101));
    EXPECT_EQ(Ids().AllocateID("Mac", "Fourth"), 101U);
}

TEST_F(DynamicCommands, KeepTheirIDUntilTheLastReferenceGoes) {
    Ids().AllocateID("Mac", "Go");
    // The second allocation adds a reference instead of an ID. It therefore takes two releases to
    // forget the name, and a third one fails.
    EXPECT_EQ(Ids().AllocateID("Mac", "Go"), 100U);
    EXPECT_TRUE(Ids().DeAllocateID(100));
    EXPECT_EQ(Ids().GetAllocatedID("Mac", "Go"), 100U);
    EXPECT_TRUE(Ids().DeAllocateID(100));
    EXPECT_EQ(Ids().GetCmdNameFromID(100), nullptr);
    EXPECT_FALSE(Ids().DeAllocateID(100));
}

TEST_F(DynamicCommands, AreRunAndUpdatedByTheirCategory) {
    struct RecordingUI : CCmdUI {
        void Enable(BOOL /*on*/) override { enabled.push_back(m_nID); }
        std::vector<UINT> enabled;
    } ui;
    // Stop takes 100. 101 lies in the range but has no command, so it must be neither run nor
    // enabled.
    Ids().AllocateID("Mac", "Stop");
    for (const UINT id : {100, 101}) {
        ui.m_nID = id;
        m_manager->InvokeDynamicCmd(id);
        m_manager->UpdateDynamicCmd(&ui);
    }
    EXPECT_THAT(Macros().m_invoked, ElementsAre("Stop"));
    EXPECT_THAT(ui.enabled, ElementsAre(100));
    EXPECT_STREQ(Ids().GetCategoryNameFromCmd("Stop"), "Mac");
    EXPECT_EQ(Ids().GetCategoryNameFromCmd("Pause"), nullptr);
}

TEST_F(DynamicCommands, OfAMissingCategoryExplainThemselves) {
    CString help;
    EXPECT_FALSE(Ids().GetHelpText("Gone", "Go", help));
    // Allocating an ID for an unknown category adds a category of that name, which answers with
    // the explanation. That is why the same help request fails before this call and succeeds after
    // it.
    m_manager->InvokeDynamicCmd(Ids().AllocateID("Gone", "Go"));
    EXPECT_THAT(MessageBoxTexts(),
                ElementsAre("Gone is not installed, so its command \"Go\" cannot be run."));
    EXPECT_TRUE(Ids().GetHelpText("Gone", "Go", help));
    EXPECT_EQ(help, "Not available: Gone is not installed to run \"Go\"");

    // Giving the only ID back does not remove the added category, which is still listed after
    // "Mac".
    Ids().DeAllocateID(100);
    std::vector<CString> names;
    for (POSITION position = Ids().GetFirstCategory(); position;) {
        names.emplace_back(Ids().GetNextCategory(position)->GetName());
    }
    EXPECT_THAT(names, ElementsAre("Mac", "Gone"));
}

TEST_F(DynamicCommands, TellTheirButtonsOfNewImages) {
    struct Button : WLinkCtrlDataView {
        // emplace_back returns the stored hint, so the result is TRUE for a hint other than 0.
        BOOL UpdateView(DWORD hint) override { return hints.emplace_back(hint) != 0; }
        std::vector<DWORD> hints;
    } button;
    // No button is registered yet, so this update must leave no trace; only the later one arrives,
    // with hint 1.
    Macros().UpdateBitmapsOnUI();
    Macros().RegisterDataView(button);
    Macros().UpdateBitmapsOnUI();
    EXPECT_THAT(button.hints, ElementsAre(1));
}

TEST_F(PlacedCommands, ANewPopupGoesInFrontOfWindowAndHelp) {
    // An existing popup is found without regard to its ampersand. A new one goes in front of Help,
    // or in front of Window where that stands directly before Help. In the third row View
    // separates the two, so Tools lands between View and Help; in the last row there is no Help,
    // so it goes to the end.
    const std::pair<const char*, const char*> cases[] = {
        {"&Tools{A=1}, &Help{}", "&Tools{A=1, Go=100}, &Help{}"},
        {"File{}, &Window{}, &Help{}", "File{}, Tools{Go=100}, &Window{}, &Help{}"},
        {"&Window{}, View{}, &Help{}", "&Window{}, View{}, Tools{Go=100}, &Help{}"},
        {"&Help{}", "Tools{Go=100}, &Help{}"},
        {"&Window{}", "&Window{}, Tools{Go=100}"},
    };
    for (const auto& [before, after] : cases) {
        UseMainMenu(before);
        EXPECT_TRUE(m_manager->AddZorvaMenuItem("Tools", "Mac", "Go", FALSE));
        EXPECT_EQ(MainMenu(), after);
    }
}

TEST_F(PlacedCommands, NothingIsAddedWithoutTheContextMenuOrAFreeID) {
    // The context menus have no popup "Tools", and unlike the main menu they do not gain one. The
    // failed call must also give back any ID it took.
    EXPECT_FALSE(m_manager->AddZorvaMenuItem("Tools", "Mac", "Go", TRUE));
    EXPECT_FALSE(Ids().IsAllocatedID(100));

    // These take all three IDs, so adding fails although the popup Page exists, and Page stays as
    // it was.
    for (const char* command : {"A", "B", "C"}) Ids().AllocateID("Mac", command);
    EXPECT_FALSE(m_manager->AddZorvaMenuItem("Page", "Mac", "Go", TRUE));
    EXPECT_EQ(ContextMenus(), "Shape{&Zoom\tF2=501}, Page{&Grid=502}");
}

TEST_F(PlacedCommands, RemovingOneTakesItOffEveryMenuIfTheUserAgrees) {
    // The text already uses 100, the ID that Go receives from the first AddZorvaMenuItem below.
    // Removal therefore has to reach the nested popup as well.
    const char* const menu = "File{Go=100, A=1, More{Go=100}}";
    UseMainMenu(menu);
    m_manager->AddZorvaMenuItem("Shape", "Mac", "Go", TRUE);
    m_manager->AddZorvaMenuItem("Page", "Mac", "Go", TRUE);

    // TRUE makes the removal ask first, so the answer has to be set before the call. After No
    // nothing changes; after Yes the items go, but the emptied popup More stays.
    AnswerMessageBox(IDNO);
    Macros().RemoveCommandFromUI("Go", TRUE);
    EXPECT_EQ(MainMenu(), menu);
    EXPECT_EQ(ContextMenus(), "Shape{&Zoom\tF2=501, Go=100}, Page{&Grid=502, Go=100}");

    AnswerMessageBox(IDYES);
    Macros().RemoveCommandFromUI("Go", TRUE);
    EXPECT_EQ(MainMenu(), "File{A=1, More{}}");
    EXPECT_EQ(ContextMenus(), "Shape{&Zoom\tF2=501}, Page{&Grid=502}");
}

TEST_F(PlacedCommands, RemovingOneThatWasNeverPlacedLeavesTheSeparators) {
    const char* const menu = "File{A=1, -, B=2}";
    UseMainMenu(menu);
    GetZrvUiData()->GetContextMenuMgr()->SetMainCM(MakeMenu(menu).Release());
    // Go has no ID here. Separators commonly report the ID 0, so a removal that searched for 0
    // would take them out.
    Macros().RemoveCommandFromUI("Go", FALSE);
    EXPECT_EQ(MainMenu(), menu);
    EXPECT_EQ(ContextMenus(), menu);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(PlacedCommands, RebuildingTheMainMenuCanGiveTheirReferencesBack) {
    // Go gets 100 with one reference, Stop gets 101 with two: one from the main menu and one from
    // Page. Clearing the main menu gives back one of each, which frees 100 and leaves 101 to the
    // context menu.
    m_manager->AddZorvaMenuItem("File", "Mac", "Go", FALSE);
    m_manager->AddZorvaMenuItem("Help", "Mac", "Stop", FALSE);
    m_manager->AddZorvaMenuItem("Page", "Mac", "Stop", TRUE);
    m_manager->BeginMainMenuUpdate(m_manager->GetMainMenu(), WCustomizeMgr::kDeallocateDynamicIDs);
    EXPECT_EQ(MainMenu(), "");
    EXPECT_FALSE(Ids().IsAllocatedID(100));
    EXPECT_TRUE(Ids().IsAllocatedID(101));
}

}  // namespace
