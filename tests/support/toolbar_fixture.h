// The fixture of the toolbar tests: a small host with an item table, three application modes and a frame
// that records what reaches it.
//
//     AddDefaultBar(1, "Standard", {101, 102, kSpacerCommand, 103});
//     Start();
//     Click(CenterOfItem(103));
//     EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(103)));
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/probe_item.h"
#include "support/ui_test.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/docking/frames.h"
#include "zrvui/toolbars.h"

// The item table. The frame handles every command from the first button to kLastHandledCommand.
constexpr UINT kFirstTestButton = 101;  // Plain buttons.
constexpr UINT kLastTestButton = 150;
constexpr UINT kTestToggle = 201;
constexpr UINT kTestRadio = 202;
constexpr UINT kTestStacked = 203;  // Its lower half is 204.
constexpr UINT kTestProbe = 301;
constexpr UINT kSecondTestProbe = 302;
constexpr UINT kTestPair = 303;  // A probe whose companion is another.
constexpr UINT kTestCompanion = 304;
constexpr UINT kLastHandledCommand = 899;
constexpr UINT kUnhandledButton = 900;

constexpr UINT kModeA = 7001;  // The mode at first.
constexpr UINT kModeB = 7002;
constexpr UINT kModeC = 7003;

// The wParam of the WM_COMMAND that a button posts.
constexpr WPARAM ButtonCommand(UINT command) {
    return MAKEWPARAM(command, kToolBarNotifyCode);
}

class RecordingFrame : public WZorvaSDIFrameWnd {
public:
    struct CommandState {
        bool enabled = true;
        int check = 0;
    };

    std::vector<WPARAM> commands;
    std::vector<AppNotification> notifications;
    std::vector<std::pair<UINT, bool>> shownBars;  // From BarShown.
    std::vector<BarItemInfo> itemChanges;          // From ItemDropped and ItemDraggedOff.
    std::vector<UINT> tornOffBars;                 // From FlyoutTornOff.
    // What the update handler says. It leaves other commands enabled, and their check state alone.
    std::map<UINT, CommandState> states;
    // Sees each message first, and may answer it.
    std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)> intercept;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP();

private:
    void RecordNotification(AppNotification code, LPARAM record);
    void OnTestCommand(UINT /*command*/) {}
    void OnUpdateTestCommand(CCmdUI* ui);
};

class TestCustomizeMgr : public WCustomizeMgr {
public:
    UINT GetCurrentApplicationMode(CFrameWnd*) override { return mode; }
    UINT GetCurrentApplicationMode() override { return mode; }

    UINT mode = kModeA;
};

class ToolBarTest : public UiTest {
protected:
    ToolBarTest();
    ~ToolBarTest() override;

    // Initialises the toolbars from m_itemTable and m_flyoutTable, which must not change afterwards. The
    // functions below call it when they need to.
    void InitToolBars();
    void AddDefaultBar(UINT id, const char* name, const std::vector<UINT>& commands, UINT style = kBarVisible,
                       const POINT* position = nullptr);

    // A hidden frame with dock bars. The first is the application's main window.
    RecordingFrame& MakeFrame(const CRect& rect = CRect(200, 150, 800, 600));
    // Makes the main frame, loads its bars, shows it and waits until it is active.
    void Start();
    void ShowFrame();
    // The next frame to be made is the main frame again.
    void DestroyFrames();

    RecordingFrame& Frame() const { return *m_frames.front(); }
    // These throw, and so fail the test, when the main frame has no such thing.
    static WZorvaToolBar& Bar(BarKey key);
    // From the current lists; either member of a pair is found.
    static WZorvaToolBarItem& Item(UINT command);
    static ProbeItem& Probe(UINT command = kTestProbe) { return dynamic_cast<ProbeItem&>(Item(command)); }

    // The commands of a list's entries, spacers included.
    static std::vector<UINT> CommandsOf(WZorvaToolBar& bar, UINT mode = kCurrentMode);
    // Points on the screen. The free one lies in the bar's margin, at the gripper's end.
    static CPoint CenterOfItem(UINT command);
    static CPoint FreePointOf(const WZorvaToolBar& bar);

    static WZorvaToolBarManager& Manager() { return *WZorvaToolBar::GetToolBarManager(nullptr); }
    // Changes the application mode, and lets the bars follow.
    void SwitchMode(UINT mode);

    std::vector<ItemData> m_itemTable;
    std::vector<FlyoutData> m_flyoutTable;
    TestCustomizeMgr m_customizeMgr;
    std::vector<std::string> m_sounds;

private:
    bool m_toolBarsInitialized = false;
    std::vector<Watch<RecordingFrame>> m_frames;
};
