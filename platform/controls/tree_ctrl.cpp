/*
 * Searches, copies and drags the branches of a tree view, and puts off work that must not run
 * inside the control's own notifications. Restarted label edits and finished drags wait in members
 * until a message that the tree posts to itself arrives. A drag runs inside RunDrag, where a local
 * source object owns the drag image and the virtual methods at its start and end decide what it
 * carries and does. Menus and drags process messages that may destroy the tree, so a watch on the
 * object is tested before it is used again.
 */
#include "controls/tree_ctrl.h"

#include "controls/messages.h"
#include "framework/callback.h"
#include "framework/window_messages.h"

namespace {

// The tree's own drop highlight, which the target shows while the hit test answers the same item.
class TreeDropHilite : public WHilite {
public:
    TreeDropHilite(WTreeCtrl& tree, HTREEITEM item) : m_tree(tree), m_item(item) {}

    void Show() override { Mark(m_item); }
    void Hide() override {
        // Clears the highlight only while it is still on this item, so hiding an old mark late
        // does not remove a newer one.
        if (m_tree.GetDropHilightItem() == m_item) Mark(nullptr);
    }
    BOOL IsEqual(const WHilite& other) const override {
        const auto* same = dynamic_cast<const TreeDropHilite*>(&other);
        return same && &same->m_tree == &m_tree && same->m_item == m_item;
    }

private:
    void Mark(HTREEITEM item) {
        WTreeCtrl::ShowDragImage(FALSE);
        m_tree.SelectDropTarget(item);
        // Paints at once, while the drag image is hidden. A paint left to the message queue would
        // come after the image is back and spoil it.
        m_tree.UpdateWindow();
        WTreeCtrl::ShowDragImage(TRUE);
    }

    WTreeCtrl& m_tree;
    HTREEITEM m_item;
};

// The result points into the buffer of `text`, so the caller must keep that string alive and
// unchanged as long as it uses the item.
TVITEM ReadWholeItem(const WTreeCtrl& tree, HTREEITEM item, CString& text) {
    text = tree.GetItemText(item);
    TVITEM whole{};
    whole.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
    whole.stateMask = TVIS_EXPANDED | TVIS_BOLD | TVIS_CUT;
    whole.hItem = item;
    tree.GetItem(whole);
    // The text flag is added only after GetItem. Set earlier, it would ask the control to copy the
    // text into a buffer that is not there yet.
    whole.mask |= TVIF_TEXT;
    whole.pszText = text.GetBuffer();
    return whole;
}

}  // namespace

// Moves the drag image with the pointer, wherever it goes.
class WTreeCtrl::DragSource : public WDragSourceManagerMultiLitter {
public:
    DragSource(WTreeCtrl& tree, HTREEITEM item) {
        m_images = tree.CreateDragImage(item);
        // Without an image m_images stays null and the image calls are skipped, but the drag
        // itself still works.
        if (!m_images) return;
        CRect rect;
        tree.GetItemRect(item, rect, TRUE);
        CPoint pointer;
        GetCursorPos(&pointer);
        // The pointer's offset within the label, so that the image does not jump when the drag
        // begins: a pointer at (50, 30) over a label at (40, 24) gives (10, 6).
        const CSize hotSpot = tree.ScreenToClient(pointer) - rect.TopLeft();
        ImageList_BeginDrag(m_images, 0, hotSpot.cx, hotSpot.cy);
        // Entering on the desktop window lets the image leave the tree, and is why later moves
        // pass screen coordinates.
        ImageList_DragEnter(GetDesktopWindow(), pointer.x, pointer.y);
    }
    ~DragSource() override {
        if (!m_images) return;
        ImageList_DragLeave(GetDesktopWindow());
        ImageList_EndDrag();
        ImageList_Destroy(m_images);
    }

    HRESULT GiveFeedback(DROPEFFECT effect) override {
        CPoint pointer;
        GetCursorPos(&pointer);
        if (m_images) ImageList_DragMove(pointer.x, pointer.y);
        return WDragSourceManagerMultiLitter::GiveFeedback(effect);
    }

private:
    HIMAGELIST m_images = nullptr;
};

BEGIN_MESSAGE_MAP(WTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDragNotify)
    ON_NOTIFY_REFLECT(TVN_BEGINRDRAG, OnBeginDragNotify)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRightClick)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
    ON_MESSAGE(kMsgRestartLabelEdit, OnRestartEdit)
    ON_MESSAGE(kMsgEndTreeDrag, OnEndTreeDrag)
END_MESSAGE_MAP()

HTREEITEM WTreeCtrl::FindItemWhere(HTREEITEM start, const auto& matches) const {
    // TVI_ROOT is turned into null, for which GetChildItem gives the first top-level item. `start`
    // itself is not tested.
    for (HTREEITEM child = GetChildItem(start == TVI_ROOT ? nullptr : start); child;
         child = GetNextSiblingItem(child)) {
        if (matches(child)) return child;
        // Descends before going on to the next sibling, so among several matches the topmost in
        // the tree wins. The recursion is as deep as the tree.
        if (const HTREEITEM found = FindItemWhere(child, matches)) return found;
    }
    return nullptr;
}

