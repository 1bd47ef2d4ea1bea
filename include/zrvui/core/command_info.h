// What customisation knows of one command: where it stands in the master menu and where it may be used.
#pragma once

#include "framework/object.h"
#include "framework/string.h"
#include "zrvui/api.h"

// An item of the master menu gives these as letters after a tab, in either case: "&Open\tTMC". One that names
// none of T, M and A gets all three.
enum CommandFlags : DWORD {
    kToolBarCommand = 0x01,    // T
    kMenuCommand = 0x02,       // M
    kShortcutCommand = 0x04,   // A
    kContainerCommand = 0x10,  // C: its shortcuts still work while a server is active in place.
    kReadOnlyCommand = 0x20,   // R
    kAnywhereCommand = kToolBarCommand | kMenuCommand | kShortcutCommand,
};

class ZRVUI_API WCommandInfo : public CObject {
public:
    WCommandInfo() = default;
    WCommandInfo(CString path, DWORD flags, UINT id);

    BOOL IsValid() const { return m_id != 0; }
    UINT GetID() const { return m_id; }
    DWORD GetFlags() const { return m_flags; }

    // The enclosing popups and then the command, one to a line.
    CString GetFullPath(int keepMnemonics) const;
    CString GetCommandName(int keepMnemonics) const;
    // The innermost popup.
    CString GetCategoryName(int keepMnemonics) const;
    // The status line's text or, for a dynamic command, its category's help text.
    CString GetDescription() const;

    BOOL IsDynamicCmd() const;
    BOOL IsToolBarCmd() const { return Masked(kToolBarCommand); }
    BOOL IsMenuCmd() const { return Masked(kMenuCommand); }
    BOOL IsShortCutKeyCmd() const { return Masked(kShortcutCommand); }
    BOOL IsContainerCmd() const { return Masked(kContainerCommand); }
    BOOL IsReadOnlyCmd() const { return Masked(kReadOnlyCommand); }

private:
    BOOL Masked(CommandFlags flag) const { return static_cast<BOOL>(m_flags & flag); }

    CString m_path;
    DWORD m_flags = 0;
    UINT m_id = 0;
};
