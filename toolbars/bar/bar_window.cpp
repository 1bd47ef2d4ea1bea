// The life of a bar's window, and its message map.
#include "zrvui/toolbars/toolbar.h"

#include "controls/messages.h"
#include "controls/settings.h"
#include "framework/dock_bar.h"
#include "toolbars/upcalls.h"
#include "utilities/platform_info.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/status_bar.h"
#include "zrvui/toolbars/toolbar_manager.h"

IMPLEMENT_DYNAMIC(WZorvaToolBar, CControlBar);

BEGIN_MESSAGE_MAP(WZorvaToolBar, CControlBar)
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_TIMER()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_MESSAGE(WM_NOTIFYFORMAT, OnNotifyFormat)
    ON_MESSAGE(WM_ZRVUI_QUERYWINDOWTYPE, OnQueryWindowType)
    ON_MESSAGE(WM_ZRVUI_GETITEMRECT, OnGetItemRect)

    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(kMsgMouseEnter, OnPointerEntered)
    ON_MESSAGE(kMsgMouseLeave, OnPointerLeft)
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_WM_CONTEXTMENU()

    ON_NOTIFY_RANGE(TTN_NEEDTEXTA, 0, UINT_MAX, OnToolTipText)
    ON_NOTIFY_RANGE(TTN_SHOW, 0, UINT_MAX, OnToolTipShow)
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(WM_HELP, OnHelp)
END_MESSAGE_MAP()

WZorvaToolBar::WZorvaToolBar() = default;

WZorvaToolBar::~WZorvaToolBar() {
    // The items talk to their bar as they go, so they must go while it is whole.
    DeleteItems(TRUE);
    RemoveBar(this);
}

BOOL WZorvaToolBar::Create(CWnd* frame, UINT barId, DWORD windowStyle, UINT windowId) {
    return CreateIn(frame, frame, barId, windowStyle, windowId);
}

BOOL WZorvaToolBar::CreateIn(CWnd* frame, CWnd* parent, UINT barId, DWORD windowStyle, UINT windowId) {
    m_frame = dynamic_cast<CFrameWnd*>(frame);
    m_dwStyle |= CBRS_FLYBY | CBRS_TOOLTIPS;
    if (UTLIsUIShell()) m_dwStyle |= CBRS_BORDER_3D;
    if (windowId == AFX_IDW_TOOLBAR) m_dwStyle |= CBRS_HIDE_INPLACE;
    if (!m_frame || !CreateBarWindow(parent, windowStyle, windowId)) return FALSE;

    SetID(barId);
    if (!dynamic_cast<WFlyoutBar*>(this)) RegisterBar(this);
    SetOwner(GetToolBarOwner(frame));
    return TRUE;
}

BOOL WZorvaToolBar::CreateBarWindow(CWnd* parent, DWORD windowStyle, UINT windowId) {
    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    if (!CWnd::Create(windowClass, nullptr, windowStyle, CRect(), parent, windowId)) return FALSE;
    SetFont(GetZrvCtlData()->GetDialogFont(), FALSE);
    return TRUE;
}

WZorvaToolBar* WZorvaToolBar::CreateDockableBar(CWnd* frame, UINT barId, const char* name, bool visible,
                                                UINT dockBarId) {
    if (!IsZorvaToolBarsLoaded(frame)) return nullptr;
    if (!frame) frame = ZRVUIGetMainFrame();
    auto bar = std::make_unique<WZorvaToolBar>();
    const DWORD style = WS_CHILD | (visible ? WS_VISIBLE : 0) | (UTLIsUIShell() ? CBRS_BORDER_3D : 0);
    // Under Wine a change of parent costs more than making the window, so a bar that will be docked is born
    // in its dock bar.
    CFrameWnd* const dockSite = frame ? frame->AsFrame() : nullptr;
    CWnd* const dockBar =
        dockSite && dockBarId ? dynamic_cast<CDockBar*>(dockSite->GetControlBar(dockBarId)) : nullptr;
    if (!bar->CreateIn(frame, dockBar ? dockBar : frame, barId, style, AFX_IDW_TOOLBAR)) return nullptr;

    bar->EnableDocking(CBRS_ALIGN_ANY);
    bar->SetWindowText(name);
    bar->m_notedVisible = visible;
    return bar.release();
}

