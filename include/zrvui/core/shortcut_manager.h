// The shortcut engine: a main table, the host's auxiliary tables, and the file that keeps them. The current
// table is asked first and the main table after it. The customise manager makes and owns the one object, and
// a host normally goes through that. A table ID of 0 always means the main table.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "zrvui/core/shortcut_tree.h"

class CWnd;

enum ShortcutTableFlags : DWORD {
    kPermitUnmodifiedKeys = 0x1,  // A shortcut may begin with a plain letter, digit or symbol.
};

struct TSCKTableData {
    UINT tableId;  // Also the ID of the host's string that names the table, and of its RT_ZRVUI_KEY_TABLE.
    DWORD flags;
};

// A place in the walk over every shortcut of every table.
struct SCKPOSITION {
    POSITION tablePosition = nullptr;
    POSITION commandPosition = nullptr;
    POSITION keyPosition = nullptr;
    UINT tableId = 0;
    UINT commandId = 0;
};

// The manager, or null while there is none or the worker has not filled it. Never waits.
ZRVUI_API WSCKManager* GetReadySckManager();

class ZRVUI_API WSCKManager : NonCopyable {
public:
    // Registers the manager in WZrvUiData; whoever deletes it clears the registration.
    WSCKManager();

    // The array is not copied. Fails for a main table ID of 0, and the second time.
    BOOL InitShortcutKeys(UINT mainFlags, UINT mainTableId, TSCKTableData* auxTables, int count);
    BOOL IsInitialized() const { return m_mainTable.tableId != 0; }

    // Tables.

    void GetShortcutKeyTableIDs(UINT& mainTableId, TSCKTableData*& auxTables, int& count) const;
    BOOL AuxTableModesExist() const { return !m_auxTables.empty(); }
    UINT GetPrimaryTable() const { return m_mainTable.tableId; }
    UINT GetCurrentTable() const { return m_currentTable; }
    UINT ModifyTableID(UINT tableId) const { return tableId != 0 ? tableId : GetPrimaryTable(); }
    BOOL ChangeCurrentTable(UINT tableId);
    BOOL UnmodifiedAlphaNumericKeysPermitted(UINT tableId) const;

    // Gives every table an empty tree.
    void FillTreeMap();
    void EmptyTreeMap();
    WSCKTree* GetTree(UINT tableId) const;

    // Whether the shortcuts or the name of their file changed since they were loaded or saved.
    BOOL IsDirty() const { return m_dirty; }
    void SetDirtyFlag() { m_dirty = true; }
    void ClearDirtyFlag() { m_dirty = false; }

    // Assignments; see WSCKTree. A filter is a ShortcutFilter.

    ShortcutMatch FindShortcutKey(UINT tableId, const WKeySequence& sequence, UINT filter,
                                  UINT& commandId) const;
    ShortcutMatch FindShortcutKey(UINT tableId, const WKeySequence& sequence, UINT filter) const;
    BOOL AddShortcutKey(UINT tableId, const WKeySequence& sequence, UINT commandId);
    BOOL AddShortcutKey(UINT tableId, const WKeySequence& sequence, const CString& category,
                        const CString& command);
    BOOL DeleteShortcutKey(UINT tableId, const WKeySequence& sequence);
    BOOL RemoveCmdFromSckTable(UINT tableId, UINT commandId);
    BOOL RemoveCmdFromAllSckTables(UINT commandId);

    // Iteration.

    POSITION GetTableStartPosition() const;
    void GetNextTable(POSITION& position, UINT& tableId) const;
    POSITION GetCmdStartPosition(UINT tableId) const;
    void GetNextCmd(UINT tableId, POSITION& position, UINT& commandId) const;
    POSITION GetKeyStartPosition(UINT tableId, UINT commandId) const;
    void GetNextKey(UINT tableId, UINT commandId, POSITION& position, WShortcutKey*& key) const;
    // Both return whether there is a shortcut for the next call of GetNextSck to hand out.
    BOOL GetSckStartPostion(SCKPOSITION& position) const;
    BOOL GetNextSck(SCKPOSITION& position, WShortcutKey*& key) const;

    // What the shortcuts show and do.

