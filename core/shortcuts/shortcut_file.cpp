// Loading and saving the shortcut file. Its body is a 32-bit count of tables, and for each its ID and its
// tree.
#include <utility>

#include "core/config/config_archive.h"
#include "framework/app.h"
#include "framework/window.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr ConfigFileType kShortcutFile{
    .typeName = "Short Cut Key Configuration File",
    .baseName = nullptr,  // The user chooses the whole path.
    .magic = 0x168F587A,
    .kind = kShortcutFileKind,
    .findFactoryDefault = &WCustomizeMgr::GetShortCutKeyResID,
};

constexpr UINT kMinTableBytes = 2 * sizeof(DWORD);

CString ActiveFileOf(const WSCKManager& manager) {
    CString name;
    manager.GetActiveFileName(name);
    return name;
}

ConfigArchive OpenActiveFile(const WSCKManager& manager, ConfigMode mode) {
    return OpenConfigArchiveAt(mode, kShortcutFile, ActiveFileOf(manager));
}

bool UserAgrees(const CWnd* parent, const CString& question) {
    const CWnd* owner = parent ? parent : AfxGetMainWnd();
    return ShowMessageBox(owner ? owner->m_hWnd : nullptr, question,
                          LoadResourceString(IDS_ZRVUI_SHORTCUTS_CAPTION),
                          MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace

int WSCKManager::GetZrvUiVersion(int number) {
    return WCustomizeMgr::GetVgrUIVersion(number, kShortcutFileKind);
}

int WSCKManager::GetModuleVersion(int index) {
    return WCustomizeMgr::GetModuleVersion(index, kShortcutFileKind);
}

BOOL WSCKManager::IsMajorVersion(int number) {
    return WCustomizeMgr::IsMajorVersion(number, kShortcutFileKind);
}

BOOL WSCKManager::LoadShortcutKeys(CWnd* parent, BOOL chooseFile) {
    const CString previousFile = ActiveFileOf(*this);
    if (IsDirty() && !GetZrvUiData()->GetWSManager() &&
        UserAgrees(parent, FormatResourceString(IDS_ZRVUI_ASK_SAVE_SHORTCUTS, previousFile))) {
        // Loading would throw away the changes that the user has just asked to keep.
        if (!SaveShortcutKeys(parent, FALSE)) return FALSE;
    }

    const bool wasDirty = m_dirty;
    if (chooseFile && !ChooseActiveFile(parent, FALSE)) return FALSE;
    if (ReplaceTables(chooseFile ? IfUnopened::Fail : IfUnopened::UseDefaults)) return TRUE;

    SetActiveFileName(previousFile);
    m_dirty = wasDirty;
    return FALSE;
}

// The old tables wait aside until the new ones are whole, which also keeps the dynamic IDs that both use.
bool WSCKManager::ReplaceTables(IfUnopened ifUnopened) {
    auto previousTrees = std::exchange(m_trees, {});
    FillTreeMap();
    if (!ReadFirstSource(ifUnopened)) {
        m_trees = std::move(previousTrees);
        return false;
    }
    previousTrees.clear();

    if (WCustomizeMgr* owner = GetZrvUiData()->GetCustomizeMgr()) owner->MTSckInitialized();
    UpdateMenus();
    ClearDirtyFlag();
    GenerateContainerTable();
    return true;
}

bool WSCKManager::ReadFirstSource(IfUnopened ifUnopened) {
    ConfigArchive source = OpenActiveFile(*this, ConfigMode::Load);
    if (!source && ifUnopened == IfUnopened::Fail) return false;
    if (!source && !UsingDefaultFile()) {
        CString defaultFile;
        GetDefaultFileName(defaultFile);
        SetActiveFileName(defaultFile);
        source = OpenActiveFile(*this, ConfigMode::Load);
    }
    if (!source.HasKnownVersion()) source = OpenFactoryConfigArchive(kShortcutFile, kCurrentVersion);

    try {
        if (!source.HasKnownVersion()) return ReadKeyTables();
        ReadTables(*source, source.GetVersionIndex());
        return true;
    } catch (const CException&) {
        // Only a user who has asked for this very file is waiting to hear what became of it.
        if (ifUnopened == IfUnopened::Fail) ReportDamagedConfig(kShortcutFile);
        return false;
    }
}

void WSCKManager::ReadTables(CArchive& archive, int versionIndex) {
    for (int left = archive.ReadCount<DWORD>(kMinTableBytes); left > 0; --left) {
        WSCKTree unregistered;
        WSCKTree* tree = GetTree(archive.ReadValue<UINT>());
        (tree ? *tree : unregistered).Serialize(archive, versionIndex);
    }
}

void WSCKManager::WriteTables(CArchive& archive) const {
    archive.WriteCount<DWORD>(m_trees.size());
    for (const auto& [tableId, tree] : m_trees) {
        archive << tableId;
        tree->Serialize(archive, kCurrentVersion);
    }
}

BOOL WSCKManager::SaveShortcutKeys(CWnd* parent, BOOL chooseFile) {
    if (chooseFile && !ChooseActiveFile(parent, TRUE)) return FALSE;
    if (!IsDirty()) return TRUE;

    GenerateContainerTable();
    const auto write = [this](CArchive& archive) { WriteTables(archive); };
    if (!WriteConfigBody(OpenActiveFile(*this, ConfigMode::Store), write)) return FALSE;
    UpdateMenus();
    ClearDirtyFlag();
    CheckIfDefaultFileExists();
    return TRUE;
}

BOOL WSCKManager::ResetShortcutKeys(CWnd* parent) {
    const bool atDefaults = !IsDirty() && UsingDefaultFile() && !DefaultFileExists();
    if (!atDefaults && UserAgrees(parent, LoadResourceString(IDS_ZRVUI_ASK_RESET_SHORTCUTS))) {
        ReturnToDefaults(parent);
    }
    return TRUE;
}
