// The frames of floating dockers: their title buttons, rolling up and their borders.
#include <functional>

#include "framework/handle.h"
#include "tests/docking/dockers/docker_host.h"

namespace {

using Sounds = std::vector<std::string>;

constexpr CPoint kOpenSpace(500, 250);

// The next pop-up window that the thread makes refuses to be created, as when the system runs short.
class RefusedPopup {
public:
    RefusedPopup() { s_armed = true; }
    ~RefusedPopup() { s_armed = false; }
    RefusedPopup(const RefusedPopup&) = delete;
    RefusedPopup& operator=(const RefusedPopup&) = delete;

private:
    static LRESULT CALLBACK OnHook(int code, WPARAM wParam, LPARAM lParam) {
        const auto* creation = reinterpret_cast<const CBT_CREATEWND*>(lParam);
        if (code == HCBT_CREATEWND && s_armed && (creation->lpcs->style & WS_POPUP)) {
            s_armed = false;
            s_original = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
                reinterpret_cast<HWND>(wParam), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Refuse)));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LRESULT CALLBACK Refuse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) return FALSE;
        return CallWindowProc(s_original, window, message, wParam, lParam);
    }

    static inline bool s_armed = false;
    static inline WNDPROC s_original = nullptr;
    UniqueHook m_hook{SetWindowsHookEx(WH_CBT, OnHook, nullptr, GetCurrentThreadId())};
};

class FloatFrame : public DockerTest {
protected:
    WDockingFloatFrame& FrameOf(int id) const { return *Docker(id).FindFloatFrame(); }

    // A point of the title band that answers the hit code.
    CPoint ButtonOf(int id, UINT hitCode) const {
        const CRect window = FrameOf(id).GetWindowRect();
        for (int y = window.top; y < window.top + 24; ++y) {
            for (int x = window.right - 1; x > window.CenterPoint().x; --x) {
                if (FrameOf(id).SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) ==
                    static_cast<LRESULT>(hitCode))
                    return {x - 2, y + 2};
            }
        }
        ADD_FAILURE() << "No button " << hitCode;
        return {};
    }

    int ClientHeight(int id) const { return FrameOf(id).GetClientRect().Height(); }

    void GiveTheFrameAFileMenu() const {
        const HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, ID_FILE_NEW, "&New");
        const HMENU menuBar = CreateMenu();
        AppendMenu(menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        // The system destroys it with the frame.
        ::SetMenu(*m_frame, menuBar);
    }

    // A control of the docker, `top` pixels down its window, which destroys it.
    HWND AddControl(int id, const char* kind, const char* text, int top) const {
        return CreateWindowEx(0, kind, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, top, 80, 20,
                              *Docker(id).GetDockWindow(), nullptr, nullptr, nullptr);
    }

    // The window whose menu the thread shows, if it is in a menu.
    static HWND MenuOwner() {
        GUITHREADINFO info{.cbSize = sizeof info};
        GetGUIThreadInfo(GetCurrentThreadId(), &info);
        return info.flags & GUI_INMENUMODE ? info.hwndMenuOwner : nullptr;
    }
    bool IsRolledUp(int id) const { return (Docker(id).GetCustomData() & 1) != 0; }
};

TEST_F(FloatFrame, TheRollUpButtonLeavesTheTitleAndTheFileKeepsIt) {
    Add(1, kDockBarFloating, kOpenSpace);
    const CRect open = FrameOf(1).GetWindowRect();
    ASSERT_EQ(ClientHeight(1), 300);

    Click(ButtonOf(1, kHitRollupButton));
    EXPECT_EQ(ClientHeight(1), 0);
    EXPECT_TRUE(IsRolledUp(1));
    EXPECT_EQ(m_sounds, Sounds{"CMNUISoundDockerRollUp"});

    Reload();
    EXPECT_EQ(ClientHeight(1), 0);
    EXPECT_TRUE(IsRolledUp(1));
    EXPECT_EQ(m_sounds, (Sounds{"CMNUISoundDockerRollUp", "CMNUISoundDockerRollUp"}));
    m_sounds.clear();
    Click(ButtonOf(1, kHitRollupButton));
    EXPECT_EQ(FrameOf(1).GetWindowRect(), open);
    EXPECT_FALSE(IsRolledUp(1));
    EXPECT_EQ(m_sounds, Sounds{"CMNUISoundDockerRollDown"});
}

