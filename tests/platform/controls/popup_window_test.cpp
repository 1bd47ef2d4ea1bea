#include "controls/popup_window.h"

#include <memory>

#include "support/ui_test.h"

namespace {

class Owner : public WPlugInWindow<CWnd> {
public:
    Owner() {
        CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
        const HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 1, "&Open");
        const HMENU bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        SetMenu(m_hWnd, bar);
    }

    int menusOpened = 0;

protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<WPopupOwnerFramePlugIn>()); }

    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM, LPARAM) override {
        if (message == WM_INITMENUPOPUP) ++menusOpened;
        return std::nullopt;
    }
};

class Popup : public WPlugInWindow<CWnd>, public WPopupWindowHelper {
public:
    Popup(CWnd& owner, DWORD style) {
        CreateEx(0, nullptr, "", WS_POPUP | style, CRect(400, 100, 500, 200), &owner, 0);
    }

    BOOL PreTranslateMessage(MSG* message) override { return PreTranslatePopupMessage(message); }

protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<WPopupPlugIn>()); }
};

class PopupWindows : public UiTest {
protected:
    Owner m_owner;
};

TEST_F(PopupWindows, HideWithTheApplicationUnlessToldToStay) {
    Popup hiding(m_owner, WS_VISIBLE);
    Popup closed(m_owner, 0);
    Popup staying(m_owner, WS_VISIBLE);
    staying.HideWhenInactive(FALSE);

    for (const BOOL active : {FALSE, TRUE}) {
        for (const Popup* popup : {&hiding, &closed, &staying}) popup->SendMessage(WM_ACTIVATEAPP, active);
        EXPECT_EQ(hiding.IsWindowVisible(), active);
        EXPECT_FALSE(closed.IsWindowVisible());
        EXPECT_TRUE(staying.IsWindowVisible());
    }
}

TEST_F(PopupWindows, AreEnabledWithTheirOwnerEvenIfBornDisabled) {
    const Popup early(m_owner, 0);
    m_owner.EnableWindow(FALSE);
    const Popup late(m_owner, WS_DISABLED);
    EXPECT_FALSE(early.IsWindowEnabled());

    m_owner.EnableWindow(TRUE);
    EXPECT_TRUE(early.IsWindowEnabled());
    EXPECT_TRUE(late.IsWindowEnabled());
}

TEST_F(PopupWindows, PassMenuKeysToTheirOwnerUnlessModal) {
    Popup popup(m_owner, WS_VISIBLE);
    Click(CenterOf(popup));

    popup.MakeModal(TRUE);
    const MSG menuKey{popup, WM_SYSCHAR, 'f'};
    EXPECT_FALSE(popup.PreTranslatePopupMessage(&menuKey));

    popup.MakeModal(FALSE);
    RunScript([&] {
        PressKeys({VK_MENU, 'F'});
        EXPECT_TRUE(WaitUntil([&] { return m_owner.menusOpened == 1; }));
        PressKey(VK_RETURN);
    });
}

}  // namespace
