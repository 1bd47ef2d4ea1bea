// The host's handle on customisation. The host makes one, or one of a derived class, calls Initialize and
// then registers what it uses. The manager owns the context-menu, ID and shortcut-key managers that
// registering makes, and a multi-document host's menus; a single-document host's menus stay with its frame
// and template.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "framework/handle.h"
#include "framework/object.h"
#include "framework/string.h"
#include "utilities/memory_menu.h"
#include "zrvui/core/command_info.h"
#include "zrvui/core/versions.h"

class CCmdUI;
class CFrameWnd;
class CMenu;
class WContextMenuMgr;
class WIDManager;
class WSCKManager;
struct DYNAMIC_COMMAND_INFO;
struct TSCKTableData;

class ZRVUI_API WCustomizeMgr : public CObject {
public:
    static constexpr UINT kNoLinkedCommand = static_cast<UINT>(-1);
    // A flag of BeginMainMenuUpdate: give back the old items' references to dynamic command IDs.
    static constexpr UINT kDeallocateDynamicIDs = 0x1;

    WCustomizeMgr();
    ~WCustomizeMgr() override;

    // Property bars show the items of the mode that the host returns here.
    virtual UINT GetCurrentApplicationMode(CFrameWnd* frame);
    virtual UINT GetCurrentApplicationMode();
    // Whether a rebuilt main menu's Window popup gets the list of open windows.
    virtual BOOL ChangeWindowPopup();

    // Setting up.

    void Initialize(UINT masterMenu);
    // `contextMenus` is a menu resource with one popup for each context menu, or 0.
    void RegisterMenus(UINT factoryMenu, UINT contextMenus = 0);
    void RegisterDynamicCmds(UINT first, UINT last);
    void AddDynamicCmdCategory(CRuntimeClass* categoryClass);
    void RegisterApplicationModes(UINT first, UINT last);
    // The array is not copied, and must outlive the manager.
    void RegisterApplicationModes(UINT* modes, int count);
    // The count is -1 while no modes are registered.
    void GetApplicationModes(UINT*& modes, int& count) const;

    UINT GetMasterMenu() const { return m_masterMenu; }
    UINT GetFactoryMenu() const { return m_factoryMenu; }
    BOOL GetMenusRegistered() const { return m_menusRegistered; }
    // Throws CMemoryException if the master menu cannot be loaded.
    HMEMMENU GetMasterMemMenu();

    // Commands.

    // An invalid record for a command that is neither in the master menu nor dynamic.
    WCommandInfo GetCommandInformation(UINT id);
    // The host's handlers for its dynamic range call these two.
    void InvokeDynamicCmd(UINT id);
    void UpdateDynamicCmd(CCmdUI* ui);
    // Appends a dynamic command to the named popup, which the main menu gains if it lacks it.
    BOOL AddZorvaMenuItem(const char* popup, const char* category, const char* command, int toContextMenu,
                          int reserved = 0);
    // Puts a button for a dynamic command on the named toolbar; see the toolbars' operation of this name.
    static BOOL AddZorvaToolBarButton(CFrameWnd* frame, const char* barName, const char* category,
                                      const char* command, int image, BOOL atEnd);
    void RemoveDynamicCommandFromUI(const DYNAMIC_COMMAND_INFO& command);
    BOOL RemoveCmdFromMainMenu(UINT id);

    // The command that the customisation pages hand to each other, so that each selects the same one.

    void SetLinkedCommand(const char* name) { m_linkedCommand.name = name; }
    void SetLinkedCommand(UINT id) { m_linkedCommand.id = id; }
    CString GetLinkedCommandStr() const { return m_linkedCommand.name; }
    UINT GetLinkedCommand() const { return m_linkedCommand.id; }
    BOOL IsLinkedCommandSet() const { return m_linkedCommand.isSet; }
    void ResetLinkedCommand() { m_linkedCommand = {}; }

