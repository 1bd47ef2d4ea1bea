// WZorvaTabCtrl, a tab control that lays out, paints and hit-tests its tabs itself, on any of the four sides.
// When the tabs do not all fit, it shows those around the selected one and a button that lists them all.
//
// The caller inserts the system's tab as usual and then registers it here with InsertItem. A tab's size is
// its length along the row and its thickness across it, whatever the side.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/tab_control.h"
#include "zrvui/api.h"

enum TabSide : int { kTabsCurrent, kTabsLeft, kTabsRight, kTabsTop, kTabsBottom };

// What a hit test answers instead of an index.
constexpr int kTabHitNothing = -1;
constexpr int kTabHitMenuButton = -2;

// Why the selection changes.
constexpr UINT kTabSelectedByUser = 1;
constexpr UINT kTabSelectedByProgram = 2;

// What goes with TCN_SELCHANGING, which a non-zero answer refuses, and with TCN_SELCHANGE.
struct TabSelectionNotice {
    NMHDR header;
    int selection;
    UINT code;
};

class ZRVUI_API WZorvaTabCtrl : public CTabCtrl {
    DECLARE_DYNAMIC(WZorvaTabCtrl);

public:
    struct TC_TABITEM {
        int index = 0;  // At the time of its registration.
        CSize current;
        CSize text;
        CSize verticalText;
        CSize icon;  // The grip.
        HBITMAP image = nullptr;
        CRect imageRect;
        CString label;
    };

    // Which tabs are shown, and what marks the others.
    struct Row {
        int first = -1;
        int last = -1;
        CRect menuButton;
        CRect endStrip;
        CRect startStrip;
    };

    virtual void PaintTabContent(int index, CDC* dc, CRect rect);
    virtual void SetTabSide(int side);
    // The tab to select afterwards.
    virtual int QueryTabSelectionOnDelete(int deleted) { return std::max(deleted - 1, 0); }
    virtual int QueryTabSelectionOnInsert(int /*inserted*/) { return GetMaxIndex(); }
    virtual void OnUpdateSelectionFromMenu(int index) { SetTCTabSelection(index, kTabSelectedByUser, TRUE); }
    // These two notify the parent.
    virtual void OnSelChanging(UINT code);
    virtual void OnSelChange(UINT code);

    // Tabs. An image is borrowed, and at most 16 by 16 pixels of it are shown.

    void InsertItem(int item, const char* text, HBITMAP image, const CRect* imageRect);
    // The string ID 0, like no text at all, stands for the text of the system's tab.
    void InsertItem(int item, UINT stringId, HBITMAP image, const CRect* imageRect);
    void InsertItem(int item, HBITMAP image, const CRect* imageRect);
    int GetNbTabs() const { return static_cast<int>(m_tabs.size()); }
    int GetMaxIndex() const { return GetNbTabs() - 1; }
    void GetTabItemText(int index, CString& text) const;
    // The tab keeps the size that its first text gave it.
    void SetTabItemText(int index, const CString& text, BOOL relayout);
    // Tabs that are registered under this style start with a grip.
    void SetHasIconStyle(BOOL on);
    BOOL GetHasIconStyle() const { return (GetStyle() & TCS_FORCEICONLEFT) != 0; }

    // Selection

    void SetTCTabSelection(int index, UINT code, BOOL relayout);
    int GetSelectedItem() const { return m_selected; }
    // Neither notifies nor paints.
    void SetSelectedItem(int index) { m_selected = index; }
    int GetTabIndexUnderCursor() const { return m_hot; }
    void SetTabIndexUnderCursor(int oldIndex, int newIndex);
    void ResetIndexUnderCursorPos() { SetTabIndexUnderCursor(m_hot, kTabHitNothing); }

    // Layout, in client coordinates

    int GetTabSide() const;
    BOOL IsVisibleItem(int index) const { return index >= m_row.first && index <= m_row.last; }
    int TCHitTest(CPoint point) const;
    // Between the area of a page and the rectangle of the whole control.
    void TCAdjustRect(BOOL larger, CRect* rect, int side) const;
    // Empty for a tab that is not shown.
    void GetTabItemRect(int index, CRect* rect, int side = kTabsCurrent) const;
    // As laid out; without its text; with all of it.
    CSize GetCurTabSize(int index) const;
    CSize GetMinTabSize(int index) const;
    CSize GetTabSize(int index) const;
    CSize GetMinimizedSize() const { return {}; }
    void RecalcLayout();

    // Painting

