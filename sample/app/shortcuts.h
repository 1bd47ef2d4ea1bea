// When the shortcut keys apply, and which of their tables. The keys themselves are in res/keys.rc.
#pragma once

#include "zrvui/core.h"

// Starts the library's worker thread, so everything else must be registered with the manager by now.
void RegisterShortcuts(WCustomizeMgr& manager);

// To be offered every queued message. Answers whether it was consumed.
bool TranslateShortcuts(WCustomizeMgr& manager, MSG& message);
