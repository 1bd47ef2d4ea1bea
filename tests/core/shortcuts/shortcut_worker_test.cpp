/*
 * Checks the background worker that loads the shortcuts, above all what the host sees before it is
 * done, when it fails, and when other work runs beside it. The tests use StartWorker, which
 * returns without waiting, so that later calls meet the worker at any stage. What they pin is that
 * the results do not depend on timing: the same menus, the same IDs, and a host that keeps running
 * without shortcuts.
 */
#include <future>

#include "tests/core/shortcuts/shortcut_host.h"

namespace {

class ShortcutWorker : public ShortcutTest {
protected:
    void ExpectNoShortcuts() {
        MSG key{.message = WM_KEYDOWN, .wParam = VK_F2};
        EXPECT_FALSE(m_manager->TranslateShortcutKeys(&key));
        // Choosing a table that was never loaded must do no harm; the current table stays 0.
        m_manager->ChangeCurrentShortcutKeyTable(IDR_AUX_KEYS);
        EXPECT_EQ(m_manager->GetCurrentShortcutKeyTable(), 0U);
        EXPECT_EQ(KeyTexts(ID_FILE_OPEN), "");
        EXPECT_FALSE(m_manager->SaveShortcutKeys() || m_manager->LoadShortcutKeys());
        EXPECT_FALSE(GetZrvUiData()->UsingSckManager());
    }
};

TEST_F(ShortcutWorker, TheHostRunsOnWithoutShortcutsWhenThereAreNoTables) {
    ExpectNoShortcuts();
    for (const UINT mainTable : {0, IDR_BAD_KEYS}) {
        StartWorker(mainTable);
        ExpectNoShortcuts();
    }

    const Bytes whole =
        MainTableFile(2) + StoredNamedLeaf(VK_F2, "Mac", "Go") + StoredNamedLeaf(VK_F3, "Mac", "Stop");
    // One byte is missing at the end, inside the second name. The first entry was complete, yet
    // the ID for Go must not stay allocated once the file is refused.
    WriteFileBytes(DefaultFile(), Bytes(whole.begin(), whole.end() - 1));
    StartWorker();
    ExpectNoShortcuts();
    // Counts as initialized although loading failed: the worker is done, just without a result.
    EXPECT_TRUE(m_manager->IsSckInitialized());
    EXPECT_FALSE(Ids().IsAllocatedID(kFirstDynamicId));
}

TEST_F(ShortcutWorker, RunsAtTheLowestPriorityAndGivesItsBoxesNoOwner) {
    std::promise<void> asking;
    std::promise<void> answered;
    // The handler runs on the worker's thread. It signals that the box is up and then holds the
    // worker there until the test has looked at the unfinished state.
    SetMessageBoxHandler([&](const MessageBoxRequest& box) {
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_LOWEST);
        asking.set_value();
        answered.get_future().wait();
        return IDOK;
    });
    UseMainMenu("&Open=0xE101");
    const HMENU menu = m_manager->GetMainMenu();
    WriteFileBytes(DefaultFile(), Text("junk"));

    StartWorker();
    asking.get_future().wait();
    // This query must return at once with null; waiting for the worker here would deadlock, as the
    // box is answered afterwards.
    EXPECT_EQ(GetReadySckManager(), nullptr);
    answered.set_value();
    EXPECT_TRUE(PumpUntil([&] { return DescribeMenu(menu) == "&Open\tCtrl+O=0xE101"; }));
    EXPECT_NE(GetReadySckManager(), nullptr);
}

TEST_F(ShortcutWorker, LoadingTheMenusAtOnceAlwaysGivesTheSameMenusAndIDs) {
    WriteFileBytes(DefaultFile(),
                   MainTableFile(2) + StoredNamedLeaf(VK_F2, "Mac", "Stop") + StoredLeaf(VK_F3, 0xE101));
    // The menus are saved with Go as 0x7000 and Stop as 0x7001, whereas the shortcut file mentions
    // Stop alone.
    Ids().AllocateID("Mac", "Go");
    Ids().AllocateID("Mac", "Stop");
    UseMainMenu("&File{&Open=0xE101, Go=0x7000, Stop=0x7001}");
    ASSERT_TRUE(SaveZorvaMenus());

    for (int run = 0; run < 100; ++run) {
        m_manager->DeallocateMenu(m_manager->GetMainMenu());
        StartWorker();
        // Every other run starts the menus just as the worker turns to them.
        while (run % 2 != 0 && !m_manager->IsSckInitialized()) SwitchToThread();
        LoadZorvaMenus();
        // Stop gets 0x7000 because the shortcut file is read before the menus ask for IDs; Go then
        // receives 0x7001. The reverse would mean that the menus had overtaken the worker.
        ASSERT_EQ(MainMenu(), DescribeMenu(MakeMenu("&File{&Open\tF3=0xE101, Go=0x7001, Stop\tF2=0x7000}")))
            << run;
    }
}

TEST_F(ShortcutWorker, HasTheIDManagerToItselfAndIsOutlivedByItsOwner) {
    WriteFileBytes(DefaultFile(), MainTableFile(1) + StoredNamedLeaf(VK_F2, "Mac", "Stop"));
    StartWorker();
    // Called right after the start, yet it must wait its turn: the worker gives 0x7000 to Stop
    // first.
    EXPECT_EQ(Ids().AllocateID("Mac", "Go"), kFirstDynamicId + 1);

    m_frame->DestroyWindow();
    StartWorker();
    // The manager dies straight after starting a worker and must leave no shortcut manager
    // registered, however far the worker has come.
    m_manager.reset();
    EXPECT_FALSE(GetZrvUiData()->UsingSckManager());
}

}  // namespace
