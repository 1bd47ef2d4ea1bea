// A command tree for the pages' tests: the popups and commands of a master menu, then the custom categories
// with their commands, each through a page's filter. Its context menu offers the create items and, for a
// command of a category that can delete, a delete item, and it records what that deletes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/string.h"
#include "zrvui/customize/page_command_tree.h"

class TestCommandTree : public CWnd, public WPageCommandTree {
public:
    using Filter = std::function<BOOL(CString& category, CString& command, UINT id)>;

    TestCommandTree(UINT masterMenu, Filter filter) : m_masterMenu(masterMenu), m_filter(std::move(filter)) {}

    CWnd& GetTreeWnd() override { return *this; }
    void FillTree(UINT selectId) override;
    BOOL SelectItem(UINT id) override;
    BOOL SelectItem(const char* category, const char* command) override;
    BOOL GetTreeItemText(HTREEITEM item, CString& text) override;
    BOOL GetHelpText(CString& text, HTREEITEM item) override;
    void UpdateAllSelections(HTREEITEM item) override;
    void SetLinkedSelection() override;
    void GenerateContextMenu(CMenu& menu, CPoint* point) override;

    // The item of that text, searched from the root; null for none.
    HTREEITEM FindText(const char* text) const;
    // "File: Open" or "Macros: R&D"; empty when nothing is selected.
    std::string Selection();

    std::vector<std::string> deleted;  // The commands that the delete item was chosen for.
    int contextMenus = 0;              // WM_CONTEXTMENU messages that reached the tree.

protected:
    void OnCommandDelete();
    void OnContextMenu(CWnd* window, CPoint point);
    DECLARE_MESSAGE_MAP();

private:
    HTREEITEM Add(const CString& text, HTREEITEM parent, LPARAM data);
    void ListMenu(HMENU menu, HTREEITEM parent, UINT selectId, HTREEITEM& selected);
    void ListCustomCategories();
    HTREEITEM FindData(HTREEITEM first, LPARAM data) const;
    LPARAM DataOf(HTREEITEM item) const;

    UINT m_masterMenu;
    Filter m_filter;
    HTREEITEM m_contextItem = nullptr;
};
