// The main window, which holds the drawings' windows and everything docked around them.
#pragma once

#include "zrvui/docking.h"

class MainFrame : public WZorvaMDIFrameWnd {
public:
    // Gives the frame what the user left in it, while it is still hidden.
    void LoadWorkspace();
    void ShowAsLastTime(int showCommand);

    // Prompts come from the library, which knows both forms of command string and the dynamic commands.
    void GetMessageString(UINT id, CString& message) const override;
    BOOL DestroyWindow() override;

    DECLARE_MESSAGE_MAP();

private:
    // Runs while the frame and its bars still exist.
    void SaveWorkspace();

    void OnSysColorChange();

    bool m_workspaceLoaded = false;
    bool m_maximized = false;
};