BOOL WZorvaToolBar::DeleteBar() {
    if (IsSystemDefined()) return FALSE;
    RemoveBar(this);
    DestroyWindow();
    delete this;
    return TRUE;
}

void WZorvaToolBar::OnDestroy() {
    RemoveTools();
    DeleteItems(TRUE);
    RevokeDropTarget();
    CControlBar::OnDestroy();
}

void WZorvaToolBar::PostNcDestroy() {
    if (RemoveBar(this)) m_bAutoDelete = TRUE;
    CControlBar::PostNcDestroy();
}

BOOL WZorvaToolBar::SetID(UINT barId) {
    const WZorvaToolBar* holder = m_frame ? FindToolbar(barId, m_frame) : nullptr;
    if (holder && holder != this) return FALSE;
    m_id = barId;
    return TRUE;
}

void WZorvaToolBar::GetBarName(CString& name) const {
    if (this == m_pStatusBar) return m_pStatusBar->GetName(name);
    // The caption of a property bar also names the mode.
    const WBarData* definition = IsInspector() ? GetDefaultBarData(m_frame, m_id) : nullptr;
    name = definition ? definition->m_name : GetWindowText();
}

void WZorvaToolBar::SetCaption(const char* text) {
    SetWindowText(text);
    if (CFrameWnd* frame = GetFloatingFrame()) {
        frame->SetWindowText(text);
        ::RedrawWindow(*frame, nullptr, nullptr, RDW_FRAME | RDW_NOCHILDREN);
    }
}

CFrameWnd* WZorvaToolBar::GetFloatingFrame() const {
    return CControlBar::IsFloating() ? GetParentFrame() : nullptr;
}

HWND WZorvaToolBar::GetOwnerWindow() const {
    return m_hWndOwner ? m_hWndOwner : ::GetParent(m_hWnd);
}

void WZorvaToolBar::MarkChanged() const {
    if (WZorvaToolBarManager* manager = GetToolBarManager()) manager->SetToolbarDirtyFlag(TRUE);
}

void WZorvaToolBar::Show(BOOL show, BOOL delay) {
    if (!IsOpenFlyout()) MarkChanged();
    // The frame's first show restores the noted states, which must not undo this.
    if (!m_frame->IsWindowVisible()) m_notedVisible = show;
    m_frame->ShowControlBar(this, show, delay);
    if (show) {
        CreateAllItems();
        if (!delay) FlowBars(m_frame);
    } else {
        DiscardAllItems();
    }
    BarShownInfo info{m_id, show};
    NotifyApp(GetOwnerWindow(), AppNotification::BarShown, &info);
}

void WZorvaToolBar::OnShowWindow(BOOL show, UINT status) {
    CControlBar::OnShowWindow(show, status);
    if (show) RegisterDropTarget(this);
}

void WZorvaToolBar::OnWindowPosChanging(WINDOWPOS* position) {
    CControlBar::OnWindowPosChanging(position);
    if (!(position->flags & SWP_SHOWWINDOW)) return;
    RegisterDropTarget(this);
    // A hidden bar follows neither its side nor the commands' states.
    UpdateOrientation(IsHorizontal());
    OnUpdateCmdUI(GetToolBarOwner(m_frame), TRUE);
}

LRESULT WZorvaToolBar::OnGetFont(WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(GetZrvCtlData()->GetDialogFont());
}

LRESULT WZorvaToolBar::OnNotifyFormat(WPARAM, LPARAM command) {
    return command == NF_QUERY ? NFR_ANSI : Default();
}

LRESULT WZorvaToolBar::OnQueryWindowType(WPARAM kinds, LPARAM) {
    return static_cast<LRESULT>(kinds & kWindowTypeToolBar);
}

LRESULT WZorvaToolBar::OnGetItemRect(WPARAM commandId, LPARAM rect) {
    return rect && GetItemRect(static_cast<UINT>(commandId), *reinterpret_cast<CRect*>(rect));
}
