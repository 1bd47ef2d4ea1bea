#include "framework/window_list.h"

#include "framework/callback.h"

namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    return GuardCallback(false, [&] {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return true;
    });
}

}  // namespace

std::vector<HWND> ListChildren(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::vector<HWND> ListDescendants(HWND parent) {
    std::vector<HWND> descendants;
    if (parent) EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&descendants));
    return descendants;
}

std::vector<HWND> ListThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}
