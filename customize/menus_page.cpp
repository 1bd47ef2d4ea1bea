// The menus page's life: construction, the first showing, the menu combo, applying the tree to a live menu
// and going back to the factory default.
#include "zrvui/customize/menus_page.h"

#include <optional>
#include <vector>

#include "controls/help_plug_in.h"
#include "core/config/config_archive.h"
#include "core/menus/derived_menus.h"
#include "core/menus/menu_from_tree.h"
#include "core/menus/menu_helpers.h"
#include "core/menus/menu_records.h"
#include "core/menus/menu_text.h"
#include "core/menus/menu_tree.h"
#include "core/upcalls.h"
#include "customize/tree_context_menu.h"
#include "framework/app.h"
#include "framework/frame_window.h"
#include "framework/scoped.h"
#include "zrvui/core/context_menu_mgr.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"
#include "zrvui/customize/menus_page_ids.h"

namespace {

UINT ChooseTemplate() {
    return GetZrvUiData()->GetWSManager() ? IDD_ZRVUI_MENUS_PAGE_WORKSPACE : IDD_ZRVUI_MENUS_PAGE;
}

// The hourglass, for as long as the object lives.
class WaitCursor : NonCopyable {
public:
    WaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};

CRect PlaceOf(const CWnd& parent, const CWnd& child) {
    return parent.ScreenToClient(child.GetWindowRect());
}

CMenu* MainContextMenu() {
    WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
    return manager ? manager->GetMainContextMenu() : nullptr;
}

// The position of the `index`-th popup, counting from 1, or -1. The combo lists only the popups of the
// context menus' level, which may also hold commands and separators.
template <class IsPopup>
int PopupPosition(int count, int index, const IsPopup& isPopup) {
    for (int position = 0; position < count; ++position) {
        if (isPopup(position) && --index == 0) return position;
    }
    return -1;
}

int ContextMenuPosition(HMENU menus, int index) {
    return PopupPosition(GetMenuItemCount(menus), index,
                         [&](int position) { return GetSubMenu(menus, position) != nullptr; });
}

HMENU ContextPopup(int index) {
    const CMenu* menus = MainContextMenu();
    if (!menus) return nullptr;
    const int position = ContextMenuPosition(menus->GetSafeHmenu(), index);
    return position >= 0 ? GetSubMenu(menus->GetSafeHmenu(), position) : nullptr;
}

HMEMMENU ContextPopupOf(HMEMMENU menus, int index) {
    const int position = PopupPosition(mmGetMenuItemCount(menus), index,
                                       [&](int at) { return mmGetSubMenu(menus, at) != nullptr; });
    return position >= 0 ? mmGetSubMenu(menus, position) : nullptr;
}

void EmptyMenu(HMENU menu) {
    while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
}

// A stored menu as a live one, for the tree to read. The tree knows dynamic commands by their IDs, so each
// gets one, as the menu file's loader gives it, and one that can have none is left out; the references are
// given back when this goes, since the tree keeps the names. The menu is null when the system has none left.
class LiveMenu : NonCopyable {
public:
    explicit LiveMenu(MenuTree items) {
        if (WIDManager* ids = GetZrvUiData()->GetIDManager()) {
            ForEachCommand(items, [&](MenuItem& item) {
                if (!item.dynamicName) return;
                item.id = ids->AllocateID(item.dynamicName->category, item.dynamicName->command);
                if (item.id != 0) m_references.push_back(item.id);
            });
        }
        RemoveItemsIf(items, [](const MenuItem& item) { return item.IsCommand() && item.id == 0; });
        try {
            if (m_menu) AppendMenuTree(m_menu, items);
        } catch (const CMemoryException&) {
            m_menu.Reset();
        }
    }
    ~LiveMenu() {
        if (WIDManager* ids = GetZrvUiData()->GetIDManager()) {
            for (const UINT id : m_references) ids->DeAllocateID(id);
        }
    }

    HMENU Get() const { return m_menu; }

private:
    UniqueMenu m_menu{CreateMenu()};
    std::vector<UINT> m_references;
};

}  // namespace

void SetMenuPageDynamicMenusChanged(BOOL changed) {
    WMenuPage::SetDynamicMenusChanged(changed);
}

BOOL WMenuPage::m_bDirtyFlag = FALSE;
BOOL WMenuPage::m_bDynamicMenusChanged = FALSE;

IMPLEMENT_DYNCREATE(WMenuPage, CPropertyPage);

