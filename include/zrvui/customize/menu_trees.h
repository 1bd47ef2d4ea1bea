// The two trees of the menus page: WMenuCommand, the command tree that commands are taken from, and
// WMenuTreeCtrl, the editable image of one menu. Items go from one to the other, and within the menu tree,
// only through the page's clipboard item, by double click, keys, the context menu or drag and drop; a drag
// carries the format that MenuClipboardFormat names, and only this process's running drag is taken.
//
// The page implements WMenuEditHost, and is the trees' parent: they send it its Add and Remove commands.
// Every command, place holder and separator of the menu tree owns a WMenuItemData, which the tree frees.
#pragma once

#include "zrvui/core/menu_item_data.h"
#include "zrvui/customize/command_tree.h"

class WCustomizeMgr;
class WMenuTreeCtrl;

// What the trees need of the menus page.
class ZRVUI_API WMenuEditHost {
public:
    virtual void SetClipboardItem(HTREEITEM item, WTreeCtrl* source, BOOL cut) = 0;
    virtual HTREEITEM GetClipboardItem() const = 0;
    virtual WTreeCtrl* GetClipboardSource() const = 0;
    virtual BOOL IsClipboardCut() const = 0;
    // Gives a cut clipboard item its normal look again (WMenuTreeCtrl::SetCutLook), and ends the cut.
    virtual void ResetCutItem() = 0;
    // The item that the next Remove is about, instead of the selection.
    virtual void SetTargetHandle(HTREEITEM item) = 0;
    // Removing a popup asks nothing while this is set.
    virtual void SetQuietRemoval(BOOL quiet) = 0;
    virtual BOOL IsContextMenuEdit() const = 0;
    virtual void SetChangedFlag(BOOL changed, BOOL enableReset) = 0;

protected:
    ~WMenuEditHost() = default;
};

// The clipboard format of drags between and within the trees: one HTREEITEM, the dragged popup or null.
ZRVUI_API CLIPFORMAT GetMenuClipboardFormat();
// Whether the data is this process's running drag of that format.
ZRVUI_API BOOL IsOwnMenuDrag(COleDataObject* data);

class ZRVUI_API WMenuCommand : public WCommand {
    DECLARE_DYNAMIC(WMenuCommand);

public:
    // The page calls this before filling the tree.
    void SetEditHost(WMenuEditHost* host, WMenuTreeCtrl* menuTree) {
        m_host = host;
        m_menuTree = menuTree;
    }
    // The category that a command item of this tree belongs to; empty for the master menu's.
    CString GetCategoryNameOf(HTREEITEM item) const;
    // A custom category's item shows its name without the mnemonic; this gives the real one, as
    // WCommand's does.
    BOOL GetTreeItemText(HTREEITEM item, CString& text) const override;

protected:
    BOOL FilterCommandCategories(CString& category, CString& command, UINT id) override;
    BOOL OnAddRemoveCommand() override;
    void OnCommandCopy() override;
    BOOL OffersCopyOfEveryCommand(BOOL fromMouse) const override { return fromMouse; }
    BOOL OnBeginDrag(HTREEITEM item, DragStart& start) override;
    void OnEndDrag(HTREEITEM item, const DragEnd& end) override;

    DECLARE_MESSAGE_MAP();

    void OnLButtonDblClk(UINT keys, CPoint point);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnChar(UINT character, UINT repeats, UINT flags);

private:
    WMenuEditHost* m_host = nullptr;
    WMenuTreeCtrl* m_menuTree = nullptr;
    HTREEITEM m_draggedItem = nullptr;
};

class ZRVUI_API WMenuTreeCtrl : public WTreeCtrl {
public:
    // Icons, as icon and selected icon; a cut item shows the second pair.
    static constexpr int kMarkerIcon = 2;
    static constexpr int kPopupIcon = 7;
    static constexpr int kOpenPopupIcon = 8;
    static constexpr int kCutPopupIcon = 9;
    static constexpr int kCutOpenPopupIcon = 10;
    static constexpr int kCommandIcon = 11;
    static constexpr int kCutCommandIcon = 12;
    static constexpr int kPlaceHolderIcon = 13;
    static constexpr int kCutPlaceHolderIcon = 14;

    WMenuTreeCtrl();
    ~WMenuTreeCtrl() override;

    // The page's OnInitDialog: registers the tree as a drop target, moving by default.
    void Initialize(WMenuEditHost* host);

