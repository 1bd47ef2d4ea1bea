// The icon strip that both trees of the customise pages show.
#pragma once

#include "framework/win32.h"

// A list of 16-pixel icons from the host's bitmap, with green as the transparent colour; null when the host
// has no such bitmap. The caller owns the list.
HIMAGELIST LoadTreeIcons(UINT bitmapId);
