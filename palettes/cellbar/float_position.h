// Stored floating positions follow the virtual screen from the run that saved them to this one.
#pragma once

#include "framework/geometry.h"
#include "zrvui/api.h"

struct ScreenGeometry {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// Scales the position by the change of the screen's size, unless a stored size is 0, and then moves it by
// the change of the screen's corner.
ZRVUI_INTERNAL CPoint ScaleFloatPosition(CPoint position, const ScreenGeometry& stored,
                                         const ScreenGeometry& current);
ZRVUI_INTERNAL ScreenGeometry CurrentScreenGeometry();
