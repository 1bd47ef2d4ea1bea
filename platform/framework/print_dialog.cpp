#include "framework/print_dialog.h"

#include <utility>

#include "framework/dialog.h"
#include "framework/thread.h"
#include "framework/window.h"

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : m_parent(parent) {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = flags | PD_RETURNDC | (printSetupOnly ? PD_PRINTSETUP : 0);
}

CPrintDialog::~CPrintDialog() {
    if (m_lockedMode) GlobalUnlock(m_pd.hDevMode);
    if (m_pd.hDevMode) GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames) GlobalFree(m_pd.hDevNames);
    if (m_pd.hDC) DeleteDC(m_pd.hDC);
}

HWND CPrintDialog::GetOwner() const {
    return GetModalOwner(m_parent);
}

INT_PTR CPrintDialog::DoModal() {
    m_pd.hwndOwner = GetOwner();
    if (m_pd.hDC) DeleteDC(std::exchange(m_pd.hDC, nullptr));
    if (m_lockedMode) {
        GlobalUnlock(m_pd.hDevMode);
        m_lockedMode = nullptr;
    }
    return PrintDlg(&m_pd) ? IDOK : IDCANCEL;
}

HDC CPrintDialog::GetPrinterDC() {
    return std::exchange(m_pd.hDC, nullptr);
}

DEVMODE* CPrintDialog::GetDevMode() {
    if (!m_lockedMode && m_pd.hDevMode) m_lockedMode = static_cast<DEVMODE*>(GlobalLock(m_pd.hDevMode));
    return m_lockedMode;
}
