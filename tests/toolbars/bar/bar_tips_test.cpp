/*
 * Checks the tooltip and the status line that follow the pointer over toolbar items. Input is
 * simulated on a docked and a floating bar, and messages are pumped until the tip appears or the
 * fly-by state clears. The tip is read from the real tooltip window, the status texts from the
 * messages that reach the frame.
 */
#include "framework/ids.h"
#include "support/toolbar_fixture.h"
#include "tests/toolbars/bar/command_texts.h"
#include "zrvui/core/settings.h"

namespace {

// What the tooltip shows; empty while it is hidden.
std::string ShownTip() {
    const HWND tip = FindWindow(TOOLTIPS_CLASS, nullptr);
    if (!tip || !IsWindowVisible(tip)) return {};
    char text[200] = {};
    TOOLINFO tool{.cbSize = static_cast<UINT>(TTTOOLINFO_V1_SIZE)};
    // The first message fills in the current tool's owner and id, which the second needs to find
    // the text. The text pointer is set in between, since the first call may write to the
    // structure. The buffer starts zeroed, so a failed query reads as empty.
    SendMessage(tip, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = text;
    SendMessage(tip, TTM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The texts and shortcut keys are registered before Start, and the second bar floats so that tips
// are tried on a window outside the frame as well.
class BarTipsTest : public ToolBarTest {
protected:
    BarTipsTest() {
        m_customizeMgr.Initialize(IDR_TEST_BAR_MASTER);
        m_customizeMgr.RegisterDynamicCmds(5000, 5099);
        m_customizeMgr.RegisterShortcutKeys(0, IDR_TEST_BAR_KEYS);
        m_customizeMgr.GetCurrentShortcutKeyTable();
        const POINT floatAt{400, 350};
        AddDefaultBar(1, "Docked", {ID_TEST_NEW, 101});
        AddDefaultBar(2, "Floating", {ID_TEST_OPEN}, kBarVisible | kBarSideFloating, &floatAt);
        Start();
    }

    // The tip appears after a delay, so messages must keep flowing until the text matches.
    static bool TipBecomes(const char* text) {
        return PumpUntil([=] { return ShownTip() == text; });
    }
};

TEST_F(BarTipsTest, TheTipNamesTheCommandAndItsFirstShortcutAndFollowsThePointer) {
    CString keys;
    m_customizeMgr.GetShortCutKeyStrings(ID_TEST_NEW, keys);
    // The command needs at least two shortcuts, separated by line breaks; otherwise the test could
    // not show that only the first enters the tip.
    ASSERT_GT(keys.Find('\n'), 0);
    const CString newTip = "New drawing\n" + keys.Line(0);

    GlideMouse(CenterOfItem(ID_TEST_NEW));
    EXPECT_TRUE(TipBecomes(newTip)) << ShownTip();
    MoveMouse(CenterOf(Frame()) + CSize(200, 0));
    EXPECT_EQ(ShownTip(), "");

    GlideMouse(CenterOfItem(ID_TEST_OPEN));
    EXPECT_TRUE(TipBecomes("Open")) << ShownTip();
    // The tip's window goes with the floating frame that owns it.
    WZorvaToolBar::DockToolBar(2, DockPosition::Left, 0, 0);
    GlideMouse(CenterOfItem(ID_TEST_NEW));
    EXPECT_TRUE(TipBecomes(newTip)) << ShownTip();

    // Switching tips off has to hide the one on display at once, without a further mouse move.
    ZRVUIEnableToolTips(FALSE);
    EXPECT_EQ(ShownTip(), "");
    WZorvaToolBar::CancelToolTips();
    EXPECT_FALSE(IsWindowVisible(FindWindow(TOOLTIPS_CLASS, nullptr)));
}

TEST_F(BarTipsTest, TheStatusLineDescribesTheItemUnderThePointer) {
    std::vector<std::string> prompts;
    Frame().intercept = [&](UINT message, WPARAM id, LPARAM text) {
        if (message == WM_SETMESSAGESTRING)
            prompts.emplace_back(id == AFX_IDS_IDLEMESSAGE ? "idle" : reinterpret_cast<const char*>(text));
        return std::nullopt;
    };
    MoveMouse(CenterOfItem(ID_TEST_NEW));
    // Still the same item, so no second prompt may follow. Item 101 then has no description and
    // yields the idle text, which makes four prompts from these moves and the reset.
    MoveMouse(CenterOfItem(ID_TEST_NEW) + CSize(1, 1));
    MoveMouse(CenterOfItem(101));
    MoveMouse(CenterOfItem(ID_TEST_OPEN));
    ResetInput();
    EXPECT_TRUE(PumpUntil([] { return !CControlBar::GetFlyByStatus().owner; }));
    // The handler refers to the local vector, so it must be gone before the vector is.
    Frame().intercept = nullptr;
    EXPECT_EQ(prompts, (std::vector<std::string>{"Makes a drawing", "idle", "Opens a drawing", "idle"}));
}

}  // namespace