TEST_F(FloatFrame, TheThinTitleIsTenPixelsAndItsButtonsWork) {
    Add(1, kDockBarFloating, kOpenSpace);
    const CRect standard = FrameOf(1).GetWindowRect();
    const int shorter = GetSystemMetrics(SM_CYSMCAPTION) - 1 - 10;

    // An open frame keeps its size, and its docker takes the room that the title leaves.
    m_docking.SetFloatingTitleStyle(0);
    EXPECT_EQ(FrameOf(1).GetWindowRect(), standard);
    EXPECT_EQ(ClientHeight(1), 300 + shorter);
    Add(2, kDockBarFloating, {100, 100});
    EXPECT_EQ(FrameOf(2).GetWindowRect().Height(), standard.Height() - shorter);

    Click(ButtonOf(2, kHitRollupButton));
    EXPECT_TRUE(IsRolledUp(2));
    EXPECT_EQ(ClientHeight(2), 0);
    m_docking.SetFloatingTitleStyle(1);
}

TEST_F(FloatFrame, ARolledUpFrameStaysRolledUpAcrossTitleStyles) {
    Add(1, kDockBarFloating, kOpenSpace);
    Click(ButtonOf(1, kHitRollupButton));
    for (const int style : {0, 1, 0, 1}) {
        SCOPED_TRACE(style);
        m_docking.SetFloatingTitleStyle(style);
        EXPECT_TRUE(IsRolledUp(1));
        EXPECT_EQ(ClientHeight(1), 0);
    }
    Click(ButtonOf(1, kHitRollupButton));
    EXPECT_FALSE(IsRolledUp(1));
    EXPECT_EQ(ClientHeight(1), 300);
}

TEST_F(FloatFrame, ADockerWhoseFrameCannotBeMadeStaysRolledUp) {
    Add(1, kDockBarFloating, kOpenSpace);
    Click(ButtonOf(1, kHitRollupButton));
    Click(ButtonOf(1, kHitCloseButton));
    PumpMessages();
    {
        const RefusedPopup refused;
        EXPECT_FALSE(m_docking.ShowDockingWindow(1, TRUE));
    }
    EXPECT_EQ(Docker(1).GetDockPos(), kDockBarHiddenFloating);
    EXPECT_TRUE(IsRolledUp(1));

    EXPECT_TRUE(m_docking.ShowDockingWindow(1, TRUE));
    EXPECT_EQ(ClientHeight(1), 0);
    Click(ButtonOf(1, kHitRollupButton));
    EXPECT_EQ(ClientHeight(1), 300);
}

TEST_F(FloatFrame, AFrameRolledUpBySizingOpensAtTheDefaultHeight) {
    Add(1, kDockBarFloating, kOpenSpace);
    const CRect open = FrameOf(1).GetWindowRect();
    Drag({open.CenterPoint().x, open.bottom - 2}, {open.CenterPoint().x, open.top - 100});
    EXPECT_EQ(ClientHeight(1), 0);
    EXPECT_TRUE(IsRolledUp(1));

    Click(ButtonOf(1, kHitRollupButton));
    EXPECT_EQ(ClientHeight(1), 300);
    EXPECT_FALSE(IsRolledUp(1));
}

TEST_F(FloatFrame, TheCloseButtonHidesTheDockerUntilItIsShown) {
    Add(1, kDockBarFloating, kOpenSpace);
    const CRect open = FrameOf(1).GetWindowRect();
    Click(ButtonOf(1, kHitCloseButton));
    PumpMessages();
    EXPECT_EQ(Docker(1).GetDockPos(), kDockBarHiddenFloating);
    EXPECT_EQ(Docker(1).FindFloatFrame(), nullptr);

    m_docking.ShowDockingWindow(1, TRUE);
    EXPECT_EQ(Docker(1).GetDockPos(), kDockBarFloating);
    EXPECT_EQ(FrameOf(1).GetWindowRect(), open);
}

TEST_F(FloatFrame, AButtonLeftBeforeTheReleaseDoesNothing) {
    Add(1, kDockBarFloating, kOpenSpace);
    const CRect open = FrameOf(1).GetWindowRect();
    const CPoint button = ButtonOf(1, kHitRollupButton);
    RunScript([&] {
        MouseDown(button);
        GlideMouse(button + CSize(0, 120));
        MouseUp();
    });
    EXPECT_EQ(FrameOf(1).GetWindowRect(), open);
    EXPECT_EQ(m_sounds, Sounds());
}

TEST_F(FloatFrame, ADoubleClickOnTheCaptionDocksTheDockerWhereItCameFrom) {
    Add(1, kDockBarLeft);
    Add(2, kDockBarLeft);
    for (const int id : {1, 2}) {
        EXPECT_TRUE(Bar(kDockBarFloating).PlaceDockObj(&Docker(id), {id * 300, 200}, FALSE, nullptr));
    }
    m_sounds.clear();
    DoubleClick(CaptionOf(1));
    EXPECT_EQ(Lines(kDockBarLeft), "1");
    DoubleClick(CaptionOf(2));
    EXPECT_EQ(Bar(kDockBarLeft).GetDockers().size(), 2U);
    EXPECT_EQ(m_sounds, (Sounds{"CMNUISoundDockerDock", "CMNUISoundDockerStack"}));
    EXPECT_EQ(Lines(kDockBarFloating), "");
}

