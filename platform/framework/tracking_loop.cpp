#include "framework/tracking_loop.h"

namespace {

bool PassOnQuit(const MSG& message) {
    if (message.message != WM_QUIT) return false;
    PostQuitMessage(static_cast<int>(message.wParam));
    return true;
}

}  // namespace

bool RunTrackingLoop(HWND window, const std::function<Tracking(const MSG&)>& handler) {
    // The capture is lost through a sent message, for which GetMessage would not return.
    while (GetCapture() == window) {
        MSG message;
        if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (GetCapture() == window) WaitMessage();
            continue;
        }
        if (PassOnQuit(message)) return false;
        switch (GetCapture() == window ? handler(message) : Tracking::Dispatch) {
            case Tracking::Dispatch: DispatchMessage(&message); break;
            case Tracking::Swallow: break;
            case Tracking::Finish: return true;
            case Tracking::Cancel: return false;
        }
    }
    return false;
}

Tracking UsualDragRule(const MSG& message) {
    switch (message.message) {
        case WM_LBUTTONUP: return Tracking::Finish;
        case WM_RBUTTONDOWN: return Tracking::Cancel;
        // Alt and F10 come as system keys, and would open the menu bar, which takes the capture.
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: return message.wParam == VK_ESCAPE ? Tracking::Cancel : Tracking::Swallow;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_MOUSEMOVE: return Tracking::Swallow;
        default: return Tracking::Dispatch;
    }
}

bool TrackDrag(HWND window, const std::function<void(CPoint)>& onMove) {
    return RunTrackingLoop(window, [&](const MSG& message) {
        if (message.message == WM_MOUSEMOVE) onMove(message.pt);
        return UsualDragRule(message);
    });
}

bool DispatchPendingPaints() {
    MSG message;
    while (PeekMessage(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
        if (PassOnQuit(message)) return false;
        DispatchMessage(&message);
    }
    return true;
}
