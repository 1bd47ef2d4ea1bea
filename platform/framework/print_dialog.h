// The system's Print dialog. It hands out the chosen printer's DC, which the caller then owns, and its device
// mode, which the dialog owns for as long as it lives.
#pragma once

#include "framework/win32.h"

// The system's header needs the others before it.
#include <commdlg.h>

class CWnd;

class ZRVFW_API CPrintDialog {
public:
    // The flags are the PD_ ones; PD_RETURNDC is always added. A null parent stands for the foremost window
    // of the thread's main window.
    CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent = nullptr);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // Answers IDOK or IDCANCEL.
    virtual INT_PTR DoModal();
    // Null before a DoModal that answered IDOK. The caller deletes the DC; each call hands it out once.
    HDC GetPrinterDC();
    // The chosen printer's settings, which the dialog owns; null before a DoModal that answered IDOK.
    DEVMODE* GetDevMode();

protected:
    // The window that owns the dialog, and so should own what the dialog leads to.
    HWND GetOwner() const;

    PRINTDLG m_pd{};

private:
    CWnd* m_parent;
    DEVMODE* m_lockedMode = nullptr;
};
