// Setting the library up, and the one object through which its classes find the host's settings and each
// other. That object owns its two fonts and nothing else: managers register themselves and leave as they die.
#pragma once

#include <atomic>

#include "framework/handle.h"
#include "framework/string.h"
#include "zrvui/api.h"

class CDocTemplate;
class WAplyacel;
class WCmdStringParser;
class WContextMenuMgr;
class WCustomizeMgr;
class WIDManager;
class WSCKManager;
class WWorkspaceManager;

// The strings are copied; the workspace manager and the parser must outlive the library's use.
struct TZrvUiInitData {
    const char* uiIniFile = nullptr;      // Holds the single settings when there is no workspace manager.
    const char* configFolder = nullptr;   // Holds the configuration files when there is no workspace manager.
    const char* secondFolder = nullptr;   // Kept for the host; the library does not use it.
    const char* configPrefix = nullptr;   // Begins the name of every configuration file.
    const char* applicationId = nullptr;  // Written into configuration files; a file with another is refused.
    const char* versionText = nullptr;    // Written into configuration files and never compared.
    UINT masterMenu = 0;                  // A menu resource that holds every command of the host.
    WWorkspaceManager* workspaceManager = nullptr;
    WCmdStringParser* cmdStringParser = nullptr;  // Null for the built-in parser.
};

class ZRVUI_API WZrvUiData {
public:
    const CString& GetUiIniFile() const { return m_uiIniFile; }
    // Both folders end in a backslash unless they are empty.
    const CString& GetConfigFolder() const { return m_configFolder; }
    const CString& GetSecondFolder() const { return m_secondFolder; }
    const CString& GetConfigPrefix() const { return m_configPrefix; }
    const CString& GetApplicationID() const { return m_applicationId; }
    const CString& GetVersionText() const { return m_versionText; }

    UINT GetMasterMenu() const { return m_masterMenu; }
    WCustomizeMgr* GetCustomizeMgr() const { return m_customizeMgr; }
    WContextMenuMgr* GetContextMenuMgr() const { return m_contextMenuMgr; }
    WIDManager* GetIDManager() const { return m_idManager; }
    WAplyacel* GetAccelObject() const { return m_accelObject; }
    CDocTemplate* GetDocTemplate() const { return m_docTemplate; }
    WSCKManager* GetSckManager() const { return m_sckManager; }
    BOOL UsingSckManager() const { return GetSckManager() != nullptr; }
    WWorkspaceManager* GetWSManager() const { return m_workspaceManager; }
    // The host's parser, or else the built-in one.
    WCmdStringParser& GetCmdStringParser();

    // These four ignore null.
    void SetCustomizeMgr(WCustomizeMgr* manager);
    void SetContextMenuMgr(WContextMenuMgr* manager);
    void SetIDManager(WIDManager* manager);
    void SetAccelObject(WAplyacel* object);

    // The first template stays registered; later ones are ignored.
    void SetDocTemplate(CDocTemplate* docTemplate);

    void SetMasterMenu(UINT menuId) { m_masterMenu = menuId; }
    void SetSckManager(WSCKManager* manager) { m_sckManager = manager; }
    void SetWSManager(WWorkspaceManager* manager) { m_workspaceManager = manager; }
    void SetCmdStringParser(WCmdStringParser& parser) { m_cmdStringParser = &parser; }

    HFONT GetDialogFont() const;
    // The dialog font turned for vertical bars, or null. Ask each time: a change of settings replaces them.
    HFONT GetTopToBottomFont();
    HFONT GetBottomToTopFont();

    void OnSettingChange(UINT flags, LONG_PTR section);

    // For destructors: clears the registration if it names the object.
    static void Unregister(const WCustomizeMgr* manager);
    static void Unregister(const WContextMenuMgr* manager);
    static void Unregister(const WIDManager* manager);
    static void Unregister(const CDocTemplate* docTemplate);

private:
    friend ZRVUI_API int ZRVUIInit(const TZrvUiInitData& init);
    friend ZRVUI_API WZrvUiData* GetZrvUiData();

    void InitializeVerticalFonts();

    bool m_initialized = false;
    CString m_uiIniFile;
    CString m_configFolder;
    CString m_secondFolder;
    CString m_configPrefix;
    CString m_applicationId;
    CString m_versionText;
    UINT m_masterMenu = 0;

    bool m_verticalFontsMade = false;
    UniqueFont m_topToBottomFont;
    UniqueFont m_bottomToTopFont;

    WCustomizeMgr* m_customizeMgr = nullptr;
    WContextMenuMgr* m_contextMenuMgr = nullptr;
    WIDManager* m_idManager = nullptr;
    WAplyacel* m_accelObject = nullptr;
    CDocTemplate* m_docTemplate = nullptr;
    std::atomic<WSCKManager*> m_sckManager = nullptr;  // Set by the shortcut worker.
    WWorkspaceManager* m_workspaceManager = nullptr;
    WCmdStringParser* m_cmdStringParser = nullptr;
};

// Must precede every other use of the library. Always returns 1.
ZRVUI_API int ZRVUIInit(const TZrvUiInitData& init);

// Lets a further module, one with a module state of its own, find the library's classes and resources.
ZRVUI_API void ZRVUIInitModule();

// Null until ZRVUIInit has run.
ZRVUI_API WZrvUiData* GetZrvUiData();
