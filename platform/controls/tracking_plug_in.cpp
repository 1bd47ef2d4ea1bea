/*
 * Saves the corner of a dialog as text when its WM_DESTROY arrives and moves the window back there
 * after WM_INITDIALOG. Both ways start by asking the window for its name, and both end without
 * effect when the name or the shared store pointer is missing. The corner is stored as it was
 * found; KeepOnScreen corrects it on restoring, against the monitors present at that time.
 */
#include "controls/tracking_plug_in.h"

#include <cstdio>
#include <cstring>

#include "controls/messages.h"

namespace {

WTrackingStore* g_store = nullptr;

constexpr size_t kLongestName = 64;

// A name becomes a key of the profile: it must be one and not reach into another.
bool IsKeptName(const char* name) {
    // Reads at most 65 characters, so a longer name gives 65 and is refused without being scanned
    // to its end.
    const size_t length = name ? strnlen(name, kLongestName + 1) : 0;
    if (length == 0 || length > kLongestName) return false;
    for (size_t index = 0; index < length; ++index) {
        const unsigned char letter = name[index];
        if (letter < ' ' || letter > '~' || std::strchr("\\=[];", letter)) return false;
    }
    return true;
}

}  // namespace

void SetTrackingStore(WTrackingStore* store) {
    g_store = store;
}

WTrackingStore* GetTrackingStore() {
    return g_store;
}

CPoint KeepOnScreen(const CRect& place) {
    MONITORINFO monitor{sizeof monitor};
    if (!GetMonitorInfo(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor)) return place.TopLeft();
    const CRect area(monitor.rcWork);
    CPoint corner = place.TopLeft();
    // Right and bottom are corrected first, left and top last, so the top left corner wins for a
    // window that is too large. On a work area from 0 to 1920, a window 800 wide at 1500 moves to
    // 1120; one 2000 wide gets -80 here and 0 below.
    if (corner.x + place.Width() > area.right) corner.x = area.right - place.Width();
    if (corner.y + place.Height() > area.bottom) corner.y = area.bottom - place.Height();
    if (corner.x < area.left) corner.x = area.left;
    if (corner.y < area.top) corner.y = area.top;
    return corner;
}

const PlugInMessageMap* TrackDlgPlugIn::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_INITDIALOG, PlugInPhase::After},
                                                  {WM_DESTROY, PlugInPhase::Before}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

BOOL TrackDlgPlugIn::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    if (message.message == WM_DESTROY) Remember();
    return FALSE;
}

void TrackDlgPlugIn::PLGINHandlePostTrapMessage(PlugInMessage& message) {
    if (message.message == WM_INITDIALOG) Restore();
}

const char* TrackDlgPlugIn::QueryTrackingName() const {
    const HWND window = GetClientWindow();
    if (!window) return nullptr;
    // The pointer that the window answers is handed on without a copy, so it is good only while
    // the window keeps that text.
    const auto* name = reinterpret_cast<const char*>(SendMessage(window, kMsgGetTrackingName, 0, 0));
    return IsKeptName(name) ? name : nullptr;
}

void TrackDlgPlugIn::Restore() const {
    const HWND window = GetClientWindow();
    const char* name = QueryTrackingName();
    // Without a window the name is null too, so the style is read only from a real one. A child is
    // skipped because SetWindowPos would take the screen coordinates as relative to its parent.
    if (!g_store || !name || (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) return;

    char value[40] = "";
    if (!g_store->ReadTrackingValue(WTrackingStore::kTrackingSection, name, value, sizeof value)) return;
    int left = 0;
    int top = 0;
    char rest = 0;
    // The extra %c catches trailing text: "10 20" converts two fields and is taken, "10 20 x"
    // converts three and "10" one, and both are ignored.
    if (std::sscanf(value, "%d %d %c", &left, &top, &rest) != 2) return;

    CRect place;
    if (!GetWindowRect(window, &place)) return;
    place.MoveToXY(left, top);
    const CPoint corner = KeepOnScreen(place);
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A minimised window has no place of its own to keep.
void TrackDlgPlugIn::Remember() const {
    const HWND window = GetClientWindow();
    const char* name = QueryTrackingName();
    if (!g_store || !name || IsIconic(window) || (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) return;

    CRect place;
    if (!GetWindowRect(window, &place)) return;
    char value[40];
    // Two 32-bit numbers of at most 11 characters, a space and the terminator need 24 bytes of the
    // 40.
    std::snprintf(value, sizeof value, "%ld %ld", static_cast<long>(place.left),
                  static_cast<long>(place.top));
    g_store->WriteTrackingValue(WTrackingStore::kTrackingSection, name, value);
}
