/*
 * Claims a randomly named folder under the system's temporary one and deletes it at the end.
 */
#include "support/temp_folder.h"

#include <random>
#include <string>
#include <system_error>

TempFolder::TempFolder() {
    std::random_device random;
    do {
        // create_directory answers false for an existing folder, which leads to another number;
        // other errors throw.
        m_path = std::filesystem::temp_directory_path() / ("zrvui-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(m_path));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With the error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

CString TempFolder::PathOf(const char* name) const {
    return CString(m_path.string()) + '\\' + name;
}
