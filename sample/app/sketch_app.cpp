// Starting and stopping. What belongs to the main frame is loaded and saved in main_frame.cpp.
#include "app/sketch_app.h"

#include "app/drawing_frame.h"
#include "app/macro_category.h"
#include "app/main_frame.h"
#include "app/sketch_customize_mgr.h"
#include "editor/sketch_view.h"
#include "res/resource.h"

SketchApp::SketchApp(CommandLine commandLine)
    : m_commandLine(std::move(commandLine)),
      m_workspace(m_commandLine.workspaceFolder),
      m_recentFiles(m_workspace) {}

BOOL SketchApp::InitInstance() {
    InitCommonControls();
    InitLibrary();
    RegisterCommands();
    AddTemplates();
    if (!CreateMainFrame()) return FALSE;
    OpenFirstDocuments();
    // This needs the documents' menu on the frame.
    MacroCategory::PlaceInMenus(*m_customizeMgr);
    static_cast<MainFrame*>(m_pMainWnd)->ShowAsLastTime(m_nCmdShow);
    return TRUE;
}

void SketchApp::ExitInstance() {
    m_customizeMgr.reset();
}

void SketchApp::InitLibrary() {
    CString iniFile;
    m_workspace.MakeProfilePath("sketchui.ini", iniFile);
    ZRVUIInit({.uiIniFile = iniFile,
               .configFolder = m_commandLine.workspaceFolder,
               .configPrefix = "sketch",
               .applicationId = "Zorva Sketch",
               .versionText = "1.0",
               .masterMenu = IDR_MASTER_MENU,
               .workspaceManager = &m_workspace});
}

void SketchApp::RegisterCommands() {
    m_customizeMgr = std::make_unique<SketchCustomizeMgr>();
    m_customizeMgr->Initialize(IDR_MASTER_MENU);
    m_customizeMgr->RegisterMenus(IDR_DRAWING, IDR_CONTEXT_MENUS);
    m_customizeMgr->RegisterDynamicCmds(ID_DYNAMIC_FIRST, ID_DYNAMIC_LAST);
    m_customizeMgr->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
    m_customizeMgr->RegisterApplicationModes(IDS_MODE_NOTHING_SELECTED, IDS_MODE_DRAWING);
}

void SketchApp::AddTemplates() {
    AddDocTemplate(std::make_unique<WZorvaMultiDocTemplate>(
        IDR_DRAWING, RUNTIME_CLASS(SketchDocument), RUNTIME_CLASS(DrawingFrame), RUNTIME_CLASS(SketchView)));
}

bool SketchApp::CreateMainFrame() {
    auto* frame = new MainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME)) return false;
    frame->LoadWorkspace();
    return true;
}

void SketchApp::OpenFirstDocuments() {
    for (const CString& file : m_commandLine.files) OpenDocumentFile(file);
    if (!ActiveDocument()) {
        OnFileNew();
        if (SketchDocument* welcome = ActiveDocument()) {
            welcome->SetTitle(LoadResourceString(IDS_STARTER_TITLE));
            welcome->Reset(StarterDrawing());
        }
    }
    if (const SketchView* view = ActiveView()) view->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
}
