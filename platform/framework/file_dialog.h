// The system's Open and Save As dialogs.
#pragma once

#include "framework/string.h"
#include "framework/win32.h"

// The system's header needs the others before it.
#include <commdlg.h>

class CWnd;

class ZRVFW_API CFileDialog {
public:
    // The extension has no dot, the flags are the OFN_ ones, and a filter reads
    // "Texts|*.txt|Pictures|*.bmp||". A null parent stands for the foremost window of the
    // thread's main window.
    CFileDialog(BOOL open, const char* defaultExtension, const char* fileName, DWORD flags,
                const char* filter = nullptr, const CWnd* parent = nullptr);

    // Answers IDOK or IDCANCEL.
    INT_PTR DoModal();
    const CString& GetPathName() const { return m_path; }

private:
    bool m_open;
    CString m_defaultExtension;
    CString m_path;
    DWORD m_flags;
    CString m_filter;
    const CWnd* m_parent;
};
