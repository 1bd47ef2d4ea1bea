// Which file holds the user's shortcuts, and returning to it as it was before customising.
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/config/config_path.h"
#include "core/config/profile.h"
#include "framework/file.h"
#include "framework/file_dialog.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr const char* kProfileSection = "SHORT CUT KEYS";
constexpr const char* kActiveFileKey = "ACTIVE FILE";
constexpr const char* kDefaultBaseName = "def";
constexpr const char* kExtension = "sck";

CString DefaultFile() {
    CString name;
    MakeConfigFileName(name, kDefaultBaseName, kExtension);
    return name;
}

CString ActiveFile() {
    std::array<char, MAX_PATH + 1> name{};
    GetUIProfileString(kProfileSection, kActiveFileKey, "", name.data(), name.size());
    return name[0] != '\0' ? CString(name.data()) : DefaultFile();
}

bool IsSameFile(const CString& a, const CString& b) {
    return a.CompareNoCase(b) == 0;
}

bool FileExists(const char* name) {
    CFileStatus status;
    return CFile::GetStatus(name, status);
}

std::optional<std::vector<BYTE>> ReadWholeFile(const char* name) {
    try {
        CFile file(name, CFile::modeRead | CFile::shareDenyWrite);
        std::vector<BYTE> bytes(file.GetLength());
        bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
        return bytes;
    } catch (const CFileException&) {
        return std::nullopt;
    }
}

bool WriteWholeFile(const char* name, std::span<const BYTE> bytes) {
    try {
        CFile file(name, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

}  // namespace

void WSCKManager::GetDefaultFileName(CString& name) const {
    name = DefaultFile();
}

void WSCKManager::GetActiveFileName(CString& name) const {
    name = ActiveFile();
}

void WSCKManager::SetActiveFileName(const CString& name) {
    if (IsSameFile(name, ActiveFile())) return;
    WriteUIProfileString(kProfileSection, kActiveFileKey,
                         IsSameFile(name, DefaultFile()) ? nullptr : name.GetString());
    SetDirtyFlag();
}

BOOL WSCKManager::UsingDefaultFile() const {
    return IsSameFile(ActiveFile(), DefaultFile());
}

void WSCKManager::CheckIfDefaultFileExists() {
    m_defaultFileExists = FileExists(DefaultFile());
}

BOOL WSCKManager::ChooseActiveFile(CWnd* parent, BOOL forSaving) {
    const DWORD flags =
        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN | (forSaving ? 0 : OFN_FILEMUSTEXIST);
    CFileDialog dialog(!forSaving, kExtension, ActiveFile(), flags,
                       LoadResourceString(IDS_ZRVUI_SHORTCUT_FILE_FILTER), parent);
    if (dialog.DoModal() != IDOK) return FALSE;
    SetActiveFileName(dialog.GetPathName());
    return TRUE;
}

void WSCKManager::ReturnToDefaults(CWnd* parent) {
    DeleteFile(DefaultFile());
    SetActiveFileName(DefaultFile());
    ClearDirtyFlag();
    CheckIfDefaultFileExists();
    LoadShortcutKeys(parent, FALSE);
}

BOOL WSCKManager::StartCustomize() {
    if (std::exchange(m_customizing, true)) return FALSE;
    if (GetZrvUiData()->GetWSManager()) return TRUE;

    const CString name = ActiveFile();
    m_fileAtStart = {.name = name, .existed = FileExists(name), .contents = ReadWholeFile(name)};
    return !m_fileAtStart->existed || m_fileAtStart->contents;
}

BOOL WSCKManager::EndCustomize() {
    m_fileAtStart.reset();
    return std::exchange(m_customizing, false);
}

BOOL WSCKManager::CancelShortcutKeys(CWnd* parent) {
    if (!m_fileAtStart) return TRUE;
    const auto& [name, existed, contents] = *m_fileAtStart;
    if (!existed) {
        ReturnToDefaults(parent);
        return TRUE;
    }
    if (contents && !WriteWholeFile(name, *contents)) return FALSE;

    SetActiveFileName(name);
    CheckIfDefaultFileExists();
    // A file that is still locked stays the active one, and must not be overwritten at the next save.
    const bool restored = ReplaceTables(contents ? IfUnopened::UseDefaults : IfUnopened::Fail);
    ClearDirtyFlag();
    return restored;
}