// A busy UI thread finds the whole gesture in its queue, the pointer already at its end when it handles the
// press. The drag is to go as if the thread had kept up.
TEST_F(FloatFrame, ACaptionDragHandledLateGoesAsAPromptOne) {
    Add(1, kDockBarFloating, kOpenSpace);
    const CSize way(60, 40);
    const CRect start = FrameOf(1).GetWindowRect();
    Drag(CaptionOf(1), CaptionOf(1) + way);
    const CSize prompt = FrameOf(1).GetWindowRect().TopLeft() - start.TopLeft();
    ASSERT_NE(prompt, CSize());

    const CRect before = FrameOf(1).GetWindowRect();
    const CPoint caption = CaptionOf(1);
    MoveMouse(caption);
    const auto press = [](DWORD flags) {
        INPUT input{.type = INPUT_MOUSE, .mi = {.dwFlags = flags}};
        SendInput(1, &input, sizeof input);
    };
    press(MOUSEEVENTF_LEFTDOWN);
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        const CPoint point = caption + CSize(way.cx * step / kSteps, way.cy * step / kSteps);
        SetCursorPos(point.x, point.y);
    }
    press(MOUSEEVENTF_LEFTUP);
    PumpMessages();
    EXPECT_EQ(FrameOf(1).GetWindowRect(), before + CPoint(prompt));
}

TEST_F(FloatFrame, OnlyAResizableDockerHasASizingBorder) {
    Add(1, kDockBarLeft);
    auto& fixed = dynamic_cast<LayoutDialog&>(Add(2, kDockBarLeft));
    fixed.resizable = false;
    for (const int id : {1, 2})
        EXPECT_TRUE(Bar(kDockBarFloating).PlaceDockObj(&Docker(id), kOpenSpace, FALSE, nullptr));
    EXPECT_TRUE(FrameOf(1).GetStyle() & WS_THICKFRAME);
    EXPECT_FALSE(FrameOf(2).GetStyle() & WS_THICKFRAME);
    EXPECT_EQ(FrameOf(2).GetClientRect().Size(), CSize(160, 300));
}

// The menu keys reach the frame's menu bar from a floating docker as they do from the frame itself: Alt with
// a letter, Alt alone and F10 open it, whether the keyboard is with the floating frame or with a control of
// the docker. Alt with Space opens the floating frame's own system menu.
TEST_F(FloatFrame, TheMenuKeysOpenTheMenuBarOfTheFrame) {
    GiveTheFrameAFileMenu();
    Add(1, kDockBarFloating, kOpenSpace);
    const HWND floating = FrameOf(1);
    const HWND control = AddControl(1, "EDIT", "", 5);
    const struct {
        const char* keys;
        std::function<void()> press;
        HWND owner;
    } cases[] = {
        {"Alt+F",
         [] {
             PressKeys({VK_MENU, 'F'});
         },
         *m_frame},
        {"Alt", [] { PressKey(VK_MENU); }, *m_frame},
        {"F10", [] { PressKey(VK_F10); }, *m_frame},
        {"Alt+Space",
         [] {
             PressKeys({VK_MENU, VK_SPACE});
         },
         floating},
    };
    for (const CPoint click : {CaptionOf(1), ScreenPoint(control, CPoint(10, 10))}) {
        for (const auto& [keys, press, owner] : cases) {
            SCOPED_TRACE(keys);
            Click(click);
            ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == floating; }));
            RunScript([&] {
                press();
                EXPECT_TRUE(WaitUntil([&] { return MenuOwner() == owner; }));
                // Each Escape closes one level, and one too many would reach the docker.
                bool open = true;
                for (int escape = 0; escape < 3 && open; ++escape) {
                    PressKey(VK_ESCAPE);
                    WaitForUiThread();
                    OnUiThread([&] { open = MenuOwner() != nullptr; });
                }
                EXPECT_FALSE(open);
            });
        }
    }
}

// A mnemonic of the docker's own controls comes before the frame's menu bar, though the letter opens a menu
// there.
TEST_F(FloatFrame, TheDockersOwnMnemonicsComeFirst) {
    GiveTheFrameAFileMenu();
    Add(1, kDockBarFloating, kOpenSpace);
    const HWND typed = AddControl(1, "EDIT", "", 5);
    const HWND found = AddControl(1, "BUTTON", "&Find", 30);
    Click(ScreenPoint(typed, CPoint(10, 10)));
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == typed; }));
    RunScript([&] {
        PressKeys({VK_MENU, 'F'});
        EXPECT_TRUE(WaitUntil([&] { return GetFocus() == found; }));
        WaitForUiThread();
        OnUiThread([&] { EXPECT_EQ(MenuOwner(), nullptr); });
    });
}

}  // namespace
