// The system's tree view as a window object. It names the operations that its callers use; an item that does
// not exist reads as null, empty or 0.
#pragma once

#include "framework/window.h"

class ZRVFW_API CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    HTREEITEM InsertItem(const TVINSERTSTRUCT& insert) {
        return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
    }
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST, LPARAM data = 0);
    BOOL DeleteItem(HTREEITEM item) {
        return SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }

    BOOL GetItem(TVITEM& item) const {
        return SendMessage(TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0;
    }
    BOOL SetItem(const TVITEM& item) {
        return SendMessage(TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item)) != 0;
    }
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const char* text);
    LPARAM GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, LPARAM data);
    // Both answer FALSE for an item that does not exist.
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    // Whether the item shows a button: it has children, or says it will have.
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL GetItemRect(HTREEITEM item, RECT& rect, BOOL textOnly) const;
    UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    // A null item stands for the root, whose first child is the first root item.
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

    BOOL Select(HTREEITEM item, UINT code) {
        return SendMessage(TVM_SELECTITEM, code, reinterpret_cast<LPARAM>(item)) != 0;
    }
    BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
    BOOL SelectDropTarget(HTREEITEM item) { return Select(item, TVGN_DROPHILITE); }
    BOOL Expand(HTREEITEM item, UINT code) {
        return SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)) != 0;
    }
    BOOL EnsureVisible(HTREEITEM item) {
        return SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    BOOL SortChildren(HTREEITEM item) {
        return SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    // The item at a point of the client area, or null.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;

    HIMAGELIST SetImageList(HIMAGELIST images, int kind = TVSIL_NORMAL) {
        return reinterpret_cast<HIMAGELIST>(
            SendMessage(TVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(images)));
    }
    // The caller owns the list.
    HIMAGELIST CreateDragImage(HTREEITEM item) {
        return reinterpret_cast<HIMAGELIST>(
            SendMessage(TVM_CREATEDRAGIMAGE, 0, reinterpret_cast<LPARAM>(item)));
    }

    // Label editing. The edit control belongs to the tree.
    HWND EditLabel(HTREEITEM item) {
        return reinterpret_cast<HWND>(SendMessage(TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(item)));
    }
    HWND GetEditControl() const { return reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)); }
};
