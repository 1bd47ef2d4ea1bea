// The drawings that were last opened or saved. They are kept in the workspace, and listed in the menu in
// place of the item ID_FILE_MRU_FIRST.
#pragma once

#include <vector>

#include "framework/command_target.h"
#include "utilities/workspace_manager.h"

class RecentFiles {
public:
    explicit RecentFiles(WWorkspaceManager& workspace);

    void Add(const CString& path);
    void Remove(const CString& path);
    // Empty if the command stands for no file.
    CString PathOfCommand(UINT id) const;

    void UpdateMenu(CCmdUI& ui) const;

private:
    void Save() const;

    WWorkspaceManager& m_workspace;
    std::vector<CString> m_paths;  // The latest first.
};
