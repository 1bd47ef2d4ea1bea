#include <functional>
#include <string>

#include "core/menus/menu_records.h"
#include "support/config_bytes.h"
#include "tests/core/macro_category.h"
#include "tests/core/menus/menu_host.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const char* const kFactoryMenu = "&File{&New=10, &Print=30}, &Window{&Cascade=0xE132}, &Help{&About=40}";
const char* const kDamaged = "The Menu Configuration File is damaged or comes from an unknown version.";

Bytes Header(int version = 510) {
    return ConfigHeader("Menu Configuration File", 0x0BBCA402, version);
}

Bytes Item(const char* text, UINT id) {
    return Int16(11) + Counted(text) + Int32(id);
}

Bytes Macro(const char* command) {
    return Item(command, 0xFFFFFFFF) + Counted(command) + Counted("Mac");
}

Bytes Popup(const char* text, const Bytes& items) {
    return Item(text, 0) + items + Int16(13);
}

class MenuFile : public MdiHostTest {
protected:
    MenuFile() { m_manager->RegisterDynamicCmds(100, 101); }

    static WIDManager& Ids() { return *GetZrvUiData()->GetIDManager(); }

    void UseFactoryDefault(UINT id = IDR_MENUS_CURRENT) {
        static constexpr CmdUpgradeMapEntry kRenumbered[] = {{1, 10, 0}, {2, 0, 0}, {3, 33, 0}};
        m_manager->AddVersionInformation(kCurrentVersion, 0, id, 0, 0, kRenumbered, std::size(kRenumbered));
    }

    void Load(const Bytes& file) {
        WriteFileBytes(m_path, file);
        EXPECT_TRUE(LoadZorvaMenus());
    }

    Bytes Saved() {
        EXPECT_TRUE(SaveZorvaMenus());
        return ReadFileBytes(m_path);
    }

    const CString m_path = ConfigPath("menu");
};

TEST_F(MenuFile, StoresADynamicCommandByNameAndKeepsItWithoutItsCategory) {
    m_manager->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
    Ids().AllocateID("Mac", "Stop");
    Ids().AllocateID("Mac", "Go");
    UseMainMenu("&File{&Open\tCtrl+O=0xE101, -, Go=101}");
    EXPECT_EQ(Saved(), Header() + Hex("0B 00 05") + Text("&File") + Hex("00 00 00 00  0B 00 05") +
                           Text("&Open") + Hex("01 E1 00 00  0B 00 01") + Text("-") +
                           Hex("00 00 00 00  0B 00 02") + Text("Go") + Hex("FF FF FF FF 02") + Text("Go") +
                           Hex("03") + Text("Mac") + Hex("0D 00  0D 00"));
    EXPECT_FALSE(Ids().IsAllocatedID(101));

    m_manager->RegisterDynamicCmds(100, 101);
    EXPECT_TRUE(LoadZorvaMenus());
    EXPECT_EQ(MainMenu(), "&File{&Open=0xE101, -, Go=100}");
    m_manager->InvokeDynamicCmd(100);
    EXPECT_THAT(MessageBoxTexts(), ElementsAre("Mac is not installed, so its command \"Go\" cannot be run."));
}

TEST_F(MenuFile, StoresEmptyPopupsPlaceHoldersAndContextMenus) {
    m_manager->RegisterMenus(IDR_MAIN, IDR_CONTEXT);
    UseMainMenu("File{1 a.drw=0xE110, 2 b.drw=0xE111, -, Empty{}}");
    EXPECT_EQ(
        Saved(),
        Header() +
            Popup("File", Item("Recent File", 0xE110) + Item("-", 0) + Popup("Empty", Item("(empty)", 0))) +
            Int16(15) + Popup("Shape", Item("&Zoom", 501)) + Popup("Page", Item("&Grid", 502)) + Int16(13));

    ClearMenu(*m_manager->GetMainContextMenu());
    LoadZorvaMenus();
    EXPECT_EQ(MainMenu(), "File{Recent File=0xE110, -, Empty{}}");
    EXPECT_EQ(ContextMenus(), "Shape{&Zoom=501}, Page{&Grid=502}");

    Load(Header() + Item("A", 1) + Int16(13));
    EXPECT_EQ(ContextMenus(), "Shape{&Zoom=501}, Page{&Grid=502}");
}

