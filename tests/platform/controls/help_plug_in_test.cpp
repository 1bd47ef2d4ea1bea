#include "controls/help_plug_in.h"

#include <cstring>
#include <memory>
#include <utility>

#include "controls/messages.h"
#include "framework/dialog.h"
#include "framework/property_sheet.h"
#include "support/ui_test.h"
#include "tests/platform/controls/help_plug_in_test.h"

namespace {

using HelpRequests = std::vector<std::pair<DWORD_PTR, UINT>>;

constexpr DWORD kGroupTopic = 0xDB0103EF;
constexpr DWORD kRadioTopic = 0xDB0103EC;
constexpr DWORD kButtonTopic = 0xDB0103FC;

// Offers What's This on its context menu, as the library's dialogs do; the rest is counted.
class HelpedDialog : public WPlugInWindow<CDialog> {
public:
    HelpedDialog() { Create(IDD_HELPED); }

    CWnd& Control(int id) const { return *GetDlgItem(id); }

    int defaultMenus = 0;
    bool takesHelpInfo = false;
    HWND helpInfoItem = nullptr;

protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp)); }

    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM, LPARAM lParam) override {
        if (message != kMsgHelpInfo) return std::nullopt;
        helpInfoItem = static_cast<HWND>(reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle);
        return takesHelpInfo;
    }

    void OnContextMenu(CWnd* /*window*/, CPoint point) {
        WPlugInHelp* help = GetPlugIn<WPlugInHelp>();
        if (!help || !help->ShowWhatsThis(this, point)) ++defaultMenus;
    }
    DECLARE_MESSAGE_MAP();
};

BEGIN_MESSAGE_MAP(HelpedDialog, CDialog)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

class HelpPlugIn : public UiTest {
protected:
    HelpPlugIn() {
        m_dialog.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetForegroundWindow(m_dialog);
        PumpMessages();
    }
    ~HelpPlugIn() override { m_dialog.DestroyWindow(); }

    HelpRequests PressF1On(int id) {
        m_dialog.Control(id).SetFocus();
        RunScript([] { PressKey(VK_F1); });
        PumpMessages();
        return std::exchange(m_app.helpRequests, {});
    }

    // Right clicks the point and, when `choose`, picks What's This from the menu.
    HelpRequests RightClickAt(CPoint point, bool choose = true) {
        RunScript([&] {
            RightClick(point);
            WaitForUiThread();
            PressKey(choose ? 'W' : VK_ESCAPE);
        });
        PumpMessages();
        return std::exchange(m_app.helpRequests, {});
    }

    CPoint CenterOfControl(int id) const { return CenterOf(m_dialog.Control(id)); }

    HelpedDialog m_dialog;
};

TEST_F(HelpPlugIn, F1ShowsTheControlsPopUpOrElseTheDialogsTopic) {
    EXPECT_EQ(PressF1On(IDC_HELPED_BUTTON), (HelpRequests{{kButtonTopic, HELP_CONTEXTPOPUP}}));
    EXPECT_EQ(PressF1On(IDC_HELPED_RADIO), (HelpRequests{{kRadioTopic, HELP_CONTEXTPOPUP}}));
    EXPECT_EQ(PressF1On(IDC_UNHELPED_EDIT), (HelpRequests{{DWORD_PTR{IDD_HELPED}, HELP_CONTEXT}}));
    EXPECT_EQ(m_dialog.helpInfoItem, m_dialog.Control(IDC_UNHELPED_EDIT).m_hWnd);

    // The window may take the request itself.
    m_dialog.takesHelpInfo = true;
    EXPECT_EQ(PressF1On(IDC_HELPED_BUTTON), HelpRequests{});
    EXPECT_EQ(m_dialog.helpInfoItem, m_dialog.Control(IDC_HELPED_BUTTON).m_hWnd);
}

TEST_F(HelpPlugIn, WhatsThisShowsThePopUpOfTheInnermostControlThatHasOne) {
    EXPECT_EQ(RightClickAt(CenterOfControl(IDC_HELPED_RADIO)),
              (HelpRequests{{kRadioTopic, HELP_CONTEXTPOPUP}}));
    EXPECT_EQ(RightClickAt(CenterOfControl(IDC_HELPED_BUTTON)),
              (HelpRequests{{kButtonTopic, HELP_CONTEXTPOPUP}}));
    const CRect group = m_dialog.Control(IDC_HELPED_GROUP).GetWindowRect();
    EXPECT_EQ(RightClickAt({group.right - 10, group.CenterPoint().y}),
              (HelpRequests{{kGroupTopic, HELP_CONTEXTPOPUP}}));
    EXPECT_EQ(RightClickAt(CenterOfControl(IDC_HELPED_BUTTON), false), HelpRequests{});
    EXPECT_EQ(m_dialog.defaultMenus, 0);

    // Below the group and beside the button there is nothing to explain.
    const CRect button = m_dialog.Control(IDC_HELPED_BUTTON).GetWindowRect();
    RightClick({button.right + 20, button.CenterPoint().y});
    PumpMessages();
    EXPECT_EQ(m_dialog.defaultMenus, 1);
    EXPECT_EQ(m_app.helpRequests, HelpRequests{});
}

