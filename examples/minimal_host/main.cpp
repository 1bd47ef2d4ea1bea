// The least that a host does: it starts the library, makes a frame with one command bar and the status bar,
// runs, saves what the user changed, and takes it all down again, in the order that the library requires.
//
//     minimal_host [--workspace FOLDER] [--quit]
//
// With --quit it closes itself once its frame has been shown, as a user would, and so saves. It exits with 1
// if a save failed.
#include <array>
#include <memory>

#include "framework/app.h"
#include "framework/view.h"
#include "host.h"
#include "utilities/workspace_manager.h"
#include "zrvui/core.h"
#include "zrvui/docking.h"
#include "zrvui/palettes.h"
#include "zrvui/toolbars.h"

namespace {

// The buttons' images are a row and a column of the strips; the library's presets begin at this row.
constexpr int kImageRow = 22;

// Every item that a bar may hold. The library borrows the table for the whole run.
const std::array<ItemData, 6> kItems = {{
    {kSpacerCommand, 0, WZorvaToolBarSpacer::ConstructItem},
    {ID_FILE_NEW, 0, WZorvaToolBarButton::ConstructItem, kImageRow, 0},
    {ID_APP_ABOUT, 0, WZorvaToolBarButton::ConstructItem, kImageRow, 1},
    {ID_APP_EXIT, 0, WZorvaToolBarButton::ConstructItem, kImageRow, 2},
    {ID_HOST_CAPS_LOCK, 0, WTBICapsLockStatus::ConstructItem},
    {ID_HOST_TIME, 0, WTBITime::ConstructItem},
}};
const std::array<UINT, 4> kBarItems = {ID_FILE_NEW, kSpacerCommand, ID_APP_ABOUT, ID_APP_EXIT};
const std::array<UINT, 2> kStatusItems = {ID_HOST_TIME, ID_HOST_CAPS_LOCK};

bool g_saved = true;

// The menus that the user may customise are those of a document template, so the host has a kind of
// document, however plain.
class HostView : public CView {
    DECLARE_DYNCREATE(HostView);
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(HostView, CView);

class HostChild : public WZorvaMDIChildWnd {
    DECLARE_DYNCREATE(HostChild);
};
IMPLEMENT_DYNCREATE(HostChild, WZorvaMDIChildWnd);

class HostFrame : public WZorvaMDIFrameWnd {
public:
    BOOL LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) override {
        AfxGetApp()->m_pMainWnd = this;
        if (!WZorvaMDIFrameWnd::LoadFrame(resourceId, style, parent, context)) return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        // The frame is still hidden: bars, status bar and menus come from the user's files first.
        WZorvaToolBar::LoadZorvaToolBars(this);
        m_statusBar = std::make_unique<WZorvaStatusBar>();
        if (m_statusBar->Create(this))
            m_statusBar->LoadZorvaStatusBar(kStatusItems.data(), kStatusItems.size(), TRUE, kStatusOneLine);
        LoadZorvaMenus();
        return TRUE;
    }

    // Saving comes while the frame and its bars still exist; the menus come last.
    BOOL DestroyWindow() override {
        g_saved &= WZorvaToolBar::SaveZorvaToolBars(this) != FALSE;
        if (m_statusBar->m_hWnd) g_saved &= m_statusBar->SaveZorvaStatusBar(this) != FALSE;
        g_saved &= SaveZorvaMenus() != FALSE;
        WZorvaToolBar::SetCustomizeMode(FALSE);
        m_statusBar.reset();
        WZorvaToolBar::DeleteZorvaToolBars(this);
        return WZorvaMDIFrameWnd::DestroyWindow();
    }

private:
    std::unique_ptr<WZorvaStatusBar> m_statusBar;
};

class HostApp : public CWinApp {
public:
    HostApp(const char* folder, bool quit) : m_workspace(folder), m_quit(quit) {}

    BOOL InitInstance() override {
        InitCommonControls();
        CString iniFile;
        m_workspace.MakeProfilePath(WWorkspaceManager::kProfileFile, iniFile);
        ZRVUIInit({.uiIniFile = iniFile,
                   .configPrefix = "minimal",
                   .applicationId = "Minimal Host",
                   .versionText = "1.0",
                   .masterMenu = IDR_HOST_DOCUMENT,
                   .workspaceManager = &m_workspace});
        m_customizeMgr = std::make_unique<WCustomizeMgr>();
        m_customizeMgr->Initialize(IDR_HOST_DOCUMENT);
        m_customizeMgr->RegisterMenus(IDR_HOST_DOCUMENT);
        AddDocTemplate(std::make_unique<WZorvaMultiDocTemplate>(
            IDR_HOST_DOCUMENT, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(HostChild), RUNTIME_CLASS(HostView)));
        WZorvaToolBar::InitZorvaToolBars(kItems.data(), kItems.size(), nullptr, 0, IDB_HOST_LARGE_BUTTONS,
                                         IDB_HOST_SMALL_BUTTONS, 0, 0, 0, FALSE);
        WZorvaToolBar::AddDefaultZorvaToolBar("Standard", IDW_HOST_BAR, kBarItems.data(), kBarItems.size(),
                                              kBarVisible, nullptr, kUnlimitedWidth);
        if (!(new HostFrame)->LoadFrame(IDR_HOST_MENU, kDefaultFrameStyle, nullptr, nullptr)) return FALSE;
        m_pMainWnd->ShowWindow(m_nCmdShow);
        m_pMainWnd->UpdateWindow();
        if (m_quit) m_pMainWnd->PostMessage(WM_CLOSE);
        return TRUE;
    }

    // After the frame is gone: the bars' manager first, then the customise manager.
    void ExitInstance() override {
        WZorvaToolBar::DestroyZorvaToolBars();
        m_customizeMgr.reset();
    }

private:
    WWorkspaceManager m_workspace;
    bool m_quit;
    std::unique_ptr<WCustomizeMgr> m_customizeMgr;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int showCommand) {
    const char* folder = ".";
    bool quit = false;
    for (int index = 1; index < __argc; ++index) {
        const CString argument = __argv[index];
        if (argument == "--quit") quit = true;
        if (argument == "--workspace" && index + 1 < __argc) folder = __argv[++index];
    }
    HostApp app(folder, quit);
    const int code = app.Main(showCommand);
    return code == 0 && g_saved ? 0 : 1;
}