TEST_F(MenuFile, AMaximisedChildKeepsItsControlsAndTheyAreNeverCopied) {
    UseFactoryDefault();
    m_frame->ShowWindow(SW_SHOW);
    m_template.OpenDocumentFile(nullptr);
    const HWND child = m_frame->MDIGetActive()->m_hWnd;
    ShowWindow(child, SW_MAXIMIZE);
    LoadZorvaMenus(kFullNoDocumentMenu);

    const HMENU shown = GetMenu(m_frame->m_hWnd);
    EXPECT_EQ(shown, m_template.m_hMenuShared);
    EXPECT_TRUE(IsMenu(GetSubMenu(shown, 0)) && IsItemInMenu(shown, SC_CLOSE));
    EXPECT_THAT(ShownMenu(),
                HasSubstr("}, &File{&New=10, &Print=30}, &Window{&Cascade=0xE132, -, &1 Drawing1=0xFF00}"));

    EXPECT_EQ(DescribeMenu(m_frame->m_hMenuDefault), kFactoryMenu);
    EXPECT_EQ(DescribeMenu(m_manager->GetIPServerMenu()), "-, -, &Help{&About=40}");
    EXPECT_EQ(Saved(), Header() + Popup("&File", Item("&New", 10) + Item("&Print", 30)) +
                           Popup("&Window", Item("&Cascade", 0xE132)) + Popup("&Help", Item("&About", 40)) +
                           Int16(13));
}

TEST_F(MenuFile, TheDefaultServesWhenTheFileIsMissingOrUnwanted) {
    LoadZorvaMenus();
    EXPECT_EQ(MainMenu(), "&File{&Save=0xE103}, &Window{&Cascade=0xE132}, &Help{&About=0xE140}");

    UseFactoryDefault();
    LoadZorvaMenus();
    EXPECT_EQ(MainMenu(), kFactoryMenu);
    EXPECT_EQ(ShownMenu(), "&File{&New=10, &Print=30}, &Help{&About=40}");

    Load(Header() + Item("A", 1) + Int16(13));
    EXPECT_EQ(MainMenu(), "A=1");
    LoadZorvaMenus(kShortNoDocumentMenu, FALSE);
    EXPECT_EQ(MainMenu(), kFactoryMenu);
    EXPECT_THAT(MessageBoxes(), IsEmpty());
}

TEST_F(MenuFile, AStoredTextLosesWhatFollowsATab) {
    // The live menu gets its shortcut texts anew, and the saver cuts them off.
    Load(Header() + Item("A\tjunk", 1) + Int16(13));
    EXPECT_EQ(MainMenu(), "A=1");
}

