// F1 and What's This in dockers and their groups.
#include <utility>

#include "controls/help_plug_in.h"
#include "tests/docking/dockers/docker_help_test.h"
#include "tests/docking/dockers/docker_host.h"
#include "tests/docking/dockers/layout_resources.h"

namespace {

using HelpRequests = std::vector<std::pair<DWORD_PTR, UINT>>;

// The topics expected for the control IDC_HELP_KNOWN in the docker and on the page.
// IDC_HELP_UNKNOWN has none, so a request for it falls back to the template's ID.
constexpr DWORD kDockerButtonTopic = 0xDB010001;
constexpr DWORD kPageButtonTopic = 0xDB010002;

class HelpDocker : public WZorvaDockDialog {
    DECLARE_DYNCREATE(HelpDocker);

public:
    // Creates the window straight from the help template; the result of Create decides whether the
    // docker comes into being.
    BOOL CreateDockingObj(CWnd* parent, const CPoint* /*point*/) override {
        SetObjTitle("Helped");
        return Create(IDD_HELP_DOCKER, parent);
    }
};

class HelpPage : public WZorvaDockPPage {
    DECLARE_DYNCREATE(HelpPage);

public:
    HelpPage() : WZorvaDockPPage(IDD_HELP_PAGE) { SetTabTextString("Helped"); }
};

IMPLEMENT_DYNCREATE(HelpDocker, WZorvaDockDialog);
IMPLEMENT_DYNCREATE(HelpPage, WZorvaDockPPage);

class DockerHelp : public DockerTest {
protected:
    CWnd& Control(int docker, int id) const { return *Docker(docker).GetDockWindow()->GetDlgItem(id); }

    // Gives the focus to the window first, since F1 asks for help on the focused control. The
    // requests are taken out and the list is cleared, so each call returns only its own.
    HelpRequests PressF1On(HWND window) {
        ::SetFocus(window);
        RunScript([] { PressKey(VK_F1); });
        PumpMessages();
        return std::exchange(m_app.helpRequests, {});
    }

    // Right clicks the point and picks What's This from the menu, when there is one.
    HelpRequests WhatsThisAt(CPoint point) {
        // The wait lets the UI thread open the menu before the key W arrives. Escape then closes a
        // menu that has no such item, which would otherwise keep the script from ending.
        RunScript([point] {
            RightClick(point);
            WaitForUiThread();
            PressKey('W');
            PressKey(VK_ESCAPE);
        });
        PumpMessages();
        return std::exchange(m_app.helpRequests, {});
    }

    // The cast to a reference throws std::bad_cast if the page's group is not a property sheet.
    WZorvaDockPSheet& Group(int page) const {
        return dynamic_cast<WZorvaDockPSheet&>(*Docker(page).FindGroup());
    }
};

TEST_F(DockerHelp, F1InADialogDockerShowsItsControlsPopUpOrItsTopic) {
    Add<HelpDocker>(1, kDockBarLeft);
    EXPECT_EQ(PressF1On(Control(1, IDC_HELP_KNOWN)), (HelpRequests{{kDockerButtonTopic, HELP_CONTEXTPOPUP}}));
    EXPECT_EQ(PressF1On(Control(1, IDC_HELP_UNKNOWN)),
              (HelpRequests{{DWORD_PTR{IDD_HELP_DOCKER}, HELP_CONTEXT}}));
}

// The page added last is the active one, so the tabs first answer with the topic of HelpPage.
// After the switch to index 0 they answer with the template ID of LayoutPageA.
TEST_F(DockerHelp, AGroupsHelpFollowsItsActivePage) {
    Add<LayoutPageA>(1, kDockBarLeft);
    Add<HelpPage>(2, kDockBarLeft);
    ASSERT_EQ(Group(2).GetActiveIndex(), 1);
    const HWND tabs = GetDlgItem(Group(2), AFX_IDC_TAB_CONTROL);

    EXPECT_EQ(PressF1On(Control(2, IDC_HELP_KNOWN)), (HelpRequests{{kPageButtonTopic, HELP_CONTEXTPOPUP}}));
    EXPECT_EQ(PressF1On(Control(2, IDC_HELP_UNKNOWN)),
              (HelpRequests{{DWORD_PTR{IDD_HELP_PAGE}, HELP_CONTEXT}}));
    EXPECT_EQ(PressF1On(tabs), (HelpRequests{{DWORD_PTR{IDD_HELP_PAGE}, HELP_CONTEXT}}));

    Group(2).SetActiveDockPage(0);
    PumpMessages();
    EXPECT_EQ(PressF1On(tabs), (HelpRequests{{DWORD_PTR{IDD_LAYOUT_PAGE}, HELP_CONTEXT}}));
}

TEST_F(DockerHelp, RightClickingAPagesControlOffersWhatsThisWhenItHasHelp) {
    Add<LayoutPageA>(1, kDockBarLeft);
    Add<HelpPage>(2, kDockBarLeft);
    EXPECT_EQ(WhatsThisAt(CenterOf(Control(2, IDC_HELP_KNOWN))),
              (HelpRequests{{kPageButtonTopic, HELP_CONTEXTPOPUP}}));
    // Unlike F1, a right click has no fall-back to the page's topic: a control without help gives
    // no request.
    EXPECT_EQ(WhatsThisAt(CenterOf(Control(2, IDC_HELP_UNKNOWN))), HelpRequests{});
    EXPECT_EQ(Lines(kDockBarLeft), "(1 2)");
}

}  // namespace
