/*
 * Checks the tree of strokes behind a shortcut table: adding, finding and pruning, filtering by
 * kind of command, and the references its leaves hold on dynamic IDs. The later tests follow the
 * tree into what is derived from it, namely key texts, menu texts, menu tips and in-place
 * accelerators. The fixture waits for the worker, so the tests begin with the factory shortcuts
 * loaded; table ID 0 stands for the main table.
 */
#include "tests/core/macro_category.h"
#include "tests/core/shortcuts/shortcut_host.h"

namespace {

class ShortcutTree : public ShortcutTest {
protected:
    ShortcutTree() { StartKeys(); }

    static ShortcutMatch Find(std::initializer_list<DWORD> strokes, ShortcutFilter filter = kAllCommands) {
        return Keys().FindShortcutKey(0, Strokes(strokes), filter);
    }
};

TEST_F(ShortcutTree, RefusesConflictsAndPrunesWhatIsLeftEmpty) {
    EXPECT_FALSE(Keys().AddShortcutKey(0, Strokes({}), 1));
    // Ctrl+K is already a prefix and cannot be a command too. In turn Ctrl+K, Ctrl+C is complete
    // and cannot be continued with X, and the table of the fourth call is not registered.
    EXPECT_FALSE(Keys().AddShortcutKey(0, Strokes({Ctrl('K')}), 1));
    EXPECT_FALSE(Keys().AddShortcutKey(0, Strokes({Ctrl('K'), Ctrl('C'), 'X'}), 1));
    EXPECT_FALSE(Keys().AddShortcutKey(IDR_EMPTY_KEYS, Strokes({VK_F3}), 1));
    // The search ends at the leaf for Ctrl+C, so a surplus stroke does not keep it from matching.
    // Deleting below works the same way, whereas deleting a mere prefix does nothing.
    EXPECT_EQ(Find({Ctrl('K'), Ctrl('C'), 'X'}), kShortcutAssigned);
    Keys().DeleteShortcutKey(0, Strokes({Ctrl('K')}));
    EXPECT_EQ(Table(), kDefaultShortcuts);
    EXPECT_FALSE(Keys().IsDirty());

    Keys().DeleteShortcutKey(0, Strokes({Ctrl('K'), Ctrl('C'), 'X'}));
    // Ctrl+K, Ctrl+U still hangs below the prefix. Once that goes too, the empty node is removed
    // and Ctrl+K is free.
    EXPECT_EQ(Find({Ctrl('K')}), kShortcutPrefix);
    EXPECT_TRUE(Keys().IsDirty());
    Keys().RemoveCmdFromSckTable(0, ID_UNCOMMENT);
    EXPECT_EQ(Find({Ctrl('K')}), kShortcutUnassigned);
    EXPECT_EQ(Table(), "Ctrl+W=603 Ctrl+O=57601");
}

TEST_F(ShortcutTree, FiltersPrefixesByTheCommandsBelowThem) {
    // A prefix counts when a command below it passes the filter. At first just 601 and 602 are
    // there, neither a container command; with 603 added, both filters find something.
    EXPECT_EQ(Find({Ctrl('K')}, kOnlyContainerCommands), kShortcutUnassigned);
    Keys().AddShortcutKey(0, Strokes({Ctrl('K'), 'W'}), ID_CLOSE_CONTAINER);
    EXPECT_EQ(Find({Ctrl('K')}, kOnlyContainerCommands), kShortcutPrefix);
    EXPECT_EQ(Find({Ctrl('K')}, kNoContainerCommands), kShortcutPrefix);

    Keys().RemoveCmdFromAllSckTables(ID_COMMENT);
    Keys().RemoveCmdFromAllSckTables(ID_UNCOMMENT);
    EXPECT_EQ(Find({Ctrl('K')}, kNoContainerCommands), kShortcutUnassigned);
}

TEST_F(ShortcutTree, EachLeafHoldsOneReferenceToADynamicID) {
    Keys().AddShortcutKey(0, Strokes({VK_F3}), "Mac", "Go");
    // Binds the ID that the names received in the line before. Three leaves now share it, and
    // deleting two must leave it alive for F5.
    Keys().AddShortcutKey(0, Strokes({VK_F4}), kFirstDynamicId);
    Keys().AddShortcutKey(IDR_AUX_KEYS, Strokes({VK_F5}), "Mac", "Go");
    Keys().DeleteShortcutKey(0, Strokes({VK_F4}));
    Keys().DeleteShortcutKey(0, Strokes({VK_F3}));
    m_manager->ChangeCurrentShortcutKeyTable(IDR_AUX_KEYS);
    CString text;
    m_manager->GetShortCutKeyStrings("Mac", "Go", text);
    EXPECT_EQ(text, "F5");

    // The command comes before its category here, the reverse of AddShortcutKey. With the last
    // leaf gone the ID must be free; a surplus reference would keep it allocated.
    m_manager->RemoveDynamicCommandFromUI({"Go", "Mac", kFirstDynamicId});
    EXPECT_FALSE(Ids().IsAllocatedID(kFirstDynamicId));
}

TEST_F(ShortcutTree, ACommandThatGetsNoIDLeavesNoPrefixBehind) {
    // The range shrinks to a single ID, which Stop takes, so that Go can get none. The nodes for
    // F3 and A must not stay behind as a prefix leading nowhere.
    m_manager->RegisterDynamicCmds(kFirstDynamicId, kFirstDynamicId);
    Ids().AllocateID("Mac", "Stop");
    EXPECT_FALSE(Keys().AddShortcutKey(0, Strokes({VK_F3, 'A', 'B'}), "Mac", "Go"));
    EXPECT_EQ(Find({VK_F3}), kShortcutUnassigned);
}

TEST_F(ShortcutTree, TextsAndMenusFollowTheCurrentTable) {
    UseMainMenu("&Open=0xE101");
    Keys().AddShortcutKey(0, Strokes({VK_F3}), ID_FILE_OPEN);
    EXPECT_EQ(KeyTexts(ID_FILE_OPEN), "Ctrl+O\nF3");

    m_manager->ChangeCurrentShortcutKeyTable(IDR_AUX_KEYS);
    // The table is not registered, so the call fails and the auxiliary one stays current.
    EXPECT_FALSE(Keys().ChangeCurrentTable(IDR_EMPTY_KEYS));
    // Ctrl+O has dropped out because the auxiliary table gives that stroke to command 604. The
    // menu shows the first text that is left.
    EXPECT_EQ(KeyTexts(ID_FILE_OPEN), "F3\nF2");
    EXPECT_EQ(MainMenu(), "&Open\tF3=0xE101");

    ShowZorvaMenuShortcuts(FALSE);
    EXPECT_EQ(MainMenu(), "&Open=0xE101");
    // The menus are saved and loaded while the key texts are hidden, and loading must not bring
    // them back.
    ASSERT_TRUE(SaveZorvaMenus());
    EXPECT_TRUE(LoadZorvaMenus());
    EXPECT_EQ(MainMenu(), "&Open=0xE101");
    m_manager->ChangeCurrentShortcutKeyTable(0);
    ShowZorvaMenuShortcuts(TRUE);
    EXPECT_EQ(MainMenu(), "&Open\tCtrl+O=0xE101");
}

TEST_F(ShortcutTree, MenuTipsShowTheKeysAndADynamicCommandsHelp) {
    m_manager->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
    Keys().AddShortcutKey(0, Strokes({VK_F3}), "Mac", "Go");
    const WMenuTipWithSCKeysPlugin tips;
    CString text;
    EXPECT_TRUE(tips.GetShortcutKeyString(kFirstDynamicId, text));
    // The help of a dynamic command comes first and its keys follow on a new line.
    EXPECT_EQ(text, "Runs Go\nF3");
    EXPECT_TRUE(tips.GetShortcutKeyString(ID_COMMENT, text));
    EXPECT_EQ(text, "Ctrl+K,Ctrl+C");
    // 604 has a key in the auxiliary table, but that table is not current.
    EXPECT_FALSE(tips.GetShortcutKeyString(ID_NUDGE, text));
}

TEST_F(ShortcutTree, OneStrokeContainerShortcutsBecomeTheInPlaceAccelerators) {
    Keys().AddShortcutKey(0, Strokes({'!' | kStrokeCharacter | kStrokeAlt}), ID_CLOSE_CONTAINER);
    Keys().AddShortcutKey(0, Strokes({VK_F3, 'W'}), ID_CLOSE_CONTAINER);
    m_manager->SaveShortcutKeys();

    ACCEL table[3]{};
    // Three shortcuts lead to the container command, but an accelerator holds a single stroke, so
    // F3, W is left out.
    ASSERT_EQ(CopyAcceleratorTable(m_template.m_hAccelInPlace, table, 3), 2);
    const auto fields = [](ACCEL entry) { return std::array<int, 3>{entry.fVirt, entry.key, entry.cmd}; };
    // A character stroke gives an entry without FVIRTKEY, whose key is a character code; Ctrl+W is
    // stored as a virtual key.
    EXPECT_THAT(fields(table[0]), testing::ElementsAre(FNOINVERT | FALT, '!', ID_CLOSE_CONTAINER));
    EXPECT_THAT(fields(table[1]),
                testing::ElementsAre(FNOINVERT | FVIRTKEY | FCONTROL, 'W', ID_CLOSE_CONTAINER));
}

}  // namespace