BEGIN_MESSAGE_MAP(WMenuPage, CPropertyPage)
    ON_BN_CLICKED(IDC_MNU_ADD, OnAdd)
    ON_BN_CLICKED(IDC_MNU_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_MNU_SEPARATOR, OnSeparator)
    ON_BN_CLICKED(IDC_MNU_ADD_MENU, OnAddMenu)
    ON_BN_CLICKED(IDC_MNU_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_MNU_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_MNU_RESET_ALL, OnResetAll)
    ON_CONTROL(CBN_SELCHANGE, IDC_MNU_MENU_COMBO, OnMenuComboChange)
    ON_NOTIFY(TVN_SELCHANGED, IDC_MNU_COMMAND_TREE, OnSelchangedCommandTree)
    ON_NOTIFY(TVN_SELCHANGED, IDC_MNU_MENU_TREE, OnSelchangedMenuTree)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_MNU_MENU_TREE, OnBeginLabelEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_MNU_MENU_TREE, OnEndLabelEdit)
    ON_NOTIFY(TVN_DELETEITEM, IDC_MNU_COMMAND_TREE, OnDeleteCommandItem)
    ON_NOTIFY(TVN_DELETEITEM, IDC_MNU_MENU_TREE, OnDeleteMenuItem)
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

WMenuPage::WMenuPage(const UINT* groupPositions, int count)
    : WPlugInWindow(ChooseTemplate()), m_newMenuName(LoadResourceString(IDS_ZRVUI_NEW_MENU_NAME)) {
    WCustomizeMgr* manager = Manager();
    if (manager) manager->ResetLinkedCommand();
    if (groupPositions && count > 0) m_groupPositions.assign(groupPositions, groupPositions + count);
    if (manager && (!manager->GetMenuResID(kCurrentVersion, m_resetResource) || m_resetResource == 0))
        m_resetResource = manager->GetFactoryMenu();
    WMenuButton::RegisterMenuButton();
    m_bDirtyFlag = FALSE;
    m_bDynamicMenusChanged = FALSE;
}

WMenuPage::~WMenuPage() = default;

WCustomizeMgr* WMenuPage::Manager() {
    return GetZrvUiData()->GetCustomizeMgr();
}

void WMenuPage::_AddPlugIns() {
    AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp));
}

void WMenuPage::DoDataExchange(CDataExchange* exchange) {
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_MNU_COMMAND_TREE, m_commandTree);
    DDX_Control(exchange, IDC_MNU_MENU_TREE, m_menuTree);
    DDX_Control(exchange, IDC_MNU_MENU_COMBO, m_menuCombo);
    DDX_Control(exchange, IDC_MNU_HELP_TEXT, m_helpText);
}

BOOL WMenuPage::OnInitDialog() {
    const WaitCursor wait;
    CPropertyPage::OnInitDialog();
    m_bDirtyFlag = TRUE;
    m_commandTree.SetEditHost(this, &m_menuTree);
    m_categoryButton.Attach(*this, IDC_MNU_CATEGORY_BUTTON, IDC_MNU_COMMANDS_LABEL, m_commandTree);
    RegisterDropTarget(this);
    m_menuTree.Initialize(this);
    m_commandTree.FillTree(0);
    UpdatePage();
    return TRUE;
}

void WMenuPage::UpdatePage() {
    if (!m_hWnd) return;
    const WaitCursor wait;
    EmptyMenuTree();
    if (MainContextMenu()) {
        FillMenuCombo();
    } else {
        HideMenuCombo();
        m_currentMenu = 0;
    }
    FillFromMainMenu();
    SelectFirstItem();
    Enable(IDC_MNU_SEPARATOR, FALSE);
    Enable(IDC_MNU_ADD, FALSE);
    if (!m_resetResource) Enable(IDC_MNU_RESET_ALL, FALSE);
}

void WMenuPage::FillMenuCombo() {
    m_menuCombo.ResetContent();
    m_menuCombo.AddString(GetMenuName(0), 0);
    m_menuCombo.SetCurSel(0);
    m_currentMenu = 0;
    const HMENU menus = MainContextMenu()->GetSafeHmenu();
    int group = 1;
    for (int index = 1; ContextMenuPosition(menus, index) >= 0; ++index) {
        m_menuCombo.AddString(GetMenuName(index), group);
        group += static_cast<int>(std::ranges::count(m_groupPositions, static_cast<UINT>(index)));
    }
}

