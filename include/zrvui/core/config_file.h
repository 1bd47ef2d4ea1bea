// The container of the library's configuration files, which a host can use for files of its own. A file is a
// header (application ID, version text, type name, magic number, format version) and then its owner's body.
#pragma once

#include "framework/win32.h"
#include "zrvui/api.h"

class CArchive;
class CFile;

// Opens <prefix><name>.<ext> in the workspace or, with `fullPath`, `name` itself. A null prefix is the host's
// and a null extension is "cfg". Storing creates the missing folders and empties the file. The user is told
// of every failure, except that a file to be loaded does not exist.
ZRVUI_API BOOL OpenConfigFile(CFile* file, int load, const char* name, const char* ext = nullptr,
                              const char* prefix = nullptr, int fullPath = FALSE);

// Writes the header, or reads and checks it. Returns the format version, or -1 after telling the user that
// the header is damaged or belongs to another application or type of file.
ZRVUI_API int SerialiseConfigHeader(CArchive* archive, const char* typeName, DWORD magic, int version);

// Shows one of the IDS_ZRVUI_CONFIG_ errors about the file `path` or, when that is null, about `subject`.
ZRVUI_API void ConfigFileErrorMessage(const char* path, const char* subject, int loading, int messageId);
