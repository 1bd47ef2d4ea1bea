// What the library must know of this version and the one before, to upgrade a user's workspace.
#pragma once

#include "zrvui/core.h"

void RegisterVersions(WCustomizeMgr& manager, UINT factoryMenus);
