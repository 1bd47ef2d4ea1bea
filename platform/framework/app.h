// CWinApp, the one application object of a host, and the message boxes shown in its name.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/string.h"
#include "framework/thread.h"

class CDocTemplate;
class CDocument;

class ZRVFW_API CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp);

public:
    // Without a name, the host's string AFX_IDS_APP_TITLE is taken.
    explicit CWinApp(const char* name = nullptr);
    ~CWinApp() override;

    // The whole life of the application, for WinMain to call: InitInstance, Run, ExitInstance.
    int Main(int showCommand);

    virtual BOOL InitInstance() { return TRUE; }
    virtual void ExitInstance() {}

    // Takes the template over and has it load its resources. The first one makes the new documents.
    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetDocTemplates() const { return m_templates; }
    // Opens the file with the template of its extension, or else the first. A file that is open already is
    // brought to the front.
    virtual CDocument* OpenDocumentFile(const char* path);
    // Offers to save each modified document. FALSE means that the application must stay open.
    virtual BOOL SaveAllModified();
    // Asks the user where to save a document. Empty if the user cancels.
    virtual CString PromptForSavePath(const CString& suggestion, const CDocTemplate* kind);
    // Shows a topic of m_helpFilePath. `command` is one of the system's HELP_ values.
    virtual void WinHelp(DWORD_PTR context, UINT command = HELP_CONTEXT);

    CString m_appName;
    CString m_helpFilePath;  // At first the program's own path, with the extension "hlp".
    int m_nCmdShow = SW_SHOWNORMAL;

    DECLARE_MESSAGE_MAP();
    void OnAppExit();
    void OnFileNew();
    void OnFileOpen();

private:
    CDocument* FindOpenDocument(const CString& fullPath) const;

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

ZRVFW_API CWinApp* AfxGetApp();

struct MessageBoxRequest {
    HWND owner;
    CString text;
    CString caption;
    UINT type;
};

// Every message box of the framework and the libraries is shown through here.
ZRVFW_API int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// A box with the application's name as its caption, owned by the thread's foremost window.
ZRVFW_API int AfxMessageBox(const char* text, UINT type = MB_OK | MB_ICONEXCLAMATION);

// Lets a function answer in the user's place; an empty one gives the boxes back. It is called on the thread
// that asks.
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
ZRVFW_API void SetMessageBoxHandler(MessageBoxHandler handler);
