#include "controls/menu_hover_helper.h"

#include "framework/callback.h"

namespace {

constexpr UINT kHoverMilliseconds = 150;

// One menu is open at a time.
WMenuButtonHoverHelper* g_watcher = nullptr;
UINT_PTR g_timer = 0;

}  // namespace

BOOL WMenuButtonHoverHelper::SetHoverCapture(CWnd* window, UINT flags) {
    if (window) m_parent = window;
    if (!m_parent || !(flags & kHoverOverNeighbours)) return FALSE;
    g_watcher = this;
    g_timer = SetTimer(nullptr, g_timer, kHoverMilliseconds, OnHoverTimer);
    return g_timer != 0;
}

void WMenuButtonHoverHelper::ReleaseHoverCapture() {
    if (g_watcher != this) return;
    g_watcher = nullptr;
    KillTimer(nullptr, std::exchange(g_timer, 0));
}

// While the user moves through the menu, the wait starts anew.
void WMenuButtonHoverHelper::OnMenuSelect(UINT /*itemId*/, UINT /*flags*/, HMENU /*menu*/) {
    if (g_watcher == this) g_timer = SetTimer(nullptr, g_timer, kHoverMilliseconds, OnHoverTimer);
}

void CALLBACK WMenuButtonHoverHelper::OnHoverTimer(HWND, UINT, UINT_PTR, DWORD) noexcept {
    GuardCallback([] {
        if (g_watcher) g_watcher->LookAtPointer();
    });
}

void WMenuButtonHoverHelper::LookAtPointer() {
    const CPoint pointer(static_cast<LPARAM>(GetMessagePos()));
    if (!m_parent || WindowFromPoint(pointer) != m_parent->m_hWnd) return;

    const CPoint point = m_parent->ScreenToClient(pointer);
    const UINT button = GetHoverButtonAt(point);
    if (button == 0 || button == m_buttonId) return;
    m_hoverPoint = point;
    EndMenu();
}
