// The texts that menus and tips show for a command's shortcuts.
#include "core/menus/shortcut_texts.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

// Adds a line for each of the command's shortcuts in `tree`, except those that `overriding` takes first.
void AppendShortcutLines(CString& text, UINT commandId, const WSCKTree* tree, const WSCKTree* overriding) {
    if (!tree) return;
    for (const WShortcutKey* key : tree->GetKeys(commandId)) {
        WKeySequence sequence;
        key->GetKeySequence(sequence);
        UINT otherId = 0;
        if (overriding && overriding->FindSequence(sequence, kAllCommands, otherId) != kShortcutUnassigned)
            continue;

        CString line;
        sequence.GetText(line);
        if (!text.IsEmpty()) text += '\n';
        text += line;
    }
}

}  // namespace

void WSCKManager::GetShortCutKeyStrings(UINT commandId, CString& text) const {
    const WSCKTree* auxTree = m_currentTable != GetPrimaryTable() ? GetTree(m_currentTable) : nullptr;
    text.Empty();
    AppendShortcutLines(text, commandId, GetTree(GetPrimaryTable()), auxTree);
    AppendShortcutLines(text, commandId, auxTree, nullptr);
}

void WSCKManager::GetShortCutKeyStrings(const CString& category, const CString& command,
                                        CString& text) const {
    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    const UINT commandId = ids ? ids->GetAllocatedID(category, command) : 0;
    if (commandId != 0) GetShortCutKeyStrings(commandId, text);
}

void WSCKManager::UpdateMenus() {
    if (GetZrvUiData()->GetCustomizeMgr()) UpdateHeldMenusShortcutText();
}
