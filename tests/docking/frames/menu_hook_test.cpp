#include "support/ui_test.h"
#include "zrvui/docking.h"

namespace {

// The hook asks for the keyboard's present state, which Wine reports a moment late.
void PressTabWith(int modifier) {
    WithKeyHeld(modifier, [=] {
        EXPECT_TRUE(WaitUntil([=] { return GetAsyncKeyState(modifier) < 0; }));
        PressKey(VK_TAB);
    });
}

template <class Frame>
class MenuHookTest : public UiTest {
protected:
    MenuHookTest() {
        const HMENU bar = CreateMenu();
        for (const UINT first : {10, 20}) {
            const HMENU popup = CreatePopupMenu();
            for (UINT id = first; id < first + 3; ++id) AppendMenu(popup, MF_STRING, id, "Item");
            AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), first == 10 ? "&File" : "&Edit");
        }
        m_frame->m_hMenuDefault = bar;
        m_frame->m_bAutoMenuEnable = FALSE;
        m_frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400));
        SetForegroundWindow(*m_frame);
        PumpMessages();
    }
    ~MenuHookTest() override { m_frame->DestroyWindow(); }

    static bool Reaches(UINT item, bool inPopup) {
        return WaitUntil([&] { return Frame::m_unMenuItemID == item && Frame::m_bPopupDown == inPopup; });
    }

    Frame* m_frame = new Frame;
};

using Frames =
    testing::Types<WZorvaSDIFrameWnd, WZorvaMDIFrameWnd, WZorvaOleIPFrameWnd, WZorvaOleDocIPFrameWnd>;
TYPED_TEST_SUITE(MenuHookTest, Frames);

TYPED_TEST(MenuHookTest, TabMovesThroughTheMenusAndControlTabLeavesThem) {
    RunScript([this] {
        PressKey(VK_F10);
        PressKey(VK_TAB);
        EXPECT_TRUE(this->Reaches(1, false));
        PressTabWith(VK_SHIFT);
        EXPECT_TRUE(this->Reaches(0, false));

        PressKey(VK_DOWN);
        EXPECT_TRUE(this->Reaches(10, true));
        PressKey(VK_TAB);
        EXPECT_TRUE(this->Reaches(11, true));
        PressTabWith(VK_SHIFT);
        EXPECT_TRUE(this->Reaches(10, true));

        PressTabWith(VK_CONTROL);
    });
    EXPECT_EQ(TypeParam::m_hKBHook, nullptr);
    EXPECT_EQ(TypeParam::m_hPopupDownHwnd, nullptr);
    ResetInput();
}

}  // namespace
