// WCommand, the tree of command categories and commands that the customise pages show: the popups of the
// host's master menu with their commands, then the custom categories of the ID manager with theirs. Each
// page derives its tree from it and decides through FilterCommandCategories what is listed and how it reads.
//
// Through a context menu, keys and label editing, the user creates, renames, deletes, copies and opens the
// properties of custom commands; the categories themselves decide whether each of these happens.
//
// The tree is what the pages and their category button reach it through, WPageCommandTree.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "controls/tree_ctrl.h"
#include "framework/handle.h"
#include "utilities/memory_menu.h"
#include "zrvui/api.h"
#include "zrvui/customize/page_command_tree.h"

class WCategory;

class ZRVUI_API WCommand : public WTreeCtrl, public WPageCommandTree {
public:
    // The data of the items that are not master-menu commands, whose data is their command ID.
    static constexpr LPARAM kPopupData = 0;
    static constexpr LPARAM kCustomCategoryData = 1;
    static constexpr LPARAM kCustomCommandData = -1;
    // Icons of the strip, as icon and selected icon.
    static constexpr int kCategoryIcon = 0;
    static constexpr int kOpenCategoryIcon = 1;
    static constexpr int kCommandIcon = 11;

    WCommand();
    ~WCommand() override;

    CWnd& GetTreeWnd() override { return *this; }

    // Lists everything again and selects the master-menu command `selectId`, else the first item.
    void FillTree(UINT selectId) override;
    // The same, selecting a custom command.
    void FillTree(const char* category, const char* command);

    HTREEITEM AddCategory(CString text, UINT unused, HTREEITEM parent, int image, int selectedImage,
                          long data);
    HTREEITEM AddCommand(CString text, UINT unused, HTREEITEM parent, int image, int selectedImage,
                         long data);

    BOOL SelectItem(UINT id) override;
    // The first item of that text anywhere; the category is not looked at.
    BOOL SelectItem(const char* category, const char* command) override;
    BOOL SelectItem(HTREEITEM item);

    // The category's help text for the item, else the command's status-line text. A null item is the
    // selection; FALSE when there is none.
    BOOL GetHelpText(CString& text, HTREEITEM item = nullptr) override;
    // The item's text with every "&" doubled.
    BOOL GetTreeItemText(HTREEITEM item, CString& text) const override;
    // Publishes the item as the command that the other pages select, and selects the one they published.
    void UpdateAllSelections(HTREEITEM item) override;
    void SetLinkedSelection() override;

    void GenerateContextMenu(CMenu& menu, CPoint* point) override;

    WCategory* FindCategory(CString name) const;
    BOOL CatHasOperations(CString name) const;
    // The custom category that a command item belongs to, or null for a command of the master menu.
    WCategory* GetCategoryOf(HTREEITEM command) const;
    // A command: an item with a parent and no children.
    BOOL IsCommandItem(HTREEITEM item) const;

    // A popup whose commands all fail the filter stays listed.
    void SetKeepEmptyPopups(BOOL keep) { m_keepEmptyPopups = keep; }
    // A custom category without commands is listed, and stays when its last command goes.
    void SetKeepEmptyCategories(BOOL keep) { m_keepEmptyCategories = keep; }

protected:
    // The text with every "&" doubled, as GetTreeItemText gives it.
    static CString DoubleAmpersands(const CString& text);

    // The custom command that the last delete took away, for OnAddRemoveCommand. Its items are gone.
    struct RemovedCommand {
        CString category;
        CString command;
        HTREEITEM item = nullptr;
        HTREEITEM categoryItem = nullptr;  // null unless the category's item went too
    };

    // Called after a custom command was created or deleted.
    virtual BOOL OnAddRemoveCommand();
    // Decides whether an entry is listed, and may rewrite the text that it tests, which is then shown: the
    // command when it is not empty, else the category. Custom commands have an ID of 0.
    virtual BOOL FilterCommandCategories(CString& category, CString& command, UINT id);
    virtual void OnCommandCopy();
    // Whether the context menu of a command offers Copy even when its category does not.
    virtual BOOL OffersCopyOfEveryCommand(BOOL /*fromMouse*/) const { return FALSE; }

    const RemovedCommand* GetRemovedCommand() const { return m_removed ? &*m_removed : nullptr; }
    HTREEITEM GetContextItem() const { return m_contextItem; }
    void SetContextItem(HTREEITEM item);

    DECLARE_MESSAGE_MAP();

    void OnCommandCreate(UINT id);
    void OnCommandRename();
    void OnCommandDelete();
    void OnCommandProperties();
    void OnCommandCopyEntry() { OnCommandCopy(); }
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);

private:
    void Fill(UINT selectId, const char* category, const char* command);
    HTREEITEM InsertEntry(const CString& text, HTREEITEM parent, int image, int selectedImage, LPARAM data);
    void FillTreeEx(HMEMMENU menu, HTREEITEM parent, UINT selectId, HTREEITEM& selected);
    HTREEITEM FillCustomCategories(const char* category, const char* command);
    void MakeImages();
    // The categories that can create commands, in registration order, as far as the menu serves them.
    std::vector<WCategory*> CreatingCategories() const;
    void InsertAtTop(CMenu& menu, UINT id, const CString& text, BOOL withSeparator);
    void DeleteRoot(HTREEITEM root);

    WCategory* m_contextCategory = nullptr;
    CString m_contextCommand;
    HTREEITEM m_contextItem = nullptr;
    UniqueHandle<HIMAGELIST, CloseWith<ImageList_Destroy>> m_images;
    TVINSERTSTRUCT m_insert{};
    BOOL m_keepEmptyPopups = FALSE;
    BOOL m_keepEmptyCategories = FALSE;
    // The root item of each custom category. Its text is only what the filter left of the name.
    std::map<HTREEITEM, WCategory*> m_categoryItems;
    std::optional<RemovedCommand> m_removed;
};
