#include "zrvui/docking/float_frame.h"

#include "controls/popup_window.h"
#include "controls/sounds.h"
#include "docking/dockers/docker_helpers.h"
#include "docking/dockers/docker_sounds.h"
#include "zrvui/docking/docking_manager.h"

namespace {

constexpr int kLeastDockerWidth = 36;

}  // namespace

IMPLEMENT_DYNCREATE(WDockingFloatFrame, CMiniFrameWnd);

BEGIN_MESSAGE_MAP(WDockingFloatFrame, CMiniFrameWnd)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_CLOSE()
    ON_WM_GETMINMAXINFO()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_MENUCHAR, OnMenuChar)
END_MESSAGE_MAP()

BOOL WDockingFloatFrame::Create(CWnd* dockWindow, CPoint topLeft, BOOL show) {
    WZorvaDockObj* docker = WZorvaDockObj::FromWindow(dockWindow);
    if (!docker) {
        PostNcDestroy();
        return FALSE;
    }
    CRect rect;
    docker->GetLastRect(kDockBarFloating, rect);

    DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE;
    if (docker->IsResizable()) style |= MFS_THICKFRAME;
    const char* windowClass = AfxRegisterWndClass(CS_BYTEALIGNCLIENT, LoadCursor(nullptr, IDC_ARROW),
                                                  SysColorClassBrush(COLOR_BTNFACE));
    if (!CMiniFrameWnd::Create(windowClass, docker->GetObjTitle(), style, CRect(topLeft, rect.Size()),
                               dockWindow->GetTopLevelFrame(), nullptr,
                               WS_EX_DLGMODALFRAME | WS_EX_CONTEXTHELP))
        return FALSE;

    CalcWindowRect(&rect);
    Resize(rect.Size());
    SetDockObj(dockWindow);
    docker->SetDockPos(kDockBarFloating);
    dockWindow->SetParent(this);
    dockWindow->ModifyStyle(WS_BORDER, WS_VISIBLE, SWP_FRAMECHANGED);
    FitDocker();
    if (show) ShowWindow(SW_SHOW);
    return TRUE;
}

void WDockingFloatFrame::SetDockObj(CWnd* dockWindow) {
    if (WZorvaDockObj* old = GetDocker(); old && old->GetWDockingFloatFrame() == this)
        old->SetWDockingFloatFrame(nullptr);
    m_pDockObj = dockWindow;
    if (WZorvaDockObj* docker = GetDocker()) docker->SetWDockingFloatFrame(this);
}

// The frame has no menu bar, so the menu keys open that of the frame it floats over, as they do from a bar
// there. Alt with Space keeps the frame's own system menu.
void WDockingFloatFrame::OnSysCommand(UINT command, LPARAM lParam) {
    const bool menuKey = (command & 0xFFF0) == SC_KEYMENU && lParam != VK_SPACE;
    if (!menuKey || !OpenOwnerMenuBar(m_hWnd, static_cast<WPARAM>(lParam))) Default();
}

// With the focus in the docker, Alt with a letter reaches the frame only as a letter that its system menu
// lacks.
LRESULT WDockingFloatFrame::OnMenuChar(WPARAM keyAndMenu, LPARAM) {
    const bool systemMenu = HIWORD(keyAndMenu) & MF_SYSMENU;
    if (systemMenu && OpenOwnerMenuBar(m_hWnd, LOWORD(keyAndMenu))) return MAKELRESULT(0, MNC_CLOSE);
    return Default();
}

BOOL WDockingFloatFrame::PreTranslateMessage(MSG* message) {
    return PreTranslateInput(message) || CMiniFrameWnd::PreTranslateMessage(message);
}

CRect WDockingFloatFrame::GetBorders() {
    CRect borders;
    CalcWindowRect(&borders);
    return borders;
}

void WDockingFloatFrame::Resize(CSize size) {
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WDockingFloatFrame::FitDocker() {
    WZorvaDockObj* docker = GetDocker();
    if (!docker) return;
    m_pDockObj->MoveWindow(CRect(CPoint(), GetDockerSize()));
    docker->SetCurRect(m_pDockObj->GetWindowRect());
    docker->RememberPlace();
}

void WDockingFloatFrame::OnWindowPosChanged(WINDOWPOS* position) {
    Default();
    if ((position->flags & SWP_FRAMECHANGED) || (~position->flags & (SWP_NOMOVE | SWP_NOSIZE))) FitDocker();
}

void WDockingFloatFrame::OnGetMinMaxInfo(MINMAXINFO* limits) {
    Default();
    WZorvaDockObj* docker = GetDocker();
    CSize least = docker ? docker->GetMinRect().Size() : CSize();
    if (least.cx == 0) least.cx = kLeastDockerWidth;
    limits->ptMinTrackSize = CPoint(least + GetBorders().Size());
}

void WDockingFloatFrame::OnNcLButtonDown(UINT hitCode, CPoint point) {
    if (WZorvaDockObj* docker = GetDocker(); docker && hitCode == HTCAPTION) {
        const Watch<CWnd> self(this);
        if (docker->OnObjectLButtonDown(HTCAPTION, point) || !self) return;
        // The drag has used up the release, for which the system's own move would wait.
        PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    CMiniFrameWnd::OnNcLButtonDown(hitCode, point);
}

void WDockingFloatFrame::OnNcLButtonDblClk(UINT hitCode, CPoint point) {
    WZorvaDockObj* docker = GetDocker();
    if (!docker || hitCode != HTCAPTION) return CMiniFrameWnd::OnNcLButtonDblClk(hitCode, point);

    const DockBarPos side = docker->GetPrevDockPos();
    WZorvaDockBar* bar = DockBarAt(side);
    if (!bar || !IsSidePos(side) || !docker->CanDockHere(side)) return;

    TPDOInfo place{.dx = docker->GetGrabOffset().x, .dy = docker->GetGrabOffset().y};
    bar->PlaceDockObj(docker, CPoint(), TRUE, &place);
    CMNUIPlaySound(place.target ? kSoundDockerStack : kSoundDockerDock);
    // The bar takes the docker off the floating list, and closes this frame.
    bar->PlaceDockObj(docker, CPoint(), FALSE, nullptr);
}

void WDockingFloatFrame::OnClose() {
    WZorvaDockingManager* manager = WZorvaDockObj::GetDockManager();
    if (WZorvaDockObj* docker = GetDocker(); docker && manager) manager->_ShowDockingWindow(docker, FALSE);
    SetDockObj(nullptr);
    CMiniFrameWnd::OnClose();
}
