// What a command bar keeps while the user drags it. Every point and rectangle is in screen coordinates.
#pragma once

#include <memory>

#include "framework/drag_outline.h"
#include "zrvui/toolbars/toolbar_item.h"

struct BarDragState {
    bool active = false;
    bool wholeWindow = false;  // The bar itself follows the pointer, instead of an outline.
    bool nearStart = false;    // The pointer has not yet left the place of the press.
    bool forceFloat = false;   // Ctrl is held.
    CPoint start;
    CPoint last;

    // Where the bar would go as a horizontal, a vertical and a floating bar.
    CRect horizontal;
    CRect vertical;
    CRect floating;

    DockPosition target{};
    DockPosition positionAtStart{};
    DockPosition previousAtStart{};

    CRect shown;  // The rectangle that the outline, or the bar itself, last took.
    std::unique_ptr<CDragOutline> outline;

    const CRect& TargetRect() const {
        if (target == DockPosition::Floating) return floating;
        return IsVerticalPosition(target) ? vertical : horizontal;
    }
};
