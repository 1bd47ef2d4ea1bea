#include "zrvui/core/menu_tip_plugin.h"

#include <memory>
#include <optional>

#include "support/ui_test.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/settings.h"
#include "zrvui/core/ui_data.h"

namespace {

enum Command : UINT { kOpen = 101, kSave, kSilent, kKeysOnly };

// The first four are commands, in that order.
enum Position { kOpenItem, kSaveItem, kSilentItem, kKeysOnlyItem, kPopupItem, kSecondColumnItem };

struct Parser : WCmdStringParser {
    void GetMenuTipText(UINT id, CString& text, int) override {
        text = id == kSilent || id == kKeysOnly ? "" : id == kOpen ? "Opens a drawing" : "Saves the drawing";
    }
};

struct TipWithKeys : WMenuTipPlugin {
    BOOL GetShortcutKeyString(UINT id, CString& text) const override {
        text = "Ctrl+K";
        return id != kSilent;
    }
};

struct Window : WPlugInWindow<CWnd> {
    void _AddPlugIns() override { AddPlugIn(std::make_unique<TipWithKeys>()); }

    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM, LPARAM) override {
        if (message == WM_TIMER) ++pauses;
        if (message == WM_MENUSELECT || message == WM_ENTERIDLE) idleSinceSelection = message == WM_ENTERIDLE;
        return std::nullopt;
    }

    int pauses = 0;
    bool idleSinceSelection = false;
};

class MenuTips : public UiTest {
protected:
    MenuTips() {
        ZRVUIInit({.cmdStringParser = &m_parser});
        m_window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
        m_menu.CreatePopupMenu();
        for (const UINT id : {kOpen, kSave, kSilent, kKeysOnly}) AppendMenu(m_menu, MF_STRING, id, "Command");
        AppendMenu(m_menu, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "More");
    }

    // Plays the script with the menu open at the point.
    void InMenu(const std::function<void()>& script, CPoint point = {100, 100}) {
        ResetInput();
        RunScriptDuring([&] { m_menu.TrackPopupMenu(0, point.x, point.y, &m_window); },
                        [&] {
                            script();
                            Click({20, 20});
                        });
    }

    CRect ItemRect(Position position) const {
        CRect rect;
        OnUiThread([&] { GetMenuItemRect(nullptr, m_menu, position, rect); });
        return rect;
    }

    // The tip that shows as soon as the pointer is on the item; empty for none.
    CString TipOn(Position position) {
        MoveMouse(ItemRect(position).CenterPoint());
        return ShownTip();
    }

    CString TipAfterPauseOn(Position position) {
        OnUiThread([&] { m_window.pauses = 0; });
        TipOn(position);
        EXPECT_TRUE(WaitUntil([&] { return m_window.pauses > 0; }));
        return ShownTip();
    }

    const WMenuTipWnd& Tip() { return m_window.GetPlugIn<WMenuTipPlugin>()->GetTipWindow(); }

    CString ShownTip() {
        EXPECT_TRUE(WaitUntil([&] { return m_window.idleSinceSelection; }));
        CString text;
        OnUiThread([&] { text = Tip().IsWindowVisible() ? Tip().GetText() : ""; });
        return text;
    }

    CRect TipRect() {
        CRect rect;
        OnUiThread([&] { rect = Tip().GetWindowRect(); });
        return rect;
    }

    Parser m_parser;
    Window m_window;
    CMenu m_menu;
};

TEST_F(MenuTips, WaitForOnePauseInEachOpeningOfTheMenu) {
    for (int opening = 0; opening < 2; ++opening) {
        InMenu([&] {
            OnUiThread([&] { m_window.pauses = 0; });
            MoveMouse(ItemRect(kOpenItem).CenterPoint());
            OnUiThread([&] { EXPECT_EQ(Tip().IsWindowVisible() != FALSE, m_window.pauses > 0); });

            EXPECT_EQ(TipAfterPauseOn(kOpenItem), "Opens a drawing");
            EXPECT_EQ(TipOn(kSilentItem), "");
            EXPECT_EQ(TipOn(kPopupItem), "");
            EXPECT_EQ(TipOn(kSaveItem), "Saves the drawing");
            PressKey(VK_UP);
            EXPECT_EQ(ShownTip(), "Opens a drawing");
        });
        EXPECT_FALSE(Tip().IsWindowVisible());
    }
}

TEST_F(MenuTips, AddTheKeysThatTheMenusDoNotShow) {
    ShowZorvaMenuShortcuts(FALSE);
    InMenu([&] {
        EXPECT_EQ(TipAfterPauseOn(kOpenItem), "Opens a drawing\nCtrl+K");
        EXPECT_EQ(TipOn(kKeysOnlyItem), "Ctrl+K");
        EXPECT_EQ(TipOn(kSilentItem), "");
    });
}

TEST_F(MenuTips, NeverShowWhileToolTipsAreOff) {
    ZRVUIEnableToolTips(FALSE);
    InMenu([&] {
        EXPECT_EQ(TipAfterPauseOn(kOpenItem), "");
        EXPECT_EQ(TipOn(kSaveItem), "");
    });
}

TEST_F(MenuTips, StandBesideTheirItemAndOnTheScreen) {
    AppendMenu(m_menu, MF_MENUBARBREAK, kKeysOnly + 1, "Second column");
    constexpr int kSlack = 8;  // The borders of a menu differ from system to system.

    InMenu([&] {
        for (const Position position : {kSaveItem, kSecondColumnItem}) {
            TipAfterPauseOn(position);
            EXPECT_NEAR(TipRect().left, ItemRect(position).right, kSlack);
            EXPECT_NEAR(TipRect().top, ItemRect(position).top, kSlack);
        }
    });
    InMenu(
        [&] {
            TipAfterPauseOn(kSecondColumnItem);
            EXPECT_NEAR(TipRect().right, ItemRect(kOpenItem).left, kSlack);
        },
        {GetSystemMetrics(SM_CXSCREEN) - 1, 100});
}

}  // namespace
