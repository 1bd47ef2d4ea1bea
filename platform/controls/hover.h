// Tells windows when the pointer enters and leaves them, by posting kMsgMouseEnter and kMsgMouseLeave.
//
// Only windows with a CWnd object take part; any other counts as a part of its parent. A window hears of
// the entry before it gets the move that caused it, and nothing changes while the mouse is captured.
#pragma once

#include "controls/api.h"
#include "controls/messages.h"

// Serves all windows of the user-interface thread, which is the one that calls first. Every plug-in window
// calls it, and so should any other window that relies on the two messages; further calls do nothing.
ZRVCTL_API void CMNUIStartHoverTracking();
