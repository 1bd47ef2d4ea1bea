#include "zrvui/docking/in_place_frames.h"

#include "support/toolbar_fixture.h"
#include "toolbars/upcalls.h"

namespace {

template <class Base>
class ServerFrame : public Base {
public:
    BOOL OnCmdMsg(RoutedMessage& message) override {
        if (message.id != 101) return Base::OnCmdMsg(message);
        if (message.kind == MessageKind::Command && !message.probe) ++commands;
        return message.kind == MessageKind::Command;
    }

    int commands = 0;
};

template <class Base>
class InPlaceFrameTest : public ToolBarTest {
protected:
    InPlaceFrameTest() {
        m_server->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(100, 100, 300, 250),
                         CWnd::FromHandle(m_container));
        m_app.m_pMainWnd = m_server;
        SetForegroundWindow(m_container);
    }
    ~InPlaceFrameTest() override { DestroyWindow(m_container); }

    // Does what the host does when it is asked to put its bars into the container's frame.
    WZorvaOleCntrFrameWnd& Activate() {
        CFrameWnd* frame = new COleCntrFrameWnd(m_server);
        frame->Attach(m_container);
        m_server->OleInitZorvaToolBars(frame);
        auto& wrapper = dynamic_cast<WZorvaOleCntrFrameWnd&>(*frame);
        wrapper.EnableDocking(CBRS_ALIGN_ANY);
        return wrapper;
    }

    HWND m_container = CreateWindow(AfxRegisterWndClass(0), "Container", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    200, 150, 600, 450, nullptr, nullptr, nullptr, nullptr);
    ServerFrame<Base>* m_server = new ServerFrame<Base>;
};

using Frames = testing::Types<WZorvaOleIPFrameWnd, WZorvaOleDocIPFrameWnd>;
TYPED_TEST_SUITE(InPlaceFrameTest, Frames);

TYPED_TEST(InPlaceFrameTest, TheContainersWindowIsTheMainFrameAndOutlivesItsWrapper) {
    auto& server = *this->m_server;
    EXPECT_EQ(NotifyApp(server, AppNotification::MainFrameWanted), 0);
    const Watch<CWnd> wrapper = &this->Activate();
    EXPECT_EQ(NotifyApp(server, AppNotification::MainFrameWanted),
              reinterpret_cast<LRESULT>(this->m_container));
    EXPECT_EQ(ZRVUIGetMainFrame(), wrapper.Get());

    server.DestroyWindow();
    EXPECT_FALSE(wrapper);
    EXPECT_TRUE(IsWindow(this->m_container));
    EXPECT_EQ(GetWindow(this->m_container, GW_CHILD), nullptr);
}

TYPED_TEST(InPlaceFrameTest, TheServersBarsDockAndFloatInTheContainer) {
    auto& server = *this->m_server;
    this->AddDefaultBar(1, "Docked", {101, 102});
    WZorvaToolBar::LoadZorvaToolBars(&this->Activate(), &server);
    EXPECT_EQ(NotifyApp(server, AppNotification::CanRecalcLayout), 0);
    server.SetFocus();
    PumpMessages();
    EXPECT_EQ(NotifyApp(server, AppNotification::CanRecalcLayout), 1);

    Click(this->CenterOfItem(101));
    EXPECT_EQ(server.commands, 1);
    EXPECT_FALSE(this->Item(102).IsItemEnabled()) << "the idle update reaches the container's window";

    DoubleClick(this->FreePointOf(this->Bar(1)));
    EXPECT_TRUE(this->Bar(1).IsFloating());
    Click(this->CenterOfItem(101));
    EXPECT_EQ(server.commands, 2);

    WZorvaToolBar::DeleteZorvaToolBars(server.GetMainFrame());
    server.DestroyWindow();
}

}  // namespace
