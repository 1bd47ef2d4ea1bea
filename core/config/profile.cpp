/*
 * Reads and writes single settings through the host's workspace manager, or through the Windows
 * private profile functions when there is none. Each function makes that choice anew on every
 * call, and `file` counts only on the INI route. The UI data must exist before any of them is
 * called.
 */
#include "core/config/profile.h"

#include <string>

#include "utilities/workspace_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

WWorkspaceManager* Workspace() {
    return GetZrvUiData()->GetWSManager();
}

const char* IniFile(const char* file) {
    return file ? file : GetZrvUiData()->GetUiIniFile().GetString();
}

// The manager's string calls take one path: "View" and "Zoom" become "View\Zoom".
CString ValuePath(const char* section, const char* key) {
    return CString(section) + '\\' + key;
}

}  // namespace

int GetUIProfileInt(const char* section, const char* key, int defaultValue, const char* file) {
    if (!Workspace())
        return static_cast<int>(GetPrivateProfileInt(section, key, defaultValue, IniFile(file)));

    long value = 0;
    Workspace()->GetProfileLong(section, defaultValue, value, key);
    return value;
}

BOOL WriteUIProfileInt(const char* section, const char* key, int value, const char* file) {
    // Stored as decimal text, the form GetPrivateProfileInt parses.
    return WriteUIProfileString(section, key, std::to_string(value).c_str(), file);
}

int GetUIProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                       const char* file) {
    // Neither route could place even the closing zero, and a negative size would turn into a huge
    // unsigned one.
    if (size <= 0) return 0;
    if (!Workspace()) {
        return static_cast<int>(
            GetPrivateProfileString(section, key, defaultValue, buffer, size, IniFile(file)));
    }

    CString value;
    const int status = Workspace()->GetProfileString(ValuePath(section, key), defaultValue, value);
    // The size includes the closing zero: with 4, "abcdef" is cut to "abc".
    lstrcpyn(buffer, value, size);
    return status;
}

BOOL WriteUIProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!Workspace()) return WritePrivateProfileString(section, key, value, IniFile(file));
    return Workspace()->SetProfileString(ValuePath(section, key), value) == ERROR_SUCCESS;
}

DWORD GetUIProfileSectionNames(char* buffer, DWORD size, const char* file) {
    // A null section asks Windows for the names of all sections instead of a value.
    if (!Workspace()) return GetPrivateProfileString(nullptr, nullptr, "failed", buffer, size, IniFile(file));

    DWORD length = 0;
    Workspace()->EnumProfileSections(buffer, size, length);
    return length;
}
