/*
 * Walks all shortcuts of the process's manager and joins those of one table into text, with single
 * blanks between them. A table without shortcuts gives an empty string.
 */
#include "support/shortcut_table.h"

#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

std::string ShortcutTableText(UINT tableId) {
    WSCKManager& keys = *GetZrvUiData()->GetSckManager();
    std::string table;
    SCKPOSITION position;
    for (BOOL more = keys.GetSckStartPostion(position); more;) {
        WShortcutKey* key = nullptr;
        // The answer tells whether another shortcut follows, not whether this one was found, so
        // the last one is still handled below.
        more = keys.GetNextSck(position, key);
        if (key->GetTableID() != tableId) continue;
        CString text;
        key->GetKeySequenceText(text);
        table += (table.empty() ? "" : " ") + text.Str() + '=' + std::to_string(key->GetCommandID());
    }
    return table;
}