TEST_F(MenuFile, ADamagedFileIsReportedAndReplacedByTheDefault) {
    UseFactoryDefault();
    m_manager->AddVersionInformation(kVersion402, 0, IDR_MENUS_OLD, 0, 0);
    Bytes bottomless = Header();
    const Bytes level = Item("P", 0);
    for (int depth = 0; depth < 100'000; ++depth)
        bottomless.insert(bottomless.end(), level.begin(), level.end());

    const Bytes files[] = {Header(511) + Item("A", 1) + Int16(13), Header() + Item("File", 0) + Macro("Go"),
                           Header(402) + Macro("Go"), Header() + Macro("Go") + Int16(15),
                           Header() + Popup("&Window", Item("A", 0xFF00)) + Int16(13),
                           Header() + Int16(11) + Hex("02 2D 00") + Int32(0) + Int16(13) + Int16(13),
                           // Past a place holder's first ID is the list that takes its place.
                           Header() + Popup("File", Item("Mine", 0xE111) + Item("Keep", 5)) + Int16(13),
                           Header() + Item("Verb two", 0xE211) + Int16(13), bottomless};
    for (const Bytes& file : files) {
        UseMainMenu("Before=1");
        Load(file);
        EXPECT_EQ(MainMenu(), kFactoryMenu);
        EXPECT_FALSE(Ids().IsAllocatedID(100));
    }
    EXPECT_THAT(MessageBoxTexts(),
                testing::AllOf(testing::SizeIs(std::size(files)), testing::Each(HasSubstr(kDamaged))));
}

// Only the menu bar's first popup can be a maximised child's system menu, not the first context menu, and a
// popup or a command may have a marker's text.
TEST_F(MenuFile, KeepsPopupsOfAnyNameOrPlace) {
    const char* const menu = "File{{A=1}, B=2, -{C=3}, (empty){D=4}, (empty)=5, -=6}";
    const char* const contextMenus = "{&Zoom=501}, Page{&Grid=502}";
    m_manager->RegisterMenus(IDR_MAIN, IDR_CONTEXT);
    UseMainMenu(menu);
    ClearMenu(*m_manager->GetMainContextMenu());
    CopyMenu(MakeMenu(contextMenus), *m_manager->GetMainContextMenu());
    EXPECT_EQ(Saved(),
              Header() +
                  Popup("File", Popup("", Item("A", 1)) + Item("B", 2) + Popup("-\t", Item("C", 3)) +
                                    Popup("(empty)\t", Item("D", 4)) + Item("(empty)\t", 5) + Item("-", 6)) +
                  Int16(15) + Popup("", Item("&Zoom", 501)) + Popup("Page", Item("&Grid", 502)) + Int16(13));
    ClearMenu(*m_manager->GetMainContextMenu());
    LoadZorvaMenus();
    EXPECT_EQ(MainMenu(), menu);
    EXPECT_EQ(ContextMenus(), contextMenus);
    EXPECT_THAT(MessageBoxes(), IsEmpty());
}

// A file holds popups 100 deep; the writer leaves out those that would go deeper, so that the file loads.
TEST_F(MenuFile, TheWriterKeepsAMenuAsDeepAsTheFileHolds) {
    const auto nested = [](MenuTree inside) {
        for (int depth = 0; depth < 100; ++depth) inside = {MenuItem::Popup("P", std::move(inside))};
        return inside;
    };
    const std::function<std::string(const MenuTree&)> describe = [&](const MenuTree& menu) {
        std::string text;
        for (const MenuItem& item : menu)
            text += item.text.Str() + (item.IsPopup() ? "{" + describe(item.items) + "}" : "") + " ";
        return text;
    };
    const MenuTree a = {MenuItem::Command(1, "A")};
    const MenuTree q = {MenuItem::Popup("Q", {MenuItem::Command(2, "B")})};
    MenuTree aq = a;
    aq.push_back(q.front());
    for (const auto& [inside, loaded] : {std::pair{a, a}, {aq, a}, {q, MenuTree{}}}) {
        EXPECT_TRUE(WriteConfigBody(OpenConfigArchive(ConfigMode::Store, kMenuFile), [&](CArchive& archive) {
            WriteMenusToArchive({kCurrentVersion, nested(inside), std::nullopt}, archive);
        }));
        const std::optional<StoredMenus> read =
            ReadMenuFromArchive(OpenConfigArchive(ConfigMode::Load, kMenuFile));
        ASSERT_TRUE(read);
        EXPECT_EQ(describe(read->mainMenu), describe(nested(loaded)));
    }
    EXPECT_THAT(MessageBoxes(), IsEmpty());
}

TEST_F(MenuFile, ADamagedDefaultLeavesTheMenuAsItIs) {
    UseFactoryDefault(IDR_MENUS_DAMAGED);
    UseMainMenu("Before=1");
    LoadZorvaMenus();
    EXPECT_EQ(MainMenu(), "Before=1");
    EXPECT_THAT(MessageBoxTexts(), ElementsAre(HasSubstr(kDamaged)));
}

TEST_F(MenuFile, AnOlderFileIsMergedIfItsDefaultIsKnown) {
    m_manager->RegisterMenus(IDR_MAIN, IDR_CONTEXT);
    UseFactoryDefault();
    // The user removed New and Cut, and added Mail and two macros.
    const Bytes file = Header(402) + Popup("&File", Item("&Fax", 2) + Item("Mail", 3) + Macro("Go")) +
                       Int16(15) + Popup("Shape", Macro("Stop")) + Int16(13);
    Load(file);
    EXPECT_EQ(MainMenu(), "&File{&Fax=2, Mail=3, Go=100}");

    m_manager->RegisterDynamicCmds(100, 101);
    m_manager->AddVersionInformation(kVersion402, 0, IDR_MENUS_OLD, 0, 0);
    Load(file);
    EXPECT_EQ(MainMenu(), "&File{&Print=30, -, Mail=33, Go=100}, &Window{&Cascade=0xE132}, &Help{&About=40}");
    EXPECT_EQ(ContextMenus(), "Shape{Paste=51, -, Stop=101}");

    Saved();
    EXPECT_FALSE(Ids().IsAllocatedID(100) || Ids().IsAllocatedID(101)) << "Each item holds one reference";
}

TEST_F(MenuFile, ADynamicCommandThatGetsNoIDIsLeftOut) {
    Load(Header() + Popup("File", Macro("A") + Macro("B") + Macro("C") + Item("D", 4)) + Int16(13));
    EXPECT_EQ(MainMenu(), "File{A=100, B=101, D=4}");
}

TEST_F(MenuFile, AFailedSaveKeepsTheFileAndTheReferences) {
    const Bytes file = Header() + Macro("Go") + Item("Recent File", 0xE110) + Int16(13);
    Load(file);
    m_manager->Initialize(IDR_MISSING);
    EXPECT_FALSE(SaveZorvaMenus());
    EXPECT_EQ(ReadFileBytes(m_path), file);
    EXPECT_TRUE(Ids().IsAllocatedID(100));
}

}  // namespace
