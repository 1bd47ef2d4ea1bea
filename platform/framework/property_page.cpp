#include "framework/callback.h"
#include "framework/dialog_template.h"
#include "framework/module.h"
#include "framework/property_sheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog);

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
    ON_MESSAGE(WM_NCCREATE, OnNcCreate)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId) {
    m_psp.dwSize = PROPSHEETPAGEA_V1_SIZE;
    m_psp.hInstance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    m_psp.pszTemplate = m_lpszTemplateName;
    if (captionId) {
        m_caption = LoadResourceString(captionId);
        m_psp.pszTitle = m_caption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

const DLGTEMPLATE* CPropertyPage::FindTemplate() const {
    if (m_psp.dwFlags & PSP_DLGINDIRECT) return m_psp.pResource;
    const HRSRC resource = FindResource(m_psp.hInstance, m_psp.pszTemplate, RT_DIALOG);
    if (!resource) return nullptr;
    return static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(m_psp.hInstance, resource)));
}

CRect CPropertyPage::GetTemplateRect() const {
    const auto placeOf = [](const auto& header) {
        return CRect(CPoint(header.x, header.y), CSize(header.cx, header.cy));
    };
    const DLGTEMPLATE* header = FindTemplate();
    return header ? VisitDialogTemplate(header, placeOf) : CRect();
}

HPROPSHEETPAGE CPropertyPage::CreateHandle() {
    if (!FindTemplate()) return nullptr;
    m_psp.dwFlags |= PSP_USECALLBACK;
    m_psp.pfnCallback = OnPageEvent;
    m_psp.pfnDlgProc = LeaveToDialogManager;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    return CreatePropertySheetPage(&m_psp);
}

UINT CALLBACK CPropertyPage::OnPageEvent(HWND, UINT event, PROPSHEETPAGE* page) {
    if (event != PSPCB_CREATE) return TRUE;
    return GuardCallback(FALSE, [page] {
        auto& self = *reinterpret_cast<CPropertyPage*>(page->lParam);
        self.m_controlsAreFresh = true;
        self.m_creationHook.emplace(self);
        return TRUE;
    });
}

LRESULT CPropertyPage::OnNcCreate(WPARAM, LPARAM) {
    m_creationHook.reset();
    return Default();
}

BOOL CPropertyPage::OnSetActive() {
    if (!std::exchange(m_controlsAreFresh, false)) UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    UpdateData(TRUE);
    return TRUE;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (CDialog::OnNotify(wParam, lParam, result)) return TRUE;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    auto* sheet = dynamic_cast<CPropertySheet*>(GetParent());
    if (!header || !sheet) return FALSE;

    switch (header->code) {
        case PSN_SETACTIVE: *result = OnSetActive() ? 0 : -1; return TRUE;
        case PSN_KILLACTIVE: *result = !OnKillActive(); return TRUE;
        case PSN_APPLY:
            sheet->m_accepted = true;
            OnOK();
            *result = PSNRET_NOERROR;
            return TRUE;
        case PSN_RESET:
            sheet->m_accepted = false;
            OnCancel();
            return TRUE;
        default: return FALSE;
    }
}
