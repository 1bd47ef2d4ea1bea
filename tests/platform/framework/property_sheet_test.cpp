/*
 * Runs property sheets, modal and modeless, and checks the order of events on their pages. The
 * pages write what happens to them into a string, and the owner counts commands and idle passes.
 * Modal tests go through Run, which plays a script of key presses and messages while DoModal is
 * waiting; the modeless test calls the sheets directly.
 */
#include "framework/property_sheet.h"

#include <functional>
#include <string>

#include "framework/tab_control.h"
#include "support/ui_test.h"

namespace {

constexpr UINT kFirstPageId = 720;
constexpr UINT kSecondPageId = 721;
constexpr int kEditId = 100;
constexpr UINT kCommand = 0x8123;

class Page : public CPropertyPage {
public:
    using CPropertyPage::CPropertyPage;

    std::string events;
    bool mayLeave = true;

    DECLARE_MESSAGE_MAP();

    // Logged whenever the page gets a window, so a page that is shown in a second run or another
    // sheet logs it again.
    int OnCreate(CREATESTRUCT* create) {
        events += "create ";
        return CPropertyPage::OnCreate(create);
    }
    BOOL OnSetActive() override {
        events += "active ";
        return CPropertyPage::OnSetActive();
    }
    // Refusing here keeps the sheet from leaving the page, for OK as well as for a change of page.
    BOOL OnKillActive() override { return mayLeave; }
    void OnOK() override { events += "ok "; }
    void OnCancel() override { events += "cancel "; }
    // F2 is swallowed before dispatch. Other keys return FALSE, so that the sheet can still handle
    // Return, Escape and Ctrl+Tab.
    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message != WM_KEYDOWN || message->wParam != VK_F2) return FALSE;
        events += "key ";
        return TRUE;
    }
};

BEGIN_MESSAGE_MAP(Page, CPropertyPage)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class Owner : public CWnd {
public:
    int commands = 0;
    int idlePasses = 0;

    DECLARE_MESSAGE_MAP();

    void OnTestCommand() { ++commands; }
    void OnIdleUpdate() override { ++idlePasses; }
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
    ON_COMMAND(kCommand, OnTestCommand)
END_MESSAGE_MAP()

class Sheet : public UiTest {
protected:
    Sheet() {
        m_owner.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0);
        m_sheet.AddPage(&m_first);
        m_sheet.AddPage(&m_second);
    }

    INT_PTR Run(const std::function<void()>& script) {
        INT_PTR result = 0;
        // The result is stored when DoModal returns, which is after the script has made the sheet
        // close.
        RunScriptDuring([&] { result = m_sheet.DoModal(); }, script);
        return result;
    }

    Owner m_owner;
    Page m_first{kFirstPageId};
    Page m_second{kSecondPageId};
    // Declared after the owner and the pages, so the sheet is destroyed first, while the objects
    // it points to still exist.
    CPropertySheet m_sheet{"Options", &m_owner};
};

TEST_F(Sheet, ModalRunPreTranslatesIdlesAndRoutesCommands) {
    const auto script = [&] {
        OnUiThread([&] {
            EXPECT_FALSE(m_owner.IsWindowEnabled());
            m_first.GetDlgItem(kEditId)->SetFocus();
            // The page has no handler for this command, so it must travel on to the owner,
            // although that window is disabled.
            m_first.SendMessage(WM_COMMAND, kCommand);
        });
        PressKey(VK_F2);
        PressKeys({VK_CONTROL, VK_TAB});
        // Idle work happens when the message queue runs dry, so the script waits for it before it
        // closes the sheet.
        EXPECT_TRUE(WaitUntil([&] { return m_owner.idlePasses > 0; }));
        PressKey(VK_RETURN);
    };
    EXPECT_EQ(Run(script), IDOK);
    EXPECT_EQ(m_first.events, "create active key ok ");
    // The second page gets its window when Ctrl+Tab first shows it. OK then reaches both pages,
    // not just the active one.
    EXPECT_EQ(m_second.events, "create active ok ");
    EXPECT_EQ(m_owner.commands, 1);
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(m_owner.IsWindowEnabled());
}