TEST_F(HelpPlugIn, WhatsThisFromTheKeyboardExplainsTheFocusWindow) {
    m_dialog.Control(IDC_HELPED_BUTTON).SetFocus();
    RunScript([] {
        PressKeys({VK_SHIFT, VK_F10});
        WaitForUiThread();
        PressKey('W');
    });
    PumpMessages();
    EXPECT_EQ(m_app.helpRequests, (HelpRequests{{kButtonTopic, HELP_CONTEXTPOPUP}}));
}

constexpr DWORD kPageButtonTopic = 0xDB0103FD;
constexpr UINT kSheetHelpId = 77;

class HelpedPage : public WPlugInWindow<CPropertyPage> {
public:
    HelpedPage() : WPlugInWindow(IDD_HELPED_PAGE) {}

protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp)); }
};

class HelpedSheet : public WPlugInWindow<CPropertySheet> {
public:
    HelpedSheet() : WPlugInWindow("Sheet") {}

    int defaultMenus = 0;

protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<WPlugInSheetHelp>(kSheetHelpId)); }

    void OnContextMenu(CWnd* /*window*/, CPoint point) {
        WPlugInSheetHelp* help = GetPlugIn<WPlugInSheetHelp>();
        if (!help || !help->ShowSheetWhatsThis(this, point)) ++defaultMenus;
    }
    DECLARE_MESSAGE_MAP();
};

BEGIN_MESSAGE_MAP(HelpedSheet, CPropertySheet)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

using SheetHelp = UiTest;

TEST_F(SheetHelp, HelpFollowsTheActivePageAndFallsBackOnTheSheetsTopic) {
    HelpedSheet sheet;
    HelpedPage helped;
    CPropertyPage plain(IDD_PLAIN_PAGE);
    sheet.AddPage(&helped);
    sheet.AddPage(&plain);

    const auto pressF1On = [&](CWnd* page, int id) {
        HelpRequests requests;
        OnUiThread([&] { (page ? page->GetDlgItem(id) : sheet.GetDlgItem(id))->SetFocus(); });
        PressKey(VK_F1);
        OnUiThread([&] { requests = std::exchange(m_app.helpRequests, {}); });
        return requests;
    };
    const auto whatsThisOn = [&](CWnd& page, int id) {
        HelpRequests requests;
        CPoint point;
        OnUiThread([&] { point = CenterOf(*page.GetDlgItem(id)); });
        RightClick(point);
        WaitForUiThread();
        PressKey('W');
        OnUiThread([&] { requests = std::exchange(m_app.helpRequests, {}); });
        return requests;
    };

    RunScriptDuring(
        [&] { sheet.DoModal(); },
        [&] {
            EXPECT_EQ(pressF1On(&helped, IDC_HELPED_BUTTON),
                      (HelpRequests{{kPageButtonTopic, HELP_CONTEXTPOPUP}}));
            EXPECT_EQ(pressF1On(nullptr, IDOK), (HelpRequests{{DWORD_PTR{IDD_HELPED_PAGE}, HELP_CONTEXT}}));
            EXPECT_EQ(whatsThisOn(helped, IDC_HELPED_BUTTON),
                      (HelpRequests{{kPageButtonTopic, HELP_CONTEXTPOPUP}}));

            OnUiThread([&] { sheet.SetActivePage(1); });
            EXPECT_EQ(pressF1On(&plain, IDC_HELPED_BUTTON),
                      (HelpRequests{{DWORD_PTR{kSheetHelpId}, HELP_CONTEXT}}));
            EXPECT_EQ(pressF1On(nullptr, IDOK), (HelpRequests{{DWORD_PTR{kSheetHelpId}, HELP_CONTEXT}}));
            CPoint point;
            OnUiThread([&] { point = CenterOf(*plain.GetDlgItem(IDC_HELPED_BUTTON)); });
            RightClick(point);
            PressKey(VK_ESCAPE);
        });
    EXPECT_EQ(sheet.defaultMenus, 1);
    EXPECT_EQ(m_app.helpRequests, HelpRequests{});
}

// A window that is not a dialog has no map, and F1 brings its context.
class HelpWindow : public WPlugInWindow<CWnd> {
protected:
    void _AddPlugIns() override { AddPlugIn(std::make_unique<WPlugInHelp>(777)); }
};

TEST_F(HelpPlugIn, F1AsksTheApplicationForHelpOnTheWindowsContext) {
    HelpWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Help", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    HELPINFO info{.cbSize = sizeof info, .iContextType = HELPINFO_WINDOW, .hItemHandle = window.m_hWnd};
    EXPECT_EQ(window.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    EXPECT_EQ(m_app.helpRequests, (HelpRequests{{777, HELP_CONTEXT}}));
    window.DestroyWindow();
}

TEST(HelpIdMap, EndsAtAPairOfZerosOrAtTheLastWholePair) {
    const DWORD words[] = {1007, 0xDB0103EF, 1004, 0xDB0103EC, 0, 0, 1020, 5};
    const HelpIdMap both{{1007, 0xDB0103EF}, {1004, 0xDB0103EC}};
    EXPECT_EQ(ParseHelpIdMap(words, sizeof words), both);
    EXPECT_EQ(ParseHelpIdMap(words, 4 * sizeof(DWORD) + 3), both);
    EXPECT_EQ(ParseHelpIdMap(words, 3 * sizeof(DWORD)), (HelpIdMap{{1007, 0xDB0103EF}}));
    EXPECT_EQ(ParseHelpIdMap(nullptr, 16), HelpIdMap{});
}

}  // namespace
