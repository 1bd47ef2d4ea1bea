#include "framework/view.h"

#include "framework/dc.h"
#include "framework/document.h"
#include "framework/frame_window.h"

IMPLEMENT_DYNAMIC(CView, CWnd);

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CView::~CView() {
    if (m_document) m_document->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& create) {
    if (!create.lpszClass) {
        create.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                                SysColorClassBrush(COLOR_WINDOW));
    }
    return TRUE;
}

int CView::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    const auto* context = static_cast<const CCreateContext*>(create->lpCreateParams);
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
    delete this;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr);
}

void CView::OnUpdate(CView*) {
    Invalidate();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd*, UINT, UINT) {
    const auto result = static_cast<int>(Default());
    // A click takes the focus back from a bar or a docker.
    if (result != MA_NOACTIVATE && result != MA_NOACTIVATEANDEAT && !::IsChild(m_hWnd, ::GetFocus()))
        SetFocus();
    return result;
}

BOOL CView::OnCmdMsg(RoutedMessage& message) {
    if (CWnd::OnCmdMsg(message)) return TRUE;
    return m_document && m_document->OnCmdMsg(message);
}
