#include "app/main_frame.h"

#include "app/sketch_app.h"
#include "app/window_placement.h"

BEGIN_MESSAGE_MAP(MainFrame, WZorvaMDIFrameWnd)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

void MainFrame::LoadWorkspace() {
    m_maximized = RestorePlacement(m_hWnd, TheApp().GetWorkspace());
    m_workspaceLoaded = true;
}

void MainFrame::SaveWorkspace() {
    SavePlacement(m_hWnd, TheApp().GetWorkspace());
}

void MainFrame::ShowAsLastTime(int showCommand) {
    const bool isUsual = showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWDEFAULT;
    ShowWindow(isUsual && m_maximized ? SW_SHOWMAXIMIZED : showCommand);
}

BOOL MainFrame::DestroyWindow() {
    // A start that failed half way must not overwrite the user's workspace.
    if (m_workspaceLoaded) SaveWorkspace();
    return WZorvaMDIFrameWnd::DestroyWindow();
}

void MainFrame::GetMessageString(UINT id, CString& message) const {
    const WCommandInfo command = TheApp().GetCustomizeMgr().GetCommandInformation(id);
    if (command.IsValid()) {
        message = command.GetDescription();
    } else {
        WZorvaMDIFrameWnd::GetMessageString(id, message);
    }
}

void MainFrame::OnSysColorChange() {
    ZRVUI_OnSysColorChange();
    WZorvaMDIFrameWnd::OnSysColorChange();
}
