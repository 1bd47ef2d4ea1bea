// The shortcut-key page's life: construction, the first showing, activation, the tables and the sheet's
// buttons.
#include "zrvui/customize/shortcut_page.h"

#include "controls/help_plug_in.h"
#include "customize/tree_context_menu.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/shortcut_list.h"
#include "zrvui/customize/shortcut_page_ids.h"

namespace {

UINT ChooseTemplate() {
    return GetZrvUiData()->GetWSManager() ? IDD_ZRVUI_SHORTCUT_PAGE_WORKSPACE : IDD_ZRVUI_SHORTCUT_PAGE;
}

// Whether a page has published a command for the others to select. The flag for it is never set, so an ID
// or a text is what counts.
bool HasLinkedCommand(const WCustomizeMgr& manager) {
    const UINT id = manager.GetLinkedCommand();
    return (id != 0 && id != WCustomizeMgr::kNoLinkedCommand) || !manager.GetLinkedCommandStr().IsEmpty();
}

// The rectangle of a window in its parent's client coordinates.
CRect PlaceOf(const CWnd& parent, const CWnd& child) {
    return parent.ScreenToClient(child.GetWindowRect());
}

}  // namespace

IMPLEMENT_DYNCREATE(WShortcutKeyPage, CPropertyPage);

BEGIN_MESSAGE_MAP(WShortcutKeyPage, CPropertyPage)
    ON_MESSAGE(WM_VKEYTOITEM, OnVKeyToItem)
    ON_NOTIFY(TVN_SELCHANGED, IDC_SCK_COMMAND_TREE, OnCmdTreeSelChanged)
    ON_BN_CLICKED(IDC_SCK_ASSIGN, OnAssign)
    ON_BN_CLICKED(IDC_SCK_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_SCK_SAVE_AS, OnSaveAs)
    ON_BN_CLICKED(IDC_SCK_RESET, OnResetBtn)
    ON_BN_CLICKED(IDC_SCK_LOAD, OnLoad)
    ON_BN_CLICKED(IDC_SCK_VIEW_ALL, OnViewAll)
    ON_CONTROL(CBN_SELCHANGE, IDC_SCK_TABLE_COMBO, OnTableComboChange)
    ON_BN_CLICKED(IDC_SCK_REPLACE, UpdateUI)
    ON_BN_CLICKED(IDC_SCK_GO_TO_LOSER, UpdateUI)
    ON_CONTROL(LBN_SELCHANGE, IDC_SCK_KEY_LIST, UpdateUI)
    ON_WM_DESTROY()
    ON_CONTROL(EN_SETFOCUS, IDC_SCK_KEY_EDIT, OnEditGetsFocus)
    ON_CONTROL(EN_KILLFOCUS, IDC_SCK_KEY_EDIT, OnEditLosesFocus)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

WShortcutKeyPage::WShortcutKeyPage(UINT commandId) : WShortcutKeyPage(TRUE, commandId, "") {}

WShortcutKeyPage::WShortcutKeyPage(const char* /*unused*/, const char* commandString)
    : WShortcutKeyPage(FALSE, kNamedShortcutCommand, commandString) {}

WShortcutKeyPage::WShortcutKeyPage(BOOL editMode, UINT commandId, const char* commandString)
    : WPlugInWindow(ChooseTemplate()),
      m_keySequence(editMode),
      m_initialCommandId(commandId),
      m_initialCommand(commandString ? commandString : "") {
    if (WCustomizeMgr* manager = GetCustomizeManager()) manager->ResetLinkedCommand();
    WMenuButton::RegisterMenuButton();
}

WShortcutKeyPage::~WShortcutKeyPage() = default;

void WShortcutKeyPage::_AddPlugIns() {
    WPlugInWindow<CPropertyPage>::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInHelp>(TemplateId()));
}

UINT WShortcutKeyPage::TemplateId() const {
    return static_cast<UINT>(reinterpret_cast<UINT_PTR>(m_psp.pszTemplate));
}

WSCKManager* WShortcutKeyPage::GetSckManager() {
    return GetZrvUiData()->GetSckManager();
}

WCustomizeMgr* WShortcutKeyPage::GetCustomizeManager() {
    return GetZrvUiData()->GetCustomizeMgr();
}

WIDManager* WShortcutKeyPage::GetIDManager() {
    return GetZrvUiData()->GetIDManager();
}

void WShortcutKeyPage::DoDataExchange(CDataExchange* exchange) {
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SCK_COMMAND_TREE, m_tree);
    DDX_Control(exchange, IDC_SCK_KEY_LIST, m_keyList);
    DDX_Control(exchange, IDC_SCK_KEY_EDIT, m_keyEdit);
    DDX_Control(exchange, IDC_SCK_HELP_TEXT, m_helpText);
    DDX_Control(exchange, IDC_SCK_TABLE_COMBO, m_tableCombo);
}

BOOL WShortcutKeyPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_categoryButton.Attach(*this, IDC_SCK_CATEGORY_BUTTON, IDC_SCK_COMMANDS_LABEL, m_tree);
    m_tree.FillTree(0);
    UpdatePage();
    return TRUE;
}

void WShortcutKeyPage::UpdatePage() {
    WSCKManager* keys = GetSckManager();
    if (!m_hWnd || !keys) return;
    m_tableId = keys->ModifyTableID(keys->GetCurrentTable());
    m_keySequence.SetUnmodifiedAlphaNumericKeysPermitted(
        keys->UnmodifiedAlphaNumericKeysPermitted(m_tableId));
    if (keys->AuxTableModesExist()) {
        FillTableCombo();
    } else {
        HideTableCombo();
    }
    if (!keys->IsInCustomizeMode()) keys->StartCustomize();
    UpdateUI();
}

