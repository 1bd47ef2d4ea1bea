// How the toolbars reach their frame. Requests go as messages, so that a host can answer them its own way;
// only the container's frame, whose window is not ours, is called directly.
#include "framework/thread.h"
#include "toolbars/upcalls.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/docking/in_place_frames.h"

CWnd* ZRVUIGetMainFrame() {
    CWnd* main = AfxGetMainWnd();
    if (const auto* frame = dynamic_cast<WZorvaOleIPFrameWnd*>(main)) return frame->GetMainFrame();
    if (const auto* frame = dynamic_cast<WZorvaOleDocIPFrameWnd*>(main)) return frame->GetMainFrame();
    return main;
}

void ZRVUIFloatControlBar(CFrameWnd* frame, CControlBar* bar, CPoint point, DWORD style) {
    if (auto* container = dynamic_cast<WZorvaOleCntrFrameWnd*>(frame))
        return container->FloatBar(bar, point, style);

    FloatBarRequest request{bar, point.x, point.y, style};
    NotifyApp(*frame, AppNotification::FloatBar, &request);
}

void ZRVUIDockControlBar(CFrameWnd* frame, WZorvaToolBar* bar, UINT dockBarId, const RECT* rect) {
    if (auto* container = dynamic_cast<WZorvaOleCntrFrameWnd*>(frame)) {
        return container->ZorvaDockControlBar(bar, dockBarId, rect);
    }
    DockBarRequest request{bar, dockBarId, rect};
    NotifyApp(*frame, AppNotification::DockBar, &request);
}
