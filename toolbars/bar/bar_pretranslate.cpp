// What a bar does with the messages for itself and its items' windows before they are dispatched.
#include "controls/messages.h"
#include "controls/settings.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

bool IsBetween(UINT message, UINT first, UINT last) {
    return message >= first && message <= last;
}

bool IsLeftPress(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_NCLBUTTONDOWN;
}

bool IsRightPress(UINT message) {
    return message == WM_RBUTTONDOWN || message == WM_NCRBUTTONDOWN;
}

bool IsDoubleClick(UINT message) {
    return message == WM_LBUTTONDBLCLK || message == WM_NCLBUTTONDBLCLK || message == WM_RBUTTONDBLCLK ||
           message == WM_NCRBUTTONDBLCLK;
}

bool IsItemKey(const MSG& message) {
    return message.message == WM_KEYDOWN &&
           (message.wParam == VK_TAB || message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
}

// Left presses go through, so that the bars can still be moved.
bool IsSwallowedWhileCustomizing(UINT message) {
    return message == WM_NCMOUSEMOVE || IsBetween(message, WM_NCLBUTTONUP, WM_NCRBUTTONDBLCLK) ||
           message == WM_MOUSEMOVE || IsBetween(message, WM_LBUTTONUP, WM_RBUTTONDBLCLK) ||
           message == kMsgMouseEnter || message == kMsgMouseLeave;
}

}  // namespace

BOOL WZorvaToolBar::PreTranslateMessage(MSG* message) {
    const UINT kind = message->message;
    if (IsItemKey(*message)) {
        ProcessItemKeyDown(*message);
        return TRUE;
    }
    const bool isPress = IsLeftPress(kind) || IsRightPress(kind);
    if (isPress) NotePress(*message);
    // The pointer went from the bar into an item's window.
    if (kind == kMsgMouseEnter && IsFlat() && m_input.pointerInside && m_frame && IsActiveAppWindow(*m_frame))
        SetHotItem(nullptr);

    FilterToolTipMessage(message);
    if (!IsBetween(kind, WM_MOUSEFIRST, WM_MOUSELAST) && PreTranslateInput(message)) return TRUE;
    if (FlyByStatus& status = GetFlyByStatus(); !status.owner) status.lastHit = -1;

    if (isPress && DragItemFromPress(*message)) return TRUE;
    if (m_bCust && IsDoubleClick(kind) && FollowInCommandTree(*message)) return TRUE;
    if (m_bCust && IsSwallowedWhileCustomizing(kind)) return TRUE;
    return CControlBar::PreTranslateMessage(message);
}

void WZorvaToolBar::NotePress(const MSG& message) {
    WZorvaToolBarItem* item = ItemFromPoint(ScreenToClient(message.pt));
    if (m_bCust) {
        SelectItem(item, TRUE);
        if (IsBehindFlyout()) DeleteFlyout();
    }
    if (CFrameWnd* frame = GetFloatingFrame())
        frame->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    if (!item || item == m_input.focus || item->IsSpacer()) return;
    if (item->IsItemEnabled() && !item->InCustomizeMode()) SetFocusItem(item);
}

bool WZorvaToolBar::FollowInCommandTree(const MSG& message) {
    WZorvaToolBar* dialogBar = GetCustDialogBar();
    WZorvaToolBarItem* item = ItemFromPoint(ScreenToClient(message.pt));
    if (!dialogBar || !item || item->IsSpacer() || !item->InCustomizeMode()) return false;
    dialogBar->SynchronizeCommandTree(item);
    return true;
}

// The press may be for an item's window, which must not see it.
bool WZorvaToolBar::DragItemFromPress(const MSG& message) {
    const CPoint point = ScreenToClient(message.pt);
    WZorvaToolBarItem* item = ItemFromPoint(point);
    if (!item || item->IsSpacer() || !item->InCustomizeMode()) return false;

    // The wait for a drag has taken the release, from which the context menu would have followed.
    if (!DragBegin(point) && IsRightPress(message.message)) {
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(message.hwnd),
                    MAKELPARAM(message.pt.x, message.pt.y));
    }
    return true;
}
