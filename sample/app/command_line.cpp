/*
 * Sorts the arguments into options and files, starting from a default workspace folder that
 * "--workspace" replaces. Files keep their order, and the last folder given wins.
 */
#include "app/command_line.h"

#include <shlobj.h>

#include <array>
#include <cstdlib>

namespace {

CString DefaultWorkspaceFolder() {
    std::array<char, MAX_PATH> data{};
    const bool found = SUCCEEDED(SHGetFolderPath(nullptr, CSIDL_APPDATA, nullptr, 0, data.data()));
    return CString(found ? data.data() : ".") + "\\Zorva\\Sketch";
}

}  // namespace

CommandLine ParseCommandLine(std::span<char* const> arguments) {
    CommandLine line = {DefaultWorkspaceFolder(), {}};
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const CString argument = arguments[index];
        if (argument == "--sdi") {
            line.singleDocument = true;
        } else if (argument != "--workspace") {
            line.files.push_back(argument);
        } else if (++index < arguments.size()) {
            // The index has already moved on to the folder, so it is not taken for a file. A final
            // "--workspace" with nothing after it keeps the earlier folder.
            line.workspaceFolder = arguments[index];
        }
    }
    // The file dialogs change the current folder.
    std::array<char, MAX_PATH> full{};
    // If this fails, the folder stays as it was given.
    if (_fullpath(full.data(), line.workspaceFolder, full.size())) line.workspaceFolder = full.data();
    return line;
}