void WShortcutKeyPage::FillTableCombo() {
    const WSCKManager* keys = GetSckManager();
    UINT mainTable = 0;
    TSCKTableData* auxTables = nullptr;
    int count = 0;
    keys->GetShortcutKeyTableIDs(mainTable, auxTables, count);

    m_tableCombo.ResetContent();
    int group = 0;
    const auto add = [&](UINT tableId) {
        const int index = m_tableCombo.AddString(LoadResourceString(tableId), group);
        if (index >= 0) m_tableCombo.SetItemData(index, tableId);
        if (AddSeparatorToTableCombo(tableId)) ++group;
    };
    add(mainTable);
    for (int table = 0; table < count; ++table) add(auxTables[table].tableId);
    UpdateTableCombo();
}

void WShortcutKeyPage::UpdateTableCombo() {
    m_tableCombo.SetCurSel(m_tableCombo.FindItemData(m_tableId));
}

// The table's controls leave their room to the key list in the workspace template, and to the tree in the
// other.
void WShortcutKeyPage::HideTableCombo() {
    CWnd* label = Item(IDC_SCK_TABLE_LABEL);
    // The page itself may be hidden still.
    if ((m_tableCombo.GetStyle() & WS_VISIBLE) == 0 || !label) return;
    CRect freed = PlaceOf(*this, *label) | PlaceOf(*this, m_tableCombo);
    label->ShowWindow(SW_HIDE);
    m_tableCombo.ShowWindow(SW_HIDE);
    const bool isWorkspaceTemplate = TemplateId() == IDD_ZRVUI_SHORTCUT_PAGE_WORKSPACE;
    if (isWorkspaceTemplate) {
        if (CWnd* extra = Item(IDC_SCK_TABLE_EXTRA)) {
            freed |= PlaceOf(*this, *extra);
            extra->ShowWindow(SW_HIDE);
        }
    }
    CWnd& grown = isWorkspaceTemplate ? m_keyList : static_cast<CWnd&>(m_tree);
    CRect rect = PlaceOf(*this, grown);
    rect.top = std::min(rect.top, freed.top);
    rect.bottom = std::max(rect.bottom, freed.bottom);
    grown.MoveWindow(rect);
}

void WShortcutKeyPage::OnTableComboChange() {
    const int selected = m_tableCombo.GetCurSel();
    if (selected < 0) return;
    m_tableId = static_cast<UINT>(m_tableCombo.GetItemData(selected));
    m_keySequence.SetUnmodifiedAlphaNumericKeysPermitted(
        GetSckManager()->UnmodifiedAlphaNumericKeysPermitted(m_tableId));
    UpdateUI();
}

BOOL WShortcutKeyPage::OnSetActive() {
    WCustomizeMgr* manager = GetCustomizeManager();
    if (std::exchange(m_firstActivation, FALSE) && manager && !HasLinkedCommand(*manager)) {
        if (m_initialCommandId != kNamedShortcutCommand) {
            manager->SetLinkedCommand(m_initialCommandId);
        } else if (!m_initialCommand.IsEmpty()) {
            manager->SetLinkedCommand(m_initialCommand);
        }
    }
    m_tree.SetLinkedSelection();
    UpdateUI();
    return CPropertyPage::OnSetActive();
}

BOOL WShortcutKeyPage::OnKillActive() {
    m_tree.UpdateAllSelections(m_tree.GetSelectedItem());
    return TRUE;
}

void WShortcutKeyPage::OnCmdTreeSelChanged(NMHDR* /*header*/, LRESULT* result) {
    m_categoryButton.Update(FALSE);
    UpdateUI();
    CString help;
    m_tree.GetHelpText(help, nullptr);
    m_helpText.SetWindowText(help);
    *result = 0;
}

void WShortcutKeyPage::OnLoad() {
    GetSckManager()->LoadShortcutKeys(this, TRUE);
    UpdateUI();
}

void WShortcutKeyPage::OnSaveAs() {
    GetSckManager()->SaveShortcutKeys(this, TRUE);
    UpdateUI();
}

void WShortcutKeyPage::OnResetBtn() {
    GetSckManager()->ResetShortcutKeys(this);
    UpdateUI();
}

void WShortcutKeyPage::OnOK() {
    if (WSCKManager* keys = GetSckManager()) keys->SaveShortcutKeys(this, FALSE);
}

// With a workspace manager the manager keeps the changes, as the workspace does with everything else.
void WShortcutKeyPage::OnCancel() {
    if (WSCKManager* keys = GetSckManager()) keys->CancelShortcutKeys(this);
}

void WShortcutKeyPage::OnDestroy() {
    m_keyList.SendMessage(LB_RESETCONTENT);
    if (WSCKManager* keys = GetSckManager()) keys->EndCustomize();
    Default();
}

void WShortcutKeyPage::OnContextMenu(CWnd* window, CPoint point) {
    if (!ForwardContextMenuToTree(window, point, {&m_tree}, m_forwardingContextMenu)) Default();
}

// The list of every shortcut, as the page's tables hold them now.
void WShortcutKeyPage::OnViewAll() {
    WSCKViewDialog dialog(this);
    dialog.DoModal();
}
