// The fonts of button text, which runs along the bar.
#pragma once

#include "zrvui/toolbars/toolbar_item.h"

// The rotated font for a side of the frame; null for any other position, and when it could not be made.
HFONT GetRotatedButtonFont(DockPosition position);

// The rotated font where there is one, and else the dialog font.
HFONT GetButtonFont(DockPosition position);

// Calls `draw(offset)` with the colour set for button text: once, or twice to emboss disabled text.
void DrawTextPasses(HDC dc, bool disabled, int disabledColor, auto draw) {
    SetBkMode(dc, TRANSPARENT);
    if (disabled) {
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        draw(CSize(1, 1));
    }
    SetTextColor(dc, GetSysColor(disabled ? disabledColor : COLOR_BTNTEXT));
    draw(CSize(0, 0));
}
