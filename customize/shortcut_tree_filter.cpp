#include "customize/shortcut_tree_filter.h"

#include "core/menus/menu_text.h"
#include "zrvui/core/command_info.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/shortcut_tree.h"

BOOL FilterShortcutTreeEntry(CString& category, CString& command, UINT /*id*/) {
    CString& tested = command.IsEmpty() ? category : command;
    if ((ParseCommandAvailability(tested) & kShortcutCommand) == 0) return FALSE;

    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    const bool isCustomCommand = !category.IsEmpty() && !command.IsEmpty();
    const bool isCustomCategory = command.IsEmpty() && ids && ids->IsCustomCategory(category);
    if (!isCustomCommand && !isCustomCategory) StripMenuText(tested, kStripAllMarks);
    return TRUE;
}

BOOL WSCKCmdTree::FilterCommandCategories(CString& category, CString& command, UINT id) {
    return FilterShortcutTreeEntry(category, command, id);
}
