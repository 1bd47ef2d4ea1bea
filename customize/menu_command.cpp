// The command tree of the menus page: it lists what may go into menus, and hands its commands to the menu
// tree through the page's clipboard item.
#include "controls/drag_payload.h"
#include "core/menus/menu_text.h"
#include "framework/window_messages.h"
#include "zrvui/core/category.h"
#include "zrvui/core/command_info.h"
#include "zrvui/customize/menu_trees.h"
#include "zrvui/customize/resources.h"

IMPLEMENT_DYNAMIC(WMenuCommand, CWnd);

BEGIN_MESSAGE_MAP(WMenuCommand, WCommand)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

CLIPFORMAT GetMenuClipboardFormat() {
    static const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormat("Zorva Menu"));
    return format;
}

BOOL IsOwnMenuDrag(COleDataObject* data) {
    return ReadOwnPayload<HTREEITEM>(data, GetMenuClipboardFormat()).has_value();
}

CString WMenuCommand::GetCategoryNameOf(HTREEITEM item) const {
    WCategory* category = GetCategoryOf(item);
    return category ? CString(category->GetName()) : CString();
}

BOOL WMenuCommand::GetTreeItemText(HTREEITEM item, CString& text) const {
    const HTREEITEM child = item ? GetChildItem(item) : nullptr;
    const CString category = child ? GetCategoryNameOf(child) : CString();
    if (category.IsEmpty()) return WCommand::GetTreeItemText(item, text);
    text = DoubleAmpersands(category);
    return TRUE;
}

BOOL WMenuCommand::FilterCommandCategories(CString& category, CString& command, UINT) {
    CString& tested = command.IsEmpty() ? category : command;
    if (!(ParseCommandAvailability(tested) & kMenuCommand)) return FALSE;
    StripMenuText(tested, command.IsEmpty() ? kStripAllMarks : kStripAfterTab);
    return TRUE;
}

// The menu tree keeps the edits that are not applied yet; only the items of a deleted command go.
BOOL WMenuCommand::OnAddRemoveCommand() {
    const RemovedCommand* removed = GetRemovedCommand();
    if (!removed) return TRUE;
    if (m_host && m_host->GetClipboardSource() == this) {
        const HTREEITEM clip = m_host->GetClipboardItem();
        if (clip == removed->item || (clip && clip == removed->categoryItem))
            m_host->SetClipboardItem(nullptr, nullptr, FALSE);
    }
    if (m_menuTree) m_menuTree->RemoveCommandItems(removed->category, removed->command);
    return TRUE;
}

void WMenuCommand::OnCommandCopy() {
    if (!m_host) return;
    m_host->ResetCutItem();
    const HTREEITEM item = m_draggedItem ? m_draggedItem : GetContextItem();
    m_host->SetClipboardItem(item, this, FALSE);
}

BOOL WMenuCommand::OnBeginDrag(HTREEITEM item, DragStart& start) {
    if (!IsCommandItem(item)) return FALSE;
    m_draggedItem = item;
    OnCommandCopy();
    CachePayload(start.data, GetMenuClipboardFormat(), HTREEITEM{});
    start.effects = DROPEFFECT_COPY;
    return TRUE;
}

void WMenuCommand::OnEndDrag(HTREEITEM, const DragEnd&) {
    m_draggedItem = nullptr;
}

void WMenuCommand::OnLButtonDblClk(UINT, CPoint point) {
    if (IsCommandItem(HitTest(point)) && GetParent())
        GetParent()->SendMessage(WM_COMMAND, IDC_ZRVUI_MENU_PAGE_ADD);
    Default();
}

// Only a command is copied, as only a command is dragged or added: a popup inside a popup would go into the
// menu as an item without a command.
void WMenuCommand::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    const HTREEITEM selected = GetSelectedItem();
    if (key == 'C' && GetKeyState(VK_CONTROL) < 0 && IsCommandItem(selected)) {
        SetContextItem(selected);
        OnCommandCopy();
        return;
    }
    WCommand::OnKeyDown(key, repeats, flags);
}

void WMenuCommand::OnChar(UINT character, UINT, UINT) {
    constexpr UINT kCtrlC = 3;
    if (character != kCtrlC) Default();
}
