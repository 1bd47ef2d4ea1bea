// WSCKCmdTree, the command tree of the shortcut-key page: only the commands that may have shortcut keys, with
// their texts cleaned of mnemonics and availability letters. Custom commands keep their whole names, since
// the shortcut tables know them by those.
#pragma once

#include "zrvui/customize/command_tree.h"

class ZRVUI_API WSCKCmdTree : public WCommand {
protected:
    BOOL FilterCommandCategories(CString& category, CString& command, UINT id) override;
};
