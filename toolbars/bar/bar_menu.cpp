#include "toolbars/bar/bar_menu.h"

#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// Hands a menu message to the item. Nothing when it is another message, or the item declines it.
std::optional<LRESULT> RelayMenuMessage(WZorvaToolBarItem& item, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto answer = [](BOOL handled, LRESULT result) {
        return handled ? std::optional(result) : std::nullopt;
    };
    const auto menu = [](auto handle) { return CMenu::FromHandle(reinterpret_cast<HMENU>(handle)); };
    const int number = static_cast<int>(wParam);

    switch (message) {
        case WM_ENTERMENULOOP: return answer(item.OnTBEnterMenuLoop(number), 0);
        case WM_EXITMENULOOP: return answer(item.OnTBExitMenuLoop(number), 0);
        case WM_INITMENU: return answer(item.OnTBInitMenu(menu(wParam)), 0);
        case WM_MENUSELECT:
            return answer(
                item.OnTBMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)), 0);
        case WM_MEASUREITEM:
            return answer(item.OnTBMeasureItem(number, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)), TRUE);
        case WM_DRAWITEM:
            return answer(item.OnTBDrawItem(number, reinterpret_cast<DRAWITEMSTRUCT*>(lParam)), TRUE);
        case WM_MENUCHAR: {
            LRESULT result = 0;
            const BOOL handled = item.OnTBMenuChar(LOWORD(wParam), HIWORD(wParam), menu(lParam), result);
            return answer(handled, result);
        }
        default: return std::nullopt;
    }
}

}  // namespace

void UpdateBarMenuCommands(CMenu& popup, CFrameWnd* frame) {
    if (!frame) return;
    CCmdUI ui;
    ui.m_pMenu = &popup;
    // Backwards, so that a handler may remove its entry.
    for (int index = popup.GetMenuItemCount() - 1; index >= 0; --index) {
        ui.m_nID = popup.GetMenuItemID(index);
        if (ui.m_nID != ID_ZRVUI_CUSTOMIZE && ui.m_nID != ID_ZRVUI_TOOLBAR_LIST) continue;
        ui.m_nIndex = index;
        ui.m_nIndexMax = popup.GetMenuItemCount();
        ui.DoUpdate(frame, TRUE);
    }
}

void WZorvaToolBar::OnInitMenuPopup(CMenu* popup, UINT index, BOOL isSystemMenu) {
    UpdateBarMenuCommands(*popup, m_frame);
    if (!m_input.menu || !m_input.menu->OnTBInitMenuPopup(popup, index, isSystemMenu)) Default();
}

std::optional<LRESULT> WZorvaToolBar::PLGINWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_input.menu) return std::nullopt;
    return RelayMenuMessage(*m_input.menu, message, wParam, lParam);
}
