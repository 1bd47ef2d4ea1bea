#include "zrvui/docking/dock_page.h"

#include <memory>

#include "controls/help_plug_in.h"

#include "zrvui/docking/dock_sheet.h"

IMPLEMENT_DYNCREATE(WZorvaDockPPage, CPropertyPage);

BEGIN_MESSAGE_MAP(WZorvaDockPPage, CPropertyPage)
    ON_WM_LBUTTONDOWN()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

CRuntimeClass* WZorvaDockPPage::GetDockingContainer() {
    return RUNTIME_CLASS(WZorvaDockPSheet);
}

void WZorvaDockPPage::SetTabImageInfo(HBITMAP image, const CRect* rect) {
    m_dwTabImageID = image;
    if (rect) m_rectTabImage = *rect;
}

void WZorvaDockPPage::GetTabText(CString& text) const {
    text = m_nTabTextID ? LoadResourceString(m_nTabTextID) : m_strTabText;
}

CRect WZorvaDockPPage::MeasureTemplate() const {
    CRect rect = GetTemplateRect();
    return m_hWnd && MapDialogRect(m_hWnd, &rect) ? rect : CRect();
}

void WZorvaDockPPage::SetDefaultRects() {
    if (m_hWnd) m_rectDefaultHorz = m_rectDefaultFloat = m_rectDefaultVert = MeasureTemplate();
}

void WZorvaDockPPage::_AddPlugIns() {
    WPlugInWindow::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp));
}

BOOL WZorvaDockPPage::OnInitDialog() {
    const BOOL setFocus = CPropertyPage::OnInitDialog();
    SetDefaultRects();
    ModifyStyle(0, WS_CLIPCHILDREN);
    return setFocus;
}

void WZorvaDockPPage::OnLButtonDown(UINT keys, CPoint point) {
    if (!OnObjectLButtonDown(keys, ClientToScreen(point))) Default();
}

void WZorvaDockPPage::OnWindowPosChanged(WINDOWPOS* position) {
    Default();
    // Until the group is in its frame, the sizes that a page goes through are nobody's choice.
    if (!(position->flags & SWP_NOSIZE) && m_nDockPos == kDockBarFloating && FindFloatFrame())
        SetLastRect(kDockBarFloating, CRect(0, 0, position->cx, position->cy));
}
