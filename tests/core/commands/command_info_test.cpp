/*
 * Checks what the manager reports about a command: its path, names, description and flags. A
 * static command gets them from its place in the master menu, a dynamic one from its category. The
 * tests share the fixture's m_manager, which one of them restarts and another initialises again
 * with a menu that does not exist. The last test covers the ID ranges of menu placeholders.
 */
#include "framework/exception.h"
#include "framework/ids.h"
#include "support/library_test.h"
#include "tests/core/macro_category.h"
#include "tests/core/resources.h"

namespace {

class CommandInfo : public LibraryTest {
protected:
    CommandInfo() : LibraryTest(IDR_MASTER) {}
};

TEST_F(CommandInfo, ComesFromTheCommandsPlaceInTheMasterMenu) {
    const WCommandInfo zoom = m_manager->GetCommandInformation(ID_ZOOM);
    // Line feeds separate the menu levels: the last part is the command name and the one before it
    // the category. TRUE keeps the ampersands, FALSE strips them.
    EXPECT_EQ(zoom.GetFullPath(TRUE), "&View\n&Scale\n&Zoom");
    EXPECT_EQ(zoom.GetCategoryName(TRUE), "&Scale");
    EXPECT_EQ(zoom.GetCommandName(FALSE), "Zoom");
    EXPECT_EQ(zoom.GetDescription(), "Changes the scale");
    EXPECT_TRUE(zoom.IsReadOnlyCmd() && zoom.IsShortCutKeyCmd() && !zoom.IsContainerCmd());

    const WCommandInfo listedTwice = m_manager->GetCommandInformation(ID_FILE_OPEN);
    EXPECT_EQ(listedTwice.GetFullPath(FALSE), "File\nOpen");
    EXPECT_TRUE(listedTwice.IsToolBarCmd() && listedTwice.IsMenuCmd() && !listedTwice.IsShortCutKeyCmd());

    const WCommandInfo topLevel = m_manager->GetCommandInformation(ID_GRID);
    EXPECT_EQ(topLevel.GetCommandName(TRUE), "&Grid");
    EXPECT_EQ(topLevel.GetCategoryName(TRUE), "");

    EXPECT_FALSE(m_manager->GetCommandInformation(0).IsValid());
    EXPECT_FALSE(m_manager->GetCommandInformation(999).IsValid());
}

TEST_F(CommandInfo, ComesFromItsCategoryForADynamicCommand) {
    m_manager->RegisterDynamicCmds(100, 102);
    m_manager->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
    const WCommandInfo go =
        m_manager->GetCommandInformation(GetZrvUiData()->GetIDManager()->AllocateID("Mac", "Go"));
    EXPECT_EQ(go.GetFullPath(TRUE), "Mac\nGo");
    EXPECT_EQ(go.GetFlags(), 7U);
    EXPECT_EQ(go.GetDescription(), "Runs Go");
    EXPECT_FALSE(m_manager->GetCommandInformation(101).IsValid());
}

TEST_F(CommandInfo, ASecondManagerKnowsTheCommandsToo) {
    // Asking once before the restart makes the second manager look the command up after the first
    // has already done so.
    m_manager->GetCommandInformation(ID_ZOOM);
    RestartManager();
    EXPECT_TRUE(m_manager->GetCommandInformation(ID_ZOOM).IsValid());
}

TEST_F(CommandInfo, AMissingMasterMenuThrows) {
    m_manager->Initialize(IDR_MISSING);
    // Initialize accepts the ID; the exception comes only when the menu is needed, and again on
    // the second request.
    EXPECT_THROW(m_manager->GetCommandInformation(ID_ZOOM), CMemoryException);
    EXPECT_THROW(m_manager->GetMasterMemMenu(), CMemoryException);
}

TEST_F(CommandInfo, APlaceHolderIsTheFirstIDOfItsRange) {
    for (const int id : {0xE110, 0xE210}) {
        EXPECT_TRUE(m_manager->IsMenuPlaceHolder(id) && !m_manager->IsInPlaceHolderRange(id)) << id;
    }
    // 0xE110 is a placeholder, and 0xE111 to 0xE11F count as its range. 0xE120 is already outside.
    for (const int id : {0xE111, 0xE11F, 0xE21F, 0xFF00}) {
        EXPECT_TRUE(!m_manager->IsMenuPlaceHolder(id) && m_manager->IsInPlaceHolderRange(id)) << id;
    }
    for (const int id : {0xE120, 0xFEFF, -1}) EXPECT_FALSE(m_manager->IsInPlaceHolderRange(id)) << id;

    CString text;
    m_manager->GetPlaceHolderString(0xE110, text);
    // The lookup of -1 must leave the text from the first call untouched.
    m_manager->GetPlaceHolderString(-1, text);
    EXPECT_EQ(text, "Recent File");
}

}  // namespace
