// The commands page: the tree of commands, the bar of the chosen category's buttons, the mode combo and the
// category button, and customise mode for as long as the page is shown.
#include "zrvui/customize/commands_page.h"

#include "controls/help_plug_in.h"
#include "controls/messages.h"
#include "core/menus/menu_text.h"
#include "customize/tree_context_menu.h"
#include "framework/app.h"
#include "framework/frame_window.h"
#include "framework/scoped.h"
#include "zrvui/core/category.h"
#include "zrvui/core/command_info.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/macro_button.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

// Used for the dialog and for its help plug-in alike, so that both go by the same template.
UINT ChooseTemplate() {
    return GetZrvUiData()->GetWSManager() ? IDD_ZRVUI_COMMANDS_PAGE_WORKSPACE : IDD_ZRVUI_COMMANDS_PAGE;
}

WIDManager* IdManager() {
    return GetZrvUiData()->GetIDManager();
}

// Runs the first idle step at once, without waiting for the message queue to empty.
void IdlePass() {
    if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
}

}  // namespace

// ---- The tree ---------------------------------------------------------------------------------------------

BOOL WToolBarCommand::FilterCommandCategories(CString& category, CString& command, UINT /*id*/) {
    // Tests the command if there is one, otherwise the category. Because this is a reference,
    // stripping the marks below changes the caller's string and so the text in the tree: a menu
    // command "&Open" is listed as "Open".
    CString& tested = command.IsEmpty() ? category : command;
    if ((ParseCommandAvailability(tested) & kToolBarCommand) == 0) return FALSE;
    // Custom categories and commands are known by their names as they stand, "&" and all.
    const WIDManager* ids = IdManager();
    const bool isCustomCommand = !category.IsEmpty() && !command.IsEmpty();
    const bool isCustomCategory = command.IsEmpty() && ids && ids->IsCustomCategory(category);
    if (!isCustomCommand && !isCustomCategory) StripMenuText(tested, kStripAllMarks);
    return TRUE;
}

BOOL WToolBarCommand::OnAddRemoveCommand() {
    // The empty previous name and the force flag make the page fill its bar again even though the
    // category has not changed.
    if (m_page) m_page->_UpdateCustomCategory("", TRUE);
    return TRUE;
}

BOOL WToolBarCommand::GetTreeItemText(HTREEITEM item, CString& text) const {
    // Gives the text as it stands, where the base class doubles each "&".
    text = item ? GetItemText(item) : CString();
    return item != nullptr;
}

// ---- The page ---------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(WToolPage, CPropertyPage);

BEGIN_MESSAGE_MAP(WToolPage, CPropertyPage)
    ON_NOTIFY(TVN_SELCHANGED, IDC_ZRVUI_CMD_TREE, OnSelchangedCommands)
    ON_CONTROL(CBN_SELCHANGE, IDC_ZRVUI_CMD_MODE_COMBO, OnModeChange)
    ON_BN_CLICKED(IDC_ZRVUI_CMD_BAR_LIST, OnToolBarList)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
    ON_MESSAGE(kMsgHelpInfo, OnCmHelpInfo)
END_MESSAGE_MAP()

WToolPage::WToolPage(const char* modeLabel) : WPlugInWindow(ChooseTemplate()), m_modeLabel(modeLabel) {
    if (WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr()) manager->ResetLinkedCommand();
    WMenuButton::RegisterMenuButton();
    m_tree.SetParentPage(this);
}

WToolPage::~WToolPage() {
    // Ends customise mode if the page goes while it is still on. FALSE leaves the frame and the
    // sheet alone. After an ordinary OnKillActive this call does nothing.
    StopCustomize(FALSE);
}

void WToolPage::_AddPlugIns() {
    WPlugInWindow<CPropertyPage>::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInHelp>(ChooseTemplate()));
}

void WToolPage::DoDataExchange(CDataExchange* exchange) {
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ZRVUI_CMD_TREE, m_tree);
    DDX_Control(exchange, IDC_ZRVUI_CMD_EMPTY_TEXT, m_emptyText);
    DDX_Control(exchange, IDC_ZRVUI_CMD_HELP_TEXT, m_helpText);
    DDX_Control(exchange, IDC_ZRVUI_CMD_MODE_COMBO, m_modeCombo);
}

