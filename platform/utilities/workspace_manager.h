// A workspace is a folder that holds a user's configuration files and one file of profile values. The
// host owns the manager, and may derive from it to keep its workspace elsewhere.
#pragma once

#include "framework/string.h"
#include "utilities/api.h"

// Every operation answers 0 on success and a system error code otherwise. A value is addressed by a
// section and a key, or by the path "section\key"; both name the same value.
class ZRVUTL_API WWorkspaceManager {
public:
    // The file of the profile values, in the workspace's folder. A host that names its UI INI file so
    // keeps every section in one file.
    static constexpr char kProfileFile[] = "workspace.ini";

    // The folder is made when it is first needed.
    explicit WWorkspaceManager(const char* folder);
    virtual ~WWorkspaceManager() = default;

    // The full path of a file of the workspace. `fileName` may be the text of `path` itself.
    virtual int MakeProfilePath(const char* fileName, CString& path);

    // These two fail for a value that is not there, and give the default for it.
    virtual int GetProfileString(const char* path, const char* defaultValue, CString& value);
    int GetProfileLong(const char* section, long defaultValue, long& value, const char* key);

    // A null value deletes the entry. A value cannot hold a line break.
    virtual int SetProfileString(const char* path, const char* value);
    int SetProfileString(const char* section, const char* value, const char* key);

    // The sections of the profile file, in the place that MakeProfilePath names. Each name ends in a zero
    // and the list in a second one, which `length` does not count.
    virtual int EnumProfileSections(char* buffer, DWORD size, DWORD& length);

private:
    int MakeFolder() const;
    CString ProfileFile() const;

    CString m_folder;
};
