// The context menu of the bars and the dock bars.
#include <string_view>

#include "framework/app.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/status_bar.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// Counts the bars of the frame only; the status bar gets its entry in addition.
constexpr int kMaxListedBars = 15;
// A bar's entry has the bar's ID plus this as its command, so that even bar 0 has one.
constexpr UINT kBarCommandOffset = 3;

// Makes each single ampersand a pair, which a menu shows as a character. Pairs stay as they are.
CString EscapeAmpersands(std::string_view name) {
    CString text;
    while (!name.empty()) {
        text += name.front();
        if (name.front() == '&') text += '&';
        // A pair is consumed whole after being written as a pair. "A&B" becomes "A&&B", "A&&B" is
        // unchanged, and "&&&" becomes "&&&&": one pair kept and one single doubled.
        name.remove_prefix(name.starts_with("&&") ? 2 : 1);
    }
    return text;
}

// Builds, shows and carries out one menu. The host is notified while this happens and may destroy
// windows, so the window and the frame are held by Watch and m_window is tested again before later
// use.
class BarContextMenu {
public:
    BarContextMenu(CWnd& window, CPoint screenPoint);

    void Show();

private:
    void AddHostEntries();
    void InsertDialogEntries();
    void AddBarEntries();
    void AddBarEntry(WZorvaToolBar& bar);
    void AddSeparator();
    void Run(UINT command);
    void ShowItemHelp();

    Watch<CWnd> m_window;
    // Must be declared before m_frame and m_barId, whose initializers read it.
    Watch<WZorvaToolBar> m_bar;  // The window, if it is a bar.
    Watch<CFrameWnd> m_frame;
    HWND m_owner;
    int m_barId;
    CPoint m_screenPoint;
    CPoint m_clientPoint;
    // Two texts parted by a line break: the first for the entry at the top, the second for the one
    // after a shortened list of bars.
    CString m_listTexts = LoadResourceString(IDS_ZRVUI_MENU_TOOLBAR_LIST);
    // Without the line break neither entry is offered. Reads m_listTexts, so it must stay below
    // it.
    bool m_offersList = m_listTexts.Find('\n') >= 0;
    UniqueMenu m_menu{CreatePopupMenu()};
};

BarContextMenu::BarContextMenu(CWnd& window, CPoint screenPoint)
    : m_window(&window),
      m_bar(dynamic_cast<WZorvaToolBar*>(&window)),
      m_frame(m_bar ? m_bar->GetTopLevelFrame() : window.GetTopLevelFrame()),
      m_owner(window.m_hWndOwner ? window.m_hWndOwner : GetParent(window)),
      m_barId(m_bar ? static_cast<int>(m_bar->GetID()) : -1),
      m_screenPoint(screenPoint),
      m_clientPoint(window.ScreenToClient(screenPoint)) {}

void BarContextMenu::Show() {
    // The host's entries go in first, and the dialog entries are then inserted above them. The
    // bars follow at the end.
    AddHostEntries();
    InsertDialogEntries();
    AddBarEntries();
    if (m_bar && m_bar->ItemFromPoint(m_clientPoint)) {
        AddSeparator();
        AppendMenu(m_menu, MF_STRING, ID_ZRVUI_WHATS_THIS, LoadResourceString(IDS_ZRVUI_MENU_WHATS_THIS));
    }
    // The host's handler ran in AddHostEntries and may have destroyed the window.
    if (!m_window) return;
    // TPM_RETURNCMD makes the call return the chosen command instead of sending it to the window;
    // 0 means that nothing was chosen.
    const UINT command = TrackPopupMenu(m_menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, m_screenPoint.x,
                                        m_screenPoint.y, 0, m_window->m_hWnd, nullptr);
    if (command != 0) Run(command);
}

void BarContextMenu::AddHostEntries() {
    BarMenuInfo info{m_barId, m_menu};
    NotifyApp(m_owner, AppNotification::BarMenuOpening, &info);
    // Has an effect only if the host added something, as an empty menu gets no separator.
    AddSeparator();
}

