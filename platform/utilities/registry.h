// Registry keys named by their whole path, such as "HKEY_LOCAL_MACHINE\SOFTWARE\Zorva", and the family's
// common INI file.
#pragma once

#include "framework/scoped.h"
#include "framework/string.h"
#include "utilities/api.h"

class ZRVUTL_API WUTLRegistry : NonCopyable {
public:
    // Opens an existing key with that access; it never creates one. The root is named in full.
    WUTLRegistry(const char* path, REGSAM access);
    ~WUTLRegistry();

    // 0 when the key is open, and otherwise the system's error code.
    LONG IsValid() const { return m_error; }

    // The value at `index`, in the registry's order: its name, and its data when that is a text (empty
    // otherwise; variables in an expandable text are expanded). ERROR_NO_MORE_ITEMS after the last value.
    LONG GetNextValue(CString& name, CString& data, DWORD index) const;

private:
    HKEY m_key = nullptr;
    LONG m_error = ERROR_INVALID_HANDLE;
};

// Writes the path of the INI file that the applications of the family share into `path`, a buffer of
// `size` characters. Answers the length of the path, or 0 when it does not fit.
ZRVUTL_API int INIGetCommonIniFile(char* path, int size);
