// WToolPage, the commands page of the customise sheet. The user picks a category in the tree of commands, and
// a bar inside the page shows that category's buttons; those buttons are dragged onto the frame's bars, or
// out of the sheet onto no bar at all, which makes a new bar. While the page is the active one the bars are
// customised: the frame behind the sheet is enabled again, so that its bars take the drags, and a press on
// any bar's item selects and drags it. A custom category shows its commands as macro buttons, or the images
// that one of them may take; a mode combo chooses the application mode whose property bars are edited.
#pragma once

#include "controls/drop_target.h"
#include "controls/group_combo_box.h"
#include "controls/plug_in.h"
#include "framework/property_sheet.h"
#include "zrvui/customize/category_button.h"
#include "zrvui/customize/command_tree.h"
#include "zrvui/customize/commands_page_ids.h"
#include "zrvui/customize/page_command_tree.h"
#include "zrvui/toolbars/toolbar.h"

class WCategory;
class WZorvaMacroButton;
class WToolPage;

// The page's tree: the commands that may go on toolbars.
class ZRVUI_API WToolBarCommand : public WCommand {
public:
    void SetParentPage(WToolPage* page) { m_page = page; }

    // A custom category's or command's real name, with every "&" as it stands.
    BOOL GetTreeItemText(HTREEITEM item, CString& text) const override;

protected:
    BOOL FilterCommandCategories(CString& category, CString& command, UINT id) override;
    BOOL OnAddRemoveCommand() override;

private:
    WToolPage* m_page = nullptr;
};

// The bar inside the page. Its buttons are copies to drag away: it takes no drops and keeps its own items.
class ZRVUI_API WZorvaDialogToolBar : public WZorvaToolBar {
    DECLARE_DYNAMIC(WZorvaDialogToolBar);

public:
    WZorvaDialogToolBar();
    ~WZorvaDialogToolBar() override;

    // Over the rectangle, in the page's client coordinates.
    BOOL Create(WToolPage* page, const CRect& rect);
    BOOL IsPopulated() const { return m_populated; }

    // The master menu's commands of the category. TRUE when it gave a button.
    BOOL Populate(const char* category);
    // The images that a custom command's button may take. TRUE when the last button was made.
    BOOL Populate(const char* category, const char* command);
    // A button for each command of the custom category. TRUE when it has commands.
    BOOL PopulateEntireDynamicCategory(WCategory& category);
    // TRUE when the category was found in the menu.
    BOOL PopulateEx(HMEMMENU menu, const char* category);
    void ClearItems(BOOL relayout);
    // The first item for the command whose item data matches; data 0 matches any item.
    BOOL SelectDlgBarItem(UINT commandId, DWORD_PTR itemData);

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    BOOL IsCustomizeDialog() override { return TRUE; }
    void SynchronizeCommandTree(WZorvaToolBarItem* item) override;
    BOOL ShowGripper(int /*edge*/, DockPosition /*position*/) override { return FALSE; }
    BOOL IsDataAcceptable(COleDataObject* data) override { return WDragDropTarget::IsDataAcceptable(data); }

protected:
    void OnItemSelected(WZorvaToolBarItem* item) override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) { Default(); }
    void OnContextMenu(CWnd* /*window*/, CPoint /*point*/) { Default(); }
    DECLARE_MESSAGE_MAP();

private:
    void SelectPressed(CPoint point);
    void PlaceItems();
    WZorvaMacroButton* AddMacroButton(const char* category, const char* command, int strip, int index);

    WToolPage* m_page = nullptr;
    BOOL m_populated = FALSE;
    CRect m_layout;
};

class ZRVUI_API WToolPage : public WPlugInWindow<CPropertyPage>, public WDragDropTarget {
    DECLARE_DYNAMIC(WToolPage);

public:
    explicit WToolPage(const char* modeLabel = "");
    ~WToolPage() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void StartCustomize();
    void StopCustomize(BOOL restoreSheet);
    CFrameWnd* GetTopLevelFrame() const;
    void SetHelpText(const char* text);

    // Selects the tree's entry for a bar's item.
    void _SynchronizeCommandTree(WZorvaToolBarItem* item);
    void _GetCategoryAndCommandFromItem(HTREEITEM item, CString& category, CString& command);
    void _UpdateRegularCategory(const CString& previous);
    void _UpdateCustomCategory(const CString& previous, BOOL force);
    void UpdateCategoryMenuButton(BOOL force);
    void FillModeCombo();
    void HideModeCombo();
    BOOL IsWindowInItemsGroup(CWnd* window) const;

    WToolBarCommand& GetTree() { return m_tree; }
    WZorvaDialogToolBar& GetDialogToolBar() { return m_bar; }

    // Nothing can be dropped on the page.
    DROPEFFECT DropHitTest(CPoint /*point*/, std::unique_ptr<WHilite>& /*hilite*/) override {
        return DROPEFFECT_NONE;
    }

protected:
    // TRUE starts a new group in the mode combo after that mode.
    virtual BOOL AddSeparatorToModeCombo(UINT /*modeId*/) { return FALSE; }

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void _AddPlugIns() override;

    void OnSelchangedCommands(NMHDR* header, LRESULT* result);
    void OnModeChange();
    void OnToolBarList();
    void OnContextMenu(CWnd* window, CPoint point);
    void OnDestroy();
    LRESULT OnCmHelpInfo(WPARAM, LPARAM info);
    DECLARE_MESSAGE_MAP();

private:
    // The category's own name: a custom category's as its object has it, else the cleaned text.
    CString CategoryName(HTREEITEM category);
    CString CommandName(HTREEITEM command);
    HTREEITEM CategoryItemOf(HTREEITEM item) const;
    WCategory* CustomCategoryOf(HTREEITEM categoryItem);

    WToolBarCommand m_tree;
    CStatic m_emptyText;
    CStatic m_helpText;
    WGroupComboBox m_modeCombo;
    WCategoryButton m_categoryButton;
    WZorvaDialogToolBar m_bar;
    HWND m_parentFrame = nullptr;
    CString m_modeLabel;
    HTREEITEM m_selection = nullptr;  // The tree's selection before the change being handled.
    bool m_customizing = false;
    bool m_forwardingContextMenu = false;
};
