/*
 * Frames one floating command bar or flyout and turns mouse actions on the frame into actions on
 * the bar. Create picks the styles by the kind of bar; after that the handlers ask GetBar for the
 * bar and fall back to MFC when there is none. A press on the caption starts a drag, one on an
 * edge starts a resize, and closing hides a toolbar but deletes a flyout.
 */
#include "zrvui/toolbars/mini_frame.h"

#include "controls/dismiss_plug_in.h"
#include "framework/app.h"
#include "framework/module.h"
#include "toolbars/dock/drag_geometry.h"
#include "toolbars/dock/frame_resize.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr DWORD kFlyoutStyle = WS_POPUP | FWS_SNAPTOBARS | MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_SYNCACTIVE;
constexpr DWORD kToolBarStyle =
    WS_POPUP | WS_SYSMENU | WS_THICKFRAME | FWS_SNAPTOBARS | MFS_BLOCKSYSMENU | MFS_SYNCACTIVE;

// With Alt the user picks up an item, which may be meant for the flyout.
void DismissFlyout() {
    const bool pickingUp = GetKeyState(VK_MENU) < 0 && GetKeyState(VK_LBUTTON) < 0;
    if (!pickingUp) WZorvaToolBar::DeleteFlyout();
}

}  // namespace

IMPLEMENT_DYNCREATE(WZorvaMiniFrameWnd, CMiniDockFrameWnd);

BEGIN_MESSAGE_MAP(WZorvaMiniFrameWnd, CMiniDockFrameWnd)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_NCHITTEST()
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

WZorvaMiniFrameWnd::WZorvaMiniFrameWnd() {
    HideWhenInactive(FALSE);
}

BOOL WZorvaMiniFrameWnd::Create(CWnd* parent, DWORD barStyle, CControlBar* bar) {
    // Null for an ordinary toolbar, which is how the rest of the method tells the two kinds apart.
    const auto* flyout = dynamic_cast<WFlyoutBar*>(bar);
    DWORD style = flyout ? kFlyoutStyle : kToolBarStyle;
    if (!flyout && WZorvaToolBar::AreCaptionsOn(parent)) style |= WS_CAPTION;
    // A frame made while its parent is disabled, as under a modal dialog, must not take input
    // either.
    if (!parent->IsWindowEnabled()) style |= WS_DISABLED;

    const DWORD exStyle = WS_EX_TOOLWINDOW | (flyout && flyout->CreateWithTopMostFrame() ? WS_EX_TOPMOST : 0);
    if (!CreateFrame(parent, barStyle, style, exStyle, CS_DBLCLKS | (flyout ? CS_SAVEBITS : 0))) {
        return FALSE;
    }
    TrimSystemMenu();
    if (flyout) AddPlugIn(std::make_unique<WDismissPlugIn>(DismissFlyout));
    return TRUE;
}

void WZorvaMiniFrameWnd::TrimSystemMenu() {
    // With FALSE this is the window's own copy of the menu, so other windows keep theirs.
    const HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    if (!menu) return;

    for (const UINT command : {SC_CLOSE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE}) {
        DeleteMenu(menu, command, MF_BYCOMMAND);
    }
    // The command is still SC_CLOSE, so the renamed item ends up in OnClose like the close button.
    AppendMenu(menu, MF_STRING, SC_CLOSE, LoadResourceString(IDS_ZRVUI_HIDE));
}

WZorvaToolBar* WZorvaMiniFrameWnd::GetBar() const {
    // MFC keeps a null in slot 0 of a dock bar, so the first bar is in slot 1. A control bar of
    // another class gives null.
    return m_wndDockBar.GetDockedCount() > 0 ? dynamic_cast<WZorvaToolBar*>(m_wndDockBar.m_arrBars[1])
                                             : nullptr;
}

void WZorvaMiniFrameWnd::_AddPlugIns() {
    AddPlugIn(std::make_unique<WPopupPlugIn>());
}

BOOL WZorvaMiniFrameWnd::PreTranslateMessage(MSG* message) {
    return PreTranslatePopupMessage(message) || CMiniDockFrameWnd::PreTranslateMessage(message);
}

void WZorvaMiniFrameWnd::OnNcLButtonDown(UINT hit, CPoint point) {
    WZorvaToolBar* bar = GetBar();
    if (bar && hit == HTCAPTION) {
        // OnNcHitTest has already turned corners into edges, so the four edges cover the whole
        // sizing border.
        bar->StartDrag(point);
    } else if (bar && (hit == HTLEFT || hit == HTRIGHT || hit == HTTOP || hit == HTBOTTOM)) {
        TrackFrameResize(*this, *bar, hit, point);
    } else {
        CMiniDockFrameWnd::OnNcLButtonDown(hit, point);
    }
}

void WZorvaMiniFrameWnd::OnNcLButtonDblClk(UINT hit, CPoint point) {
    if (hit == HTCAPTION && GetBar()) return GetBar()->RestorePreviousDockState();
    CMiniDockFrameWnd::OnNcLButtonDblClk(hit, point);
}

LRESULT WZorvaMiniFrameWnd::OnNcHitTest(CPoint point) {
    return CornerToEdge(CMiniDockFrameWnd::OnNcHitTest(point), GetWindowRect(), point);
}

void WZorvaMiniFrameWnd::OnClose() {
    // The bar is looked up before the base class handles the close; afterwards the code works with
    // this pointer alone.
    WZorvaToolBar* bar = GetBar();
    CMiniDockFrameWnd::OnClose();
    if (!bar) return;

    if (bar == WZorvaToolBar::GetFlyoutBar()) {
        WZorvaToolBar::DeleteFlyout();
    } else {
        bar->Show(FALSE, FALSE);
    }
    if (WZorvaToolBar::InCustomizeMode() && AfxGetApp()) AfxGetApp()->OnIdle(0);
}

// Whoever sees the request after this finds the whole rectangle in it.
void WZorvaMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* position) {
    const CRect current = GetWindowRect();
    // A pure resize gets the present position and a pure move the present size. The flags stay as
    // they are, so Windows still ignores the added values. When both flags are set, nothing is
    // filled in.
    const UINT kept = position->flags & (SWP_NOMOVE | SWP_NOSIZE);
    if (kept == SWP_NOMOVE) {
        position->x = current.left;
        position->y = current.top;
    } else if (kept == SWP_NOSIZE) {
        position->cx = current.Width();
        position->cy = current.Height();
    }
    CMiniDockFrameWnd::OnWindowPosChanging(position);
}