HTREEITEM WTreeCtrl::FindItem(LPARAM data, HTREEITEM start) const {
    return FindItemWhere(start, [&](HTREEITEM item) { return GetItemData(item) == data; });
}

HTREEITEM WTreeCtrl::FindItem(const char* text, HTREEITEM start) const {
    return FindItemWhere(start, [&](HTREEITEM item) { return GetItemText(item) == text; });
}

BOOL WTreeCtrl::IsSelfOrAncestor(HTREEITEM ancestor, HTREEITEM item) const {
    // TVI_ROOT is a marker and not an item with a parent, so it must not enter the walk below. As
    // a destination it lies in no branch.
    if (!ancestor || ancestor == TVI_ROOT || item == TVI_ROOT) return FALSE;
    for (; item; item = GetParentItem(item)) {
        if (item == ancestor) return TRUE;
    }
    return FALSE;
}

HTREEITEM WTreeCtrl::CopyItem(TVITEM* item, HTREEITEM parent, HTREEITEM after, LPARAM data) {
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item = *item;
    // The copy receives a handle of its own, so the source's handle must not be passed as valid.
    insert.item.mask &= ~TVIF_HANDLE;
    insert.item.lParam = data;
    // The expanded state only takes once there are children to show.
    insert.item.state &= ~TVIS_EXPANDED;
    return InsertItem(insert);
}

HTREEITEM WTreeCtrl::CopyBranch(HTREEITEM branch, HTREEITEM parent, HTREEITEM after) {
    // Under itself or a descendant, the branch would gain the copy as a new child while its
    // children are being walked, and the copying would never end.
    if (!branch || IsSelfOrAncestor(branch, parent)) return nullptr;
    CString text;
    TVITEM whole = ReadWholeItem(*this, branch, text);
    const HTREEITEM copy = CopyItem(&whole, parent, after, whole.lParam);
    if (!copy) return nullptr;
    for (HTREEITEM child = GetChildItem(branch); child; child = GetNextSiblingItem(child)) {
        if (!CopyBranch(child, copy, TVI_LAST)) return nullptr;
    }
    // Comes after the loop, since an item without children cannot be expanded. CopyItem has left
    // the state out for the same reason.
    if (whole.state & TVIS_EXPANDED) Expand(copy, TVE_EXPAND);
    return copy;
}

HTREEITEM WTreeCtrl::MoveBranch(HTREEITEM branch, HTREEITEM parent, HTREEITEM after) {
    // After itself the branch would stay where it is, so null reports that nothing was moved.
    if (after == branch) return nullptr;
    const HTREEITEM moved = CopyBranch(branch, parent, after);
    // The original goes only once the whole branch has been copied. Handles into it are dead
    // afterwards; callers must go on with the one returned.
    if (moved) DeleteItem(branch);
    return moved;
}

void WTreeCtrl::GenerateContextMenu(CMenu&, CPoint*) {}

HTREEITEM WTreeCtrl::InvokeTreeContextMenu(CMenu& menu, CPoint* point) {
    HTREEITEM item = point ? HitTest(*point) : nullptr;
    // A point beside all items falls back to the selection, while the menu still opens at that
    // point.
    if (!item) item = GetSelectedItem();
    CPoint at;
    if (point) {
        at = ClientToScreen(*point);
    } else {
        CRect rect;
        if (item && GetItemRect(item, rect, TRUE)) {
            at = ClientToScreen(CPoint(rect.left, rect.bottom));
        } else {
            at = ClientToScreen(CPoint(0, 0));
        }
    }
    if (item) EnsureVisible(item);
    if (!menu.GetSafeHmenu() || menu.GetMenuItemCount() <= 0) return item;

    const Watch<CWnd> self(this);
    // Marks the item for as long as the menu is open, without changing the selection.
    SelectDropTarget(item);
    const int chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    // The menu's message loop may have destroyed the tree, and then neither the object nor the
    // item may be touched.
    if (!self) return nullptr;
    SelectDropTarget(nullptr);
    // TPM_RETURNCMD makes the menu return the command instead of posting it, so the mark is gone
    // before the command runs. 0 means that nothing was chosen.
    if (chosen != 0) SendMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return item;
}

void WTreeCtrl::OnContextMenu(CWnd*, CPoint screenPoint) {
    // A menu asked for with the keyboard comes without a point.
    const bool fromKeyboard = screenPoint.x == -1 && screenPoint.y == -1;
    CPoint point = fromKeyboard ? CPoint() : ScreenToClient(screenPoint);
    CPoint* where = fromKeyboard ? nullptr : &point;
    CMenu menu;
    GenerateContextMenu(menu, where);
    if (menu.GetSafeHmenu()) InvokeTreeContextMenu(menu, where);
}

