#include <algorithm>

#include "framework/doc_template.h"
#include "framework/mdi.h"
#include "framework/thread.h"
#include "framework/view.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd);

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

BOOL CMDIChildWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect,
                          CMDIFrameWnd* parent, CCreateContext* context) {
    if (!parent) parent = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!parent) {
        PostNcDestroy();
        return FALSE;
    }
    return CreateFrameWindow(WS_EX_MDICHILD, className, title, style | WS_CHILD | WS_CLIPSIBLINGS, rect,
                             parent->m_hWndMDIClient, context);
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    const char* className = LoadFrameResources(resourceId);
    if (const auto* shared =
            context ? dynamic_cast<CMultiDocTemplate*>(context->m_pNewDocTemplate) : nullptr) {
        m_hMenuShared = shared->m_hMenuShared;
        m_hAccelTable = shared->m_hAccelTable;
    }
    return Create(className, GetTitle(), style, rectDefault, dynamic_cast<CMDIFrameWnd*>(parent), context);
}

int CMDIChildWnd::OnCreate(CREATESTRUCT* create) {
    const auto* child = static_cast<const MDICREATESTRUCT*>(create->lpCreateParams);
    return CreateContents(create, reinterpret_cast<CCreateContext*>(child->lParam));
}

BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    // This object is gone once the message returns.
    CMDIFrameWnd* frame = GetMDIFrame();
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    if (frame) {
        frame->OnUpdateFrameMenu(nullptr);
        frame->OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    return dynamic_cast<CMDIFrameWnd*>(FromHandlePermanent(::GetParent(::GetParent(m_hWnd))));
}

CWnd* CMDIChildWnd::GetMessageBar() {
    CMDIFrameWnd* frame = GetMDIFrame();
    return frame ? frame->GetMessageBar() : nullptr;
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* message) {
    // The main frame translates the accelerators, so that their commands take the whole route.
    return CWnd::PreTranslateMessage(message);  // NOLINT(bugprone-parent-virtual-call)
}

void CMDIChildWnd::ActivateFrame(int showCommand) {
    CMDIFrameWnd* frame = GetMDIFrame();
    BOOL maximized = FALSE;
    frame->MDIGetActive(&maximized);
    if (showCommand == -1 && maximized) showCommand = SW_SHOWMAXIMIZED;
    CFrameWnd::ActivateFrame(showCommand);
    if (showCommand != SW_HIDE) frame->MDIActivate(this);
    ::SendMessage(frame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

void CMDIChildWnd::OnMDIActivate(BOOL active, CWnd* activated, CWnd*) {
    OnUpdateFrameMenu(active, activated, nullptr);
    if (active) GetMDIFrame()->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL active, CWnd* activated, HMENU menu) {
    CMDIFrameWnd* frame = GetMDIFrame();
    if (!menu) menu = m_hMenuShared;
    if (active && menu) {
        frame->ShowMenu(menu);
    } else if (active || !activated) {
        frame->ShowMenu(frame->m_hMenuDefault);
    }
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    const CDocument* document = GetActiveDocument();
    if (addToTitle && document && (GetStyle() & FWS_ADDTOTITLE)) {
        CString title = document->GetTitle();
        // Several windows on one document are numbered.
        if (const auto& views = document->GetViews(); views.size() > 1) {
            const auto position = std::ranges::find(views, GetActiveView()) - views.begin();
            title += FormatText(":%d", position + 1);
        }
        SetWindowText(title);
    }
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(addToTitle);
}

void CMDIChildWnd::OnSize(UINT type, int width, int height) {
    CFrameWnd::OnSize(type, width, height);
    GetMDIFrame()->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::OnSetFocus(CWnd* oldWindow) {
    // The default handling makes this the active child.
    Default();
    if (GetActiveView()) CFrameWnd::OnSetFocus(oldWindow);
}