    // Without `all`, only what depends on the length of the row.
    void InvalidateTabCtrl(BOOL all);
    void ShowPageBorder(BOOL show) { m_showPageBorder = show; }
    BOOL QueryShowPageBorder() const { return m_showPageBorder; }
    void PaintClientArea() { OnPaint(); }
    void PaintNCArea() {}

protected:
    enum Look : int { kLook3D = 1, kLookFlat = 2 };

    BOOL VerticalTabs() const { return LeftTabs() || RightTabs(); }
    BOOL HorzTabs() const { return !VerticalTabs(); }
    BOOL LeftTabs() const { return GetTabSide() == kTabsLeft; }
    BOOL RightTabs() const { return GetTabSide() == kTabsRight; }
    BOOL TopTabs() const { return GetTabSide() == kTabsTop; }
    BOOL BottomTabs() const { return GetTabSide() == kTabsBottom; }

    void UpdateShownItems();
    // The band that the tabs stand in.
    CRect GetTabsRect(int side = kTabsCurrent) const;
    CSize GetIconSize(int index) const;
    CSize GetImageSize(int index) const;
    // The layout works as if the tabs were on top.
    CRect TopToCurrent(CRect rect) const;
    CRect CurrentToTop(CRect rect) const;

    void PopupMenu(CPoint point);
    void UpdateHotTrackDisplay(int index, BOOL update);
    void TabUnderCursorInNCArea(UINT hitCode);

    void PaintBorders(CDC* dc);
    void PaintFlatBorders(CDC* dc);
    void PaintTabs(CDC* dc, int look);
    void PaintTab(CDC* dc, const CRect& rect, int look, UINT flags, BOOL selected);
    void PaintCutOff(CDC* dc, CRect rect, UINT which, BOOL selected);
    void PaintIcon(CDC* dc, const CRect& rect);
    void PaintImage(CDC* dc, HBITMAP image, const CRect& source, const CRect& target);
    void PaintMenuButton();

    void PreSubclassWindow() override;
    void PostNcDestroy() override;

    void OnLButtonDown(UINT keys, CPoint point);
    void OnNcLButtonDown(UINT hitCode, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnNcMouseMove(UINT hitCode, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnNcPaint() {}
    void OnWindowPosChanged(WINDOWPOS* position);
    LRESULT OnDeleteItem(WPARAM item, LPARAM);
    LRESULT OnHitTest(WPARAM, LPARAM info);
    LRESULT OnAdjustRect(WPARAM larger, LPARAM rect);
    LRESULT OnSetPadding(WPARAM, LPARAM padding);
    LRESULT OnCMNotifyWnd(WPARAM question, LPARAM query);
    LRESULT OnMouseEnter(WPARAM, LPARAM);
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    // For a derived class that wants TCM_SETCURSEL and TCM_GETCURSEL to mean this control's selection.
    LRESULT OnSetCurSel(WPARAM index, LPARAM) { return std::exchange(m_selected, static_cast<int>(index)); }
    LRESULT OnGetCurSel(WPARAM, LPARAM) { return m_selected; }
    DECLARE_MESSAGE_MAP();

private:
    const TC_TABITEM* FindTab(int index) const;
    int ResolveSide(int side) const { return side == kTabsCurrent ? GetTabSide() : side; }
    int GetThickness() const { return GetTabSize(0).cy; }
    // From the top to the bottom or the right side.
    CSize GetFarSideOffset(int side) const;
    // Where a tab stands before the selection widens or narrows it, as if on top; empty when not shown.
    CRect GetTabSlot(int index) const;
    // With the 2 pixels at its outer edge by which a hot tab rises.
    CRect Raised(CRect rect) const;
    bool IsHot(int index) const { return m_mouseInside && m_hot == index; }
    bool IsCutAtStart(int index) const { return index == m_row.first && !m_row.startStrip.IsRectEmpty(); }
    bool IsCutAtEnd(int index) const { return index == m_row.last && !m_row.endStrip.IsRectEmpty(); }
    void InvalidateTab(int index);
    void PressMenuButton(bool pressed);
    LRESULT NotifyParent(UINT notification, UINT code);
    CRect GetPageRect() const;
    UINT GetOutlineFlags(int index) const;
    void PaintWholeTab(CDC* dc, int index, int look);

    std::vector<TC_TABITEM> m_tabs;
    Row m_row;
    int m_selected = -1;
    int m_hot = kTabHitNothing;
    CSize m_padding;
    bool m_mouseInside = false;
    bool m_selectionAllowed = true;
    bool m_menuButtonPressed = false;
    BOOL m_showPageBorder = TRUE;
};
