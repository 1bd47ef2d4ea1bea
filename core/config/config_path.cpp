/*
 * Builds the path of a configuration file, from the workspace manager if there is one and
 * otherwise from the configuration folder, and creates the folders above it.
 */
#include "core/config/config_path.h"

#include "utilities/paths.h"
#include "utilities/workspace_manager.h"
#include "zrvui/core/ui_data.h"

BOOL MakeConfigFileName(CString& path, const char* name, const char* ext, const char* prefix) {
    const WZrvUiData* data = GetZrvUiData();
    if (!data) return FALSE;

    path = (prefix ? CString(prefix) : data->GetConfigPrefix()) + name + '.' + (ext ? ext : "cfg");
    if (WWorkspaceManager* workspace = data->GetWSManager()) {
        workspace->MakeProfilePath(path, path);
    } else {
        path = data->GetConfigFolder() + path;
    }
    return TRUE;
}

void CreateConfigFileFolders(const char* path) {
    // For "C:\a\b.cfg" this tries "C:" and then "C:\a", but not the file name. CharNext keeps the
    // second byte of a double-byte character from passing for a separator.
    for (const char* end = path; *end; end = CharNext(end)) {
        // Failing is normal here: for a drive, and for every folder that exists.
        if (UTLIsDirectorySeparator(end)) CreateDirectory(std::string(path, end).c_str(), nullptr);
    }
}
