// Where the configuration files are.
#pragma once

#include "framework/string.h"
#include "zrvui/api.h"

// The full path of <prefix><name>.<ext> in the workspace. A null prefix is the host's and a null extension is
// "cfg". Fails only before ZRVUIInit.
ZRVUI_INTERNAL BOOL MakeConfigFileName(CString& path, const char* name, const char* ext = nullptr,
                                       const char* prefix = nullptr);

// Creates whichever of the folders above the file are missing.
void CreateConfigFileFolders(const char* path);
