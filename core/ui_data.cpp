/*
 * Keeps the one g_uiData record of settings, managers and fonts that the library shares. ZRVUIInit
 * fills it from the host's data, and GetZrvUiData answers null until that has finished. Managers
 * then register through the setters, and the Unregister overloads clear an entry again when its
 * object goes.
 */
#include "zrvui/core/ui_data.h"

#include "controls/settings.h"
#include "utilities/paths.h"
#include "utilities/stock_objects.h"
#include "zrvui/core/cmd_string_parser.h"

namespace {

WZrvUiData g_uiData;

template <class T>
void ClearIfSame(T*& registered, const T* object) {
    // Clears only on a match, so that an object which has been replaced cannot remove its
    // successor on its way out.
    if (registered == object) registered = nullptr;
}

}  // namespace

int ZRVUIInit(const TZrvUiInitData& init) {
    g_uiData.m_uiIniFile = init.uiIniFile;
    g_uiData.m_configFolder = init.configFolder;
    g_uiData.m_secondFolder = init.secondFolder;
    g_uiData.m_configPrefix = init.configPrefix;
    g_uiData.m_applicationId = init.applicationId;
    g_uiData.m_versionText = init.versionText;
    UTLAddSlashToEndOfString(g_uiData.m_configFolder);
    UTLAddSlashToEndOfString(g_uiData.m_secondFolder);

    g_uiData.SetMasterMenu(init.masterMenu);
    g_uiData.SetWSManager(init.workspaceManager);
    if (init.cmdStringParser) g_uiData.SetCmdStringParser(*init.cmdStringParser);

    CTLCLASS_InitControlSubClassing();
    // Set last, so that GetZrvUiData still answers null to code that runs during the steps above.
    g_uiData.m_initialized = true;
    return 1;
}

WZrvUiData* GetZrvUiData() {
    return g_uiData.m_initialized ? &g_uiData : nullptr;
}

// Falls back to a built-in parser, made at the first call that finds none set. Being static, it
// outlives the call, so the stored pointer stays good.
WCmdStringParser& WZrvUiData::GetCmdStringParser() {
    static WCmdStringParser builtIn;
    if (!m_cmdStringParser) m_cmdStringParser = &builtIn;
    return *m_cmdStringParser;
}

// Null is ignored here, as in the three setters below; an entry is emptied through Unregister.
void WZrvUiData::SetCustomizeMgr(WCustomizeMgr* manager) {
    if (manager) m_customizeMgr = manager;
}

void WZrvUiData::SetContextMenuMgr(WContextMenuMgr* manager) {
    if (manager) m_contextMenuMgr = manager;
}

void WZrvUiData::SetIDManager(WIDManager* manager) {
    if (manager) m_idManager = manager;
}

void WZrvUiData::SetAccelObject(WAplyacel* object) {
    if (object) m_accelObject = object;
}

// The first template stays, unlike the managers above, where the latest wins. Another is taken
// only after Unregister has cleared the entry.
void WZrvUiData::SetDocTemplate(CDocTemplate* docTemplate) {
    if (!m_docTemplate) m_docTemplate = docTemplate;
}

void WZrvUiData::Unregister(const WCustomizeMgr* manager) {
    ClearIfSame(g_uiData.m_customizeMgr, manager);
}

void WZrvUiData::Unregister(const WContextMenuMgr* manager) {
    ClearIfSame(g_uiData.m_contextMenuMgr, manager);
}

void WZrvUiData::Unregister(const WIDManager* manager) {
    ClearIfSame(g_uiData.m_idManager, manager);
}

void WZrvUiData::Unregister(const CDocTemplate* docTemplate) {
    ClearIfSame(g_uiData.m_docTemplate, docTemplate);
}

HFONT WZrvUiData::GetDialogFont() const {
    return GetZrvCtlData()->GetDialogFont();
}

// The controls' data goes first, because the vertical fonts are derived from the dialog font that
// it supplies.
void WZrvUiData::OnSettingChange(UINT flags, LONG_PTR section) {
    ZRVCTL_OnSettingChange(flags, section);
    InitializeVerticalFonts();
}
