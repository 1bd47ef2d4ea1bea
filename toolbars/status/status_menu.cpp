// The status bar's context menu.
#include "zrvui/toolbars/status_bar.h"

#include <utility>

#include "framework/module.h"

namespace {

void RemoveTrailingSeparator(HMENU menu) {
    const int last = GetMenuItemCount(menu) - 1;
    MENUITEMINFO info{.cbSize = sizeof info, .fMask = MIIM_TYPE};
    if (GetMenuItemInfo(menu, last, TRUE, &info) && (info.fType & MFT_SEPARATOR))
        DeleteMenu(menu, last, MF_BYPOSITION);
}

}  // namespace

void WZorvaStatusBar::OnContextMenu(CWnd* /*window*/, CPoint screenPoint) {
    constexpr CPoint kFromKeyboard(-1, -1);
    if (screenPoint == kFromKeyboard) screenPoint = GetWindowRect().CenterPoint();
    WZorvaToolBarItem* item = std::as_const(*this).ItemFromPoint(ScreenToClient(screenPoint));
    if (item && item->IsItemEnabled() && item->OnTBContextMenu(screenPoint)) return;

    CMenu menu;
    CMenu* popup = !HasModalRegion() && menu.LoadMenu(IDR_ZRVUI_STATUS_MENU) ? menu.GetSubMenu(0) : nullptr;
    if (!popup) return;
    PrepareContextMenu(*popup);
    AddContextMenuItems(popup);

    const Watch<WZorvaStatusBar> self(this);
    const UINT command =
        popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x, screenPoint.y, this);
    if (self && command != 0) RunContextMenuCommand(command);
}

void WZorvaStatusBar::PrepareContextMenu(HMENU popup) const {
    const auto nameAfter = [&](UINT command, UINT verb) {
        ModifyMenu(popup, command, MF_STRING, command, LoadResourceString(verb) + " " + m_record.m_name);
    };
    nameAfter(ID_ZRVUI_STATUS_HIDE, IDS_ZRVUI_STATUS_HIDE);
    if (IsCustomizingAllowed(m_frame)) {
        nameAfter(ID_ZRVUI_STATUS_RESET, IDS_ZRVUI_RESET);
    } else {
        DeleteMenu(popup, ID_ZRVUI_CUSTOMIZE, MF_BYCOMMAND);
        DeleteMenu(popup, ID_ZRVUI_STATUS_RESET, MF_BYCOMMAND);
        RemoveTrailingSeparator(popup);
    }

    CheckMenuItem(popup, IsPositionedBottom() ? ID_ZRVUI_STATUS_BOTTOM : ID_ZRVUI_STATUS_TOP, MF_CHECKED);
    CheckMenuItem(popup, HasTwoLines() ? ID_ZRVUI_STATUS_TWO_LINES : ID_ZRVUI_STATUS_ONE_LINE, MF_CHECKED);

    if (m_regions.empty()) return;
    for (const UINT command : {ID_ZRVUI_STATUS_RESET, ID_ZRVUI_STATUS_ONE_LINE, ID_ZRVUI_STATUS_TWO_LINES}) {
        EnableMenuItem(popup, command, MF_DISABLED | MF_GRAYED);
    }
}

void WZorvaStatusBar::OnInitMenuPopup(CMenu* popup, UINT index, BOOL isSystemMenu) {
    WZorvaToolBar::OnInitMenuPopup(popup, index, isSystemMenu);
    // This comes after the host's update handler, which would enable the entry again.
    if (m_bCust || !m_regions.empty()) EnableMenuItem(*popup, ID_ZRVUI_CUSTOMIZE, MF_DISABLED | MF_GRAYED);
}

void WZorvaStatusBar::RunContextMenuCommand(UINT command) {
    switch (command) {
        case ID_ZRVUI_STATUS_HIDE: ShowWindow(SW_HIDE); return RecalcFrame();
        case ID_ZRVUI_CUSTOMIZE:
            if (!NotifyApp(GetOwnerWindow(), AppNotification::CustomizeRequested))
                ::PostMessage(GetOwnerWindow(), WM_COMMAND, MAKEWPARAM(command, 1), 0);
            return;
        case ID_ZRVUI_STATUS_RESET:
            return LoadZorvaStatusBar(m_defaultIds, m_defaultIdCount, FALSE, m_statusStyle);
        case ID_ZRVUI_STATUS_ONE_LINE:
        case ID_ZRVUI_STATUS_TWO_LINES: return SetTwoLines(command == ID_ZRVUI_STATUS_TWO_LINES);
        case ID_ZRVUI_STATUS_TOP:
        case ID_ZRVUI_STATUS_BOTTOM:
            if (IsPositionedBottom() == (command == ID_ZRVUI_STATUS_TOP)) RestorePreviousDockState();
            return;
        default: return OnContextMenuCommand(command);
    }
}
