// Measuring and fitting text, and the look of a tip. What takes a device context uses its current font.
#pragma once

#include "controls/api.h"
#include "framework/geometry.h"
#include "framework/string.h"

struct CharDimensions {
    float width = 0;
    float height = 0;
};

// The average over the letters of the alphabet, in pixels.
ZRVCTL_API CharDimensions GetAvgCharDimensions(HGDIOBJ font);

// Shortens a line that is longer than the rectangle is wide (or tall, when `vertical`) and ends it in
// "...". It becomes empty when not even the dots fit. Answers whether it was shortened.
ZRVCTL_API BOOL FitTextToRect(HDC dc, CString& text, const RECT& rect, BOOL vertical = FALSE);

// The size of a tip, margins included, whose text wraps at `maxTextWidth` pixels.
ZRVCTL_API CSize GetTipRequiredSize(HDC dc, const char* text, int maxTextWidth);

ZRVCTL_API void PaintTipWindow(HDC dc, const char* text, const RECT& rect);
