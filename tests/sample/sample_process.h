// The sample host started as a process of its own, on a workspace folder of the test's, and the means to
// look at its windows from the test's process.
#pragma once

#include <string>

#include "framework/geometry.h"
#include "framework/handle.h"
#include "support/temp_folder.h"
#include "support/ui_test.h"

// A control's text, asked for across the processes.
std::string TextOf(HWND window);

CRect RectOf(HWND window);

// The window that has the focus in the thread of `window`, which may be another process's.
HWND FocusOf(HWND window);

// The bar on the commands page that shows the buttons of the chosen category; null when the page has none.
HWND PageBarOf(HWND page);

// Turns the customise sheet to the page that holds the control; null when no page does.
HWND TurnSheetToPageWith(HWND sheet, int control);

class SampleProcess : public CheckedTest {
protected:
    ~SampleProcess() override;

    // Starts the sample with these options; answers whether its main window came up.
    bool Start(const char* options = "");

    // Waits for the process to end; answers its exit code, which is STILL_ACTIVE if it would not end.
    DWORD WaitForExit() const;

    CString WorkspaceFile(const char* name) const { return m_folder.PathOf("workspace") + '\\' + name; }

    TempFolder m_folder;
    UniqueKernelHandle m_process;
    DWORD m_processId = 0;
    HWND m_window = nullptr;
};
