#include "zrvui/core/menu_tip_plugin.h"

#include <optional>

#include "core/menus/menu_window.h"
#include "framework/thread.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/settings.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr UINT_PTR kTipTimer = 12345;
constexpr UINT kTipDelayMilliseconds = 500;

std::optional<int> FindItemPosition(HMENU menu, UINT id) {
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        if (GetMenuItemID(menu, position) == id) return position;
    }
    return std::nullopt;
}

CRect ItemRect(HMENU menu, int position) {
    const CWnd* owner = AfxGetMainWnd();
    CRect rect;
    GetMenuItemRect(owner ? owner->m_hWnd : nullptr, menu, position, rect);
    return rect;
}

// How far the top right corner of an item lies from the top left corner of its menu.
CSize ItemOffset(HMENU menu, int position) {
    constexpr int kMenuBorder = 2;
    constexpr int kColumnGap = 3;

    const CRect item = ItemRect(menu, position);
    CSize offset(item.Width() + kMenuBorder, item.top - ItemRect(menu, 0).top);
    for (int other = 1; other <= position; ++other) {
        if (GetMenuState(menu, other, MF_BYPOSITION) & MF_MENUBARBREAK) {
            offset.cx += ItemRect(menu, other - 1).Width() + kColumnGap;
        }
    }
    return offset;
}

void AppendLine(CString& text, const CString& line) {
    if (!text.IsEmpty()) text += '\n';
    text += line;
}

}  // namespace

WMenuTipPlugin::WMenuTipPlugin() {
    m_tip.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, AfxRegisterWndClass(CS_SAVEBITS), "", WS_POPUP, CRect(),
                   nullptr, 0);
}

const PlugInMessageMap* WMenuTipPlugin::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_MENUSELECT, PlugInPhase::After},
                                                  {WM_ENTERIDLE, PlugInPhase::After},
                                                  {WM_TIMER, PlugInPhase::After}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

void WMenuTipPlugin::PLGINHandlePostTrapMessage(PlugInMessage& message) {
    if (message.message == WM_MENUSELECT) {
        OnMenuSelect(message.wParam, message.lParam);
    } else if (message.message == WM_ENTERIDLE && message.wParam == MSGF_MENU) {
        OnEnterMenuIdle();
    } else if (message.message == WM_TIMER && message.wParam == kTipTimer) {
        OnTimer();
    }
}

BOOL WMenuTipPlugin::GetShortcutKeyString(UINT /*id*/, CString& /*text*/) const {
    return FALSE;
}

void WMenuTipPlugin::OnMenuSelect(WPARAM wParam, LPARAM lParam) {
    constexpr UINT kMenuClosedFlags = 0xFFFF;

    m_tip.Hide();
    KillTimer(GetClientWindow(), kTipTimer);
    m_itemMenu = nullptr;
    m_itemId = 0;

    const auto menu = reinterpret_cast<HMENU>(lParam);
    const UINT flags = HIWORD(wParam);
    if (!menu && (flags == kMenuClosedFlags || wParam == 0)) {
        m_tipsActive = false;
    } else if (!(flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU))) {
        m_itemMenu = menu;
        m_itemId = LOWORD(wParam);
        PlaceBesideItem((flags & MF_MOUSESELECT) != 0);
    }
}

void WMenuTipPlugin::OnEnterMenuIdle() {
    if (!m_itemMenu) return;
    if (!m_tipsActive || m_tip.IsWindowVisible()) {
        SetTimer(GetClientWindow(), kTipTimer, kTipDelayMilliseconds, nullptr);
    } else {
        ShowMenuTip();
    }
}

void WMenuTipPlugin::OnTimer() {
    KillTimer(GetClientWindow(), kTipTimer);
    m_tipsActive = true;
    if (!m_tip.IsWindowVisible()) ShowMenuTip();
}

CWnd* WMenuTipPlugin::GetTopMenuWindow(BOOL underCursor) {
    CPoint cursor;
    GetCursorPos(&cursor);
    for (HWND window = nullptr; (window = FindWindowEx(nullptr, window, kMenuWindowClass, nullptr));) {
        CWnd* menuWindow = CWnd::FromHandle(window);
        if (!underCursor || menuWindow->GetWindowRect().PtInRect(cursor)) return menuWindow;
    }
    return nullptr;
}

void WMenuTipPlugin::PlaceBesideItem(BOOL selectedByMouse) {
    const std::optional<int> position = FindItemPosition(m_itemMenu, m_itemId);
    const CWnd* menuWindow = GetTopMenuWindow(selectedByMouse);
    if (!position || !menuWindow) return;

    const CSize offset = ItemOffset(m_itemMenu, *position);
    m_tip.SetHorizontalOffset(offset.cx);
    m_placement = menuWindow->GetWindowRect() + offset;
}

void WMenuTipPlugin::ShowMenuTip() {
    m_tip.Hide();
    if (!ZRVUIIsToolTipsEnabled()) return;

    CString text;
    GetZrvUiData()->GetCmdStringParser().GetMenuTipText(m_itemId, text);
    CString keys;
    if (!IsZorvaMenuShortcutsShown() && GetShortcutKeyString(m_itemId, keys)) AppendLine(text, keys);
    if (!text.IsEmpty()) m_tip.Show(text, m_placement);
}

BOOL WMenuTipWithSCKeysPlugin::GetShortcutKeyString(UINT id, CString& text) const {
    text.Empty();
    const WSCKManager* shortcuts = GetReadySckManager();
    const WIDManager* ids = shortcuts ? GetZrvUiData()->GetIDManager() : nullptr;
    if (!ids) return FALSE;

    if (ids->IsAllocatedID(id))
        ids->GetHelpText(ids->GetCategoryNameFromID(id), ids->GetCmdNameFromID(id), text);
    CString keys;
    shortcuts->GetShortCutKeyStrings(id, keys);
    AppendLine(text, keys);
    return !text.IsEmpty();
}
