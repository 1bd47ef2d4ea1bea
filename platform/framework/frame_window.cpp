#include "framework/frame_window.h"

#include <algorithm>

#include "framework/app.h"
#include "framework/document.h"
#include "framework/module.h"
#include "framework/property_sheet.h"
#include "framework/view.h"

namespace {

const char* FrameClass(HICON icon) {
    return AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_WINDOW),
                               icon);
}

}  // namespace

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
    ON_MESSAGE(WM_ENDSESSION, OnEndSession)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CFrameWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent,
                       const char* menuName, DWORD exStyle, CCreateContext* context) {
    if (menuName) m_hMenuDefault = ::LoadMenu(AfxFindResourceHandle(menuName, RT_MENU), menuName);
    return CreateFrameWindow(exStyle, className, title, style, rect, parent ? parent->m_hWnd : nullptr,
                             context);
}

BOOL CFrameWnd::CreateFrameWindow(DWORD exStyle, const char* className, const char* title, DWORD style,
                                  const RECT& rect, HWND parent, CCreateContext* context) {
    m_title = title;
    // Unsigned arithmetic turns the default rectangle's extent into CW_USEDEFAULT.
    const auto extent = [](UINT from, UINT to) { return static_cast<int>(to - from); };
    return CreateEx(exStyle, className, m_title, style, rect.left, rect.top, extent(rect.left, rect.right),
                    extent(rect.top, rect.bottom), parent, m_hMenuDefault, context);
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    const char* className = LoadFrameResources(resourceId);
    return Create(className, GetTitle(), style, rectDefault, parent, MAKEINTRESOURCE(resourceId), 0, context);
}

const char* CFrameWnd::LoadFrameResources(UINT resourceId) {
    m_title = LoadResourceString(resourceId).Line(0);
    m_hAccelTable = LoadResourceAccelerators(resourceId);
    return FrameClass(LoadResourceIcon(resourceId));
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
    if (!create.lpszClass) create.lpszClass = FrameClass(nullptr);
    return TRUE;
}

int CFrameWnd::OnCreate(CREATESTRUCT* create) {
    return CreateContents(create, static_cast<CCreateContext*>(create->lpCreateParams));
}

int CFrameWnd::CreateContents(CREATESTRUCT* create, CCreateContext* context) {
    if (CWnd::OnCreate(create) == -1 || !OnCreateClient(create, context)) return -1;
    // Posted, because a derived frame makes its message bar after this.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    if (!context || !context->m_pNewViewClass) return TRUE;
    CView* view = context->m_pNewViewClass->Create<CView>().release();
    return view && view->CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                  CRect(), this, AFX_IDW_PANE_FIRST, context);
}

void CFrameWnd::InitialUpdateFrame(bool makeVisible) {
    if (auto* view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST))) {
        SetActiveView(view);
        view->OnInitialUpdate();
    }
    OnUpdateFrameTitle(TRUE);
    if (makeVisible) ActivateFrame();
}

void CFrameWnd::ActivateFrame(int showCommand) {
    if (showCommand == -1) showCommand = ::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW;
    ShowWindow(showCommand);
    if (showCommand != SW_HIDE) ::BringWindowToTop(::GetLastActivePopup(m_hWnd));
}

bool CFrameWnd::IsMainWindow() const {
    return AfxGetMainWnd() == this;
}

bool CFrameWnd::IsLastFrameOf(const CDocument& document) const {
    return std::ranges::all_of(document.GetViews(),
                               [this](const CView* view) { return ::IsChild(m_hWnd, view->m_hWnd); });
}

void CFrameWnd::OnClose() {
    CDocument* document = GetActiveDocument();
    if (CWinApp* app = AfxGetApp(); app && IsMainWindow()) {
        if (!app->SaveAllModified()) return;
    } else if (document && IsLastFrameOf(*document) && !document->SaveModified()) {
        return;
    }
    // A document goes with its last view.
    EndAsClosed();
}

LRESULT CFrameWnd::OnQueryEndSession(WPARAM, LPARAM) {
    CWinApp* app = AfxGetApp();
    return !app || !IsMainWindow() || app->SaveAllModified();
}

// The process is ended as soon as every window has answered, so the main frame goes now, as it goes when
// closed, and the host saves its workspace on the way. The documents were offered for saving by the question.
LRESULT CFrameWnd::OnEndSession(WPARAM ending, LPARAM) {
    if (ending && IsMainWindow()) EndAsClosed();
    return 0;
}

// Only once the close goes ahead: a close that a question turned down leaves a modal sheet over the frame
// as it was. The sheet ends as its Cancel does, so that what its pages keep back until OK is not saved with
// the rest as the frame goes.
void CFrameWnd::EndAsClosed() {
    CPropertySheet::CancelModalSheetsOf(m_hWnd);
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    // The system destroys the menu that the window has, which must not be a borrowed one.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault) ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

void CFrameWnd::SetActiveView(CView* view) {
    m_activeView = view;
    if (view && ::GetFocus() == m_hWnd) view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_activeView ? m_activeView->GetDocument() : nullptr;
}

void CFrameWnd::OnSetFocus(CWnd*) {
    if (m_activeView) {
        m_activeView->SetFocus();
    } else {
        Default();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    const CDocument* document = addToTitle ? GetActiveDocument() : nullptr;
    ShowTitleWithDocument(document ? document->GetTitle() : CString());
}

void CFrameWnd::ShowTitleWithDocument(const CString& documentName) {
    const bool both = !documentName.IsEmpty() && !m_title.IsEmpty();
    SetWindowText(documentName + (both ? " - " : "") + m_title);
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (m_inRecalcLayout) return;
    const ScopedValue busy(m_inRecalcLayout, true);
    m_layoutPending = false;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
}

void CFrameWnd::OnSize(UINT type, int, int) {
    Default();
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC*) {
    // The view covers whatever the bars leave.
    return m_activeView || Default();
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    if (m_layoutPending) RecalcLayout();
    return 0;
}

void CFrameWnd::OnSysColorChange() {
    Default();
    // The system tells top-level windows only.
    if (!(GetStyle() & WS_CHILD)) SendMessageToDescendants(WM_SYSCOLORCHANGE);
}

void CFrameWnd::OnEnable(BOOL enabled) {
    if (enabled) {
        EndModalState();
    } else {
        BeginModalState();
    }
    Default();
}

void CFrameWnd::BeginModalState() {
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        if (::GetWindow(window, GW_OWNER) != m_hWnd || !::IsWindowEnabled(window)) continue;
        if (dynamic_cast<CFrameWnd*>(FromHandlePermanent(window))) m_disabledFrames.push_back(window);
    }
    for (const HWND window : m_disabledFrames) ::EnableWindow(window, FALSE);
}

void CFrameWnd::EndModalState() {
    for (const HWND window : std::exchange(m_disabledFrames, {})) ::EnableWindow(window, TRUE);
}
