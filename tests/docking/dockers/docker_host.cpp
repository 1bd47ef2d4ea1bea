/*
 * Sets up a visible frame with a docking manager for each test and gives the tests ways to find,
 * measure and describe dockers. The constructor creates the frame before it initializes the
 * manager with it, and the destructor takes the frame down while the manager still exists. The
 * helpers look dockers up by ID on every call, so they go on working after Reload has replaced the
 * objects.
 */
#include "tests/docking/dockers/docker_host.h"

#include <stdexcept>

#include "controls/sounds.h"
#include "tests/docking/dockers/layout_resources.h"

IMPLEMENT_DYNCREATE(LayoutDialog, WZorvaDockDialog);
// The macros name WZorvaDockPPage as the base because LayoutPage, which lies between, declares no
// runtime class of its own.
IMPLEMENT_DYNCREATE(LayoutPageA, WZorvaDockPPage);
IMPLEMENT_DYNCREATE(LayoutPageB, WZorvaDockPPage);
IMPLEMENT_DYNCREATE(LayoutPageC, WZorvaDockPPage);
IMPLEMENT_DYNCREATE(LayoutPageD, WZorvaDockPPage);

BOOL LayoutDialog::CreateDockingObj(CWnd* parent, const CPoint* point) {
    return !failCreation && WZorvaDockDialog::CreateDockingObj(parent, point);
}

LayoutPage::LayoutPage(UINT templateId) : WZorvaDockPPage(templateId ? templateId : IDD_LAYOUT_PAGE, 0) {
    SetTabTextString("Page");
}

LayoutPageD::LayoutPageD() : LayoutPage(IDD_LAYOUT_LARGE_PAGE) {}

DockerTest::DockerTest() : m_frame(new WZorvaSDIFrameWnd) {
    if (!m_frame->Create(nullptr, "Host", WS_OVERLAPPEDWINDOW, CRect(40, 10, 940, 730))) {
        throw std::runtime_error("No frame");
    }
    m_app.m_pMainWnd = m_frame;
    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_TRUE(m_docking.InitializeDockingManager(m_frame));
    m_frame->ShowWindow(SW_SHOW);
    // Simulated keys and clicks go to the foreground window.
    SetForegroundWindow(*m_frame);
    PumpMessages();
    CMNUISetSoundObserver([this](const char* name) { m_sounds.emplace_back(name); });
}

DockerTest::~DockerTest() {
    // The observer holds a pointer to this fixture, so it goes before the frame's destruction can
    // play a sound and before m_sounds dies.
    CMNUISetSoundObserver(nullptr);
    m_frame->DestroyWindow();
}

WZorvaDockObj& DockerTest::Docker(int id) const {
    WZorvaDockObj* docker = WZorvaDockObj::FromWindow(m_docking.GetWindowFromID(id));
    if (!docker) throw std::runtime_error("No docker " + std::to_string(id));
    return *docker;
}

CRect DockerTest::RectOf(int id) const {
    WZorvaDockObj* group = Docker(id).FindGroup();
    return (group ? *group : Docker(id)).GetDockWindow()->GetWindowRect();
}

CPoint DockerTest::CaptionOf(int id) const {
    const CRect rect = RectOf(id);
    // On a horizontal bar the caption runs down the left side of the docker, elsewhere along its
    // top.
    if (IsHorizontalPos(Docker(id).GetDockPos())) return {rect.left - 10, rect.CenterPoint().y};
    return {rect.left + 40, rect.top - 8};
}

std::string DockerTest::Lines(DockBarPos position) const {
    std::string text;
    int line = 0;
    for (WZorvaDockObj* docker : Bar(position).GetDockers()) {
        if (docker->GetDockLine() == line && !text.empty()) text += ' ';
        for (; line < docker->GetDockLine(); ++line) text += '|';
        if (!docker->IsContainerItem()) text += std::to_string(docker->GetID());
        for (int index = 0; index < docker->GetItemCount(); ++index) {
            text += (index == 0 ? "(" : " ") + std::to_string(docker->GetDockItem(index)->GetID());
        }
        if (docker->IsContainerItem()) text += ')';
    }
    return text;
}

void DockerTest::Reload() {
    m_docking.SaveDockingConfiguration();
    EXPECT_TRUE(m_docking.LoadDockingConfiguration());
    PumpMessages();
}