BOOL WToolPage::OnInitDialog() {
    // The base class runs DoDataExchange, which ties the tree, the texts and the combo to their
    // controls; the code below relies on that.
    CPropertyPage::OnInitDialog();
    const HCURSOR previousCursor = ::SetCursor(LoadCursor(nullptr, IDC_WAIT));

    UINT style = m_bar.GetTBStyle();
    // The look is borrowed from the main window's bars only if the bar has no look bits of its
    // own.
    if ((style & kBarLookMask) == 0) style |= WZorvaToolBar::GetSystemStyle(AfxGetMainWnd()) & kBarLookMask;
    m_bar.SetTBStyle(style | kBarSmallButtons | kBarImageOnly);
    // Inside the line of the place's frame, which stays in sight around the buttons whatever paints last.
    CWnd* place = GetDlgItem(IDC_ZRVUI_CMD_BAR_PLACE);
    CRect barRect = ScreenToClient(place->GetWindowRect());
    barRect.DeflateRect(GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    m_bar.Create(this, barRect);
    m_bar.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CFrameWnd* parentFrame = GetParentFrame();
    m_parentFrame = parentFrame ? parentFrame->m_hWnd : nullptr;

    // This moves the tree's top edge, so it comes before HideModeCombo, which reads the tree's
    // rectangle and changes only its bottom.
    m_categoryButton.Attach(*this, IDC_ZRVUI_CMD_CATEGORY_BUTTON, IDC_ZRVUI_CMD_TREE_LABEL, m_tree);

    WZorvaToolBarManager* bars = WZorvaToolBar::GetToolBarManager(GetTopLevelFrame());
    if (GetZrvUiData()->GetCustomizeMgr() && bars && bars->ModesExist()) {
        FillModeCombo();
        CWnd* label = GetDlgItem(IDC_ZRVUI_CMD_MODE_LABEL);
        if (label && !m_modeLabel.IsEmpty()) label->SetWindowText(m_modeLabel);
    } else {
        HideModeCombo();
    }
    RegisterDropTarget(this);
    // The tree is filled last, because selecting an entry sets off OnSelchangedCommands, which
    // needs the bar, the category button and the texts in place.
    m_tree.FillTree(0);
    ::SetCursor(previousCursor);
    return TRUE;
}

BOOL WToolPage::OnSetActive() {
    if (!CPropertyPage::OnSetActive()) return FALSE;
    // Takes up the command that was left with the manager when a page with such a tree was last
    // deactivated.
    m_tree.SetLinkedSelection();
    StartCustomize();
    return TRUE;
}

BOOL WToolPage::OnKillActive() {
    // If the base class refuses to let go, the page stays active and customise mode stays on.
    if (!CPropertyPage::OnKillActive()) return FALSE;
    m_tree.UpdateAllSelections(m_tree.GetSelectedItem());
    StopCustomize(TRUE);
    return TRUE;
}

// Lets the user work on the toolbars while the sheet is open: a modal sheet leaves its frame
// disabled, so the frame is enabled for as long as the page is shown. The flag makes repeated
// calls harmless.
void WToolPage::StartCustomize() {
    if (m_customizing) return;
    m_customizing = true;
    WZorvaToolBar::SetCustomizeMode(TRUE);
    if (CFrameWnd* frame = GetTopLevelFrame()) frame->EnableWindow(TRUE);
    IdlePass();
}

// Undoes StartCustomize. The selected toolbar item is dropped while the mode is still on. With
// restoreSheet the frame is disabled again, and the sheet is enabled so that the user can go on in
// it.
void WToolPage::StopCustomize(BOOL restoreSheet) {
    if (!m_customizing) return;
    m_customizing = false;
    WZorvaToolBar::SelectItem(nullptr, TRUE);
    WZorvaToolBar::SetCustomizeMode(FALSE);
    if (!restoreSheet) return;
    if (CFrameWnd* frame = GetTopLevelFrame()) frame->EnableWindow(FALSE);
    if (CWnd* sheet = GetParent()) sheet->EnableWindow(TRUE);
    IdlePass();
}

CFrameWnd* WToolPage::GetTopLevelFrame() const {
    // Without a window of its own the page has no parent to ask, so the application's main window
    // stands in for it.
    if (!m_hWnd) return AfxGetMainWnd() ? AfxGetMainWnd()->GetTopLevelFrame() : nullptr;
    CFrameWnd* frame = GetParentFrame();
    return frame ? frame->GetTopLevelFrame() : nullptr;
}

void WToolPage::SetHelpText(const char* text) {
    if (m_helpText.m_hWnd) m_helpText.SetWindowText(text);
}

// Lists the modes in groups and selects the current one, which also becomes the mode being
// customised, so that the combo and the bars agree from the start.
void WToolPage::FillModeCombo() {
    m_modeCombo.ResetContent();
    CFrameWnd* frame = GetTopLevelFrame();
    WZorvaToolBarManager* bars = WZorvaToolBar::GetToolBarManager(frame);
    if (!bars) return;
    int group = 0;
    for (int index = 0; index < bars->GetModeCount(); ++index) {
        const UINT mode = bars->GetModeIDFromIndex(index);
        CString name;
        if (name.LoadString(mode)) {
            const int entry = m_modeCombo.AddString(name, group);
            // The entry carries the mode's index because its position can differ from it: if mode
            // 1 of 0, 1 and 2 has no name, mode 2 can be the second entry and still holds 2.
            if (entry >= 0) m_modeCombo.SetItemData(entry, static_cast<DWORD_PTR>(index));
        }
        // The group changes after this mode, even if the mode itself had no name and got no entry.
        if (AddSeparatorToModeCombo(mode)) ++group;
    }
    const UINT current = bars->GetCurrentPropertyBarMode(frame);
    bars->SetCustomizeMode(current);
    // Goes from the mode's ID to its index, and from there to the entry whose data is that index.
    for (int index = 0; index < bars->GetModeCount(); ++index) {
        if (bars->GetModeIDFromIndex(index) != current) continue;
        m_modeCombo.SetCurSel(m_modeCombo.FindItemData(static_cast<DWORD_PTR>(index)));
        break;
    }
}

void WToolPage::HideModeCombo() {
    CWnd* label = GetDlgItem(IDC_ZRVUI_CMD_MODE_LABEL);
    if (label) label->ShowWindow(SW_HIDE);
    m_modeCombo.ShowWindow(SW_HIDE);
    // The tree takes over the room of the hidden combo: its bottom edge moves down to the combo's,
    // and the other edges stay.
    CRect tree = ScreenToClient(m_tree.GetWindowRect());
    tree.bottom = ScreenToClient(m_modeCombo.GetWindowRect()).bottom;
    m_tree.MoveWindow(tree);
}

void WToolPage::OnModeChange() {
    const int selected = m_modeCombo.GetCurSel();
    WZorvaToolBarManager* bars = WZorvaToolBar::GetToolBarManager(GetTopLevelFrame());
    if (selected < 0 || !bars) return;
    const auto index = static_cast<int>(m_modeCombo.GetItemData(selected));
    // The index comes from the entry's data, so it is checked against the manager's present count
    // before it is used.
    if (index < 0 || index >= bars->GetModeCount()) return;
    bars->SetCustomizeMode(bars->GetModeIDFromIndex(index));
    IdlePass();
}

void WToolPage::OnToolBarList() {
    WZorvaToolBar::LaunchZorvaToolBarListDlg(GetTopLevelFrame());
}

void WToolPage::OnContextMenu(CWnd* window, CPoint point) {
    if (!ForwardContextMenuToTree(window, point, {&m_tree}, m_forwardingContextMenu)) Default();
}

void WToolPage::OnDestroy() {
    // Pairs with RegisterDropTarget in OnInitDialog, and is done while the window still exists.
    RevokeDropTarget();
    CPropertyPage::OnDestroy();
}

// The bar is a child of the page and not of the place, so belonging to the group is a matter of
// position: a window inside the page counts if its rectangle overlaps the place's. Both rectangles
// are in screen coordinates. The page and the place themselves do not count.
BOOL WToolPage::IsWindowInItemsGroup(CWnd* window) const {
    CWnd* place = GetDlgItem(IDC_ZRVUI_CMD_BAR_PLACE);
    if (!window || !place || window->m_hWnd == m_hWnd || window->m_hWnd == place->m_hWnd) return FALSE;
    if (!::IsChild(m_hWnd, window->m_hWnd)) return FALSE;
    CRect meet;
    return meet.IntersectRect(window->GetWindowRect(), place->GetWindowRect());
}

LRESULT WToolPage::OnCmHelpInfo(WPARAM, LPARAM info) {
    const auto* help = reinterpret_cast<const HELPINFO*>(info);
    // The item handle is a window only for this context type; for a menu it would be a menu
    // handle.
    if (!help || help->iContextType != HELPINFO_WINDOW) return FALSE;
    if (!IsWindowInItemsGroup(CWnd::FromHandle(static_cast<HWND>(help->hItemHandle)))) return FALSE;
    CWnd* place = GetDlgItem(IDC_ZRVUI_CMD_BAR_PLACE);
    // The buttons share the help context of the place, so the page is asked for that one whichever
    // button was meant. A context of 0 means that there is no help to show here.
    const auto context =
        static_cast<DWORD_PTR>(SendMessage(kMsgGetHelpContext, reinterpret_cast<WPARAM>(place->m_hWnd), 0));
    if (!context) return FALSE;
    if (CWinApp* app = AfxGetApp()) app->WinHelp(context, HELP_CONTEXTPOPUP);
    return TRUE;
}

// ---- Following the tree -----------------------------------------------------------------------------------

HTREEITEM WToolPage::CategoryItemOf(HTREEITEM item) const {
    // A root entry or one with children is its own category; any other entry belongs to its
    // parent. With a popup Recent inside File, a command in Recent gives Recent, and so does
    // Recent itself.
    if (!item) return nullptr;
    const HTREEITEM parent = m_tree.GetParentItem(item);
    return !parent || m_tree.ItemHasChildren(item) ? item : parent;
}

// The item's data is tested before its name, so a menu category that happens to have the same name
// as a custom one is not mistaken for it.
WCategory* WToolPage::CustomCategoryOf(HTREEITEM categoryItem) {
    WIDManager* ids = IdManager();
    if (!ids || !categoryItem || m_tree.GetItemData(categoryItem) != WCommand::kCustomCategoryData)
        return nullptr;
    return ids->GetCustomCategory(m_tree.GetItemText(categoryItem));
}

CString WToolPage::CategoryName(HTREEITEM category) {
    if (!category) return {};
    CString name = m_tree.GetItemText(category);
    // A custom category is looked up by its exact name, so its "&" must survive; only menu names
    // lose their marks.
    if (!CustomCategoryOf(category)) StripMenuText(name, kStripAllMarks);
    return name;
}

CString WToolPage::CommandName(HTREEITEM command) {
    CString name = m_tree.GetItemText(command);
    if (!CustomCategoryOf(CategoryItemOf(command))) StripMenuText(name, kStripAllMarks);
    return name;
}

// For a category entry the command stays empty, and the update methods tell the two cases apart by
// that. A null item empties both strings.
void WToolPage::_GetCategoryAndCommandFromItem(HTREEITEM item, CString& category, CString& command) {
    category.Empty();
    command.Empty();
    if (!item) return;
    const HTREEITEM categoryItem = CategoryItemOf(item);
    category = CategoryName(categoryItem);
    if (categoryItem != item) command = CommandName(item);
}

void WToolPage::OnSelchangedCommands(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(header);
    UpdateCategoryMenuButton(FALSE);
    const HTREEITEM oldCategory = CategoryItemOf(change->itemOld.hItem);
    CString previous = CategoryName(oldCategory);
    const HTREEITEM selected = change->itemNew.hItem;
    CString category;
    CString command;
    _GetCategoryAndCommandFromItem(selected, category, command);
    const HTREEITEM newCategory = CategoryItemOf(selected);
    if (!IdManager()) return _UpdateRegularCategory(previous);
    // Two entries can share a name, such as a menu category and a custom one both called Tools.
    // Comparing names would then see no change, so the previous name is emptied to have the bar
    // refilled.
    if (previous == category && oldCategory != newCategory) previous.Empty();
    if (CustomCategoryOf(newCategory)) return _UpdateCustomCategory(previous, FALSE);
    _UpdateRegularCategory(previous);
}

// Fills the bar only when the category's name differs from the previous one. Moving between
// commands of one category keeps the buttons and just selects another, and moving from a command
// up to its category changes nothing.
void WToolPage::_UpdateRegularCategory(const CString& previous) {
    const HTREEITEM selected = m_tree.GetSelectedItem();
    if (!selected) return;
    CString category;
    CString command;
    _GetCategoryAndCommandFromItem(selected, category, command);
    if (!command.IsEmpty()) {
        if (category != previous) {
            m_emptyText.ShowWindow(SW_HIDE);
            m_bar.Populate(category);
        }
        m_bar.SelectDlgBarItem(static_cast<UINT>(m_tree.GetItemData(selected)), 0);
        return;
    }
    if (category == previous) return;
    m_emptyText.ShowWindow(SW_HIDE);
    // When the category yields no buttons, the bar is cleared and the empty text is painted at
    // once in its place.
    if (!m_bar.Populate(category)) {
        m_bar.ClearItems(TRUE);
        m_emptyText.ShowWindow(SW_SHOW);
        m_emptyText.UpdateWindow();
    }
}

// Chooses between three views: all the category's buttons with the command's selected, if the
// category has bitmaps; the single command's button, if it has none; and for the category entry
// itself all its buttons or, failing that, the empty text.
void WToolPage::_UpdateCustomCategory(const CString& previous, BOOL force) {
    UpdateCategoryMenuButton(FALSE);
    const HTREEITEM selected = m_tree.GetSelectedItem();
    WCategory* object = CustomCategoryOf(CategoryItemOf(selected));
    if (!selected || !object) return;
    CString category;
    CString command;
    _GetCategoryAndCommandFromItem(selected, category, command);
    const bool showsAll = (object->GetStyles() & kCategoryHasBitmaps) != 0;
    if (!command.IsEmpty() && showsAll) {
        // An empty previous name stands for another entry of the same name, whose buttons the bar shows.
        if (force || previous != category) m_bar.PopulateEntireDynamicCategory(*object);
        m_emptyText.ShowWindow(SW_HIDE);
        // The macro buttons all have the same command ID: their names tell them apart.
        DYNAMIC_COMMAND_INFO info;
        info.category = category;
        info.command = command;
        m_bar.SelectDlgBarItem(kMacroButtonCommand, reinterpret_cast<DWORD_PTR>(&info));
        return;
    }
    m_emptyText.ShowWindow(SW_HIDE);
    if (!command.IsEmpty()) {
        m_bar.Populate(category, command);
        return;
    }
    // The old buttons go first, so that the empty text does not appear beside them when nothing
    // can be filled in.
    m_bar.ClearItems(TRUE);
    if (showsAll && m_bar.PopulateEntireDynamicCategory(*object)) return;
    m_emptyText.ShowWindow(SW_SHOW);
    m_emptyText.UpdateWindow();
}

void WToolPage::UpdateCategoryMenuButton(BOOL force) {
    m_categoryButton.Update(force);
}

// Selects the tree entry that belongs to a toolbar item. It needs an existing selection, because
// the search for an ordinary command starts from the selected category.
void WToolPage::_SynchronizeCommandTree(WZorvaToolBarItem* item) {
    const HTREEITEM selected = m_tree.GetSelectedItem();
    if (!item || !selected) return;
    CString name;
    item->GetItemName(name);
    // Every macro button has the same command ID, which is also the data of a custom category's entry: a
    // macro button is known by its category's and its command's names.
    if (auto* macro = dynamic_cast<WZorvaMacroButton*>(item)) {
        WCategory* category = macro->GetCategory();
        HTREEITEM categoryItem = m_tree.GetRootItem();
        // Custom categories are root entries, so walking the root's siblings is enough. Without a
        // category the loop does not run, nothing is found and the selection stays.
        for (; categoryItem && category; categoryItem = m_tree.GetNextSiblingItem(categoryItem)) {
            if (CustomCategoryOf(categoryItem) == category) break;
        }
        const HTREEITEM found = category && categoryItem ? m_tree.FindItem(name, categoryItem) : nullptr;
        if (found && found != selected) m_tree.SelectItem(found);
        return;
    }
    // An entry with the right ID is already selected, so it is kept even if the command is listed
    // elsewhere as well.
    if (m_tree.GetItemData(selected) == static_cast<LPARAM>(item->GetID())) return;
    // Looks in the selected category first, by ID and then by name, and only then in the whole
    // tree. If Open is listed in both File and Tools while something in Tools is selected, the
    // entry in Tools is chosen.
    const HTREEITEM start = CategoryItemOf(selected);
    HTREEITEM found = m_tree.FindItem(static_cast<LPARAM>(item->GetID()), start);
    if (!found && !name.IsEmpty()) found = m_tree.FindItem(name, start);
    if (!found) found = m_tree.FindItem(static_cast<LPARAM>(item->GetID()));
    if (!found && !name.IsEmpty()) found = m_tree.FindItem(name);
    if (found) m_tree.SelectItem(found);
}
