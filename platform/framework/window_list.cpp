#include "framework/window_list.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "framework/callback.h"
#include "framework/thread_state.h"

namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    return GuardCallback(false, [&] {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return true;
    });
}

// 1 for a child of `ancestor`, 2 for a grandchild, and so on; 0 for a window that is no descendant.
int DepthBelow(HWND ancestor, HWND window) {
    for (int depth = 1; (window = GetAncestor(window, GA_PARENT)); ++depth) {
        if (window == ancestor) return depth;
    }
    return 0;
}

bool IsStackedByWine(HWND window) {
    return GetProp(window, "__wine_x11_whole_window") && !GetProp(window, "__wine_x11_managed");
}

}  // namespace

std::vector<HWND> ListChildren(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::vector<HWND> ListThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Every idle pass comes here. Asking for a window's parent is cheap, where asking for its children is not.
std::vector<HWND> ListDescendantObjects(HWND parent) {
    std::vector<std::pair<int, HWND>> byDepth;
    for (const auto& [handle, object] : CurrentThreadState().windows) {
        if (const int depth = DepthBelow(parent, handle)) byDepth.emplace_back(depth, handle);
    }
    std::ranges::sort(byDepth);
    std::vector<HWND> descendants(byDepth.size());
    std::ranges::transform(byDepth, descendants.begin(), &std::pair<int, HWND>::second);
    return descendants;
}

void UncoverOwnedWindows(HWND focus) {
    const HWND root = GetAncestor(focus, GA_ROOT);
    if (!IsStackedByWine(root)) return;

    const std::vector<HWND> windows = ListThreadWindows();
    constexpr UINT kOnlyRestack = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOSENDCHANGING;
    for (const HWND window : windows | std::views::reverse) {
        if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) != root) continue;
        const bool topmost = GetWindowLong(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
        // Only a change of order reaches the display. An owned window sinks no lower than its owner.
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, kOnlyRestack);
        SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, kOnlyRestack);
    }
}
