// The host's customisable menus. The customise manager holds the handles; these functions work on them.
#pragma once

#include "framework/win32.h"
#include "zrvui/api.h"

// Appends a copy of every item of `source` to `target`, without check marks or greying.
ZRVUI_API void CopyMenu(HMENU source, HMENU target);

// Looks at the menu's top level only.
ZRVUI_API BOOL IsItemInMenu(HMENU menu, int id);

// Whether menu items show their shortcut keys, as they do at first.
ZRVUI_API void ShowZorvaMenuShortcuts(BOOL show);
ZRVUI_API BOOL IsZorvaMenuShortcutsShown();

// Derives the embedding, in-place server and in-place container menus from the main menu again.
ZRVUI_API BOOL ReconstructOLEMenus();

// What a multi-document frame shows while no document is open.
enum NoDocumentMenuStyle : UINT {
    kShortNoDocumentMenu = 0x0,  // The popups named by IDS_ZRVUI_FILE_POPUP and its neighbours.
    kFullNoDocumentMenu = 0x1,   // The whole main menu.
};

// Rebuilds the menus from the user's file, merged with the factory default if it is older, or else from the
// factory default. A multi-document host calls this once its frame exists; for a single-document host it does
// nothing, because the template loads the menus. Returns FALSE only when there is no main menu.
ZRVUI_API BOOL LoadZorvaMenus(UINT noDocumentStyle = kShortNoDocumentMenu, int useUserFile = TRUE);

// Writes the user's file; on failure the old file stays. Call it at shut-down: a successful save gives back
// the menus' references to dynamic command IDs, so those items no longer work afterwards.
ZRVUI_API BOOL SaveZorvaMenus();
