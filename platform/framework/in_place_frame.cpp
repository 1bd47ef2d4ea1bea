#include "framework/in_place_frame.h"

#include "framework/control_bar.h"

IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd);
IMPLEMENT_DYNCREATE(COleDocIPFrameWnd, COleIPFrameWnd);
IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd);

BEGIN_MESSAGE_MAP(COleIPFrameWnd, CFrameWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

COleIPFrameWnd::~COleIPFrameWnd() {
    delete m_pMainFrame;
}

// The container's window may belong to another thread, whose idle time never reaches our bars.
LRESULT COleIPFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
    if (m_pMainFrame) {
        m_pMainFrame->CallWindowProc(WM_IDLEUPDATECMDUI, wParam, lParam);
        for (CControlBar* bar : std::vector(m_pMainFrame->GetControlBars())) {
            if (!bar->IsFloating()) bar->CallWindowProc(WM_IDLEUPDATECMDUI, wParam, lParam);
        }
    }
    return CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
}

COleCntrFrameWnd::~COleCntrFrameWnd() {
    // Destroying one bar may take others with it.
    while (!GetControlBars().empty()) {
        CControlBar* bar = GetControlBars().back();
        CFrameWnd* frame = bar->GetParentFrame();
        RemoveControlBar(bar);
        (frame && frame != this ? static_cast<CWnd*>(frame) : bar)->DestroyWindow();
    }
    Detach();
}

BOOL COleCntrFrameWnd::OnCmdMsg(RoutedMessage& message) {
    return m_pInPlaceFrame ? m_pInPlaceFrame->OnCmdMsg(message) : CFrameWnd::OnCmdMsg(message);
}
