// What the application is asked to do when it starts.
#pragma once

#include <span>
#include <vector>

#include "framework/string.h"

struct CommandLine {
    // A full path: the folder after --workspace, or else one in the user's application data.
    CString workspaceFolder;
    std::vector<CString> files;
    bool singleDocument = false;
};

CommandLine ParseCommandLine(std::span<char* const> arguments);