    // Adds the items of the menu under `parent`. `skipSystem` leaves out a maximised MDI child's system
    // entries at the top level.
    void FillFromMenu(HMEMMENU menu, HTREEITEM parent, BOOL skipSystem);
    // Frees the data of the item and of all its descendants, and forgets it in them.
    void DeleteBranchData(HTREEITEM item);
    // Frees all data and deletes all items.
    void DeleteMenuTree();
    // Deletes the branch with its data; a parent left without children gets the empty marker.
    void RemoveBranch(HTREEITEM item);
    // Takes out every item of the dynamic command, which has gone.
    void RemoveCommandItems(const CString& category, const CString& command);

    // "<< text >>" of the place holder's master-menu entry; nothing for -1.
    void GetPlaceHolderText(int id, CString& text);
    // FALSE for the tree's last item, and for a root item without siblings. A null item is the selection.
    BOOL CanDeleteItem(HTREEITEM item = nullptr) const;
    // The command's help text. FALSE when there is no item or it has no data.
    BOOL GetItemDescription(CString& text, HTREEITEM item = nullptr);
    HTREEITEM CopyItem(TVITEM* item, HTREEITEM parent, HTREEITEM after, LPARAM data) override;

    WMenuItemData* GetMenuData(HTREEITEM item) const {
        return item ? reinterpret_cast<WMenuItemData*>(GetItemData(item)) : nullptr;
    }
    BOOL IsEmptyMarker(HTREEITEM item) const;
    BOOL IsSeparatorMarker(HTREEITEM item) const;
    BOOL IsPlaceHolder(HTREEITEM item) const;
    const CString& GetSeparatorMarker() const { return m_separatorMarker; }
    const CString& GetEmptyMarker() const { return m_emptyMarker; }
    // Inserts the empty marker as the first child.
    HTREEITEM AddEmptyMarker(HTREEITEM parent);
    void SetCutLook(HTREEITEM item, BOOL cut);

    // Set by the page around a move up or down: copies of items take over their data.
    void SetMoving(BOOL moving) { m_moving = moving; }
    // Whether an item of this tree is cut and waits for a paste. A cut that the page has ended, by copying
    // something else, is over.
    BOOL IsCutPending() const;
    void EndCut() { m_cutPending = FALSE; }

    // Inserts the page's clipboard item at the context item, else the selection. Answers whether anything
    // went in.
    BOOL Paste();
    // Whether `levels` levels of items can go under `parent` (null for the top level) with the menu file
    // still able to hold them.
    BOOL HasRoomBelow(HTREEITEM parent, int levels) const;
    // The levels of the branch: 1 for an item without children.
    int LevelsOf(HTREEITEM branch) const;

    void GenerateContextMenu(CMenu& menu, CPoint* point) override;
    BOOL OnBeginDrag(HTREEITEM item, DragStart& start) override;
    void OnEndDrag(HTREEITEM item, const DragEnd& end) override;
    DROPEFFECT DropHitTest(CPoint point, std::unique_ptr<WHilite>& hilite) override;
    BOOL IsDataAcceptable(COleDataObject* data) override;
    void OnDragLeave() override;
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) override;

protected:
    DECLARE_MESSAGE_MAP();

    void OnCut();
    void OnCopy();
    void OnPaste() { Paste(); }
    void OnRename();
    void OnDelete();
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnChar(UINT character, UINT repeats, UINT flags);
    void OnDestroy();

private:
    HTREEITEM Insert(const CString& text, int icon, HTREEITEM parent, HTREEITEM after, WMenuItemData* data);
    HTREEITEM ContextOrSelection() const { return m_contextItem ? m_contextItem : GetSelectedItem(); }
    void MakeImages();
    void CopyToClipboard(HTREEITEM item);
    void SendToPage(UINT command);
    HTREEITEM PasteBranch(HTREEITEM clip, HTREEITEM target, BOOL cut);
    HTREEITEM PasteItem(HTREEITEM clip, WTreeCtrl* source, HTREEITEM target, BOOL cut);
    void ForgetClipboardWithin(HTREEITEM item);

    WCustomizeMgr* m_manager;
    UINT m_iconBitmap;
    UniqueHandle<HIMAGELIST, CloseWith<ImageList_Destroy>> m_images;
    CString m_separatorMarker;
    CString m_emptyMarker;
    HTREEITEM m_contextItem = nullptr;
    BOOL m_cutPending = FALSE;
    BOOL m_moving = FALSE;
    WMenuEditHost* m_host = nullptr;
};
