// Which entries the shortcut page's command tree lists, and how their texts look.
#pragma once

#include "framework/string.h"
#include "zrvui/api.h"

// The command tree's filter for the shortcut page. It is asked with (category, "", 0) for a master-menu popup
// or a custom category, ("", item text, ID) for a master-menu command and (category, name, 0) for a custom
// command. An entry is listed when its command may have shortcut keys. A master-menu text loses its mnemonic
// and whatever follows its tab; a custom name is kept whole, for the shortcut tables know the command by it.
ZRVUI_INTERNAL BOOL FilterShortcutTreeEntry(CString& category, CString& command, UINT id);
