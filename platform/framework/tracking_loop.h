// The modal loop behind every gesture that follows the mouse: moving a bar, resizing, dragging a splitter.
#pragma once

#include <functional>

#include "framework/geometry.h"
#include "framework/win32.h"

// What becomes of a message that arrives during a gesture.
enum class Tracking { Dispatch, Swallow, Finish, Cancel };

// Gives each message to `handler` for as long as `window` holds the mouse capture, which the caller takes
// and releases. Answers true for Finish. Losing the capture cancels, and so does a quit message, which is
// posted again.
ZRVFW_API bool RunTrackingLoop(HWND window, const std::function<Tracking(const MSG&)>& handler);

// The usual rules of a drag with the left button: releasing it finishes, Esc and the right button cancel,
// and mouse moves and other keys, the system keys among them, reach no window.
ZRVFW_API Tracking UsualDragRule(const MSG& message);

// A loop with the usual rules that reports each screen point to `onMove`.
ZRVFW_API bool TrackDrag(HWND window, const std::function<void(CPoint)>& onMove);

// Brings the thread's windows up to date before an outline is drawn over them. Answers false when it met a
// quit message, which is posted again.
ZRVFW_API bool DispatchPendingPaints();
