// Opening a configuration file on disk. Both functions tell the user why they fail, except that a file to be
// loaded does not exist.
#pragma once

#include "framework/file.h"

bool OpenForLoading(CFile& file, const char* path);

// Checks that `path` can be written, and opens `target` to receive its new contents. The two may be the same.
bool OpenForStoring(CFile& file, const char* path, const char* target);
