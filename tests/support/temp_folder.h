// A new, empty folder for a test's files, removed with everything in it when the object dies.
#pragma once

#include <filesystem>

#include "framework/scoped.h"
#include "framework/string.h"

class TempFolder : NonCopyable {
public:
    TempFolder();
    ~TempFolder();

    // The full path of something in the folder. Without a name, the folder's own with a final backslash.
    CString PathOf(const char* name = "") const;

private:
    std::filesystem::path m_path;
};
