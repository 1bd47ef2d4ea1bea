// WMenuPage, the menus page of the customise sheet. The user edits the main menu and each context menu as a
// tree: commands come from the command tree on the left into the menu tree on the right, popups are made and
// named, separators added, items moved, removed, cut, copied and pasted, and a menu can go back to the host's
// factory default. The edits stay in the tree until they are applied, by OK or when the user switches to
// another menu and agrees; then the live menu is built again from the tree.
#pragma once

#include "controls/drop_target.h"
#include "controls/group_combo_box.h"
#include "controls/plug_in.h"
#include "framework/property_sheet.h"
#include "utilities/memory_menu.h"
#include "zrvui/customize/category_button.h"
#include "zrvui/customize/menu_trees.h"
#include "zrvui/customize/page_command_tree.h"

class WCustomizeMgr;

class ZRVUI_API WMenuPage : public WPlugInWindow<CPropertyPage>,
                            public WDragDropTarget,
                            public WMenuEditHost {
    DECLARE_DYNCREATE(WMenuPage);

public:
    // The menu combo starts a new group after each of the listed positions of the context menus (counted
    // from 1). The array is copied.
    explicit WMenuPage(const UINT* groupPositions = nullptr, int count = 0);
    ~WMenuPage() override;

    // Fills the trees again from the live menus. Nothing happens before the window exists.
    void UpdatePage();

    // The main menu's name for 0, else that of the context menu.
    static CString GetMenuName(int index);
    // Whether the item's label may be changed: not for markers, place holders and read-only commands.
    BOOL IsEditable(const CString& text, int id) const;
    int GetCurrentMenu() const { return m_currentMenu; }
    HTREEITEM GetTargetHandle() const { return m_target; }
    BOOL GetChangedFlag() const { return m_changed; }
    WMenuTreeCtrl& GetMenuTree() { return m_menuTree; }
    WMenuCommand& GetCommandTree() { return m_commandTree; }

    // Whether a menus page was shown since the last one was made, and whether a dynamic command left the main
    // menu in the meantime.
    static BOOL HasMenusChanged() { return m_bDirtyFlag; }
    static BOOL HasDynamicMenusChanged() { return m_bDynamicMenusChanged; }
    static void SetDynamicMenusChanged(BOOL changed) { m_bDynamicMenusChanged = changed; }

    // WMenuEditHost
    void SetClipboardItem(HTREEITEM item, WTreeCtrl* source, BOOL cut) override;
    HTREEITEM GetClipboardItem() const override { return m_clipItem; }
    WTreeCtrl* GetClipboardSource() const override { return m_clipSource; }
    BOOL IsClipboardCut() const override { return m_clipCut; }
    void ResetCutItem() override;
    void SetTargetHandle(HTREEITEM item) override { m_target = item; }
    void SetQuietRemoval(BOOL quiet) override { m_quietRemoval = quiet; }
    BOOL IsContextMenuEdit() const override { return m_currentMenu > 0; }
    void SetChangedFlag(BOOL changed, BOOL enableReset) override;

    // WDragDropTarget: only this page's running drag, which the page itself refuses; its trees take it.
    BOOL IsDataAcceptable(COleDataObject* data) override;
    DROPEFFECT DropHitTest(CPoint point, std::unique_ptr<WHilite>& hilite) override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void _AddPlugIns() override;

    void OnAdd();
    void OnRemove();
    void OnSeparator();
    void OnAddMenu();
    void OnMoveUp();
    void OnMoveDown();
    void OnResetAll();
    void OnMenuComboChange();
    void OnSelchangedCommandTree(NMHDR* header, LRESULT* result);
    void OnSelchangedMenuTree(NMHDR* header, LRESULT* result);
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnDeleteCommandItem(NMHDR* header, LRESULT* result);
    void OnDeleteMenuItem(NMHDR* header, LRESULT* result);
    void OnDestroy();
    void OnContextMenu(CWnd* window, CPoint point);
    DECLARE_MESSAGE_MAP();

private:
    static WCustomizeMgr* Manager();
    void FillMenuCombo();
    void HideMenuCombo();
    // Null is the main menu; `skipSystem` leaves out a maximised child's entries.
    void FillMenuTree(HMEMMENU menu, BOOL skipSystem);
    void FillFromMainMenu();
    // Empties the tree and forgets a clipboard item of it.
    void EmptyMenuTree();
    void SelectFirstItem();
    // Builds the live menu `index` from the tree.
    void ChangeMenuA(int index);
    HTREEITEM InsertItem(const CString& text, int icon, int selectedIcon, WMenuItemData* data);
    void MarkChanged() { SetChangedFlag(TRUE, TRUE); }
    void Enable(int id, BOOL enable);
    void MoveSelection(BOOL down);
    void ForgetDeletedItem(const NMHDR* header, const WTreeCtrl& tree);

    std::vector<UINT> m_groupPositions;
    UINT m_resetResource = 0;
    HTREEITEM m_clipItem = nullptr;
    WTreeCtrl* m_clipSource = nullptr;
    BOOL m_clipCut = FALSE;
    HTREEITEM m_target = nullptr;
    BOOL m_changed = FALSE;
    int m_currentMenu = 0;
    BOOL m_quietRemoval = FALSE;
    WTreeEdit* m_edit = nullptr;
    CString m_newMenuName;

    WMenuCommand m_commandTree;
    WMenuTreeCtrl m_menuTree;
    WGroupComboBox m_menuCombo;
    CStatic m_helpText;
    WCategoryButton m_categoryButton;
    bool m_forwardingContextMenu = false;

    static BOOL m_bDirtyFlag;
    static BOOL m_bDynamicMenusChanged;
};
