#include "controls/help_plug_in.h"

#include "support/ui_test.h"

using testing::ElementsAre;

namespace {

class HelpApp : public CWinApp {
public:
    HelpApp() : CWinApp("Help") {}
    void WinHelp(DWORD_PTR context, UINT command) override { asked.emplace_back(context, command); }

    std::vector<std::pair<DWORD_PTR, UINT>> asked;
};

class HelpWindow : public WPlugInWindow<CWnd> {
protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<WPlugInHelp>(777)); }
};

using HelpPlugInTest = AppTest<HelpApp>;

TEST_F(HelpPlugInTest, F1WithoutATopicForTheControlShowsTheWindowsOwn) {
    HelpWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Help", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    HELPINFO info{.cbSize = sizeof info, .iContextType = HELPINFO_WINDOW, .hItemHandle = window.m_hWnd};
    EXPECT_EQ(window.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    EXPECT_THAT(m_app.asked, ElementsAre(std::pair<DWORD_PTR, UINT>(kWindowTopicBase + 777, HELP_CONTEXT)));
    window.DestroyWindow();
}

}  // namespace
