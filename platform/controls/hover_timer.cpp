#include "controls/hover_timer.h"

#include "controls/messages.h"
#include "controls/settings.h"
#include "framework/controls.h"

namespace {

constexpr UINT_PTR kHoverTimer = 0x7E01;
constexpr UINT kHoverMilliseconds = 400;

bool IsPointerOver(HWND window) {
    CPoint pointer;
    CRect rect;
    return GetCursorPos(&pointer) && GetWindowRect(window, &rect) && rect.PtInRect(pointer);
}

}  // namespace

BOOL WHoverTimerHelper::SetHoverCapture(CWnd* window, UINT flags) {
    m_dropped = window;
    if (!window || !(flags & kHoverWhileDropped)) return FALSE;
    return window->SetTimer(kHoverTimer, kHoverMilliseconds) != 0;
}

void WHoverTimerHelper::ReleaseHoverCapture() {
    if (m_dropped) m_dropped->KillTimer(kHoverTimer);
    m_dropped = nullptr;
    m_droppedByHover = false;
}

void WHoverTimerHelper::OnPointerEntered(CWnd& window) const {
    if (!m_dropped) window.SetTimer(kHoverTimer, kHoverMilliseconds);
}

void WHoverTimerHelper::OnHoverTimer(CWnd& window) {
    const bool isButtonDown = GetKeyState(VK_LBUTTON) < 0;
    if (m_dropped) {
        const bool hasLeft = !IsPointerOver(window) && !IsPointerOver(GetHoverDropDown(window));
        if (m_droppedByHover && hasLeft && !isButtonDown) ShowHoverDropDown(window, FALSE);
        return;
    }

    window.KillTimer(kHoverTimer);
    m_droppedByHover = IsPointerOver(window) && !isButtonDown && !GetCapture() && window.IsWindowEnabled() &&
                       IsActiveAppWindow(GetAncestor(window, GA_ROOT));
    if (m_droppedByHover) ShowHoverDropDown(window, TRUE);
}

const PlugInMessageMap* WHoverTimerPlugin::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{kMsgMouseEnter, PlugInPhase::Before},
                                                  {WM_TIMER, PlugInPhase::Before}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

BOOL WHoverTimerPlugin::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    CWnd& window = *CWnd::FromHandle(GetClientWindow());
    if (message.message == kMsgMouseEnter) m_helper->OnPointerEntered(window);
    if (message.message != WM_TIMER || message.wParam != kHoverTimer) return FALSE;
    m_helper->OnHoverTimer(window);
    return TRUE;
}

void WHoverTimerComboHelper::ShowHoverDropDown(CWnd& window, BOOL show) {
    window.SendMessage(CB_SHOWDROPDOWN, show);
}

HWND WHoverTimerComboHelper::GetHoverDropDown(CWnd& window) {
    return dynamic_cast<CComboBox&>(window).GetParts().hwndList;
}
