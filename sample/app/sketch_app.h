// The application. It owns what a host must own, and calls the library in the order that it requires.
#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/recent_files.h"
#include "app/workbench.h"
#include "bars/bar_catalog.h"
#include "framework/app.h"
#include "utilities/workspace_manager.h"
#include "zrvui/core.h"

// Holds the objects that last as long as the program, which other code reaches through TheApp.
class SketchApp : public CWinApp {
public:
    explicit SketchApp(CommandLine commandLine);

    WWorkspaceManager& GetWorkspace() { return m_workspace; }
    // Only for use between RegisterCommands and ExitInstance, since the pointer is null outside
    // that span.
    WCustomizeMgr& GetCustomizeMgr() { return *m_customizeMgr; }
    RecentFiles& GetRecentFiles() { return m_recentFiles; }
    Workbench& GetWorkbench() { return m_workbench; }

    BOOL InitInstance() override;
    void ExitInstance() override;
    BOOL PreTranslateMessage(MSG* message) override;
    // Passes commands to the workbench and the bar catalogue before the handlers below.
    BOOL OnCmdMsg(RoutedMessage& message) override;
    void WinHelp(DWORD_PTR context, UINT command) override;

    DECLARE_MESSAGE_MAP();

private:
    // The steps of starting, in their order.
    void InitLibrary();
    void RegisterCommands();
    void AddTemplate();
    bool CreateMainFrame();
    void OpenFirstDocuments();

    void OnAbout();
    void OnRecentFile(UINT id);
    void OnUpdateRecentFiles(CCmdUI* ui) { m_recentFiles.UpdateMenu(*ui); }
    void OnTool(UINT id);
    void OnUpdateTool(CCmdUI* ui);
    void OnShowGrid();
    void OnUpdateShowGrid(CCmdUI* ui);
    void OnSnapToGrid();
    void OnUpdateSnapToGrid(CCmdUI* ui);
    void OnRepeatMacro();
    void OnUpdateRepeatMacro(CCmdUI* ui);
    void OnDynamicCommand(UINT id) { m_customizeMgr->InvokeDynamicCmd(id); }
    void OnUpdateDynamicCommand(CCmdUI* ui) { m_customizeMgr->UpdateDynamicCmd(ui); }

    // Members are built in this order, and the next two depend on it: the workspace takes its
    // folder from the command line, and the recent files read from the workspace at once.
    CommandLine m_commandLine;
    WWorkspaceManager m_workspace;
    RecentFiles m_recentFiles;
    std::unique_ptr<WCustomizeMgr> m_customizeMgr;
    // Gathers its topics when built, but the library learns of them only in Register.
    BarCatalog m_barCatalog;
    Workbench m_workbench;
};

// The cast is unchecked: the running application object must be a SketchApp.
inline SketchApp& TheApp() {
    return static_cast<SketchApp&>(*AfxGetApp());
}
