/*
 * Keeps up to four paths in memory and mirrors them in the profile. The constructor reads them
 * once; after that Add and Remove change the list and write every slot back. A path's index is
 * also its command's offset from ID_FILE_MRU_FIRST, which both the menu and PathOfCommand rely on.
 */
#include "app/recent_files.h"

#include "framework/menu.h"
#include "res/resource.h"
#include "utilities/paths.h"

namespace {

constexpr UINT kMaxFiles = 4;

CString ProfilePath(UINT index) {
    return FormatText("Recent Files\\File%u", index + 1);
}

CString ItemText(UINT index, const CString& path) {
    CString text = FormatText("&%u ", index + 1);
    // A doubled ampersand shows as one in a menu, where a single one would underline the next
    // letter: R&D at index 0 becomes "&1 R&&D".
    for (const char character : UTLSplitPath(path).fileName)
        text += CString(character, character == '&' ? 2 : 1);
    return text;
}

}  // namespace

RecentFiles::RecentFiles(WWorkspaceManager& workspace) : m_workspace(workspace) {
    for (UINT index = 0; index < kMaxFiles; ++index) {
        CString path;
        // Slots that yield no path are passed over, so a gap closes up in the list.
        if (workspace.GetProfileString(ProfilePath(index), "", path) == 0) m_paths.push_back(path);
    }
}

void RecentFiles::Add(const CString& path) {
    // Taking out a known path first, whatever its case, moves it to the front instead of listing
    // it twice.
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > kMaxFiles) m_paths.pop_back();
    Save();
}

void RecentFiles::Remove(const CString& path) {
    if (std::erase_if(m_paths, [&](const CString& known) { return known.CompareNoCase(path) == 0; })) Save();
}

void RecentFiles::Save() const {
    for (UINT index = 0; index < kMaxFiles; ++index) {
        m_workspace.SetProfileString(ProfilePath(index),
                                     index < m_paths.size() ? m_paths[index].GetString() : nullptr);
    }
}

CString RecentFiles::PathOfCommand(UINT id) const {
    // An ID below the range wraps to a huge unsigned index, so the one comparison covers both
    // ends.
    const UINT index = id - ID_FILE_MRU_FIRST;
    return index < m_paths.size() ? m_paths[index] : CString();
}

void RecentFiles::UpdateMenu(CCmdUI& ui) const {
    ui.Enable(!m_paths.empty());
    if (!ui.m_pMenu) return;
    ui.SetText(m_paths.empty() ? LoadResourceString(IDS_NO_RECENT_FILES) : ItemText(0, m_paths.front()));
    for (UINT index = 1; index < kMaxFiles; ++index) {
        // Removes what the previous update inserted, so that items don't pile up.
        DeleteMenu(*ui.m_pMenu, ID_FILE_MRU_FIRST + index, MF_BYCOMMAND);
        if (index >= m_paths.size()) continue;
        InsertMenu(*ui.m_pMenu, ui.m_nIndex + index, MF_BYPOSITION, ID_FILE_MRU_FIRST + index,
                   ItemText(index, m_paths[index]));
    }
}
