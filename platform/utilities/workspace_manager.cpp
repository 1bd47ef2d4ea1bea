/*
 * Keeps a user's profile values in one INI file inside the workspace folder. Both forms of address
 * become a path "section\key" that is split again, so the two virtual string functions carry the
 * reads and writes of the other overloads too. Writing a value and listing the sections make the
 * folder first, while reading does not and falls back to the default. The listing finds its file
 * through the virtual MakeProfilePath, the values through ProfileFile.
 */
#include "utilities/workspace_manager.h"

#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "utilities/paths.h"

namespace {

struct Address {
    CString section;
    CString key;
};

std::optional<Address> ParseAddress(const CString& path) {
    const int split = path.ReverseFind('\\');
    // The last backslash splits, so "A\B\c" is key "c" in section "A\B". A path without a section
    // or without a key, such as "c", "\c" or "A\", is refused.
    if (split <= 0 || split + 1 == path.GetLength()) return std::nullopt;
    return Address{path.Left(split), path.Mid(split + 1)};
}

CString JoinAddress(const char* section, const char* key) {
    return CString(section) + '\\' + key;
}

std::optional<CString> ReadEntry(const Address& address, const char* file) {
    // No stored value can hold a line break.
    constexpr char kMissing[] = "\n?";

    CString value;
    for (int size = 256;; size *= 2) {
        const auto length = static_cast<int>(GetPrivateProfileString(address.section, address.key, kMissing,
                                                                     value.GetBuffer(size), size, file));
        value.ReleaseBuffer(length);
        // A value that was cut short answers size - 1. One of exactly 255 characters looks the
        // same in a buffer of 256, so it is read once more with 512.
        if (length < size - 1) break;
    }
    if (value == kMissing) return std::nullopt;
    return value;
}

// Reading strips blanks and one pair of quotes from the ends of a value.
CString ProtectEnds(const CString& value) {
    const auto isStripped = [](char character) { return std::strchr(" \t\"'", character) != nullptr; };
    const bool atRisk = !value.IsEmpty() && (isStripped(value[0]) || isStripped(value.Str().back()));
    // A value that begins with a blank gets a pair of quotes, which reading takes off again. One
    // that is already quoted gets a second pair, so that its own survives.
    return atRisk ? '"' + value + '"' : value;
}

}  // namespace

// The profile functions would look for a relative path in the Windows folder.
WWorkspaceManager::WWorkspaceManager(const char* folder)
    : m_folder(IOUCreateAbsPathFromRelPath(".", folder)) {
    UTLAddSlashToEndOfString(m_folder);
}

int WWorkspaceManager::MakeProfilePath(const char* fileName, CString& path) {
    // The sum is built before it is assigned, which is why `fileName` may point into `path`. The
    // path is set even if making the folder then fails.
    path = m_folder + fileName;
    return MakeFolder();
}

int WWorkspaceManager::GetProfileString(const char* path, const char* defaultValue, CString& value) {
    const auto address = ParseAddress(path);
    const auto stored = address ? ReadEntry(*address, ProfileFile()) : std::nullopt;
    value = stored.value_or(defaultValue);
    return stored ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

int WWorkspaceManager::GetProfileLong(const char* section, long defaultValue, long& value, const char* key) {
    // Set first, so that each early return leaves the default in place.
    value = defaultValue;
    CString text;
    if (const int error = GetProfileString(JoinAddress(section, key), "", text)) return error;

    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // No digits were read. Text after a number is ignored: "12px" gives 12.
    if (end == text.GetString()) return ERROR_INVALID_DATA;
    value = number;
    return ERROR_SUCCESS;
}

int WWorkspaceManager::SetProfileString(const char* path, const char* value) {
    const auto address = ParseAddress(path);
    if (!address || (value && std::strpbrk(value, "\r\n"))) return ERROR_INVALID_PARAMETER;
    if (const int error = MakeFolder()) return error;

    const CString stored = ProtectEnds(value);
    const BOOL written = WritePrivateProfileString(address->section, address->key,
                                                   value ? stored.GetString() : nullptr, ProfileFile());
    return written ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

int WWorkspaceManager::SetProfileString(const char* section, const char* value, const char* key) {
    return SetProfileString(JoinAddress(section, key), value);
}

int WWorkspaceManager::EnumProfileSections(char* buffer, DWORD size, DWORD& length) {
    length = 0;
    if (size < 2) return ERROR_INSUFFICIENT_BUFFER;
    // An empty list is two zeros, so the buffer can be walked even when a later step fails.
    buffer[0] = buffer[1] = '\0';
    CString file;
    if (const int error = MakeProfilePath(kProfileFile, file)) return error;
    length = GetPrivateProfileSectionNames(buffer, size, file);

    // A whole list counts the zero of its last name, and one that was cut short does not.
    const bool whole = length == 0 || buffer[length - 1] == '\0';
    return whole ? ERROR_SUCCESS : ERROR_MORE_DATA;
}

int WWorkspaceManager::MakeFolder() const {
    const int error = SHCreateDirectoryEx(nullptr, m_folder, nullptr);
    // Creation reports an error for a folder that is already there, so the folder's presence
    // decides, and the error counts only when it is absent.
    const DWORD attributes = GetFileAttributes(m_folder);
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return exists ? ERROR_SUCCESS : error;
}

CString WWorkspaceManager::ProfileFile() const {
    return m_folder + kProfileFile;
}
