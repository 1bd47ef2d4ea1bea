/*
 * Drives toolbar buttons that open menus or have an arrow part, on bars at the top and at the
 * left. The two templates wrap the real button classes to record where menus open and how often
 * the arrow part is used, and StartOn puts the buttons on one bar. A menu keeps its caller waiting
 * until it closes, so clicks and keys that must reach an open one come from a script run
 * alongside.
 */
#include "support/toolbar_fixture.h"

namespace {

using Commands = std::vector<WPARAM>;

constexpr UINT kMenu = 501;
constexpr UINT kHover = 502;
constexpr UINT kOtherHover = 503;
constexpr UINT kSplit = 504;
constexpr UINT kWithoutMenu = 505;
constexpr UINT kArrowFlyout = 506;
constexpr UINT kMenuCommand = 140;

template <class Base>
class WithMenu : public Base {
public:
    WithMenu() {
        m_menu.CreatePopupMenu();
        AppendMenu(m_menu, MF_STRING, kMenuCommand, "&Run");
    }

    CMenu* GetPopupMenu() override { return &m_menu; }
    // Notes the screen point before handing on, because the base call may return only after the
    // menu has closed.
    BOOL TrackMenu(CMenu* menu, int x, int y, CWnd* owner, const RECT* keepOpen) override {
        openedAt.emplace_back(x, y);
        return Base::TrackMenu(menu, x, y, owner, keepOpen);
    }

    std::vector<CPoint> openedAt;

private:
    CMenu m_menu;
};

using MenuButton = WithMenu<WZorvaToolBarMenuButton>;
using HoverButton = WithMenu<WTBIHoverTimerMenuButton>;

template <class Base>
class WithArrowPart : public Base {
public:
    BOOL ShowCornerArrow() override { return FALSE; }
    BOOL OnDDBDropDown() override { return ++drops > 0; }

    int drops = 0;
};

using SplitButton = WithArrowPart<WTBCommandDropDownButton>;

class DropDownButtons : public ToolBarTest {
protected:
    void StartOn(UINT side) {
        m_itemTable.insert(m_itemTable.end(),
                           {{kMenu, 0, NewToolBarItem<MenuButton>},
                            {kHover, 0, NewToolBarItem<HoverButton>},
                            {kOtherHover, 0, NewToolBarItem<HoverButton>},
                            {kSplit, 0, NewToolBarItem<SplitButton>},
                            {kWithoutMenu, 0, WZorvaToolBarMenuButton::ConstructItem},
                            {kArrowFlyout, 0, NewToolBarItem<WithArrowPart<WZorvaTimedFlyoutButton>>}});
        AddDefaultBar(1, "Bar", {kMenu, kHover, kOtherHover, kSplit, kWithoutMenu, kArrowFlyout},
                      kBarVisible | side);
        Start();
    }

    template <class Kind>
    static Kind& As(UINT command) {
        return dynamic_cast<Kind&>(Item(command));
    }
    static CRect RectOf(UINT command) {
        return Bar(1).ClientToScreen(Item(command).GetRect(DockPosition::Current));
    }
    static bool IsChecked(UINT command) { return As<WZorvaToolBarButton>(command).GetCheckState(); }
};

TEST_F(DropDownButtons, AMenuOpensBelowItsButtonAndNotAgainAsItCloses) {
    StartOn(kBarSideTop);
    const CPoint center = CenterOfItem(kMenu);
    RunScript([&] {
        Click(center);
        OnUiThread([] { EXPECT_TRUE(IsChecked(kMenu)); });
        // R is the mnemonic of &Run, so the key picks kMenuCommand and closes the menu.
        PressKey('R');
    });
    auto& button = As<MenuButton>(kMenu);
    EXPECT_EQ(button.openedAt, std::vector{CPoint(RectOf(kMenu).left, RectOf(kMenu).bottom)});
    EXPECT_EQ(Frame().commands, Commands{kMenuCommand});
    EXPECT_FALSE(IsChecked(kMenu));
    EXPECT_EQ(Bar(1).GetItemCapture(), nullptr);

    const DWORD closed = GetTickCount();
    // A press soon after a menu closes does not open it again, so this waits over 100 ms first. Of
    // the two presses that follow, the first opens the menu until Escape and the second comes too
    // soon: with the click above, two openings, not three.
    ASSERT_TRUE(PumpUntil([&] { return GetTickCount() - closed > 100; }));
    RunScriptDuring(
        [&] {
            for (int press = 0; press < 2; ++press) button.OnTBPianoUp(0, Bar(1).ScreenToClient(center));
        },
        [] { PressKey(VK_ESCAPE); });
    EXPECT_EQ(button.openedAt.size(), 2U);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DropDownButtons, OnASideMenusOpenToTheRightAndFollowThePointerAmongHoverButtons) {
    StartOn(kBarSideLeft);
    const CPoint first = CenterOfItem(kOtherHover);
    const CPoint second = CenterOfItem(kHover);
    RunScript([&] {
        Click(first);
        MoveMouse(second);
        EXPECT_TRUE(WaitUntil([] { return IsChecked(kHover) && !IsChecked(kOtherHover); }));
        PressKey(VK_ESCAPE);
    });
    // One opening is recorded, at the bottom right corner, though the pointer only moved onto this
    // button and did not click it.
    EXPECT_EQ(As<HoverButton>(kHover).openedAt, std::vector{CPoint(RectOf(kHover).BottomRight())});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DropDownButtons, OnlyTheFaceOfACommandButtonPosts) {
    StartOn(kBarSideTop);
    Click(CenterOfItem(kWithoutMenu));
    // 4 pixels in from the right edge is the arrow part: it raises drops to 1 and posts nothing.
    // The later click on the face leaves drops at 1.
    Click(RectOf(kSplit).BottomRight() - CSize(4, 10));
    EXPECT_EQ(Frame().commands, Commands{});
    EXPECT_FALSE(As<SplitButton>(kSplit).DDBIsDown());

    Click(RectOf(kSplit).TopLeft() + CSize(4, 10));
    EXPECT_EQ(Frame().commands, Commands{ButtonCommand(kSplit)});
    EXPECT_EQ(As<SplitButton>(kSplit).drops, 1);
}

TEST_F(DropDownButtons, TheArrowPartCountsOnceHoweverOftenTheSettingsChange) {
    StartOn(kBarSideTop);
    const int width = kSmallButtonSize.cx + As<SplitButton>(kSplit).DDBGetDropDownBtnWidth();
    for (const UINT command : {kSplit, kArrowFlyout}) {
        // After both broadcasts the width must still be one button plus one arrow part; an item
        // that added the part at each change would end up wider.
        for (int change = 0; change < 2; ++change) Item(command).OnTBBroadcastMessage(WM_SETTINGCHANGE, 0, 0);
        EXPECT_EQ(RectOf(command).Width(), width);
    }
}

}  // namespace
