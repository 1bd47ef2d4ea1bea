/*
 * Gives small floating frames their look and mouse behaviour, and fits one kind of them around a
 * dock bar. CMiniFrameWnd works through styles, hit tests and the active state of the application.
 * CMiniDockFrameWnd takes its size and title from m_wndDockBar; FollowBars shows or hides it by
 * its visible bars, at once or, through m_showPending, in OnIdleUpdate.
 */
#include "framework/mini_frame.h"

namespace {

bool IsSizingBorder(LRESULT hit) {
    return hit >= HTSIZEFIRST && hit <= HTSIZELAST;
}

}  // namespace

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd);

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_NCACTIVATE()
    ON_MESSAGE(WM_ACTIVATEAPP, OnActivateApp)
    ON_WM_NCHITTEST()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
    if (!CFrameWnd::PreCreateWindow(create)) return FALSE;
    // The system knows only WS_THICKFRAME, so either MFS style has to ask for it to get a sizing
    // border.
    if (create.style & (MFS_THICKFRAME | MFS_4THICKFRAME)) create.style |= WS_THICKFRAME;
    create.dwExStyle = (create.dwExStyle | WS_EX_TOOLWINDOW) & ~WS_EX_CLIENTEDGE;
    return TRUE;
}

int CMiniFrameWnd::OnCreate(CREATESTRUCT* create) {
    if (CFrameWnd::OnCreate(create) == -1) return -1;
    // WM_ACTIVATEAPP reports only changes, so a frame created while the application is active has
    // to find that out here.
    if (GetActiveWindow()) FollowApp(true);
    return 0;
}

LRESULT CMiniFrameWnd::OnActivateApp(WPARAM active, LPARAM) {
    FollowApp(active != 0);
    return Default();
}

void CMiniFrameWnd::FollowApp(bool active) {
    // Must be set before the message is sent, because OnNcActivate reads it while SendMessage
    // runs.
    m_appActive = active;
    if (GetStyle() & MFS_SYNCACTIVE) SendMessage(WM_NCACTIVATE, active);
}

BOOL CMiniFrameWnd::OnNcActivate(BOOL active) {
    // With MFS_SYNCACTIVE the caption stays lit while the application is active, even when the
    // focus moves to another of its windows.
    const bool looksActive = active || (m_appActive && (GetStyle() & MFS_SYNCACTIVE));
    return DefWindowProc(WM_NCACTIVATE, looksActive, 0) != 0;
}

LRESULT CMiniFrameWnd::OnNcHitTest(CPoint point) {
    const LRESULT hit = CFrameWnd::OnNcHitTest(point);
    const DWORD style = GetStyle();
    if (hit == HTSYSMENU && (style & MFS_BLOCKSYSMENU)) return HTCAPTION;
    // HTBORDER lies outside the sizing codes and is tested by itself. This check comes before the
    // corners: with both styles, as CMiniDockFrameWnd::Create sets them, HTTOPLEFT becomes
    // HTCAPTION, so dragging a corner moves the frame.
    if ((IsSizingBorder(hit) || hit == HTBORDER) && (style & MFS_MOVEFRAME)) return HTCAPTION;
    if (style & MFS_4THICKFRAME) {
        if (hit == HTTOPLEFT || hit == HTTOPRIGHT) return HTTOP;
        if (hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT) return HTBOTTOM;
    }
    return hit;
}

// The system's least size suits a full caption, and is wider than a column of buttons.
void CMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* limits) {
    CRect bare;
    CalcWindowRect(&bare);
    limits->ptMinTrackSize = CPoint(bare.Size());
}

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd);

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

BOOL CMiniDockFrameWnd::Create(CWnd* parent, DWORD barStyle) {
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | FWS_SNAPTOBARS | MFS_MOVEFRAME |
                             MFS_4THICKFRAME | MFS_SYNCACTIVE | MFS_BLOCKSYSMENU;
    return CreateFrame(parent, barStyle, kStyle, 0, CS_DBLCLKS);
}

BOOL CMiniDockFrameWnd::CreateFrame(CWnd* parent, DWORD barStyle, DWORD style, DWORD exStyle,
                                    UINT classStyle) {
    const char* windowClass = AfxRegisterWndClass(classStyle, LoadCursor(nullptr, IDC_ARROW));
    if (!CFrameWnd::Create(windowClass, "", style, rectDefault, parent, nullptr, exStyle)) return FALSE;

    // The dock bar is made in the parent, which lists it among its bars, and then moves in here.
    const DWORD dockStyle = (barStyle & CBRS_ORIENT_VERT ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP) |
                            (barStyle & CBRS_FLOAT_MULTI) | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    if (!m_wndDockBar.Create(parent, dockStyle, AFX_IDW_DOCKBAR_FLOAT)) {
        // Frames delete themselves with their window, so no member may be touched after this.
        DestroyWindow();
        return FALSE;
    }
    m_wndDockBar.SetParent(this);
    return TRUE;
}

void CMiniDockFrameWnd::RecalcLayout(BOOL /*notify*/) {
    // Resizing the window below can ask for a layout again, which the flag stops. Without docked
    // bars there is no size or title to take.
    if (m_inRecalcLayout || m_wndDockBar.GetDockedCount() == 0) return;
    const ScopedValue inLayout(m_inRecalcLayout, true);

    const bool horizontal = m_wndDockBar.GetBarStyle() & CBRS_ORIENT_HORZ;
    const CRect client(CPoint(), m_wndDockBar.CalcFixedLayout(FALSE, horizontal));
    if (client.IsRectEmpty()) return;

    CRect frame = client;
    CalcWindowRect(&frame);
    SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndDockBar.MoveWindow(client);

    // The list also holds null entries, which OnClose skips; the title comes from the bar at index
    // 1.
    const CString title = m_wndDockBar.m_arrBars[1]->GetWindowText();
    // Setting an unchanged title would only repaint the caption.
    if (title != GetWindowText()) SetWindowText(title);
}

void CMiniDockFrameWnd::FollowBars(bool delay) {
    const bool wanted = m_wndDockBar.GetDockedVisibleCount() > 0;
    // Only showing can wait. If no bar is visible the frame is hidden at once, even with a delay,
    // and a showing still pending is dropped.
    m_showPending = wanted && delay;
    if (m_showPending) return;

    RecalcLayout();
    // The layout has run by now, so the frame appears at its final size; SW_SHOWNA leaves the
    // activation where it is.
    ShowWindow(wanted ? SW_SHOWNA : SW_HIDE);
}

void CMiniDockFrameWnd::OnIdleUpdate() {
    if (m_showPending) FollowBars();
    CMiniFrameWnd::OnIdleUpdate();
}

void CMiniDockFrameWnd::OnClose() {
    if (m_wndDockBar.GetDockedCount() == 0) {
        DestroyWindow();
        return;
    }
    // The loop runs over a copy, so it holds even if hiding a bar changes the list.
    for (CControlBar* bar : std::vector(m_wndDockBar.m_arrBars)) {
        if (bar) ShowControlBar(bar, FALSE, FALSE);
    }
}

// A click on a floating bar leaves the keyboard with the document.
int CMiniDockFrameWnd::OnMouseActivate(CWnd* /*top*/, UINT /*hitTest*/, UINT /*message*/) {
    // MA_NOACTIVATE would also keep an inactive application in the background, so its top-level
    // window is brought forward by hand.
    if (!GetActiveWindow()) SetForegroundWindow(*GetTopLevelParent());
    return MA_NOACTIVATE;
}
