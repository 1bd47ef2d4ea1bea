/*
 * Splits, joins and resolves paths as text. One scan, FolderLength, decides where the folder part
 * ends, and both the split and the adding of a slash rely on it, so they agree on double-byte
 * characters and bare drives. Only the last function asks the system, which resolves the joined
 * text.
 */
#include "utilities/paths.h"

#include <shlwapi.h>

#include "i18n/language.h"

namespace {

// The length of the path up to its last separator, or of a bare drive.
int FolderLength(const CString& path) {
    int length = 0;
    for (int i = 0; i < path.GetLength(); ++i) {
        // A trail byte can have the value of a backslash, so it is stepped over together with its
        // lead byte.
        if (ZorIsDBCSLeadByte(path[i])) {
            ++i;
        } else if (UTLIsDirectorySeparator(path.GetString() + i) || (i == 1 && path[i] == ':')) {
            length = i + 1;
        }
    }
    return length;
}

}  // namespace

BOOL UTLIsDirectorySeparator(const char* text) {
    return text && (*text == '\\' || *text == '/');
}

PathParts UTLSplitPath(const char* path) {
    const CString whole = path;
    const int folderLength = FolderLength(whole);
    return {whole.Left(folderLength), whole.Mid(folderLength)};
}

void UTLAddSlashToEndOfString(CString& path) {
    // A bare "C:" counts wholly as folder, 2 of 2 characters, so the colon needs its own test.
    if (FolderLength(path) < path.GetLength() || path.Right(1) == ":") path += '\\';
}

CString IOUCreateAbsPathFromRelPath(const char* folder, const char* path) {
    CString joined;
    if (!UTLIsDirectorySeparator(path) && PathIsRelative(path)) {
        joined = folder;
        UTLAddSlashToEndOfString(joined);
    }
    joined += path;

    const DWORD size = GetFullPathName(joined, 0, nullptr, nullptr);
    if (size == 0) return joined;
    CString full;
    GetFullPathName(joined, size, full.GetBuffer(static_cast<int>(size)), nullptr);
    full.ReleaseBuffer();
    return full;
}