    // Place holders: ranges of IDs, such as the recent files, that their first ID stands for in stored and
    // edited menus.

    void AddMenuPlaceHolder(UINT first, UINT last);
    BOOL IsMenuPlaceHolder(int id) const;
    // True of the IDs after a range's first, and of the frame's window list.
    BOOL IsInPlaceHolderRange(int id) const;
    // The command's text in the master menu. An ID of -1 leaves `text` alone.
    void GetPlaceHolderString(int id, CString& text);

    // Menus. Each kind is loaded once, so that all templates share it.

    HMENU LoadMainMenu(UINT id) { return LoadOnce(m_mainMenu, id); }
    HMENU LoadEmbeddingMenu(UINT id) { return LoadOnce(m_embeddingMenu, id); }
    HMENU LoadIPServerMenu(UINT id) { return LoadOnce(m_ipServerMenu, id); }
    HMENU LoadIPMenu(UINT id) { return LoadOnce(m_ipMenu, id); }

    // Empties the main menu that it replaces.
    void SetMainMenu(HMENU menu);
    void SetEmbeddingMenu(HMENU menu) { Hold(m_embeddingMenu, menu); }
    void SetIPServerMenu(HMENU menu) { Hold(m_ipServerMenu, menu); }
    void SetIPMenu(HMENU menu) { Hold(m_ipMenu, menu); }

    HMENU GetMainMenu() const { return GetHeld(m_mainMenu); }
    HMENU GetEmbeddingMenu() const { return GetHeld(m_embeddingMenu); }
    HMENU GetIPServerMenu() const { return GetHeld(m_ipServerMenu); }
    HMENU GetIPMenu() const { return GetHeld(m_ipMenu); }

    void SetNoDocumentMenuStyle(UINT style) { m_noDocumentMenuStyle = style; }
    UINT GetNoDocumentMenuStyle() const { return m_noDocumentMenuStyle; }

    BOOL IsMDITemplate() const;
    BOOL IsSDITemplate() const;

    // Empties `menu`, after taking it off a multi-document frame; EndMainMenuUpdate puts it back, refilled.
    void BeginMainMenuUpdate(HMENU menu, UINT flags);
    void EndMainMenuUpdate(HMENU menu);
    // Gives back the references that the menu's items hold to dynamic command IDs.
    void DeallocateMenu(HMENU menu);

    // See WContextMenuMgr. Null unless RegisterMenus was given context menus.
    CMenu* GetContextMenu(int index);
    void ReleaseContextMenu();
    CMenu* GetMainContextMenu();

    // Shortcut keys; see WSCKManager. Without tables these do nothing, and return 0.

    // Has a thread of low priority build the tables, and returns at once. Whatever needs them, the menus or
    // the dynamic commands waits for it, so register all else first. The ShortcutTableFlags apply to every
    // table.
    BOOL RegisterShortcutKeys(UINT flags, UINT mainTableId, UINT* auxTableIds = nullptr, int count = 0);
    // Builds them on the calling thread. The array is not copied, and must outlive the manager.
    BOOL RegisterShortcutKeys(UINT flags, UINT mainTableId, TSCKTableData* auxTables, int count);
    // Announces that the tables can be read, or that building them has failed.
    void MTSckInitialized() { m_sckInitialized = true; }
    BOOL IsSckInitialized() const { return m_sckInitialized; }

    // The host offers every message here before its own accelerators. Returns TRUE if it is consumed.
    BOOL TranslateShortcutKeys(MSG* message);
    void ChangeCurrentShortcutKeyTable(UINT tableId);
    UINT GetCurrentShortcutKeyTable() const;
    void GetShortCutKeyStrings(UINT commandId, CString& text) const;
    void GetShortCutKeyStrings(const CString& category, const CString& command, CString& text) const;
    BOOL SaveShortcutKeys();
    BOOL LoadShortcutKeys();

    // Versions. An `index` is a VersionIndex and a `kind` is a ConfigFileKind.

