// File paths as text. Either slash separates, and the second byte of a double-byte character never does.
#pragma once

#include "framework/string.h"
#include "utilities/api.h"

struct PathParts {
    CString folder;    // With its drive and its last separator.
    CString fileName;  // With its extension.
};

// Whether the text begins with a separator.
ZRVUTL_API BOOL UTLIsDirectorySeparator(const char* text);

ZRVUTL_API PathParts UTLSplitPath(const char* path);

// Appends a backslash, unless the path is empty or already ends in a separator.
ZRVUTL_API void UTLAddSlashToEndOfString(CString& path);

// Resolves `path` against `folder`, "." and ".." included. An absolute path ignores the folder.
ZRVUTL_API CString IOUCreateAbsPathFromRelPath(const char* folder, const char* path);
