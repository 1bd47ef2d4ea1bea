// What a customisation page and its category button ask of the page's tree of command categories and
// commands. WCommand provides it, and so every page's tree does; the page owns its tree.
//
// Items are those of the system's tree view: a category has children, a command has a parent and none. The
// data of a master-menu command is its command ID.
#pragma once

#include "framework/string.h"
#include "framework/window.h"

class CMenu;

class WPageCommandTree {
public:
    // The tree's window object, which the page subclasses onto its control.
    virtual CWnd& GetTreeWnd() = 0;

    // Lists everything again and selects the master-menu command of that ID, or else the first item.
    virtual void FillTree(UINT selectId) = 0;
    // Each answers whether it found the command.
    virtual BOOL SelectItem(UINT id) = 0;
    virtual BOOL SelectItem(const char* category, const char* command) = 0;
    // The item's text with every "&" doubled, so that a caption shows it as it stands; removing the mnemonic
    // marks (StripMenuText) gives the text back. FALSE, with `text` empty, without an item.
    virtual BOOL GetTreeItemText(HTREEITEM item, CString& text) const = 0;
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