void WMenuPage::HideMenuCombo() {
    if ((m_menuCombo.GetStyle() & WS_VISIBLE) == 0) return;
    CRect freed = PlaceOf(*this, m_menuCombo);
    m_menuCombo.ShowWindow(SW_HIDE);
    m_menuCombo.EnableWindow(FALSE);
    if (CWnd* label = GetDlgItem(IDC_MNU_MENU_LABEL)) {
        freed |= PlaceOf(*this, *label);
        label->ShowWindow(SW_HIDE);
    }
    CRect rect = PlaceOf(*this, m_menuTree);
    rect.top = freed.top;
    m_menuTree.MoveWindow(rect);
}

CString WMenuPage::GetMenuName(int index) {
    if (index == 0) return LoadResourceString(IDS_ZRVUI_MAIN_MENU_NAME);
    const CMenu* menus = MainContextMenu();
    const int position = menus ? ContextMenuPosition(menus->GetSafeHmenu(), index) : -1;
    if (position < 0) return {};
    char text[256] = {};
    GetMenuString(menus->GetSafeHmenu(), position, text, sizeof text, MF_BYPOSITION);
    return text;
}

void WMenuPage::EmptyMenuTree() {
    if (m_clipSource == &m_menuTree) SetClipboardItem(nullptr, nullptr, FALSE);
    m_target = nullptr;
    m_menuTree.DeleteMenuTree();
}

void WMenuPage::FillMenuTree(HMEMMENU menu, BOOL skipSystem) {
    m_menuTree.FillFromMenu(menu, TVI_ROOT, skipSystem);
}

// The tree shows the main menu even while the frame shows another, such as the one without documents, since
// the edits are applied to the main menu.
void WMenuPage::FillFromMainMenu() {
    const WCustomizeMgr* manager = Manager();
    const HMENU mainMenu = manager ? manager->GetMainMenu() : nullptr;
    if (!mainMenu) return;
    const CWnd* mainWindow = AfxGetMainWnd();
    const bool isShown = mainWindow && ::GetMenu(mainWindow->m_hWnd) == mainMenu;
    const BOOL skipSystem = isShown && manager->IsMDITemplate() && IsActiveMDIChildZoomed();
    // Without memory for the copy the tree stays empty, and OK changes nothing.
    if (const UniqueMemMenu menu(mmHMenu2HMemMenu(mainMenu)); menu) FillMenuTree(menu, skipSystem);
}

void WMenuPage::SelectFirstItem() {
    if (const HTREEITEM first = m_menuTree.GetRootItem()) m_menuTree.SelectItem(first);
}

void WMenuPage::Enable(int id, BOOL enable) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void WMenuPage::SetChangedFlag(BOOL changed, BOOL enableReset) {
    m_changed = changed;
    if (m_resetResource) Enable(IDC_MNU_RESET_ALL, enableReset);
}

BOOL WMenuPage::OnSetActive() {
    m_commandTree.SetLinkedSelection();
    return TRUE;
}

BOOL WMenuPage::OnKillActive() {
    m_commandTree.UpdateAllSelections(m_commandTree.GetSelectedItem());
    return TRUE;
}

void WMenuPage::OnOK() {
    if (!m_changed) return;
    const WaitCursor wait;
    try {
        ChangeMenuA(m_currentMenu);
    } catch (const CMemoryException&) {
        // The system has run out of menus; the menu keeps what could be built.
    }
    m_changed = FALSE;
    if (const CWnd* mainWindow = AfxGetMainWnd()) DrawMenuBar(mainWindow->m_hWnd);
}

void WMenuPage::ChangeMenuA(int index) {
    WCustomizeMgr& manager = *Manager();
    if (index > 0) {
        const HMENU popup = ContextPopup(index);
        if (!popup) return;
        manager.DeallocateMenu(popup);
        EmptyMenu(popup);
        for (HTREEITEM root = m_menuTree.GetRootItem(); root; root = m_menuTree.GetNextSiblingItem(root))
            BuildMenuFromTree(&m_menuTree, root, popup, FALSE);
        return;
    }

    const HMENU menu = manager.GetMainMenu();
    if (!menu) return;
    manager.BeginMainMenuUpdate(menu, WCustomizeMgr::kDeallocateDynamicIDs);
    const ScopeExit putBack([&] { manager.EndMainMenuUpdate(menu); });
    for (HTREEITEM root = m_menuTree.GetRootItem(); root; root = m_menuTree.GetNextSiblingItem(root))
        BuildMenuFromTree(&m_menuTree, root, menu, IsZorvaMenuShortcutsShown());
    if (manager.IsMDITemplate()) {
        BuildNoDocumentMenu(manager.GetNoDocumentMenuStyle());
        ReconstructOLEMenusImpl(IsActiveMDIChildZoomed());
    } else {
        ReconstructOLEMenusImpl(FALSE);
    }
}

