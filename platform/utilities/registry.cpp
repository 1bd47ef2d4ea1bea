/*
 * Reads the values of a registry key that is named by one text, and builds the path of the shared
 * INI file. The constructor peels the root off the path and opens the rest, keeping either the
 * handle or the error. GetNextValue works on that handle, and the destructor closes it. A caller
 * walks the values by raising the index from 0 until an error comes back.
 */
#include "utilities/registry.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kCommonIniName = "Zorva.ini";

struct Root {
    std::string_view name;
    HKEY key;
};

// Splits off the root of a path. Null when the path names no root.
HKEY RootOf(std::string_view& path) {
    static const std::array<Root, 5> roots{{{"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
                                            {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
                                            {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
                                            {"HKEY_USERS", HKEY_USERS},
                                            {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG}}};
    // Without a backslash the whole path is taken, so a bare root name matches too.
    const std::string_view first = path.substr(0, path.find('\\'));
    for (const Root& root : roots) {
        if (first.size() == root.name.size() &&
            CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, first.data(), static_cast<int>(first.size()),
                           root.name.data(), static_cast<int>(root.name.size())) == CSTR_EQUAL) {
            // Drops the name and its backslash: "HKEY_USERS\A" loses 11 of its 12 characters and
            // leaves "A". A bare root has no backslash to drop, so the minimum keeps the count
            // within the text.
            path.remove_prefix(std::min(path.size(), first.size() + 1));
            return root.key;
        }
    }
    return nullptr;
}

CString ExpandVariables(const char* text) {
    // The first call only measures, terminating zero included. If it fails, the text is given back
    // unexpanded.
    const DWORD room = ExpandEnvironmentStringsA(text, nullptr, 0);
    if (room == 0) return text;
    CString expanded;
    ExpandEnvironmentStringsA(text, expanded.GetBuffer(static_cast<int>(room)), room);
    expanded.ReleaseBuffer();
    return expanded;
}

}  // namespace

WUTLRegistry::WUTLRegistry(const char* path, REGSAM access) {
    std::string_view rest = path ? path : "";
    const HKEY root = RootOf(rest);
    if (!root) {
        m_error = ERROR_BAD_PATHNAME;
        return;
    }
    const CString subKey(rest.data(), static_cast<int>(rest.size()));
    m_error = RegOpenKeyExA(root, subKey, 0, access, &m_key);
    // A null key tells the destructor and GetNextValue that there is nothing to use or close.
    if (m_error != ERROR_SUCCESS) m_key = nullptr;
}

WUTLRegistry::~WUTLRegistry() {
    if (m_key) RegCloseKey(m_key);
}

LONG WUTLRegistry::GetNextValue(CString& name, CString& data, DWORD index) const {
    name.Empty();
    data.Empty();
    if (!m_key) return ERROR_INVALID_HANDLE;

    DWORD nameRoom = 0;
    DWORD dataRoom = 0;
    LONG error = RegQueryInfoKeyA(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &nameRoom, &dataRoom, nullptr, nullptr);
    if (error != ERROR_SUCCESS) return error;

    // Room for the terminating zeros, which the sizes do not count.
    std::vector<char> nameBuffer(nameRoom + 1);
    std::vector<BYTE> dataBuffer(dataRoom + 1);
    DWORD nameLength = nameRoom + 1;
    DWORD dataLength = dataRoom;
    DWORD type = REG_NONE;
    error = RegEnumValueA(m_key, index, nameBuffer.data(), &nameLength, nullptr, &type, dataBuffer.data(),
                          &dataLength);
    if (error != ERROR_SUCCESS) return error;

    name = CString(nameBuffer.data(), static_cast<int>(nameLength));
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        // The registry may store a text without its terminating zero, so one is written behind the
        // data. With a longest value of 5 bytes the buffer has 6, and the index is at most 5.
        dataBuffer[std::min<DWORD>(dataLength, dataRoom)] = 0;
        const auto* text = reinterpret_cast<const char*>(dataBuffer.data());
        data = type == REG_EXPAND_SZ ? ExpandVariables(text) : CString(text);
    }
    return ERROR_SUCCESS;
}

int INIGetCommonIniFile(char* path, int size) {
    if (!path || size <= 0) return 0;
    char folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    // When the buffer is too small, the call answers the size it needs, not 0.
    if (length == 0 || length >= MAX_PATH) return 0;
    CString file = folder;
    if (file.Right(1) != "\\") file += '\\';
    file += kCommonIniName;
    // The length leaves out the terminating zero, so a path of 20 characters needs a size of at
    // least 21.
    if (file.GetLength() >= size) return 0;
    lstrcpynA(path, file, size);
    return file.GetLength();
}