// The control ends a right click in a tracking loop of its own, which leaves nothing for the context menu.
void WTreeCtrl::OnRightClick(NMHDR*, LRESULT* result) {
    *result = 1;
    CPoint pointer;
    GetCursorPos(&pointer);
    // Carries screen coordinates, as the system's own message does, so OnContextMenu treats both
    // alike.
    SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(pointer.x, pointer.y));
}

void WTreeCtrl::RestartLabelEdit(HTREEITEM item, const CString& text) {
    // One request is held at a time. A second call before the message arrives replaces the first,
    // and the later message then finds no item.
    m_restartItem = item;
    m_restartText = text;
    PostMessage(kMsgRestartLabelEdit);
}

LRESULT WTreeCtrl::OnRestartEdit(WPARAM, LPARAM) {
    const HTREEITEM item = std::exchange(m_restartItem, nullptr);
    if (!item) return 0;
    // The control edits a label only while it has the focus.
    SetFocus();
    if (const HWND edit = EditLabel(item)) {
        ::SetWindowText(edit, m_restartText);
        ::SendMessage(edit, EM_SETSEL, 0, -1);
    }
    return 0;
}

BOOL WTreeCtrl::OnBeginDrag(HTREEITEM, DragStart&) {
    return FALSE;
}

void WTreeCtrl::OnEndDrag(HTREEITEM, const DragEnd&) {}

void WTreeCtrl::OnBeginDragNotify(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const NMTREEVIEW*>(header);
    if (notice->itemNew.hItem) RunDrag(notice->itemNew.hItem, header->code == TVN_BEGINRDRAG);
}

void WTreeCtrl::RunDrag(HTREEITEM item, BOOL) {
    COleDataSource data;
    DragStart start{data};
    if (!OnBeginDrag(item, start) || start.effects == DROPEFFECT_NONE) return;

    const Watch<CWnd> self(this);
    DragEnd end;
    {
        DragSource source(*this, item);
        // The litter flag is meant for the source object and is taken out of the effects offered
        // to OLE below.
        if (start.effects & kDropEffectLitter) source.SetLittering(kDropEffectLitter);
        CPoint pointer;
        GetCursorPos(&pointer);
        const CRect startRect(pointer, pointer);
        end.effect = data.DoDragDrop(start.effects & ~kDropEffectLitter, &startRect, source);
        // The drop may have destroyed the tree. Leaving here still ends the drag image, because
        // the source keeps no reference to the tree.
        if (!self) return;
        end.litterEffect = source.GetLitterEffect();
        end.canceled = source.IsCanceled();
    }
    // The control takes the dragged item for its drop target once this notification returns, so the end,
    // which may delete that item, waits until then.
    m_endedDrags.push_back({item, end});
    PostMessage(kMsgEndTreeDrag);
}

LRESULT WTreeCtrl::OnEndTreeDrag(WPARAM, LPARAM) {
    // Removes the drop mark that the control set after the drag notification returned.
    SelectDropTarget(nullptr);
    const Watch<CWnd> self(this);
    while (self && !m_endedDrags.empty()) {
        const EndedDrag ended = m_endedDrags.front();
        // Copied and removed before the call, because OnEndDrag may start another drag, which
        // appends to this vector, or destroy the tree. One message can empty the list; those after
        // it find nothing to do.
        m_endedDrags.erase(m_endedDrags.begin());
        OnEndDrag(ended.item, ended.end);
    }
    return 0;
}

HTREEITEM WTreeCtrl::HiliteItemAt(CPoint point, std::unique_ptr<WHilite>& hilite) {
    const HTREEITEM item = HitTest(point);
    // Only creates the mark; it is drawn when its Show is called. Over empty space `hilite` keeps
    // what it held.
    if (item) hilite = std::make_unique<TreeDropHilite>(*this, item);
    return item;
}

void WTreeCtrl::ShowDragImage(BOOL show) {
    ImageList_DragShowNolock(show);
}

void WTreeCtrl::OnDestroy() {
    // The registration belongs to the window handle, so it is revoked while that handle is still
    // valid.
    RevokeDropTarget();
    Default();
}

WTreeEdit* WTreeEdit::Subclass(HWND edit) {
    if (!edit || !IsWindow(edit)) return nullptr;
    auto* object = new WTreeEdit;
    if (!object->SubclassWindow(edit)) {
        // PostNcDestroy never comes for an object that was not attached, so it is deleted here.
        // After success the object deletes itself and the caller must not.
        delete object;
        return nullptr;
    }
    return object;
}

BEGIN_MESSAGE_MAP(WTreeEdit, CEdit)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

BOOL WTreeEdit::PreTranslateMessage(MSG* message) {
    const UINT kind = message->message;
    // Keys pressed with Alt arrive as WM_SYSKEYDOWN and are left to the usual handling.
    if (kind != WM_KEYDOWN && kind != WM_KEYUP && kind != WM_CHAR) return FALSE;
    // Does the message loop's own work for these keys, then answers TRUE so that nothing else
    // handles them. Without this call no WM_CHAR would follow a key press.
    TranslateMessage(message);
    DispatchMessage(message);
    return TRUE;
}

UINT WTreeEdit::OnGetDlgCode() {
    return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS;
}
