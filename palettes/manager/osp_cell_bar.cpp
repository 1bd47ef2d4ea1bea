// The library's on-screen palette: a cell bar that its manager makes, follows and saves.
#include "zrvui/palettes/cell_bar_holder.h"
#include "zrvui/palettes/osp_manager.h"

void WIOSPWnd::OnBarDestroy() {
    if (m_manager && !m_manager->_GetDeletingBars()) m_manager->SaveBar(m_tempId, -1);
}

void WIOSPWnd::OnBarDeleted() {
    if (m_manager) m_manager->_BarDeleted(m_tempId);
}

IMPLEMENT_DYNAMIC(WZorvaOSPCellBar, WZorvaCellBar);

BEGIN_MESSAGE_MAP(WZorvaOSPCellBar, WZorvaCellBar)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL WZorvaOSPCellBar::CreateBar(WZorvaOSPMgr* manager, CString name, const char* title,
                                 const char* contentsId, DWORD style, CFrameWnd* frame, UINT id,
                                 CFrameWnd* owner, DWORD_PTR /*creationValue*/) {
    SetOSPMgr(manager);
    SetContentsID(contentsId);
    return Create(name, title, style, frame, id, owner);
}

BOOL WZorvaOSPCellBar::DeleteBar() {
    DestroyCellBar();
    return TRUE;
}

BOOL WZorvaOSPCellBar::ShowBar(BOOL show) {
    ShowCellBar(show);
    return TRUE;
}

BOOL WZorvaOSPCellBar::InitialUpdate() {
    WZorvaCellBar::InitialUpdate();
    return TRUE;
}

UINT WZorvaOSPCellBar::GetBarID() const {
    return m_hWnd ? static_cast<UINT>(GetDlgCtrlID()) : 0;
}

BOOL WZorvaOSPCellBar::GetBarTitle(CString& title) const {
    title = GetWindowText();
    return TRUE;
}

BOOL WZorvaOSPCellBar::SetBarTitle(const CString& title) {
    SetWindowText(title);
    if (WCellBarMiniFrameWnd* frame = GetFloatingFrame()) frame->RecalcLayout(TRUE);
    return TRUE;
}

void WZorvaOSPCellBar::OnUserClosingCellBarMiniFrameWnd() {
    if (IsVisible()) ShowBar(FALSE);
}

// A palette that goes with its frame keeps the state that the host saved last.
void WZorvaOSPCellBar::OnDestroy() {
    SetTempID(GetBarID());
    if (IsEndingOnRequest()) OnBarDestroy();
    CControlBar::OnDestroy();
}

void WZorvaOSPCellBar::PostNcDestroy() {
    OnBarDeleted();
    WZorvaCellBar::PostNcDestroy();
    if (IsDeleteInPostNcDestroy()) delete this;
}