    // The sequences that invoke the command under the current table, one to a line, the main table's first.
    void GetShortCutKeyStrings(UINT commandId, CString& text) const;
    // Leaves the text alone if the command has no ID.
    void GetShortCutKeyStrings(const CString& category, const CString& command, CString& text) const;
    void UpdateMenus();
    // Gives the document template the main table's one-stroke container shortcuts as its in-place
    // accelerators.
    void GenerateContainerTable();
    // Returns TRUE if the message is consumed. A completed shortcut's command is sent to the main window.
    BOOL TranslateShortcutKey(MSG* message);

    static BOOL IsInPlaceActive();
    BOOL WasInPlaceActive() const { return m_wasInPlaceActive; }
    void SetInPlaceActive(BOOL active) { m_wasInPlaceActive = active; }

    // The file. `parent` owns the dialogs and questions, and may be null.

    // Takes the first there is of the active file, the default file, the factory default and the key tables.
    // A load that fails leaves the shortcuts and the active file as they were.
    BOOL LoadShortcutKeys(CWnd* parent, BOOL chooseFile);
    // Writes only when dirty.
    BOOL SaveShortcutKeys(CWnd* parent, BOOL chooseFile);
    // Asks, and then deletes the default file and returns to the host's shortcuts.
    BOOL ResetShortcutKeys(CWnd* parent);

    // Add the shortcuts of a key table; see KeyTableWord. A table without a resource is an empty one.
    BOOL LoadFromResource(UINT tableId);
    BOOL LoadFromResource(const BYTE* data, int size, UINT tableId);

    BOOL ChooseActiveFile(CWnd* parent, BOOL forSaving);
    void SetActiveFileName(const CString& name);
    void GetActiveFileName(CString& name) const;
    void GetDefaultFileName(CString& name) const;
    BOOL UsingDefaultFile() const;
    // DefaultFileExists returns what the last check found.
    void CheckIfDefaultFileExists();
    BOOL DefaultFileExists() const { return m_defaultFileExists; }

    static int GetZrvUiVersion(int number);
    static int GetModuleVersion(int index);
    static BOOL IsMajorVersion(int number);

    // Between these two, CancelShortcutKeys returns to the active file as it was at the start. With a
    // workspace manager it does nothing.
    BOOL StartCustomize();
    BOOL EndCustomize();
    BOOL IsInCustomizeMode() const { return m_customizing; }
    BOOL CancelShortcutKeys(CWnd* parent);

protected:
    // The names count when the ID is kNamedShortcutCommand.
    BOOL AddShortcutKey(UINT tableId, const WKeySequence& sequence, UINT commandId, const CString& category,
                        const CString& command);

private:
    // What to do when the active file does not open.
    enum class IfUnopened { UseDefaults, Fail };

    struct FileAtStart {
        CString name;
        bool existed = false;
        std::optional<std::vector<BYTE>> contents;  // Missing also when the file could not be read.
    };

    const TSCKTableData* FindTable(UINT tableId) const;
    bool SkipToShortcut(SCKPOSITION& position) const;

    bool TranslateKeyDown(UINT virtualKey);
    void TranslateKeyUp(UINT virtualKey);
    void Fire(UINT commandId);

    bool ReplaceTables(IfUnopened ifUnopened);
    bool ReadFirstSource(IfUnopened ifUnopened);
    bool ReadKeyTables();
    void ReadTables(CArchive& archive, int versionIndex);
    void WriteTables(CArchive& archive) const;
    void ReturnToDefaults(CWnd* parent);

    TSCKTableData m_mainTable{};
    std::span<TSCKTableData> m_auxTables;
    UINT m_currentTable = 0;
    std::map<UINT, std::unique_ptr<WSCKTree>> m_trees;
    bool m_dirty = false;

    WKeySequence m_typed;
    WKeySequence m_lastFired;
    UINT m_lastFiredCommand = 0;
    BOOL m_wasInPlaceActive = FALSE;

    std::optional<UINT> m_firstKeyTable;  // The one table that may name its language.
    bool m_defaultFileExists = false;
    bool m_customizing = false;
    std::optional<FileAtStart> m_fileAtStart;
};
