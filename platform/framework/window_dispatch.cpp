// The way of a message from the window procedure to a handler, a control or the default.
#include <cstring>

#include "framework/exception.h"
#include "framework/menu.h"
#include "framework/thread.h"
#include "framework/thread_state.h"
#include "framework/window.h"
#include "framework/window_list.h"

namespace {

bool IsCtlColor(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

UINT MapCodeOf(UINT message) {
    return IsCtlColor(message) ? kAnyCtlColorMessage : message;
}

// The control that a message to its parent is about, for the messages that are handed back unhandled.
HWND SubjectOf(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM: return reinterpret_cast<HWND>(lParam);
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_COMPAREITEM:
        case WM_DELETEITEM: return wParam ? GetDlgItem(parent, static_cast<int>(wParam)) : nullptr;
        default: return IsCtlColor(message) ? reinterpret_cast<HWND>(lParam) : nullptr;
    }
}

bool Reflect(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    CWnd* window = control ? CWnd::FromHandlePermanent(control) : nullptr;
    return window && window->OnChildNotify(message, wParam, lParam, &result);
}

// Hands the sizes and drawing of an owner-drawn menu entry to the object that tracks the menu.
bool ServeTrackingMenu(UINT message, WPARAM wParam, LPARAM lParam) {
    if (wParam != 0) return false;  // They are about a control.
    if (message == WM_MEASUREITEM) {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        CMenu* menu = item->CtlType == ODT_MENU ? CMenu::FindTrackingMenu(nullptr) : nullptr;
        if (!menu || GetMenuState(*menu, item->itemID, MF_BYCOMMAND) == UINT_MAX) return false;
        menu->MeasureItem(item);
        return true;
    }
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        CMenu* menu = item->CtlType == ODT_MENU
                          ? CMenu::FindTrackingMenu(reinterpret_cast<HMENU>(item->hwndItem))
                          : nullptr;
        if (!menu) return false;
        menu->DrawItem(item);
        return true;
    }
    return false;
}

// Some controls send records that begin with the header but are packed, and so may lie at any address.
NMHDR ReadNotifyHeader(LPARAM lParam) {
    NMHDR header;
    std::memcpy(&header, reinterpret_cast<const void*>(lParam), sizeof header);
    return header;
}

// Only listens for whether the command is enabled.
class EnabledProbe : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on; }

    bool enabled = true;
};

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

const MSG* CWnd::GetCurrentMessage() {
    return CurrentThreadState().currentMessage;
}

LRESULT CWnd::CallWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG current{m_hWnd, message, wParam, lParam};
    const ScopedValue handling(CurrentThreadState().currentMessage, &current);
    return WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND && message != WM_NOTIFY) {
        RoutedMessage routed{.code = MapCodeOf(message), .wParam = wParam, .lParam = lParam};
        return CallHandler(routed) ? routed.result : ReflectOrDefault(message, wParam, lParam);
    }

    const Watch<CWnd> self(this);
    LRESULT result = 0;
    if (message == WM_COMMAND && OnCommand(wParam, lParam)) return 1;
    if (message == WM_NOTIFY && OnNotify(wParam, lParam, &result)) return result;
    return self ? DefWindowProc(message, wParam, lParam) : 0;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd) return 0;
    return ::CallWindowProc(m_superProc ? m_superProc : ::DefWindowProc, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG* current = GetCurrentMessage();
    if (!current || current->hwnd != m_hWnd) return 0;  // a handler that was called directly
    return ReflectOrDefault(current->message, current->wParam, current->lParam);
}

LRESULT CWnd::ReflectOrDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND subject = SubjectOf(m_hWnd, message, wParam, lParam);
    LRESULT result = 0;
    if (subject != m_hWnd && Reflect(subject, message, wParam, lParam, result)) return result;
    if ((message == WM_MEASUREITEM || message == WM_DRAWITEM) && ServeTrackingMenu(message, wParam, lParam)) {
        return TRUE;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    RoutedMessage command = RoutedMessage::Command(LOWORD(wParam));
    const Watch<CWnd> self(this);
    if (const auto control = reinterpret_cast<HWND>(lParam)) {
        LRESULT ignored = 0;
        if (Reflect(control, WM_COMMAND, wParam, lParam, ignored) || !self) return TRUE;
        command.code = HIWORD(wParam);
    } else if (!IsCommandEnabled(command.id)) {
        // A key or a posted click can ask for a command that no menu would offer by now.
        return TRUE;
    }
    return command.id != 0 && OnCmdMsg(command);
}

bool CWnd::IsCommandEnabled(UINT id) {
    EnabledProbe probe;
    probe.m_nID = id;
    probe.DoUpdate(this, FALSE);
    return probe.enabled;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (!lParam) return FALSE;
    const Watch<CWnd> self(this);
    if (Reflect(ReadNotifyHeader(lParam).hwndFrom, WM_NOTIFY, wParam, lParam, *result) || !self) return TRUE;

    // The control may have changed the record.
    const NMHDR header = ReadNotifyHeader(lParam);
    RoutedMessage notification{MessageKind::Notify, header.code, static_cast<UINT>(header.idFrom), wParam,
                               lParam};
    const BOOL handled = OnCmdMsg(notification);
    *result = notification.result;
    return handled;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    RoutedMessage reflected{MessageKind::ReflectedWindow, MapCodeOf(message), 0, wParam, lParam};
    if (message == WM_COMMAND) {
        reflected.kind = MessageKind::ReflectedCommand;
        reflected.code = HIWORD(wParam);
    } else if (message == WM_NOTIFY) {
        reflected.kind = MessageKind::ReflectedNotify;
        reflected.code = ReadNotifyHeader(lParam).code;
    }
    if (!CallHandler(reflected)) return FALSE;
    if (result) *result = reflected.result;
    return TRUE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam) {
    for (const HWND descendant : ListDescendantObjects(m_hWnd)) {
        if (CWnd* window = FromHandlePermanent(descendant)) window->CallWindowProc(message, wParam, lParam);
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::PreTranslateInput(MSG* message) {
    const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    const bool isMouse = message->message >= WM_MOUSEFIRST && message->message <= WM_MOUSELAST;
    return (isKey || isMouse) && IsDialogMessage(m_hWnd, message);
}

void CWnd::OnIdleUpdate() {
    if (!IsWindowVisible()) return;
    const Watch<CWnd> self(this);
    CallWindowProc(WM_IDLEUPDATECMDUI, TRUE);
    if (self) SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
}

int CWnd::RunModalLoop() {
    CWinThread* thread = AfxGetThread();
    if (!thread) throw CNotSupportedException();

    const Watch<CWnd> self(this);
    m_modal = {.running = true};
    thread->RunWhile([&] { return self && m_hWnd && m_modal.running; });
    if (!self) return -1;
    m_modal.running = false;
    return m_modal.result;
}

void CWnd::EndModalLoop(int result) {
    m_modal = {.running = false, .result = result};
    PostMessage(WM_NULL);
}
