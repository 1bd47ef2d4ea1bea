#include "framework/tree_view.h"

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    InitCommonControls();
    return CWnd::Create(WC_TREEVIEW, nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after, LPARAM data) {
    TVINSERTSTRUCT insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.lParam = data;
    return InsertItem(insert);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    // Longer labels are cut by the control itself.
    constexpr int kLongestLabel = 1024;
    char buffer[kLongestLabel + 1] = {};
    TVITEM query{};
    query.mask = TVIF_TEXT;
    query.hItem = item;
    query.pszText = buffer;
    query.cchTextMax = kLongestLabel;
    if (!item || !GetItem(query)) return {};
    return query.pszText;
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
    TVITEM change{};
    change.mask = TVIF_TEXT;
    change.hItem = item;
    change.pszText = const_cast<char*>(text);
    return SetItem(change);
}

LPARAM CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEM query{};
    query.mask = TVIF_PARAM;
    query.hItem = item;
    return item && GetItem(query) ? query.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, LPARAM data) {
    TVITEM change{};
    change.mask = TVIF_PARAM;
    change.hItem = item;
    change.lParam = data;
    return SetItem(change);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TVITEM query{};
    query.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    query.hItem = item;
    if (!item || !GetItem(query)) return FALSE;
    image = query.iImage;
    selectedImage = query.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TVITEM change{};
    change.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    change.hItem = item;
    change.iImage = image;
    change.iSelectedImage = selectedImage;
    return SetItem(change);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TVITEM query{};
    query.mask = TVIF_CHILDREN;
    query.hItem = item;
    return item && GetItem(query) && query.cChildren != 0;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, RECT& rect, BOOL textOnly) const {
    // The message takes the item in the rectangle's place.
    *reinterpret_cast<HTREEITEM*>(&rect) = item;
    return SendMessage(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&rect)) != 0;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO test{};
    test.pt = point;
    const auto item =
        reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&test)));
    if (flags) *flags = test.flags;
    return (test.flags & TVHT_ONITEM) ? item : nullptr;
}
