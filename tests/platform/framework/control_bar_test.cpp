#include "framework/control_bar.h"

#include "framework/mini_frame.h"
#include "support/plain_bar.h"
#include "support/ui_test.h"

using testing::ElementsAre;

namespace {

constexpr UINT kCommand = 101;

class RecordingFrame : public CFrameWnd {
public:
    int m_commands = 0;
    CString m_status;

    DECLARE_MESSAGE_MAP();
    void OnTheCommand() { ++m_commands; }
    LRESULT OnStatus(WPARAM id, LPARAM text) {
        m_status = id == AFX_IDS_IDLEMESSAGE ? "idle" : reinterpret_cast<const char*>(text);
        return 0;
    }
};

BEGIN_MESSAGE_MAP(RecordingFrame, CFrameWnd)
    ON_COMMAND(kCommand, OnTheCommand)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnStatus)
END_MESSAGE_MAP()

class ControlBarTest : public UiTest {
protected:
    ControlBarTest() {
        m_frame->Create(nullptr, "Frame", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400));
        m_pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(), m_frame, AFX_IDW_PANE_FIRST);
        m_frame->EnableDocking(CBRS_ALIGN_ANY);
    }
    ~ControlBarTest() override { m_frame->DestroyWindow(); }

    CRect PlaceOf(const CWnd& window) const { return m_frame->ScreenToClient(window.GetWindowRect()); }

    RecordingFrame* m_frame = new RecordingFrame;
    CWnd m_pane;
};

TEST_F(ControlBarTest, BarsTakeTheirStripsInZOrderHoweverLongTheyAskToBe) {
    PlainBar bottom(*m_frame, {INT_MAX, 20}, CBRS_ALIGN_BOTTOM);
    PlainBar right(*m_frame, {INT_MAX, 30}, CBRS_ALIGN_RIGHT);
    m_frame->RecalcLayout();
    EXPECT_EQ(PlaceOf(bottom), CRect(0, 280, 400, 300));
    EXPECT_EQ(PlaceOf(right), CRect(370, 0, 400, 280));
    EXPECT_EQ(PlaceOf(m_pane), CRect(0, 0, 370, 280));

    right.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_frame->RecalcLayout();
    EXPECT_EQ(PlaceOf(right), CRect(370, 0, 400, 300));
    EXPECT_EQ(PlaceOf(bottom), CRect(0, 280, 370, 300));
}

TEST_F(ControlBarTest, SlotsFollowTheBarsAsTheyDockMoveAndGo) {
    PlainBar first(*m_frame, {100, 30});
    PlainBar second(*m_frame, {100, 30});
    m_frame->DockControlBar(&first);
    m_frame->DockControlBar(&second);
    PumpMessages();
    const auto& slots = first.m_pDockBar->m_arrBars;
    EXPECT_THAT(slots, ElementsAre(nullptr, &first, nullptr, &second, nullptr));

    CRect before = first.GetWindowRect() - CSize(1, 0);
    before.right = INT_MAX;
    m_frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &before);
    EXPECT_THAT(slots, ElementsAre(nullptr, &second, &first, nullptr));

    m_frame->DockControlBar(&first, AFX_IDW_DOCKBAR_LEFT);
    second.DestroyWindow();
    PumpMessages();
    EXPECT_THAT(slots, ElementsAre(nullptr));
    EXPECT_EQ(first.GetWindowRect().Size(), CSize(30, 100));
    EXPECT_EQ(PlaceOf(m_pane), CRect(28, 0, 400, 300));
}

TEST_F(ControlBarTest, ADelayedHideWaitsForTheLayoutAndAQueryDoesNotCarryItOut) {
    PlainBar bar(*m_frame, {100, 30});
    m_frame->DockControlBar(&bar);
    PumpMessages();

    m_frame->ShowControlBar(&bar, FALSE, TRUE);
    CRect left;
    m_frame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &left);
    EXPECT_EQ(left.top, 0);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_TRUE(bar.IsWindowVisible());

    PumpMessages();
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(PlaceOf(m_pane).top, 0);
}

TEST_F(ControlBarTest, AMiniFrameFitsItsBarAndComesAndGoesWithIt) {
    PlainBar bar(*m_frame, {44, 34});
    m_frame->FloatControlBar(&bar, {600, 200});
    const Watch<CFrameWnd> mini = bar.GetDockingFrame();
    EXPECT_EQ(mini->GetWindowRect().TopLeft(), CPoint(600, 200));
    EXPECT_EQ(mini->GetClientRect().Size(), CSize(40, 30));
    EXPECT_EQ(mini->GetWindowText(), "Plain");

    mini->SendMessage(WM_CLOSE);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_FALSE(mini->IsWindowVisible());
    m_frame->ShowControlBar(&bar, TRUE, TRUE);
    EXPECT_TRUE(PumpUntil([&] { return bar.IsWindowVisible(); }));

    m_frame->DockControlBar(&bar);
    EXPECT_FALSE(mini);

    m_frame->FloatControlBar(&bar, {600, 200});
    const Watch<CFrameWnd> next = bar.GetDockingFrame();
    ::DestroyWindow(bar);
    EXPECT_TRUE(PumpUntil([&] { return !next; }));
}

TEST_F(ControlBarTest, AFloatingBarServesTheFrameThatItCameFrom) {
    PlainBar shown(*m_frame, {100, 30});
    PlainBar hidden(*m_frame, {100, 30});
    m_frame->FloatControlBar(&shown, {600, 200});
    m_frame->ShowControlBar(&hidden, FALSE, FALSE);
    PumpMessages();
    shown.SendMessage(WM_COMMAND, kCommand);

    EXPECT_EQ(shown.m_updatedFor, m_frame);
    EXPECT_EQ(hidden.m_updatedFor, nullptr);
    EXPECT_EQ(m_frame->m_commands, 1);
}

class HelpfulBar : public PlainBar {
public:
    using PlainBar::PlainBar;

    int OnToolHitTest(CPoint point, TOOLINFO*) override { return point.x < 50 ? 1 : -1; }
    BOOL SetStatusText(int hit) override {
        if (hit == -1) return PlainBar::SetStatusText(hit);
        GetFlyByStatus().owner = this;
        m_pDockSite->SetMessageText("help");
        SetTimer(kStatusCheckTimer, kStatusCheckInterval);
        return TRUE;
    }
};

TEST_F(ControlBarTest, FlyByHelpLastsWhileThePointerIsOnTheTool) {
    HelpfulBar bar(*m_frame, {100, 30}, CBRS_ALIGN_TOP | CBRS_FLYBY);
    m_frame->RecalcLayout();
    PumpMessages();

    for (const CPoint away : {ScreenPoint(bar, {80, 10}), CenterOf(m_pane)}) {
        MoveMouse(ScreenPoint(bar, {10, 10}));
        EXPECT_EQ(m_frame->m_status, "help");
        MoveMouse(away);
        EXPECT_TRUE(PumpUntil([&] { return m_frame->m_status == "idle"; }));
    }
}

}  // namespace
