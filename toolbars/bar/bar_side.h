// The side bits of a style word for a dock position.
#pragma once

#include "zrvui/toolbars/bar_style.h"
#include "zrvui/toolbars/toolbar_item.h"

constexpr UINT SideBits(DockPosition position) {
    switch (position) {
        case DockPosition::Top: return kBarSideTop;
        case DockPosition::Bottom: return kBarSideBottom;
        case DockPosition::Left: return kBarSideLeft;
        case DockPosition::Right: return kBarSideRight;
        default: return kBarSideFloating;
    }
}
