// Editing the menu tree: cut, copy and paste through the page's clipboard item, its context menu, keys, and
// drag and drop within it and from the command tree.
#include "controls/drag_payload.h"
#include "framework/window_messages.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize/menu_trees.h"
#include "zrvui/customize/resources.h"

namespace {

// GetKeyState is negative while the key is down, as its high bit is then set.
bool CtrlDown() {
    return GetKeyState(VK_CONTROL) < 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(WMenuTreeCtrl, WTreeCtrl)
    ON_COMMAND(ID_ZRVUI_MENU_TREE_CUT, OnCut)
    ON_COMMAND(ID_ZRVUI_MENU_TREE_COPY, OnCopy)
    ON_COMMAND(ID_ZRVUI_MENU_TREE_PASTE, OnPaste)
    ON_COMMAND(ID_ZRVUI_MENU_TREE_RENAME, OnRename)
    ON_COMMAND(ID_ZRVUI_MENU_TREE_DELETE, OnDelete)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void WMenuTreeCtrl::SendToPage(UINT command) {
    // SendMessage returns once the page has handled the command, so state set on the host around
    // this call is in force during the handling.
    if (CWnd* page = GetParent()) page->SendMessage(WM_COMMAND, command);
}

void WMenuTreeCtrl::CopyToClipboard(HTREEITEM item) {
    if (!m_host) return;
    m_host->ResetCutItem();
    m_cutPending = FALSE;
    m_host->SetClipboardItem(item, this, FALSE);
}

// Nothing is removed yet: the item merely looks cut until Paste moves it. The earlier cut is reset
// first, so that cutting the same item again does not end with its normal look.
void WMenuTreeCtrl::OnCut() {
    const HTREEITEM item = ContextOrSelection();
    if (!m_host || !item) return;
    m_host->ResetCutItem();
    SetCutLook(item, TRUE);
    m_cutPending = TRUE;
    m_host->SetClipboardItem(item, this, TRUE);
}

void WMenuTreeCtrl::OnCopy() {
    if (const HTREEITEM item = ContextOrSelection()) CopyToClipboard(item);
}

void WMenuTreeCtrl::OnRename() {
    if (const HTREEITEM item = ContextOrSelection()) EditLabel(item);
}

void WMenuTreeCtrl::OnDelete() {
    // The item under the context menu can differ from the selection, so it is handed to the page
    // explicitly.
    if (m_host && m_contextItem) m_host->SetTargetHandle(m_contextItem);
    SendToPage(IDC_ZRVUI_MENU_PAGE_REMOVE);
}

// Returns TRUE only if something was inserted, which OnDrop passes on. If the paste is refused,
// the function leaves before the clipboard is cleared, so a cut stays pending and can be pasted
// elsewhere.
BOOL WMenuTreeCtrl::Paste() {
    const HTREEITEM target = ContextOrSelection();
    const HTREEITEM clip = m_host ? m_host->GetClipboardItem() : nullptr;
    WTreeCtrl* source = m_host ? m_host->GetClipboardSource() : nullptr;
    // Cleared once the target is known, so that later commands work on the selection again.
    m_contextItem = nullptr;
    if (!clip || !source || !target) return FALSE;
    const BOOL cut = m_host->IsClipboardCut() && source == this;

    HTREEITEM pasted = nullptr;
    // Pasting a cut item onto itself cancels the cut: the look and the clipboard are reset, the
    // change flag is not set and the result is FALSE.
    if (cut && clip == target) {
        SetCutLook(clip, FALSE);
    } else {
        pasted = source == this && GetChildItem(clip) ? PasteBranch(clip, target, cut)
                                                      : PasteItem(clip, source, target, cut);
        if (!pasted) return FALSE;
        SelectItem(pasted);
        m_host->SetChangedFlag(TRUE, TRUE);
    }
    if (cut) {
        m_cutPending = FALSE;
        m_host->SetClipboardItem(nullptr, nullptr, FALSE);
    }
    return pasted != nullptr;
}

HTREEITEM WMenuTreeCtrl::PasteBranch(HTREEITEM clip, HTREEITEM target, BOOL cut) {
    // The next visible item is the first child exactly when the popup is expanded. An open popup
    // takes the branch in as its first child; otherwise the branch goes right behind the target.
    const bool expandedPopup = GetChildItem(target) && GetNextVisibleItem(target) == GetChildItem(target);
    const bool first = expandedPopup && clip != target;
    const HTREEITEM parent = first ? target : GetParentItem(target);
    const HTREEITEM after = first ? TVI_FIRST : target;
    // Checked before anything moves, so a branch that would lie too deep leaves the tree
    // unchanged.
    if (!HasRoomBelow(parent, LevelsOf(clip))) return nullptr;
    // The branch refuses to go anywhere inside itself.
    const HTREEITEM oldParent = GetParentItem(clip);
    const HTREEITEM pasted = cut ? MoveBranch(clip, parent ? parent : TVI_ROOT, after)
                                 : CopyBranch(clip, parent ? parent : TVI_ROOT, after);
    if (!pasted) return nullptr;
    if (cut) {
        SetCutLook(pasted, FALSE);
        // Moving the last item out leaves the old popup empty, and it needs a marker to stay
        // usable as a target.
        if (oldParent && !GetChildItem(oldParent)) AddEmptyMarker(oldParent);
    }
    // An empty marker made obsolete by the paste sits next to the branch: after it when it went in
    // as first child, before it when the marker was the target.
    const HTREEITEM beside = first ? GetNextSiblingItem(pasted) : GetPrevSiblingItem(pasted);
    if (IsEmptyMarker(beside)) DeleteItem(beside);
    return pasted;
}

// Inserts a single item right after the target, never inside it. From this tree the data is
// copied; from the command tree it is built from the item's ID and text.
HTREEITEM WMenuTreeCtrl::PasteItem(HTREEITEM clip, WTreeCtrl* source, HTREEITEM target, BOOL cut) {
    auto data = std::make_unique<WMenuItemData>();
    CString text = source->GetItemText(clip);
    if (source == this) {
        if (const WMenuItemData* original = GetMenuData(clip)) *data = *original;
    } else {
        data->id = static_cast<int>(source->GetItemData(clip));
        data->command = text;
        if (data->id == kDynamicMenuItemId) {
            // The category that the command is listed under, which another category may share its name with.
            if (const auto* commands = dynamic_cast<WMenuCommand*>(source))
                data->category = commands->GetCategoryNameOf(clip);
            const WIDManager* ids = GetZrvUiData() ? GetZrvUiData()->GetIDManager() : nullptr;
            // Looking the category up by command name is the fallback for when the source could
            // not supply it.
            if (ids && data->category.IsEmpty()) data->category = ids->GetCategoryNameFromCmd(text);
        }
    }

    int icon = kCommandIcon;
    const bool separator = source == this && IsSeparatorMarker(clip);
    if (separator) {
        icon = kMarkerIcon;
        // Separators carry no data, as in FillFromMenu.
        data.reset();
    } else if (m_manager && m_manager->IsMenuPlaceHolder(data->id)) {
        icon = kPlaceHolderIcon;
        GetPlaceHolderText(data->id, text);
    }

    const HTREEITEM parent = GetParentItem(target);
    const HTREEITEM pasted = Insert(text, icon, parent, target, data.release());
    // The marker served as the insertion point, so it can go only after the insert.
    if (IsEmptyMarker(target)) DeleteItem(target);
    // The cut original goes last. If it was alone in its popup and is pasted there, the new item
    // is already in place and RemoveBranch adds no marker.
    if (cut) RemoveBranch(clip);
    return pasted;
}

void WMenuTreeCtrl::GenerateContextMenu(CMenu& menu, CPoint* point) {
    CMenu resource;
    if (!resource.LoadMenu(IDR_ZRVUI_MENU_TREE_MENU)) return;
    const HMENU popup = GetSubMenu(resource, 0);
    if (!popup) return;
    // RemoveMenu detaches the popup without destroying it. Otherwise it would be destroyed along
    // with resource when the function returns, while menu still holds it.
    RemoveMenu(resource, 0, MF_BYPOSITION);
    menu.Attach(popup);

    // Without a point, or with one that hits no item, the menu refers to the selected item.
    HTREEITEM item = point ? HitTest(*point) : nullptr;
    if (!item) item = GetSelectedItem();
    m_contextItem = item;
    if (item) EnsureVisible(item);

    const HTREEITEM clip = m_host ? m_host->GetClipboardItem() : nullptr;
    // A branch from this tree cannot be pasted below itself, but pasting onto the very same item
    // is offered.
    const bool noPaste =
        !clip || (clip != item && m_host->GetClipboardSource() == this && IsSelfOrAncestor(clip, item));
    if (noPaste) DeleteMenu(menu, ID_ZRVUI_MENU_TREE_PASTE, MF_BYCOMMAND);
    if (IsEmptyMarker(item)) {
        for (const UINT id : {ID_ZRVUI_MENU_TREE_COPY, ID_ZRVUI_MENU_TREE_CUT, ID_ZRVUI_MENU_TREE_RENAME,
                              ID_ZRVUI_MENU_TREE_DELETE})
            DeleteMenu(menu, id, MF_BYCOMMAND);
        // Positions count what the deletions by command have left, so these two come after them,
        // the higher position first.
        DeleteMenu(menu, 1, MF_BYPOSITION);
        if (noPaste) DeleteMenu(menu, 0, MF_BYPOSITION);
    } else if (IsSeparatorMarker(item) || IsPlaceHolder(item)) {
        // Separators are recognised by their text, so a renamed one would no longer count as a
        // separator.
        DeleteMenu(menu, ID_ZRVUI_MENU_TREE_RENAME, MF_BYCOMMAND);
    } else if (!CanDeleteItem(item)) {
        DeleteMenu(menu, ID_ZRVUI_MENU_TREE_DELETE, MF_BYCOMMAND);
    }
}

void WMenuTreeCtrl::OnKeyDown(UINT key, UINT, UINT) {
    const HTREEITEM item = GetSelectedItem();
    // Keys act on the selection, so a context item left from an earlier menu must not take
    // precedence.
    m_contextItem = nullptr;
    const HTREEITEM clip = m_host ? m_host->GetClipboardItem() : nullptr;
    if (key == VK_DELETE) {
        if (CanDeleteItem(item)) SendToPage(IDC_ZRVUI_MENU_PAGE_REMOVE);
    } else if (key == 'C' && CtrlDown()) {
        if (item && !IsEmptyMarker(item)) OnCopy();
    } else if (key == 'V' && CtrlDown()) {
        const bool intoItself =
            clip && clip != item && m_host->GetClipboardSource() == this && IsSelfOrAncestor(clip, item);
        if (clip && !intoItself) Paste();
    } else if (key == 'X' && CtrlDown()) {
        // A second Ctrl+X is ignored while a cut from this tree is pending.
        if (item && !IsEmptyMarker(item) && !IsCutPending()) OnCut();
    } else {
        if (key == VK_F2 && item) EditLabel(item);
        Default();
    }
}

void WMenuTreeCtrl::OnChar(UINT character, UINT, UINT) {
    constexpr UINT kCtrlC = 3;
    constexpr UINT kCtrlV = 22;
    constexpr UINT kCtrlX = 24;
    // Ctrl+C, Ctrl+V and Ctrl+X also arrive as characters 3, 22 and 24, the letters' places in the
    // alphabet. They were handled on key down, so the tree control must not take them as typed
    // search text.
    if (character != kCtrlC && character != kCtrlV && character != kCtrlX) Default();
}

void WMenuTreeCtrl::OnDestroy() {
    // The data is freed while the control still has its items; once the window is gone, they can
    // no longer be walked.
    for (HTREEITEM item = GetRootItem(); item; item = GetNextSiblingItem(item)) DeleteBranchData(item);
    WTreeCtrl::OnDestroy();
}

// Puts the item on the page's clipboard as a copy, so that a drop runs through the same Paste. The
// original is taken out later, in OnEndDrag, if the drag ends as a move.
BOOL WMenuTreeCtrl::OnBeginDrag(HTREEITEM item, DragStart& start) {
    if (!item || IsEmptyMarker(item)) return FALSE;
    m_contextItem = item;
    CopyToClipboard(item);
    // The payload names the item only if it is a popup, as DropHitTest needs it just to refuse a
    // drop inside the dragged branch.
    CachePayload(start.data, GetMenuClipboardFormat(), GetChildItem(item) ? item : HTREEITEM{});
    start.effects =
        CanDeleteItem(item) ? DROPEFFECT_MOVE | DROPEFFECT_COPY | kDropEffectLitter : DROPEFFECT_COPY;
    return TRUE;
}

void WMenuTreeCtrl::OnEndDrag(HTREEITEM item, const DragEnd& end) {
    m_contextItem = nullptr;
    if (!m_host || !item) return;
    const BOOL thrownAway = end.litterEffect != DROPEFFECT_NONE || end.effect == kDropEffectLitter;
    // Paste has already inserted the copy, so the original is removed with the quiet flag set.
    // Throwing an item away sends the same command without the flag.
    if (end.effect == DROPEFFECT_MOVE) {
        m_host->SetTargetHandle(item);
        m_host->SetQuietRemoval(TRUE);
        SendToPage(IDC_ZRVUI_MENU_PAGE_REMOVE);
        m_host->SetQuietRemoval(FALSE);
    } else if (thrownAway) {
        m_host->SetTargetHandle(item);
        SendToPage(IDC_ZRVUI_MENU_PAGE_REMOVE);
    }
}

BOOL WMenuTreeCtrl::IsDataAcceptable(COleDataObject* data) {
    return IsOwnMenuDrag(data);
}

DROPEFFECT WMenuTreeCtrl::DropHitTest(CPoint point, std::unique_ptr<WHilite>& hilite) {
    const HTREEITEM target = HiliteItemAt(point, hilite);
    const auto popup = ReadOwnPayload<HTREEITEM>(GetDragData(), GetMenuClipboardFormat());
    // The payload can be present yet hold a null handle, which marks a single item; such items may
    // be dropped anywhere.
    if (popup && *popup && IsSelfOrAncestor(*popup, target)) {
        hilite.reset();
        return DROPEFFECT_NONE;
    }
    return DROPEFFECT_COPY | DROPEFFECT_MOVE;
}

void WMenuTreeCtrl::OnDragLeave() {
    // The drag image is hidden while the drop highlight changes, as repainting beneath it would
    // leave traces on the screen.
    ShowDragImage(FALSE);
    SelectDropTarget(nullptr);
    ShowDragImage(TRUE);
    WTreeCtrl::OnDragLeave();
}

BOOL WMenuTreeCtrl::OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) {
    OnDragLeave();
    if (!IsOwnMenuDrag(data) || !(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE))) return FALSE;
    m_contextItem = HitTest(point);
    // A drop that put nothing in must not end as a move, which would take the dragged item away.
    return Paste();
}
