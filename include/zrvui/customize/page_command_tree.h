// What a customisation page asks of its tree of command categories and commands. The pages' command trees
// provide it; a page only borrows the tree through it, and the page's object owns the tree's.
//
// Items are those of the system's tree view: a category has children, a command has a parent and none. The
// data of a master-menu command is its command ID.
#pragma once

#include "framework/string.h"
#include "framework/window.h"

class CMenu;

// The command IDs of the category menu: one create item for each category that can create commands, and
// the operations on the command that the menu was built for.
enum PageCommandTreeCommand : UINT {
    kTreeCreateFirst = 23052,
    kTreeCreateLast = 23053,
    kTreeRename = 23054,
    kTreeDelete = 23055,
    kTreeProperties = 23056,
    kTreeCopy = 23057,
};

class WPageCommandTree {
public:
    // The tree's window object, which the page subclasses onto its control.
    virtual CWnd& GetTreeWnd() = 0;

    // Lists everything again and selects the master-menu command of that ID, or else the first item.
    virtual void FillTree(UINT selectId) = 0;
    // Each answers whether it found the command.
    virtual BOOL SelectItem(UINT id) = 0;
    virtual BOOL SelectItem(const char* category, const char* command) = 0;
    // The item's name as its owner knows it: a custom category's or command's name keeps every "&", since
    // the ID manager, the shortcut tables and the bars know the command by it. FALSE without an item.
    virtual BOOL GetTreeItemText(HTREEITEM item, CString& text) = 0;
    // For the selection when `item` is null. FALSE, with `text` empty, without an item.
    virtual BOOL GetHelpText(CString& text, HTREEITEM item) = 0;
    // Publish the item as the command that the other pages select, and select the one published.
    virtual void UpdateAllSelections(HTREEITEM item) = 0;
    virtual void SetLinkedSelection() = 0;
    // Builds the tree's context menu for the item under `point`, or for the selection when `point` is null.
    // The menu's commands are to be sent to the tree's window.
    virtual void GenerateContextMenu(CMenu& menu, CPoint* point) = 0;

protected:
    ~WPageCommandTree() = default;
};
