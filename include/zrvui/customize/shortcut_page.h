// WShortcutKeyPage, the shortcut-key page of the customise sheet. The user picks a command in the tree, types
// a key sequence into an edit field that captures keys instead of text, sees whether the sequence is free,
// assigned or the beginning of longer ones, and assigns it. The page also lists and deletes the command's
// sequences, switches tables, loads, saves and resets the shortcut file. It works on the process's shortcut
// manager directly: assignments change the live tables at once, the sheet's OK saves them and Cancel
// restores those from before the sheet opened (not with a workspace manager, which keeps the changes).
#pragma once

#include <utility>
#include <vector>

#include "controls/group_combo_box.h"
#include "controls/plug_in.h"
#include "framework/property_sheet.h"
#include "zrvui/core/key_sequence.h"
#include "zrvui/customize/category_button.h"
#include "zrvui/customize/shortcut_tree.h"

class WCustomizeMgr;
class WIDManager;
class WSCKManager;

// What the typed sequence would run into, in the page's table.
enum class ShortcutConflict {
    Free = 1,
    Assigned = 2,  // The sequence, or one it begins with, belongs to a command.
    Prefix = 3,    // Longer sequences begin with it.
    Empty = 4,
};

class ZRVUI_API WShortcutKeyPage : public WPlugInWindow<CPropertyPage> {
    DECLARE_DYNCREATE(WShortcutKeyPage);

public:
    // Selects the command of that ID when first shown, unless another page has linked one already. Made
    // from its runtime class, a page selects no command of its own.
    explicit WShortcutKeyPage(UINT commandId = 0);
    // The same for a command string; the first text is not used. Backspace is then an ordinary stroke.
    WShortcutKeyPage(const char* unused, const char* commandString);
    ~WShortcutKeyPage() override;

    // Takes up the manager's current table and its rules. Nothing happens before the window exists.
    void UpdatePage();
    static WSCKManager* GetSckManager();
    UINT GetTableID() const { return m_tableId; }
    void SetTableID(UINT tableId) { m_tableId = tableId; }
    const WKeySequence& GetKeySequence() const { return m_keySequence; }

    // With the conflicting command's ID, 0 when there is none.
    ShortcutConflict GetCurrentConflictState(UINT& commandId) const;
    // "Category : Command", as the customise manager knows the command.
    static CString GetCommandName(UINT commandId);

    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    // F1 and What's This on a control show its topic from the help map of the page's template.
    void _AddPlugIns() override;

    static WCustomizeMgr* GetCustomizeManager();
    static WIDManager* GetIDManager();

    // Called after each table joins the table combo; non-zero puts the tables that follow into a new group.
    virtual BOOL AddSeparatorToTableCombo(UINT /*tableId*/) { return FALSE; }

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    LRESULT OnVKeyToItem(WPARAM wParam, LPARAM lParam);
    void OnCmdTreeSelChanged(NMHDR* header, LRESULT* result);
    void OnAssign();
    void OnDelete();
    void OnSaveAs();
    void OnResetBtn();
    void OnLoad();
    void OnViewAll();
    void OnTableComboChange();
    void OnDestroy();
    void OnEditGetsFocus();
    void OnEditLosesFocus();
    void OnContextMenu(CWnd* window, CPoint point);
    DECLARE_MESSAGE_MAP();

    void UpdateUI();

private:
    WShortcutKeyPage(BOOL editMode, UINT commandId, const char* commandString);

    // 0 unless a command is selected; kNamedShortcutCommand for a dynamic command, with its two names.
    UINT GetSelectedCommandID(CString& category, CString& command) const;
    // The command's ID in the tables, which a dynamic command has only while something holds it.
    UINT GetSelectedTableCommand() const;
    void FillKeyList();
    void FillTableCombo();
    void HideTableCombo();
    void UpdateTableCombo();
    void AssignShortcutKey();
    void DeleteShortcutKey();
    void ResetKeySequence();
    void ShowSequence();
    bool IsKeyEditFocused() const;
    void RemoveUnderlines();
    void RestoreUnderlines();
    CWnd* Item(int id) const { return GetDlgItem(id); }
    // The page's help ID too.
    UINT TemplateId() const;
    BOOL IsChecked(int id) const;

    UINT m_tableId = 0;
    WKeySequence m_keySequence;
    std::vector<std::pair<HWND, CString>> m_savedTexts;  // While the key edit has the focus.
    UINT m_initialCommandId;
    CString m_initialCommand;
    BOOL m_firstActivation = TRUE;
    WSCKCmdTree m_tree;
    CWnd m_keyList;
    CStatic m_helpText;
    CEdit m_keyEdit;
    WGroupComboBox m_tableCombo;
    WCategoryButton m_categoryButton;
    bool m_forwardingContextMenu = false;  // The tree may hand the message back to its parent.
    bool m_f1IsStroke = false;             // The last F1 pressed in the key edit went into the sequence.
};
