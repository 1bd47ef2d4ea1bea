/*
 * Splits a command's menu path into names. The path has one line per level, outermost popup first:
 * for the lines File, Export and Text, the command is Text and its category Export. Mnemonics stay
 * in the stored path and are stripped on request.
 */
#include "zrvui/core/command_info.h"

#include <utility>

#include "core/menus/menu_text.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

CString LastLine(const CString& text) {
    // Without a line break ReverseFind gives -1, so Mid starts at 0 and returns the whole text.
    return text.Mid(text.ReverseFind('\n') + 1);
}

CString ForDisplay(const CString& text, int keepMnemonics) {
    return keepMnemonics ? text : StrippedMenuText(text, kStripMnemonic);
}

}  // namespace

WCommandInfo::WCommandInfo(CString path, DWORD flags, UINT id)
    : m_path(std::move(path)), m_flags(flags), m_id(id) {}

CString WCommandInfo::GetFullPath(int keepMnemonics) const {
    return ForDisplay(m_path, keepMnemonics);
}

CString WCommandInfo::GetCommandName(int keepMnemonics) const {
    return ForDisplay(LastLine(m_path), keepMnemonics);
}

CString WCommandInfo::GetCategoryName(int keepMnemonics) const {
    const CString popups = m_path.Left(m_path.ReverseFind('\n'));
    return ForDisplay(LastLine(popups), keepMnemonics);
}

CString WCommandInfo::GetDescription() const {
    CString text;
    if (IsDynamicCmd()) {
        // The ID manager is looked up by plain names, hence no mnemonics. It cannot be null here,
        // as IsDynamicCmd has just checked it.
        GetZrvUiData()->GetIDManager()->GetHelpText(GetCategoryName(FALSE), GetCommandName(FALSE), text);
    } else {
        GetZrvUiData()->GetCmdStringParser().GetStatusBarText(m_id, text, WCmdStringParser::kNoIndex);
    }
    return text;
}

BOOL WCommandInfo::IsDynamicCmd() const {
    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    return ids && ids->IsAllocatedID(m_id);
}
