/*
 * Stores the main window's normal rectangle and its maximised state as five numbers in one profile
 * string. On restoring, a rectangle that is empty or touches no monitor gives way to a default
 * one.
 */
#include "app/window_placement.h"

#include <sstream>

#include "framework/geometry.h"

namespace {

constexpr const char* kProfilePath = "Main Window\\Placement";
constexpr CSize kPreferredSize(1200, 860);
constexpr int kScreenMargin = 12;

CRect DefaultPlace() {
    CRect area;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    const CSize spare = area.Size() - kPreferredSize;
    // A work area of 1920 by 1040 leaves 720 by 180 spare, hence margins of 360 and 90. In a small
    // area the spare size is negative and the margin of 12 applies.
    area.DeflateRect(std::max<int>(spare.cx / 2, kScreenMargin), std::max<int>(spare.cy / 2, kScreenMargin));
    return area;
}

}  // namespace

bool RestorePlacement(HWND window, WWorkspaceManager& workspace) {
    CString text;
    workspace.GetProfileString(kProfilePath, "", text);
    CRect place;
    bool maximized = false;
    std::istringstream(text.Str()) >> place.left >> place.top >> place.right >> place.bottom >> maximized;
    if (place.IsRectEmpty() || !MonitorFromRect(&place, MONITOR_DEFAULTTONULL)) place = DefaultPlace();

    const WINDOWPLACEMENT placement = {
        .length = sizeof placement, .showCmd = SW_HIDE, .rcNormalPosition = place};
    // The window stays hidden; the caller shows it later, using the answer.
    SetWindowPlacement(window, &placement);
    return maximized;
}

void SavePlacement(HWND window, WWorkspaceManager& workspace) {
    WINDOWPLACEMENT placement = {.length = sizeof placement};
    if (!GetWindowPlacement(window, &placement)) return;
    // This is the restored rectangle even while the window is maximised, so that state is saved
    // separately.
    const RECT& place = placement.rcNormalPosition;
    workspace.SetProfileString(kProfilePath, FormatText("%d %d %d %d %d", place.left, place.top, place.right,
                                                        place.bottom, IsZoomed(window)));
}
