/*
 * Checks the simulated mouse and keyboard against real windows. Pad records the clicks that reach
 * it and runs its own tracking loop for a middle-button drag, while the Input fixture shows it at
 * a known place on the screen. Tests that meet a nested loop, for a drag or a menu, act from a
 * script and look at window state through OnUiThread.
 */
#include "support/input.h"

#include <vector>

#include "framework/tracking_loop.h"
#include "framework/window.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;

// Records its clicks, and tracks a drag that starts with the middle button.
class Pad : public CWnd {
public:
    std::vector<UINT> clicks;
    std::vector<CPoint> dragPoints;
    bool isDragging = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) clicks.push_back(message);
        if (message == WM_MBUTTONDOWN) Track();
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    // The capture keeps moves coming while the pointer is outside the pad. Both scoped objects
    // undo themselves when the button-up ends the loop, so isDragging is true only while the loop
    // runs.
    void Track() {
        const ScopedCapture capture(m_hWnd);
        const ScopedValue dragging(isDragging, true);
        RunTrackingLoop(m_hWnd, [this](const MSG& message) {
            if (message.message == WM_MOUSEMOVE) dragPoints.emplace_back(message.pt);
            return message.message == WM_MBUTTONUP ? Tracking::Finish : Tracking::Swallow;
        });
    }
};

class Input : public UiTest {
protected:
    Input() {
        // Without CS_DBLCLKS Windows sends two plain button-downs and no WM_LBUTTONDBLCLK.
        m_pad.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Pad", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                       CRect(100, 100, 400, 300), nullptr, 0);
    }

    Pad m_pad;
};

TEST_F(Input, OnlyADoubleClickCountsAsOne) {
    Click(CenterOf(m_pad));
    Click(CenterOf(m_pad));
    DoubleClick(CenterOf(m_pad));
    EXPECT_THAT(m_pad.clicks, ElementsAre(WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK));
}

TEST_F(Input, AModalLoopGetsEachMoveOnceAndInOrder) {
    std::vector<CPoint> path;
    // The points jump from side to side: (700,200), (151,201), (702,202). Those near 700 lie
    // outside the pad, which ends at 400.
    for (int i = 0; i < 40; ++i) path.emplace_back(i % 2 ? 150 + i : 700 + i, 200 + i);

    RunScript([&] {
        MouseDown({200, 200}, MouseButton::Middle);
        for (const CPoint point : path) MoveMouse(point);
        OnUiThread([&] { EXPECT_TRUE(m_pad.isDragging); });
        MouseUp(MouseButton::Middle);
    });
    EXPECT_FALSE(m_pad.isDragging);
    EXPECT_EQ(m_pad.dragPoints, path);
}

TEST_F(Input, DraggingTheCaptionMovesTheWindow) {
    Drag({200, 110}, {500, 410});
    EXPECT_EQ(m_pad.GetWindowRect(), CRect(400, 400, 700, 600));
}

TEST_F(Input, KeysReachTheFocus) {
    CWnd edit;
    edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &m_pad, 1);
    Click(CenterOf(edit));
    TypeText("Hi, you!");
    // Shift+Left selects the exclamation mark, which the next character replaces.
    PressKeys({VK_SHIFT, VK_LEFT});
    TypeText("?");
    EXPECT_EQ(edit.GetWindowText(), "Hi, you?");
}

TEST_F(Input, AScriptChoosesFromAMenu) {
    const UniqueMenu menu(CreatePopupMenu());
    AppendMenu(menu, MF_STRING, 1, "One");
    AppendMenu(menu, MF_STRING, 2, "Two");
    int chosen = 0;
    RunScriptDuring([&] { chosen = TrackPopupMenu(menu, TPM_RETURNCMD, 150, 150, 0, m_pad, nullptr); },
                    [&] {
                        CRect item;
                        // Index 1 is a position, the second item; its command identifier is 2.
                        OnUiThread([&] { GetMenuItemRect(nullptr, menu, 1, &item); });
                        Click(item.CenterPoint());
                    });
    EXPECT_EQ(chosen, 2);
}

}  // namespace
