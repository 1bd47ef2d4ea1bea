/*
 * Follows real key presses through the shortcuts to the commands they send. KeyedFrame offers its
 * messages to the shortcuts first and notes what then arrives at its window procedure: commands,
 * reports of released shortcuts, and letter keys that no shortcut took. The tests press keys,
 * change the current table or the in-place state between them, and compare the notes in order.
 */
#include <vector>

#include "tests/core/shortcuts/shortcut_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Offers its messages to the shortcuts as a host does, and notes what comes of them.
class KeyedFrame : public CFrameWnd {
public:
    // Also empties the list, so each expectation covers what happened since the last one.
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

    BOOL PreTranslateMessage(MSG* message) override {
        return GetZrvUiData()->GetCustomizeMgr()->TranslateShortcutKeys(message);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            m_events.push_back("command " + std::to_string(wParam));
        } else if (message == WM_ZRVUI_NOTIFY_APP && wParam == 15) {
            // For this notification lParam points to the ID of the command whose key was released.
            m_events.push_back("released " + std::to_string(*reinterpret_cast<const UINT*>(lParam)));
        } else if (message == WM_KEYDOWN && wParam >= 'A' && wParam <= 'Z') {
            m_events.push_back(std::string("key ") + static_cast<char>(wParam));
        } else {
            return CFrameWnd::WindowProc(message, wParam, lParam);
        }
        return 0;
    }

private:
    std::vector<std::string> m_events;
};

class ShortcutTranslation : public ShortcutTest {
protected:
    ShortcutTranslation() {
        // The frame of the base fixture makes way for the recording one, which must have the focus
        // before keys are pressed, since key messages go to the focused window.
        m_frame->DestroyWindow();
        m_window->LoadFrame(IDR_NO_DOCUMENT);
        m_app.m_pMainWnd = m_window;
        ShowWindow(m_window->m_hWnd, SW_SHOW);
        SetForegroundWindow(m_window->m_hWnd);
        EXPECT_TRUE(PumpUntil([&] { return GetFocus() == m_window->m_hWnd; }));
        StartWorker();
    }

    KeyedFrame* m_window = new KeyedFrame;
};

TEST_F(ShortcutTranslation, ASequenceWaitsFiresAndReportsItsReleaseOnce) {
    KeyDown(VK_CONTROL);
    PressKey('K');
    EXPECT_THAT(m_window->TakeEvents(), IsEmpty());
    KeyDown('C');
    EXPECT_THAT(m_window->TakeEvents(), ElementsAre("command 601"));
    // Letting go of Ctrl reports nothing; the release belongs to C, the key that fired the
    // command.
    KeyUp(VK_CONTROL);
    EXPECT_THAT(m_window->TakeEvents(), IsEmpty());
    KeyUp('C');
    PressKey('C');
    EXPECT_THAT(m_window->TakeEvents(), ElementsAre("released 601", "key C"));

    PressKeys({VK_CONTROL, 'K'});
    // X does not continue Ctrl+K, so it reaches the window and the prefix is dropped. The Ctrl+C
    // after it is therefore a plain key and not command 601.
    PressKey('X');
    PressKeys({VK_CONTROL, 'C'});
    EXPECT_THAT(m_window->TakeEvents(), ElementsAre("key X", "key C"));
}

TEST_F(ShortcutTranslation, TheCurrentTableComesBeforeTheMainOne) {
    m_manager->ChangeCurrentShortcutKeyTable(IDR_AUX_KEYS);
    // Ctrl+O is bound in both tables, and the auxiliary one wins with 604 over 57601. Ctrl+K,
    // Ctrl+U is still found in the main table.
    for (const int key : {'O', 'K', 'U'}) PressKeys({VK_CONTROL, key});
    EXPECT_THAT(m_window->TakeEvents(),
                ElementsAre("command 604", "released 604", "command 602", "released 602"));
}

TEST_F(ShortcutTranslation, InPlaceActivationDropsThePrefixAndTheContainersCommands) {
    PressKeys({VK_CONTROL, 'K'});
    // The window becomes active in place while Ctrl+K is pending. Ctrl+C no longer completes it,
    // Ctrl+W is left alone because 603 is a container command, and Ctrl+O still works.
    const ScopedValue<CWnd*> inPlace(m_app.m_pActiveWnd, m_window);
    for (const int key : {'C', 'W', 'O'}) PressKeys({VK_CONTROL, key});
    EXPECT_THAT(m_window->TakeEvents(), ElementsAre("key C", "key W", "command 57601", "released 57601"));
}

TEST_F(ShortcutTranslation, PlainKeysWorkOnlyInATableThatPermitsThem) {
    static TSCKTableData permissive{IDR_EMPTY_KEYS, kPermitUnmodifiedKeys};
    ASSERT_TRUE(m_manager->RegisterShortcutKeys(0, IDR_MAIN_KEYS, &permissive, 1));
    // N is bound in the main table, but the permission belongs to the other one. The same binding
    // therefore fires just while the permissive table is current.
    Keys().AddShortcutKey(0, Strokes({'N'}), ID_NUDGE);
    PressKey('N');
    m_manager->ChangeCurrentShortcutKeyTable(IDR_EMPTY_KEYS);
    PressKey('N');
    EXPECT_THAT(m_window->TakeEvents(), ElementsAre("key N", "command 604", "released 604"));
}

}  // namespace
