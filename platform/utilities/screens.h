// The geometry of a desktop that may span several monitors, in screen coordinates.
#pragma once

#include "framework/geometry.h"
#include "utilities/api.h"

// The smallest rectangle that holds every monitor.
ZRVUTL_API CRect GetVirtualScreenRect();

ZRVUTL_API BOOL IsPointInPrimaryMonitor(POINT point);

// Moves the rectangle into the work area of the nearest monitor, and answers whether it had to. Of one
// that is too large, the top left corner stays in view.
ZRVUTL_API BOOL AdjustRectForMultiScreens(RECT& rect);
