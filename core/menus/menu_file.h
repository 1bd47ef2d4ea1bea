// Loading the live menus from the user's file and the factory defaults.
#pragma once

#include "zrvui/api.h"

// LoadZorvaMenus for either kind of host. The main menu is refilled and keeps its handle, so every frame and
// template that has it shows the result.
ZRVUI_INTERNAL BOOL LoadZorvaMenusImpl(UINT noDocumentStyle, int useUserFile);
