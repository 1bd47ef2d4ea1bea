// Starting and stopping. What belongs to the main frame is loaded and saved in workbench.cpp.
#include "app/sketch_app.h"

#include "app/drawing_frame.h"
#include "app/macro_category.h"
#include "app/main_frame.h"
#include "app/shortcuts.h"
#include "app/sketch_customize_mgr.h"
#include "app/versions.h"
#include "editor/sketch_view.h"
#include "res/resource.h"

// The workspace reads its folder from the member, because the parameter has been moved from by
// then. The recent files read the workspace as they are built, so they come last.
SketchApp::SketchApp(CommandLine commandLine)
    : m_commandLine(std::move(commandLine)),
      m_workspace(m_commandLine.workspaceFolder),
      m_recentFiles(m_workspace) {}

// The order matters. RegisterCommands makes the manager that RegisterShortcuts needs, and the
// default bars are registered before a frame exists, because loading the frame loads its bars.
// ShowAsLastTime needs the frame that the workbench was given during CreateMainFrame.
BOOL SketchApp::InitInstance() {
    InitCommonControls();
    InitLibrary();
    RegisterCommands();
    AddTemplate();
    RegisterShortcuts(*m_customizeMgr);
    m_barCatalog.Register();
    if (!CreateMainFrame()) return FALSE;
    OpenFirstDocuments();
    m_workbench.ShowAsLastTime(m_nCmdShow);
    return TRUE;
}

void SketchApp::ExitInstance() {
    // The bars go while the manager still exists.
    WZorvaToolBar::DestroyZorvaToolBars();
    m_customizeMgr.reset();
}

BOOL SketchApp::PreTranslateMessage(MSG* message) {
    // A message that a shortcut consumes never reaches the base class.
    return TranslateShortcuts(*m_customizeMgr, *message) || CWinApp::PreTranslateMessage(message);
}

BOOL SketchApp::OnCmdMsg(RoutedMessage& message) {
    // The first to handle a message ends the search: the workbench with its palettes, then the
    // targets of the bar topics, then the application's own message map.
    return m_workbench.OnCmdMsg(message) || m_barCatalog.RouteCommand(message) || CWinApp::OnCmdMsg(message);
}

void SketchApp::InitLibrary() {
    CString iniFile;
    // The palettes find their sections among those of the workspace's own file.
    m_workspace.MakeProfilePath(WWorkspaceManager::kProfileFile, iniFile);
    // Both forms use the same folder, but a different prefix for their configuration. The
    // workspace is passed by address and is a member, so it outlives the call.
    ZRVUIInit({.uiIniFile = iniFile,
               .configFolder = m_commandLine.workspaceFolder,
               .configPrefix = m_commandLine.singleDocument ? "single" : "sketch",
               .applicationId = "Zorva Sketch",
               .versionText = "1.0",
               .masterMenu = IDR_MASTER_MENU,
               .workspaceManager = &m_workspace});
}

void SketchApp::RegisterCommands() {
    m_customizeMgr = std::make_unique<SketchCustomizeMgr>();
    m_customizeMgr->Initialize(IDR_MASTER_MENU);
    RegisterVersions(*m_customizeMgr,
                     m_commandLine.singleDocument ? IDR_FACTORY_SINGLE_MENUS : IDR_FACTORY_MENUS);
    m_customizeMgr->RegisterMenus(IDR_DRAWING, IDR_CONTEXT_MENUS);
    // The same range that the workbench fills with the names of the bars.
    m_customizeMgr->AddMenuPlaceHolder(ID_VIEW_BAR_FIRST, ID_VIEW_BAR_LAST);
    m_customizeMgr->RegisterDynamicCmds(ID_DYNAMIC_FIRST, ID_DYNAMIC_LAST);
    m_customizeMgr->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
    m_customizeMgr->AddDynamicCmdCategory(RUNTIME_CLASS(WZorvaToolBarCategory));
    m_customizeMgr->RegisterApplicationModes(IDS_MODE_NOTHING_SELECTED, IDS_MODE_DRAWING);
}

void SketchApp::AddTemplate() {
    if (m_commandLine.singleDocument) {
        AddDocTemplate(std::make_unique<WZorvaSingleDocTemplate>(IDR_DRAWING, RUNTIME_CLASS(SketchDocument),
                                                                 RUNTIME_CLASS(SingleFrame),
                                                                 RUNTIME_CLASS(SketchView)));
    } else {
        // DrawingFrame is the window of one drawing here; the main frame around it is made in
        // CreateMainFrame. In the single-document form above, the template's frame is the main
        // window itself.
        AddDocTemplate(std::make_unique<WZorvaMultiDocTemplate>(IDR_DRAWING, RUNTIME_CLASS(SketchDocument),
                                                                RUNTIME_CLASS(DrawingFrame),
                                                                RUNTIME_CLASS(SketchView)));
    }
}

bool SketchApp::CreateMainFrame() {
    // A single-document frame comes with its first document.
    if (m_commandLine.singleDocument) return GetDocTemplates().front()->OpenDocumentFile(nullptr, FALSE);
    // LoadFrame also has the workbench load its bars, dockers and palettes.
    return (new MainFrame)->LoadFrame(IDR_MAINFRAME);
}

void SketchApp::OpenFirstDocuments() {
    bool opened = false;
    // The operator |= does not short-circuit, so each file is opened even after one has succeeded.
    for (const CString& file : m_commandLine.files) opened |= OpenDocumentFile(file) != nullptr;
    if (!opened) {
        // The single-document form already has a document from CreateMainFrame. It is reused for
        // the starter drawing, and only a start without a document makes a new one.
        if (!ActiveDocument()) OnFileNew();
        if (SketchDocument* welcome = ActiveDocument()) {
            welcome->SetTitle(LoadResourceString(IDS_STARTER_TITLE));
            welcome->Reset(StarterDrawing());
        }
    }
    const SketchView* view = ActiveView();
    // Only a drawing's own window is maximised here. In the single-document form the parent frame
    // is the main window, whose state ShowAsLastTime decides.
    if (view && !m_commandLine.singleDocument) view->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
}
