/*
 * Starts the sample program, waits for its main window and reads its windows from outside. Start
 * fills the process handle, process ID and window that later steps use, and may be called again
 * once the earlier run has ended. Waits on the user interface go through PumpUntil, and a failed
 * wait shows in the return value.
 */
#include "tests/sample/sample_process.h"

#include "framework/bar_styles.h"
#include "framework/property_sheet.h"

std::string TextOf(HWND window) {
    char text[256] = {};
    // The system carries WM_GETTEXT across processes, whereas GetWindowText does not read another
    // process's controls. Text beyond 255 characters is cut off.
    SendMessage(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

CRect RectOf(HWND window) {
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

HWND PageBarOf(HWND page) {
    HWND bar = nullptr;
    // Each search starts after the previous child, and the loop ends at the toolbar's ID or with
    // null.
    while ((bar = FindWindowEx(page, bar, nullptr, nullptr)) && GetDlgCtrlID(bar) != AFX_IDW_TOOLBAR) {
    }
    return bar;
}

HWND TurnSheetToPageWith(HWND sheet, int control) {
    const HWND tabs = PropSheet_GetTabControl(sheet);
    const LRESULT pages = SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0);
    for (LRESULT index = 0; index < pages; ++index) {
        // A property sheet creates a page when it is first shown, so a control can be looked for
        // only after turning there.
        PostMessage(sheet, PSM_SETCURSEL, index, 0);
        HWND page = nullptr;
        if (!PumpUntil([&] {
                page = PropSheet_GetCurrentPageHwnd(sheet);
                return SendMessage(tabs, TCM_GETCURSEL, 0, 0) == index && IsWindowVisible(page);
            }))
            return nullptr;
        if (GetDlgItem(page, control)) return page;
    }
    return nullptr;
}

SampleProcess::~SampleProcess() {
    if (m_process) TerminateProcess(m_process, EXIT_FAILURE);
}

bool SampleProcess::Start(const char* options) {
    // CreateProcess may write to the command line, so it needs a buffer of its own.
    CString command =
        FormatText(R"(zrvui_sample.exe %s --workspace "%s")", options, m_folder.PathOf("workspace"));
    STARTUPINFO startup = {.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcess(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &started))
        return false;
    m_process.Reset(started.hProcess);
    m_processId = started.dwProcessId;
    CloseHandle(started.hThread);
    return PumpUntil([this] {
        m_window = FindWindow(nullptr, "Zorva Sketch - [Evening Lake]");
        // The title has one of two forms. While neither window exists, IsWindowVisible is false
        // for null and the wait goes on.
        if (!m_window) m_window = FindWindow(nullptr, "Evening Lake - Zorva Sketch");
        return IsWindowVisible(m_window);
    });
}

DWORD SampleProcess::WaitForExit() const {
    // After a time-out the exit code is still STILL_ACTIVE.
    WaitForSingleObject(m_process, kPatience.count());
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process, &code);
    return code;
}
