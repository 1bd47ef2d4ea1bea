// WTreeCtrl, the family's tree view: it finds items by data or text, copies and moves whole branches, drags
// its items with OLE and takes drops, and shows a context menu that derived classes fill. WTreeEdit is the
// edit control of its label editing.
//
// The tree owns no item data; a derived class that puts objects there frees them itself, and CopyItem is
// where it decides what a copy gets.
#pragma once

#include <vector>

#include "controls/api.h"
#include "controls/drag_source.h"
#include "controls/drop_target.h"
#include "framework/controls.h"
#include "framework/menu.h"
#include "framework/tree_view.h"

class ZRVCTL_API WTreeCtrl : public CTreeCtrl, public WDragDropTarget {
public:
    // Searches the descendants of `start`, depth first in the order shown; TVI_ROOT searches the whole tree.
    HTREEITEM FindItem(LPARAM data, HTREEITEM start = TVI_ROOT) const;
    HTREEITEM FindItem(const char* text, HTREEITEM start = TVI_ROOT) const;
    // Whether `ancestor` is `item` or lies above it.
    BOOL IsSelfOrAncestor(HTREEITEM ancestor, HTREEITEM item) const;

    // Insert a copy of `branch` with all its descendants, in order, after `after` under `parent`, and answer
    // the copy. Each item goes through CopyItem. Null when `parent` lies inside the branch.
    HTREEITEM CopyBranch(HTREEITEM branch, HTREEITEM parent, HTREEITEM after);
    // The same, and then deletes the branch.
    HTREEITEM MoveBranch(HTREEITEM branch, HTREEITEM parent, HTREEITEM after);
    // Inserts one copy of `item` (text, icons, expanded state) with `data` as its data.
    virtual HTREEITEM CopyItem(TVITEM* item, HTREEITEM parent, HTREEITEM after, LPARAM data);

    // Fills a context menu for the item at `point` (client coordinates), or for the selection when there is
    // no point. The tree adds nothing of its own.
    virtual void GenerateContextMenu(CMenu& menu, CPoint* point);
    // Shows the menu at the point (client coordinates), or beside the selection, with that item marked, and
    // sends the command chosen to the tree. Answers the item that the menu was about.
    HTREEITEM InvokeTreeContextMenu(CMenu& menu, CPoint* point);

    // Starts editing the item's label again with `text` in the box, all of it selected. Label edit
    // notifications call this: the edit begins once the notification has returned.
    void RestartLabelEdit(HTREEITEM item, const CString& text);

    // Drags. A derived class decides what a drag carries and what its end does.
    struct DragStart {
        COleDataSource& data;
        DROPEFFECT effects = DROPEFFECT_NONE;  // kDropEffectLitter among them lets it be thrown away
    };
    struct DragEnd {
        DROPEFFECT effect = DROPEFFECT_NONE;
        DROPEFFECT litterEffect = DROPEFFECT_NONE;
        BOOL canceled = FALSE;
    };
    // FALSE, or no effects, keeps the item from being dragged.
    virtual BOOL OnBeginDrag(HTREEITEM item, DragStart& start);
    // Comes once the control is done with the mouse press that began the drag.
    virtual void OnEndDrag(HTREEITEM item, const DragEnd& end);

    // Marks the item under the point as the drop target; null when there is none.
    HTREEITEM HiliteItemAt(CPoint point, std::unique_ptr<WHilite>& hilite);
    // While the drag image shows, the tree must hide it to paint.
    static void ShowDragImage(BOOL show);

    DECLARE_MESSAGE_MAP();

    void OnBeginDragNotify(NMHDR* header, LRESULT* result);
    void OnRightClick(NMHDR* header, LRESULT* result);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnDestroy();
    LRESULT OnRestartEdit(WPARAM, LPARAM);
    LRESULT OnEndTreeDrag(WPARAM, LPARAM);

private:
    class DragSource;
    struct EndedDrag {
        HTREEITEM item;
        DragEnd end;
    };

    HTREEITEM FindItemWhere(HTREEITEM start, const auto& matches) const;
    void RunDrag(HTREEITEM item, BOOL rightButton);

    std::vector<EndedDrag> m_endedDrags;
    HTREEITEM m_restartItem = nullptr;
    CString m_restartText;
};

// Subclasses a tree's label edit control, so that the keys typed go to the label: neither the dialog's keys
// (Enter, Esc, Tab) nor the host's shortcuts take them. It deletes itself when the edit control goes.
class ZRVCTL_API WTreeEdit : public CEdit {
public:
    // Answers the new object, or null when `edit` is not a window.
    static WTreeEdit* Subclass(HWND edit);

    BOOL PreTranslateMessage(MSG* message) override;

    DECLARE_MESSAGE_MAP();

    UINT OnGetDlgCode();
    void PostNcDestroy() override { delete this; }
};
