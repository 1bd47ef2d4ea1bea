// The docking bar's window and its list of dockers.
#include "zrvui/docking/docking_bar.h"

#include <algorithm>

#include "controls/tool_tips.h"
#include "docking/dockers/docker_helpers.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/float_frame.h"

namespace {

constexpr UINT kDockingBarId = 0xE805;

DWORD BarStyleAt(DockBarPos position) {
    constexpr DWORD kSide = CBRS_HIDE_INPLACE | CBRS_BORDER_3D;
    constexpr DWORD kUpright = kSide | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM;
    switch (position) {
        case kDockBarTop: return kSide | CBRS_ALIGN_TOP | CBRS_BORDER_TOP;
        case kDockBarBottom: return kSide | CBRS_ALIGN_BOTTOM | CBRS_BORDER_BOTTOM;
        case kDockBarLeft: return kUpright | CBRS_ALIGN_LEFT | CBRS_BORDER_LEFT;
        case kDockBarRight: return kUpright | CBRS_ALIGN_RIGHT | CBRS_BORDER_RIGHT;
        default: return CBRS_HIDE_INPLACE;
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaDockBar, CControlBar);

BEGIN_MESSAGE_MAP(WZorvaDockBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_MESSAGE(kMsgToolTipQuery, OnCMNotifyWnd)
    ON_MESSAGE(kMsgSweepRetired, OnSweepRetired)
END_MESSAGE_MAP()

WZorvaDockBar::~WZorvaDockBar() {
    // The dockers go first, while the bar's window still exists. Destroying that window first
    // would take its child windows along before their dockers were closed in order.
    ClearDockObjMap();
    if (m_hWnd) CWnd::DestroyWindow();
}

BOOL WZorvaDockBar::Create(CFrameWnd* mainFrame, CFrameWnd* ownerFrame, DockBarPos position,
                           WZorvaDockingManager* manager) {
    m_pMainFrame = mainFrame;
    m_pOwnerFrame = ownerFrame ? ownerFrame : mainFrame;
    m_pManager = manager;
    m_nDockPos = position;
    m_dwStyle = BarStyleAt(position);
    // The floating bar is a mere list without a window, so m_hWnd stays null and users of the bar
    // have to test it. The members above are set by then, as they are needed either way.
    if (position == kDockBarFloating || !IsDockBarPos(position)) return TRUE;

    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    // Bars of hidden positions do get a window, but an invisible one.
    const DWORD style = WS_CHILD | WS_CLIPCHILDREN | (IsSidePos(position) ? WS_VISIBLE : 0);
    if (!CWnd::Create(windowClass, nullptr, style, CRect(), mainFrame, kDockingBarId)) return FALSE;
    SetOwner(m_pOwnerFrame);
    return TRUE;
}

int WZorvaDockBar::OnCreate(CREATESTRUCT* create) {
    if (CControlBar::OnCreate(create) == -1) return -1;
    RegisterDropTarget(this);
    CMNUIStartToolTips();
    return 0;
}

void WZorvaDockBar::OnDestroy() {
    // The drop target is bound to the window and must be revoked while the window still exists.
    RevokeDropTarget();
    CControlBar::OnDestroy();
}

LRESULT WZorvaDockBar::OnSweepRetired(WPARAM, LPARAM) {
    m_pManager->SweepRetired();
    return 0;
}

const DockObjArray* WZorvaDockBar::GetDockObjArray(DockType type) const {
    return type == kDockTypeWindow ? &m_dockers : nullptr;
}

// Relies on the list being sorted by line, so that the last docker has the highest number. An
// empty list gives 0, the same as a single line.
int WZorvaDockBar::FindLastLine(DockType type) const {
    const DockObjArray* dockers = GetDockObjArray(type);
    return dockers && !dockers->empty() ? dockers->back()->GetDockLine() : 0;
}

// Compares addresses without looking into the docker. The result is -1 when it is not listed.
int WZorvaDockBar::IndexFromObj(const DockObjArray& dockers, const WZorvaDockObj* docker) {
    const auto found = std::ranges::find(dockers, docker);
    return found == dockers.end() ? -1 : static_cast<int>(found - dockers.begin());
}

BOOL WZorvaDockBar::IsIndexBeginningOfLine(const DockObjArray& dockers, int index) {
    // Dockers of one line stand next to each other, so a change of number marks the start of a
    // line. The test for 0 comes first, since there is no docker before it.
    return index == 0 || dockers.at(index - 1)->GetDockLine() != dockers.at(index)->GetDockLine();
}

BOOL WZorvaDockBar::IsIndexEndOfLine(const DockObjArray& dockers, int index) {
    return index + 1 == std::ssize(dockers) || IsIndexBeginningOfLine(dockers, index + 1);
}

std::pair<int, int> WZorvaDockBar::GetLineAround(int index) const {
    int first = index;
    int last = index;
    while (!IsIndexBeginningOfLine(m_dockers, first)) --first;
    while (!IsIndexEndOfLine(m_dockers, last)) ++last;
    return {first, last};
}

void WZorvaDockBar::BreakLine(int index) {
    if (index == GetCount() || IsIndexBeginningOfLine(m_dockers, index)) return;
    for (; index < GetCount(); ++index) m_dockers[index]->SetDockLine(m_dockers[index]->GetDockLine() + 1);
}

// Closes the gaps in the numbers.
void WZorvaDockBar::RenumberLines() {
    for (int index = 0, line = 0; index < GetCount(); ++line) {
        const int old = m_dockers[index]->GetDockLine();
        while (index < GetCount() && m_dockers[index]->GetDockLine() == old)
            m_dockers[index++]->SetDockLine(line);
    }
}

CWnd* WZorvaDockBar::FindWindowObject(CRuntimeClass* runtimeClass) const {
    if (!runtimeClass) return nullptr;
    // A docker's own window is compared before the items inside it, so a group that matches wins
    // over its pages.
    for (WZorvaDockObj* docker : m_dockers) {
        CWnd* window = docker->GetDockWindow();
        if (window->IsKindOf(runtimeClass)) return window;
        if (CWnd* item = docker->FindWindowObject(runtimeClass)) return item;
    }
    return nullptr;
}

CWnd* WZorvaDockBar::FindWindowObject(UINT id) const {
    if (id == 0) return nullptr;  // What a group has, for want of an ID.
    for (WZorvaDockObj* docker : m_dockers) {
        if (docker->GetID() == static_cast<int>(id)) return docker->GetDockWindow();
        if (CWnd* item = docker->FindWindowObject(static_cast<int>(id))) return item;
    }
    return nullptr;
}

// Takes the docker out without deleting it; the caller owns it from here on. Docker and float
// frame let go of each other, so that neither is left with a pointer to one that is about to end.
void WZorvaDockBar::Unlist(WZorvaDockObj& docker) {
    std::erase(m_dockers, &docker);
    RenumberLines();
    m_hot = {};
    docker.SetMinimizedRect({});
    docker.m_bFloatFrameWasVisible = FALSE;
    if (WDockingFloatFrame* frame = docker.FindFloatFrame()) frame->SetDockObj(nullptr);
    docker.SetWDockingFloatFrame(nullptr);
}

BOOL WZorvaDockBar::RemoveDockObj(WZorvaDockObj* docker, BOOL destroy) {
    if (IndexFromObj(m_dockers, docker) < 0) return FALSE;

    // The place is remembered before Unlist takes away the docker's line and float frame.
    if (!destroy) docker->RememberPlace();
    Unlist(*docker);
    // With destroy the docker is deleted here and the caller's pointer is dead. Otherwise the
    // caller keeps the docker.
    if (destroy) CloseAndDelete(std::unique_ptr<WZorvaDockObj>(docker));
    UpdateTiling();
    return TRUE;
}

void WZorvaDockBar::ClearDockObjMap() {
    while (!m_dockers.empty()) {
        std::unique_ptr<WZorvaDockObj> docker(m_dockers.back());
        // Taken before Unlist clears the docker's pointer to it. The watch turns null if the frame
        // ends while the docker closes, which the test below depends on.
        const Watch<WDockingFloatFrame> frame = docker->FindFloatFrame();
        Unlist(*docker);
        CloseAndDelete(std::move(docker));
        if (frame) frame->SendMessage(WM_CLOSE);
    }
}

void WZorvaDockBar::OleShowFloatingDockedWindows(BOOL show) {
    for (WZorvaDockObj* docker : m_dockers) {
        WDockingFloatFrame* frame = docker->FindFloatFrame();
        if (!frame) continue;
        if (show) {
            // Shows again just the frames that were hidden here, and clears the mark. One that was
            // invisible beforehand stays so, and hiding twice in a row loses no mark.
            if (std::exchange(docker->m_bFloatFrameWasVisible, FALSE)) frame->ShowWindow(SW_SHOWNA);
        } else if (frame->IsWindowVisible()) {
            docker->m_bFloatFrameWasVisible = TRUE;
            frame->ShowWindow(SW_HIDE);
        }
    }
}
