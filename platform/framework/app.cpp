/*
 * Runs the application from start to exit and leads its message boxes through one replaceable
 * handler. The application object registers itself on construction, and AfxMessageBox takes the
 * caption from it. The handler is guarded by a mutex, the application pointer is not.
 */
#include "framework/app.h"

#include <mutex>

#include "framework/callback.h"
#include "framework/doc_template.h"
#include "framework/ids.h"
#include "framework/window.h"

namespace {

CWinApp* g_app = nullptr;

std::mutex g_messageBoxMutex;
MessageBoxHandler g_messageBoxHandler;

MessageBoxHandler CurrentMessageBoxHandler() {
    // Answers a copy, so the handler runs without the lock and may itself show a box or replace
    // the handler without a deadlock.
    const std::lock_guard lock(g_messageBoxMutex);
    return g_messageBoxHandler;
}

CString DefaultHelpFilePath() {
    char buffer[MAX_PATH + 1] = {};
    GetModuleFileName(nullptr, buffer, MAX_PATH);
    const CString program = buffer;
    // Cuts at the last dot, so "C:\Tools.v2\draw.exe" gives "C:\Tools.v2\draw.hlp".
    return program.Left(program.ReverseFind('.')) + ".hlp";
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinApp, CWinThread);

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() {
    return g_app;
}

CWinApp::CWinApp(const char* name)
    : m_appName(name ? CString(name) : LoadResourceString(AFX_IDS_APP_TITLE)),
      m_helpFilePath(DefaultHelpFilePath()) {
    g_app = this;
}

CWinApp::~CWinApp() {
    // A newer application object that has registered meanwhile stays registered.
    if (g_app == this) g_app = nullptr;
}

int CWinApp::Main(int showCommand) {
    m_nCmdShow = showCommand;
    const BOOL started = GuardCallback(FALSE, [this] { return InitInstance(); });
    if (!started && m_pMainWnd) m_pMainWnd->DestroyWindow();
    const int exitCode = started ? Run() : EXIT_FAILURE;
    // Runs after a failed start too, so ExitInstance must cope with whatever InitInstance left
    // undone.
    GuardCallback([this] { ExitInstance(); });
    return exitCode;
}

void CWinApp::WinHelp(DWORD_PTR context, UINT command) {
    ::WinHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_helpFilePath, command, context);
}

void CWinApp::OnAppExit() {
    // Asks the main window to close, so its own WM_CLOSE handling can still refuse.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    if (const MessageBoxHandler handler = CurrentMessageBoxHandler())
        return handler({owner, text, caption, type});
    return MessageBox(owner, text, caption, type);
}

int AfxMessageBox(const char* text, UINT type) {
    const CWnd* main = AfxGetMainWnd();
    // The last active popup is the owner, so the box appears above an open dialog and not behind
    // it.
    const HWND owner = main && main->m_hWnd ? GetLastActivePopup(*main->GetTopLevelParent()) : nullptr;
    return ShowMessageBox(owner, text, g_app ? g_app->m_appName.GetString() : "", type);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    const std::lock_guard lock(g_messageBoxMutex);
    g_messageBoxHandler = std::move(handler);
}
