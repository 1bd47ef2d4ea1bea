#include "zrvui/docking/frames.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/doc_template.h"
#include "support/toolbar_fixture.h"

using testing::ElementsAre;

namespace {

class MainFrameTest : public ToolBarTest {
protected:
    MainFrameTest() {
        AddDefaultBar(1, "Docked", {101, kTestProbe});
        AddDefaultBar(2, "Floating", {102}, kBarVisible | kBarSideFloating);
        AddDefaultBar(3, "Hidden", {103}, 0);
    }

    static std::vector<UINT> BarsOnScreen() {
        std::vector<UINT> ids;
        for (const WZorvaToolBar* bar : *WZorvaToolBar::GetToolBarArray()) {
            if (bar->IsWindowVisible()) ids.push_back(bar->GetID());
        }
        return ids;
    }
};

TEST_F(MainFrameTest, TheBarsAndTheLayoutWaitForTheFirstShowAfterLoading) {
    CFrameWnd& frame = MakeFrame();
    frame.ShowWindow(SW_SHOW);
    frame.ShowWindow(SW_HIDE);
    WZorvaToolBar::LoadZorvaToolBars(&frame);
    EXPECT_EQ(NotifyApp(frame, AppNotification::CanRecalcLayout), 0);
    EXPECT_THAT(BarsOnScreen(), ElementsAre());

    ShowFrame();
    EXPECT_EQ(NotifyApp(frame, AppNotification::CanRecalcLayout), 1);
    EXPECT_THAT(BarsOnScreen(), ElementsAre(1, 2));
}

TEST_F(MainFrameTest, APreviewHidesTheBarsAndBringsBackThoseThatWereShown) {
    Start();
    CPrintPreviewState state;
    Frame().OnSetPreviewMode(TRUE, &state);
    PumpMessages();
    EXPECT_THAT(BarsOnScreen(), ElementsAre());

    Frame().OnSetPreviewMode(FALSE, &state);
    EXPECT_THAT(BarsOnScreen(), ElementsAre(1, 2));
}

TEST_F(MainFrameTest, RequestsToFloatAndDockAreCarriedOutAndMarkedDone) {
    Start();
    FloatBarRequest toFloat{&Bar(1), 30, 40, CBRS_ALIGN_TOP};
    NotifyApp(Frame(), AppNotification::FloatBar, &toFloat);
    EXPECT_TRUE(toFloat.done);
    EXPECT_EQ(Bar(1).GetDockingFrame()->GetWindowRect().TopLeft(), CPoint(30, 40));

    DockBarRequest toDock{&Bar(1), AFX_IDW_DOCKBAR_RIGHT, nullptr};
    NotifyApp(Frame(), AppNotification::DockBar, &toDock);
    EXPECT_TRUE(toDock.done);
    EXPECT_EQ(Bar(1).GetParent(), Frame().GetControlBar(AFX_IDW_DOCKBAR_RIGHT));
}

class MdiFrameTest : public MainFrameTest {
protected:
    MdiFrameTest() {
        m_main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(200, 150, 800, 600));
        m_app.m_pMainWnd = m_main;
        m_main->EnableDocking(CBRS_ALIGN_ANY);
        WZorvaToolBar::LoadZorvaToolBars(m_main);
        m_main->ShowWindow(SW_SHOW);
    }
    ~MdiFrameTest() override {
        WZorvaToolBar::DeleteZorvaToolBars(m_main);
        m_main->DestroyWindow();
    }

    static WZorvaMDIChildWnd& OpenChild() {
        auto* child = new WZorvaMDIChildWnd;
        child->Create(nullptr, "Child");
        child->ActivateFrame();
        return *child;
    }

    template <class Template>
    Template& AddTemplate() {
        m_app.AddDocTemplate(std::make_unique<Template>(1, nullptr, nullptr, nullptr));
        return dynamic_cast<Template&>(*m_app.GetDocTemplates().back());
    }

    WZorvaMDIFrameWnd* m_main = new WZorvaMDIFrameWnd;
};

TEST_F(MdiFrameTest, ChangesInTheSystemReachTheItemsExceptForFonts) {
    for (const UINT message : {WM_SETTINGCHANGE, WM_DEVMODECHANGE, WM_TIMECHANGE, WM_FONTCHANGE,
                               WM_PALETTECHANGED, WM_PALETTEISCHANGING, WM_SYSCOLORCHANGE, WM_COMPACTING}) {
        m_main->SendMessage(message);
        const std::string event = "broadcast " + std::to_string(message);
        EXPECT_EQ(std::ranges::count(Probe().TakeEvents(), event), message == WM_FONTCHANGE ? 0 : 1) << event;
    }
}

TEST_F(MdiFrameTest, AChildShowsTheMenuThatTheFirstTemplateHoldsNow) {
    auto& first = AddTemplate<CMultiDocTemplate>();
    WZorvaMDIChildWnd& child = OpenChild();
    first.m_hMenuShared = CreateMenu();
    AppendMenu(first.m_hMenuShared, MF_STRING, 101, "Rebuilt");

    child.OnUpdateFrameMenu(TRUE, &child, nullptr);
    EXPECT_EQ(GetMenu(*m_main), first.m_hMenuShared);
    child.DestroyWindow();
}

TEST_F(MdiFrameTest, AChildKeepsItsMenuWithoutAMultiDocumentTemplate) {
    EXPECT_EQ(OpenChild().m_hMenuShared, nullptr);
    AddTemplate<CSingleDocTemplate>();
    EXPECT_EQ(OpenChild().m_hMenuShared, nullptr);
}

}  // namespace
