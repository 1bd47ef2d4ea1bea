// The rules that moving and resizing a cell bar share while the bar follows the pointer.
#pragma once

#include "framework/tracking_loop.h"

// Those of a drag with the left button, except that the system keys reach no window either: Alt must not
// open the frame's menu under a bar that is still moving.
inline Tracking CellBarTrackingRule(const MSG& message) {
    switch (message.message) {
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP: return Tracking::Swallow;
        default: return UsualDragRule(message);
    }
}