TEST_F(Sheet, APageCanRefuseOkButNotCancel) {
    m_first.mayLeave = false;
    const auto escape = [] {
        PressKey(VK_RETURN);
        PressKey(VK_ESCAPE);
    };
    EXPECT_EQ(Run(escape), IDCANCEL);
    EXPECT_EQ(Run([&] { OnUiThread([&] { m_sheet.PostMessage(WM_SYSCOMMAND, SC_CLOSE); }); }), IDCANCEL);
    // The refused Return leaves no trace, and both Escape and the close box cancel. The page's
    // window is made anew for the second run. The second page was never shown, so its log stays
    // empty.
    EXPECT_EQ(m_first.events, "create active cancel create active cancel ");
    EXPECT_EQ(m_second.events, "");
}

TEST_F(Sheet, IsNotMadeWithoutPagesOrTheirTemplates) {
    EXPECT_EQ(CPropertySheet("Empty", &m_owner).DoModal(), -1);
    // No template has this ID. The sheet must fail as a whole, although its other two pages are
    // fine, and must leave the owner enabled.
    Page missing(kSecondPageId + 1);
    m_sheet.AddPage(&missing);
    EXPECT_EQ(m_sheet.DoModal(), -1);
    EXPECT_TRUE(m_owner.IsWindowEnabled());
    // The size comes from the template, so it is known without a window.
    EXPECT_EQ(m_first.GetTemplateRect(), CRect(3, 5, 123, 65));
    EXPECT_EQ(m_second.GetTemplateRect(), CRect(0, 0, 140, 80));
}

TEST_F(Sheet, PagesMoveBetweenModelessChildren) {
    Page third(kFirstPageId);
    CPropertySheet other;
    other.AddPage(&third);
    m_owner.SetFocus();
    ASSERT_TRUE(m_sheet.Create(&m_owner, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(other.Create(&m_owner, WS_CHILD | WS_VISIBLE));
    EXPECT_TRUE(m_owner.IsChild(&m_sheet));
    // Creating the sheets must not take the focus from the owner.
    EXPECT_EQ(GetFocus(), m_owner.m_hWnd);
    EXPECT_FALSE(m_sheet.GetDlgItem(IDOK)->IsWindowVisible());
    CTabCtrl tabs;
    // Attaches to the tab control inside the other sheet, so that its labels can be read below.
    ASSERT_TRUE(tabs.SubclassDlgItem(AFX_IDC_TAB_CONTROL, &other));

    for (Page* page : {&m_first, &m_second}) {
        m_sheet.RemovePage(page);
        // Removing a page destroys its window but not the object, which can then join another
        // sheet.
        EXPECT_EQ(page->m_hWnd, nullptr);
        other.AddPage(page);
        EXPECT_TRUE(other.SetActivePage(page));
        EXPECT_EQ(page->GetParent(), &other);
        EXPECT_TRUE(page->IsWindowVisible());
    }
    EXPECT_EQ(m_sheet.GetActivePage(), nullptr);
    // The third page was there first, so the two moved ones have the indexes 1 and 2.
    EXPECT_EQ(tabs.GetItemText(2), "Second");

    // A modeless child sheet stays open on Cancel, and its pages are not told: the log at the end
    // has no cancel.
    other.SendMessage(WM_COMMAND, IDCANCEL);
    other.RemovePage(0);
    EXPECT_EQ(other.GetActivePage(), &m_second);
    other.SendMessage(WM_CLOSE);
    EXPECT_EQ(m_second.m_hWnd, nullptr);
    // The second page was shown twice: in the first sheet once its neighbour had been removed, and
    // then in the other sheet.
    EXPECT_EQ(m_second.events, "create active create active ");
}

}  // namespace
