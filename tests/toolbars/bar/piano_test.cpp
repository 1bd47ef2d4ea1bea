#include "support/toolbar_fixture.h"

namespace {

using Commands = std::vector<WPARAM>;

constexpr UINT kFlyout = 502;
constexpr CPoint kNowhere{100, 500};

struct PushState : WZorvaToolBarButton {
    static bool IsDown(const WZorvaToolBarButton& button) { return button.*&PushState::m_pressed; }
};

class Piano : public ToolBarTest {
protected:
    Piano() {
        m_itemTable.push_back({kFlyout, 0, WZorvaFlyoutButton::ConstructItem});
        m_flyoutTable.push_back({kFlyout, 2, 121, 3});
        AddDefaultBar(1, "Keys", {kFlyout, 101, 102, 103}, kBarVisible | kBarPianoEffect);
        AddDefaultBar(2, "Flyout", {121, 122, 123}, kBarPianoEffect);
        Start();
        Frame().states[103].enabled = false;
        PumpMessages();
    }

    // The buttons that are down, on the bar and its flyout. A script may call this and the next.
    static std::vector<UINT> Pressed() {
        std::vector<UINT> pressed;
        OnUiThread([&] {
            ForEachButton([&](auto& button) {
                if (PushState::IsDown(button)) pressed.push_back(button.GetID());
            });
        });
        return pressed;
    }

    static CPoint At(UINT command) {
        CPoint center;
        OnUiThread([&] {
            ForEachButton([&](WZorvaToolBarButton& button) {
                if (button.GetID() != command) return;
                center = button.GetParentBar()->ClientToScreen(
                    button.GetRect(DockPosition::Current).CenterPoint());
            });
        });
        return center;
    }

private:
    static void ForEachButton(const std::function<void(WZorvaToolBarButton&)>& visit) {
        for (WZorvaToolBar* bar : std::vector<WZorvaToolBar*>{&Bar(1), WZorvaToolBar::GetFlyoutBar()}) {
            if (!bar) continue;
            for (WZorvaToolBarItem* item : *bar->GetItemArray())
                visit(dynamic_cast<WZorvaToolBarButton&>(*item));
        }
    }
};

TEST_F(Piano, TheButtonUnderThePointerIsDownAndTheReleaseActivatesIt) {
    RunScript([] {
        MouseDown(At(103));
        EXPECT_EQ(Pressed(), std::vector<UINT>{});
        MoveMouse(At(101));
        EXPECT_EQ(Pressed(), std::vector<UINT>{101});
        MoveMouse(At(102));
        EXPECT_EQ(Pressed(), std::vector<UINT>{102});
        MouseUp();
        Drag(At(101), At(103));
        Drag(At(101), kNowhere);
    });
    EXPECT_EQ(Frame().commands, Commands{ButtonCommand(102)});
    EXPECT_EQ(Pressed(), std::vector<UINT>{});
}

TEST_F(Piano, TheSlideGoesOnIntoAFlyout) {
    RunScript([] {
        MouseDown(At(kFlyout));
        MoveMouse(At(121));
        EXPECT_EQ(Pressed(), (std::vector<UINT>{kFlyout, 121}));
        MoveMouse(At(kFlyout));
        EXPECT_EQ(Pressed(), std::vector<UINT>{kFlyout});
        MoveMouse(At(122));
        MoveMouse(kNowhere);
        EXPECT_EQ(Pressed(), std::vector<UINT>{kFlyout});
        MoveMouse(At(123));
        MouseUp();
    });
    EXPECT_EQ(Frame().commands, Commands{ButtonCommand(123)});
    EXPECT_FALSE(WZorvaToolBar::GetFlyoutBar());

    Drag(At(kFlyout), At(kFlyout) - CSize(0, 200));
    EXPECT_FALSE(WZorvaToolBar::GetFlyoutBar());
    Click(At(kFlyout));
    EXPECT_TRUE(WZorvaToolBar::GetFlyoutBar());
    Click(At(122));
    EXPECT_EQ(Frame().commands, (Commands{ButtonCommand(123), ButtonCommand(122)}));
}

TEST_F(Piano, LosingTheCaptureRaisesTheButtonAndClosesTheFlyout) {
    for (const UINT command : {101U, kFlyout}) {
        RunScript([&] {
            MouseDown(At(command));
            OnUiThread([] { ReleaseCapture(); });
            EXPECT_EQ(Pressed(), std::vector<UINT>{});
            MouseUp();
        });
    }
    EXPECT_FALSE(Bar(1).IsPianoEffectOn());
    EXPECT_FALSE(WZorvaToolBar::GetFlyoutBar());
    EXPECT_EQ(Frame().commands, Commands{});
}

TEST_F(Piano, AWindowThatCoversTheBarDoesNotClickTheButtonBeneath) {
    CWnd cover;
    cover.CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, nullptr, "", WS_POPUP,
                   CRect(At(102) - CSize(5, 5), CSize(10, 10)), nullptr, 0);
    cover.ShowWindow(SW_SHOWNA);
    Drag(At(101), At(102));
    EXPECT_EQ(Frame().commands, Commands{});
}

}  // namespace