void WMenuPage::OnMenuComboChange() {
    const int selected = m_menuCombo.GetCurSel();
    if (selected < 0 || selected == m_currentMenu) return;
    if (m_changed) {
        const CString question =
            FormatResourceString(IDS_ZRVUI_APPLY_MENU_QUESTION, GetMenuName(m_currentMenu));
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            try {
                ChangeMenuA(m_currentMenu);
            } catch (const CMemoryException&) {
                // As on OK.
            }
            if (m_currentMenu == 0) {
                // The sheet keeps the frame disabled, which would not draw its menu bar.
                if (CWnd* frame = GetTopLevelFrame()) {
                    frame->EnableWindow(TRUE);
                    DrawMenuBar(frame->m_hWnd);
                    frame->EnableWindow(FALSE);
                }
                if (CWnd* sheet = GetParent()) sheet->EnableWindow(TRUE);
            }
        }
        SetChangedFlag(FALSE, TRUE);
    }

    EmptyMenuTree();
    if (selected == 0) {
        FillFromMainMenu();
    } else if (const HMENU popup = ContextPopup(selected)) {
        if (const UniqueMemMenu menu(mmHMenu2HMemMenu(popup)); menu) FillMenuTree(menu, FALSE);
    }
    SelectFirstItem();
    m_currentMenu = selected;
    SetClipboardItem(nullptr, nullptr, FALSE);
}

void WMenuPage::OnResetAll() {
    if (!m_resetResource) return;
    const bool withContextMenus = MainContextMenu() != nullptr;
    const CString question = withContextMenus
                                 ? FormatResourceString(IDS_ZRVUI_RESET_QUESTION, GetMenuName(m_currentMenu))
                                 : LoadResourceString(IDS_ZRVUI_RESET_MENUS_QUESTION);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;

    const WaitCursor wait;
    m_menuTree.SendMessage(WM_SETREDRAW, FALSE);
    const ScopeExit redraw([&] {
        m_menuTree.SendMessage(WM_SETREDRAW, TRUE);
        m_menuTree.Invalidate();
    });

    std::optional<LiveMenu> live;
    UINT versioned = 0;
    if (Manager()->GetMenuResID(kCurrentVersion, versioned) && versioned) {
        if (std::optional<StoredMenus> stored =
                ReadMenuFromArchive(OpenFactoryConfigArchive(kMenuFile, kCurrentVersion))) {
            if (m_currentMenu == 0) {
                live.emplace(std::move(stored->mainMenu));
            } else if (stored->contextMenus) {
                live.emplace(std::move(*stored->contextMenus));
            }
        }
    }
    HMEMMENU loaded = nullptr;
    UniqueMemMenu memory;
    if (live && live->Get()) {
        memory.Reset(mmHMenu2HMemMenu(live->Get()));
    } else {
        const WContextMenuMgr* contextMenus = GetZrvUiData()->GetContextMenuMgr();
        const UINT resource = m_currentMenu == 0 ? Manager()->GetFactoryMenu()
                                                 : (contextMenus ? contextMenus->GetResourceID() : 0);
        memory.Reset(resource ? mmLoadMenu(resource) : nullptr);
    }
    loaded = memory;
    if (!loaded) return;
    if (m_currentMenu > 0) loaded = ContextPopupOf(loaded, m_currentMenu);
    if (!loaded) return;

    EmptyMenuTree();
    FillMenuTree(loaded, FALSE);
    SelectFirstItem();
    SetChangedFlag(TRUE, FALSE);
}

BOOL WMenuPage::IsDataAcceptable(COleDataObject* data) {
    return IsOwnMenuDrag(data);
}

DROPEFFECT WMenuPage::DropHitTest(CPoint, std::unique_ptr<WHilite>&) {
    return DROPEFFECT_NONE;
}

void WMenuPage::OnDestroy() {
    RevokeDropTarget();
    Default();
}

void WMenuPage::OnContextMenu(CWnd* window, CPoint point) {
    if (!ForwardContextMenuToTree(window, point, {&m_commandTree, &m_menuTree}, m_forwardingContextMenu))
        Default();
}
