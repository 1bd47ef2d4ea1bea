/*
 * Opens configuration files on disk, telling the user why when that fails, and writes or checks
 * the header that each file begins with. OpenConfigFile settles the path and hands over to
 * OpenForLoading or OpenForStoring; SerialiseConfigHeader then works on an archive over the opened
 * file. Messages from all of them go through ConfigFileErrorMessage. The header functions use the
 * UI data without a test, so it must exist by then.
 */
#include "zrvui/core/config_file.h"

#include "core/config/config_open.h"
#include "core/config/config_path.h"
#include "framework/app.h"
#include "framework/archive.h"
#include "framework/window.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"

namespace {

// A trial opening without modeCreate, which leaves the contents alone. It also fails while someone
// else has the file open. The handle closes on return, so the same path can be opened again
// straight away.
bool IsWritable(const char* path) {
    CFile file;
    return file.Open(path, CFile::modeWrite | CFile::shareExclusive);
}

// ReadHeader reads these fields in the same order, so the two must change together. The version is
// stored in 16 bits.
void WriteHeader(CArchive& archive, const CString& typeName, DWORD magic, int version) {
    const WZrvUiData& data = *GetZrvUiData();
    archive << data.GetApplicationID() << data.GetVersionText() << typeName << magic
            << static_cast<WORD>(version);
}

// A header that is cut short counts as unknown. The version text is read only to get past it and
// is not compared. The number is returned as stored, without a check that it is a known version.
int ReadHeader(CArchive& archive, const CString& typeName, DWORD magic) {
    CString storedApplication;
    CString storedVersionText;
    CString storedTypeName;
    DWORD storedMagic = 0;
    WORD version = 0;
    try {
        archive >> storedApplication >> storedVersionText >> storedTypeName >> storedMagic >> version;
    } catch (const CException&) {
        return kUnknownVersion;
    }

    const bool matches = storedApplication == GetZrvUiData()->GetApplicationID() &&
                         storedTypeName == typeName && storedMagic == magic;
    return matches ? int{version} : kUnknownVersion;
}

UINT ClosingSentence(bool loading, int messageId) {
    if (!loading) return IDS_ZRVUI_CONFIG_NOT_SAVED;
    return messageId == IDS_ZRVUI_CONFIG_READ_ONLY ? IDS_ZRVUI_CONFIG_LOADED_READ_ONLY
                                                   : IDS_ZRVUI_CONFIG_NOT_LOADED;
}

}  // namespace

bool OpenForLoading(CFile& file, const char* path) {
    CFileStatus status;
    if (!CFile::GetStatus(path, status)) return false;
    // Only a warning: a read-only file is still loaded, which is why ClosingSentence has a text of
    // its own for this case.
    if (status.m_attribute & CFile::readOnly)
        ConfigFileErrorMessage(path, nullptr, TRUE, IDS_ZRVUI_CONFIG_READ_ONLY);

    if (file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return true;
    ConfigFileErrorMessage(path, nullptr, TRUE, IDS_ZRVUI_CONFIG_CANNOT_OPEN);
    return false;
}

bool OpenForStoring(CFile& file, const char* path, const char* target) {
    CFileStatus status;
    const bool exists = CFile::GetStatus(path, status);
    // A first save may find no folder to write into.
    if (!exists) CreateConfigFileFolders(path);
    if (exists && (status.m_attribute & CFile::readOnly)) {
        ConfigFileErrorMessage(path, nullptr, FALSE, IDS_ZRVUI_CONFIG_READ_ONLY);
        return false;
    }

    constexpr UINT kCreate = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;
    // An existing file is tried first because modeCreate would empty it if `target` is the same
    // file, and because opening a separate draft would tell nothing about the old file.
    if ((!exists || IsWritable(path)) && file.Open(target, kCreate)) return true;
    ConfigFileErrorMessage(path, nullptr, FALSE, IDS_ZRVUI_CONFIG_CANNOT_OPEN);
    return false;
}

// With `fullPath`, `name` is the whole path, and `ext` and `prefix` are ignored. Storing passes
// the path as its own target, so the old contents are overwritten in place, without a draft.
BOOL OpenConfigFile(CFile* file, int load, const char* name, const char* ext, const char* prefix,
                    int fullPath) {
    CString path = name;
    if (!fullPath && !MakeConfigFileName(path, name, ext, prefix)) return FALSE;
    return load ? OpenForLoading(*file, path) : OpenForStoring(*file, path, path);
}

int SerialiseConfigHeader(CArchive* archive, const char* typeName, DWORD magic, int version) {
    if (archive->IsStoring()) {
        WriteHeader(*archive, typeName, magic, version);
        return version;
    }

    const int stored = ReadHeader(*archive, typeName, magic);
    if (stored == kUnknownVersion)
        ConfigFileErrorMessage(nullptr, typeName, TRUE, IDS_ZRVUI_CONFIG_BAD_HEADER);
    return stored;
}

void ConfigFileErrorMessage(const char* path, const char* subject, int loading, int messageId) {
    const CString about = path ? FormatResourceString(IDS_ZRVUI_CONFIG_FILE_SUBJECT, path) : CString(subject);
    // The message is the reason, with the file or type filled in, followed by a sentence on what
    // became of the file.
    const CString text =
        FormatResourceString(messageId, about) + LoadResourceString(ClosingSentence(loading, messageId));
    const UINT caption = loading ? IDS_ZRVUI_CONFIG_LOAD_CAPTION : IDS_ZRVUI_CONFIG_SAVE_CAPTION;

    // A worker thread has no main window, so its boxes do not depend on a thread that may be waiting for it.
    const CWnd* owner = AfxGetMainWnd();
    ShowMessageBox(owner ? owner->m_hWnd : nullptr, text, LoadResourceString(caption), MB_OK);
}