void BarContextMenu::InsertDialogEntries() {
    UINT position = 0;
    const auto insert = [&](UINT command, const CString& text) {
        InsertMenu(m_menu, position++, MF_BYPOSITION, command, text);
    };
    if (m_offersList) insert(ID_ZRVUI_TOOLBAR_LIST, m_listTexts.Line(0));
    if (WZorvaToolBar::IsCustomizingAllowed(m_frame))
        insert(ID_ZRVUI_CUSTOMIZE, LoadResourceString(IDS_ZRVUI_MENU_CUSTOMIZE));
    // The position now equals the number of entries inserted. With both it is 2, so the separator
    // lands below them and above the host's entries.
    if (position > 0) InsertMenu(m_menu, position, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void BarContextMenu::AddBarEntries() {
    int offered = 0;
    if (const WZorvaToolBarArray* bars = WZorvaToolBar::GetToolBarArray(m_frame)) {
        for (WZorvaToolBar* bar : *bars) {
            // A bar the user may not show is left out while hidden, but listed while visible.
            if (bar->IsNoUserShow() && !bar->IsVisible()) continue;
            // Counting goes on past the limit so that the test below notices the surplus: with 17
            // bars, 15 are listed and the entry for the full list is added.
            if (++offered <= kMaxListedBars) AddBarEntry(*bar);
        }
    }
    if (WZorvaToolBar* statusBar = WZorvaToolBar::GetStatusBar()) {
        AddSeparator();
        AddBarEntry(*statusBar);
    }
    if (offered > kMaxListedBars && m_offersList)
        AppendMenu(m_menu, MF_STRING, ID_ZRVUI_TOOLBAR_LIST, m_listTexts.Line(1));
}

void BarContextMenu::AddBarEntry(WZorvaToolBar& bar) {
    CString name;
    bar.GetBarName(name);
    AppendMenu(m_menu, bar.IsVisible() ? MF_CHECKED : MF_UNCHECKED, bar.GetID() + kBarCommandOffset,
               EscapeAmpersands(name.Str()));
}

// Neither at the top nor after another.
void BarContextMenu::AddSeparator() {
    const int count = GetMenuItemCount(m_menu);
    if (count <= 0) return;
    MENUITEMINFO last{.cbSize = sizeof last, .fMask = MIIM_TYPE};
    GetMenuItemInfo(m_menu, count - 1, TRUE, &last);
    if (!(last.fType & MFT_SEPARATOR)) AppendMenu(m_menu, MF_SEPARATOR, 0, nullptr);
}

void BarContextMenu::Run(UINT command) {
    // The host's range is tested first and bar entries are what remains, so a bar's ID plus the
    // offset must not fall on the commands tested here.
    if (command >= kFirstHostBarCommand && command <= kLastHostBarCommand) {
        BarCommandInfo info{m_barId, command};
        NotifyApp(m_owner, AppNotification::BarMenuCommand, &info);
    } else if (command == ID_ZRVUI_TOOLBAR_LIST) {
        // The host is asked first, and the library's own dialog opens only if it returns zero.
        if (!NotifyApp(m_owner, AppNotification::ToolBarListRequested))
            WZorvaToolBar::LaunchZorvaToolBarListDlg(m_frame);
    } else if (command == ID_ZRVUI_CUSTOMIZE) {
        if (!NotifyApp(m_owner, AppNotification::CustomizeRequested) && m_frame)
            m_frame->PostMessage(WM_COMMAND, MAKEWPARAM(command, 1));
    } else if (command == ID_ZRVUI_WHATS_THIS) {
        ShowItemHelp();
    } else {
        // The check mark records whether the bar was visible when the menu was built, and the
        // choice turns that around. Command 8 stands for bar 5.
        const bool wasChecked = GetMenuState(m_menu, command, MF_BYCOMMAND) & MF_CHECKED;
        WZorvaToolBar::ShowZorvaToolBar(command - kBarCommandOffset, !wasChecked, m_frame);
    }
}

void BarContextMenu::ShowItemHelp() {
    if (!m_window) return;
    const LRESULT context =
        m_window->SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(m_clientPoint.x, m_clientPoint.y));
    // A context of 0 means that the window has no help for this point.
    if (CWinApp* app = AfxGetApp(); app && context != 0) app->WinHelp(context, HELP_CONTEXT);
}

}  // namespace

BOOL WZorvaToolBar::PopupContextMenu(CWnd* window, CPoint screenPoint) {
    // OnContextMenu passes the message on to default handling when this returns FALSE.
    if (!window || IsDockingDisabled()) return FALSE;
    BarContextMenu(*window, screenPoint).Show();
    return TRUE;
}

void WZorvaToolBar::OnContextMenu(CWnd* /*window*/, CPoint screenPoint) {
    // Windows sends this point when the menu is asked for by key. The centre of the focused window
    // is used instead, or that of the bar if no window has the focus.
    constexpr CPoint kFromKeyboard(-1, -1);
    if (screenPoint == kFromKeyboard) {
        const CWnd* focus = FromHandle(::GetFocus());
        screenPoint = (focus ? focus : this)->GetWindowRect().CenterPoint();
    }

    // The item's handler may destroy the bar, so the members are touched afterwards only if this
    // watch still holds.
    const Watch<WZorvaToolBar> self(this);
    WZorvaToolBarItem* item = ItemFromPoint(ScreenToClient(screenPoint));
    // A disabled item, or one that does not handle the request, leaves it to the bar's own menu.
    if (item && item->IsItemEnabled() && item->OnTBContextMenu(screenPoint)) {
        if (self && m_hWnd) UpdateToolBar();
    } else if (!PopupContextMenu(this, screenPoint)) {
        Default();
    }
}