    // Both return -1 for a version that this kind of file never had.
    static int GetVgrUIVersion(int number, UINT kind);
    static int GetModuleVersion(int index, UINT kind);
    static BOOL IsMajorVersion(int number, UINT kind);

    // Registers, once for each version, its factory defaults (RT_ZRVUI_CONFIG resources, or 0) and the table
    // that converts the previous version's command IDs into its own. The table must outlive the manager.
    BOOL AddVersionInformation(int index, UINT toolBarId, UINT menuId, UINT statusId, UINT shortcutId,
                               const CmdUpgradeMapEntry* map = nullptr, int count = 0);
    // Ignores what is registered for this version and those before it.
    void SetCompatibleVersionRange(int index) { m_compatibleVersion = index; }

    const CmdUpgradeMapEntry* FindCommandMapEntry(int index, UINT oldId) const;
    // Follows a stored ID through every later version. Returns TRUE if the command was renumbered or removed.
    BOOL MapCommand(int fromIndex, UINT oldId, UINT& newId, UINT* altId = nullptr) const;

    // A version's factory default, or else that of the nearest version before it.
    BOOL GetToolBarResID(int index, UINT& id) const;
    BOOL GetMenuResID(int index, UINT& id) const;
    BOOL GetStatusResID(int index, UINT& id) const;
    BOOL GetShortCutKeyResID(int index, UINT& id) const;

protected:
    void CreateCommandInfoMap();
    void DestroyCommandInfoMap();
    void RecurseThroughMenuToBuildMap(HMENU menu, const CString& path);

private:
    struct MenuPlaceHolderData {
        UINT first;
        UINT last;
    };

    struct VersionInfo {
        std::span<const CmdUpgradeMapEntry> upgradeMap;
        UINT toolBarId;
        UINT menuId;
        UINT statusId;
        UINT shortcutId;
    };

    struct LinkedCommand {
        CString name;
        UINT id = kNoLinkedCommand;
        BOOL isSet = FALSE;
    };

    static UINT _RegisterShortcutKeysHelper(void* request);
    WSCKManager* WaitForSckManager() const;
    void DeleteSckManager();
    void DiscardShortcutKeys();

    static HMENU GetHeld(const HMENU& held);
    HMENU LoadOnce(HMENU& held, UINT id);
    void Hold(HMENU& held, HMENU menu);
    const VersionInfo* FindVersion(int index) const;
    BOOL FindFactoryDefault(int index, UINT VersionInfo::*resource, UINT& id) const;

    std::unique_ptr<WIDManager> m_idManager;
    std::unique_ptr<WContextMenuMgr> m_contextMenuMgr;

    std::unique_ptr<WSCKManager> m_sckManager;
    std::vector<TSCKTableData> m_sckAuxTables;
    std::thread m_sckWorker;
    std::atomic<bool> m_sckInitialized = false;

    UINT m_masterMenu = 0;
    UniqueMemMenu m_masterMemMenu;
    std::unordered_map<UINT, WCommandInfo> m_commandMap;
    bool m_commandMapBuilt = false;
    LinkedCommand m_linkedCommand;

    std::vector<UINT> m_modeRange;
    UINT* m_modes = nullptr;
    int m_modeCount = -1;

    UINT m_factoryMenu = 0;
    BOOL m_menusRegistered = FALSE;
    UINT m_noDocumentMenuStyle = 0;
    std::vector<MenuPlaceHolderData> m_placeHolders;
    HMENU m_mainMenu = nullptr;
    HMENU m_embeddingMenu = nullptr;
    HMENU m_ipServerMenu = nullptr;
    HMENU m_ipMenu = nullptr;
    std::vector<UniqueMenu> m_ownedMenus;
    UniqueMenu m_interimMenu;  // Shown by the frame while its own menu is rebuilt.

    std::array<std::optional<VersionInfo>, kCurrentVersion + 1> m_versions;
    int m_compatibleVersion = kUnknownVersion;
};
