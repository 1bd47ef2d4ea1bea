/*
 * Measures the desktop and moves rectangles back onto it, asking the system afresh on each call.
 */
#include "utilities/screens.h"

#include <algorithm>

namespace {

MONITORINFO InfoOf(HMONITOR monitor) {
    MONITORINFO info{sizeof info};
    GetMonitorInfo(monitor, &info);
    return info;
}

BOOL CALLBACK AddMonitor(HMONITOR, HDC, RECT* monitor, LPARAM sum) {
    auto* screen = reinterpret_cast<CRect*>(sum);
    // The union with an empty rectangle is the other one, so the zeros at the start do not pull in
    // the origin.
    UnionRect(screen, screen, monitor);
    return TRUE;
}

}  // namespace

CRect GetVirtualScreenRect() {
    // One pass over the monitors, where each of the four system metrics may make its own.
    CRect screen(0, 0, 0, 0);
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&screen));
    return screen;
}

BOOL IsPointInPrimaryMonitor(POINT point) {
    return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)).PtInRect(point);
}

BOOL AdjustRectForMultiScreens(RECT& rect) {
    const RECT area = InfoOf(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST)).rcWork;
    // In an area from 0 to 1000, a rectangle from 900 to 1100 moves by -100. One from 100 to 1300
    // would need -300, but the outer maximum stops at -100, where its left edge meets the area.
    const int dx = std::max(std::min(0L, area.right - rect.right), area.left - rect.left);
    const int dy = std::max(std::min(0L, area.bottom - rect.bottom), area.top - rect.top);
    OffsetRect(&rect, dx, dy);
    return dx != 0 || dy != 0;
}
