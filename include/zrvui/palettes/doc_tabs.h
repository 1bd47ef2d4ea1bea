// Document tabs: the host keeps one tab per open document in a WDocTabCtrlDataSrc, and the tab controls
// linked to it show the tabs and pass the user's choice back through it. The list tells the host with a
// WM_NOTIFY of code kDocTabSelected, whose record is a DocTabSelection.
//
// The host owns the list, which must outlive the controls linked to it, and links the bar item to it
// (SetDataSource) before the bar creates the item's window, typically in a factory of its own.
#pragma once

#include <memory>
#include <vector>

#include "controls/data_link.h"
#include "framework/drag_drop.h"
#include "framework/tab_control.h"
#include "zrvui/toolbars/window_item.h"

// One tab, copied by value.
class ZRVUI_API WDocTabData {
public:
    CString m_strName;     // Shown on the tab.
    CString m_strToolTip;  // Shown as the tab's tip.
    DWORD m_dwData = 0;    // The host's, to tell its document.
};

// The code of the WM_NOTIFY that tells the host of a new selection.
constexpr UINT kDocTabSelected = 1;

struct DocTabSelection {
    NMHDR hdr;
    WDocTabData tab;
};

class ZRVUI_API WDocTabCtrlDataSrc : public WLinkCtrlDataSrc {
public:
    // The hints that the views receive. The latest index says which tab a change is about.
    enum Hint : DWORD { kSelectionChanged = 1, kTabChanged = 2, kTabInserted = 4, kTabRemoved = 8 };
    // How Remove, FindItem and OnActivateItem find a tab.
    enum Find : UINT { kByData = 1, kByName = 2 };

    WDocTabCtrlDataSrc();
    ~WDocTabCtrlDataSrc() override;

    int GetSize() const { return static_cast<int>(m_tabs.size()); }
    int GetCurSel() const { return m_curSel; }
    int GetLatestIndex() const { return m_latestIndex; }
    void SetLatestIndex(int index) { m_latestIndex = index; }

    // Both answer 0, and change nothing, for an index outside the list.
    BOOL GetTabData(int index, WDocTabData& tab) const;
    BOOL SetTabData(int index, const WDocTabData& tab);

    // Answers the new tab's index.
    int Add(const WDocTabData& tab);
    // From 0 to the count; the count appends. Answers the index, or -1 for another one.
    int InsertAt(int index, const WDocTabData& tab);
    // Leaves the selection's index as it is. FALSE for an index outside the list.
    BOOL RemoveAt(int index);
    // By name with kByName, else by host value with kByData.
    void Remove(const WDocTabData& tab, UINT flags);
    // By host value with kByData, else by name with kByName; -1 when there is no such tab.
    int FindItem(const WDocTabData& tab, UINT flags) const;

    // Selects the tab as the user would: FALSE for a negative index.
    BOOL OnActivateItem(int index);
    // By host value with kByData, and by name with kByName, which wins.
    BOOL OnActivateItem(const WDocTabData& tab, UINT flags);

    // -1 selects no tab. A selection tells the views and, unless it is -1, the host.
    void SetCurSel(int index);

protected:
    int GetIndexFromName(const WDocTabData& tab) const;
    int GetIndexFromDWORD(const WDocTabData& tab) const;

private:
    bool IsIndex(int index) const { return index >= 0 && index < GetSize(); }
    void NotifyHost();

    int m_curSel = -1;
    int m_latestIndex = -1;
    std::vector<std::unique_ptr<WDocTabData>> m_tabs;
};

// A tab control that shows a list and selects in it.
class ZRVUI_API WLinkedTabCtrl : public CTabCtrl, public WLinkCtrlDataView {
    DECLARE_DYNAMIC(WLinkedTabCtrl);

public:
    explicit WLinkedTabCtrl(WDocTabCtrlDataSrc* source = nullptr) : WLinkCtrlDataView(source) {}

    WDocTabCtrlDataSrc* GetTabList() const { return static_cast<WDocTabCtrlDataSrc*>(GetDataSource()); }

    BOOL UpdateView(DWORD hint) override;
    BOOL UpdateDataSrc(DWORD hint) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    DECLARE_MESSAGE_MAP();

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    LRESULT OnSetCurSel(WPARAM index, LPARAM);
};

class WTBITabCtrl;

// How long, in milliseconds, a drag must stay over a tab before it selects it.
inline constexpr DWORD kTabHoverDelay = 500;

// Selects the tab under a drag that stays over it for a while.
class ZRVUI_API WTabDropTarget : public COleDropTarget {
public:
    explicit WTabDropTarget(WTBITabCtrl& owner) : m_owner(owner) {}

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keys, CPoint point) override;
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;

private:
    // The tab under the point and its rectangle; -1 and an empty one for none.
    int TabAt(CPoint point, CRect& rect) const;

    WTBITabCtrl& m_owner;
    DWORD m_hoverStart = 0;
    CRect m_tabRect{0, 0, 0, 0};
};

// The arrows that the tab control shows when its tabs do not fit. They open the list of all tabs instead
// of scrolling.
class ZRVUI_API WTabUpDnButton : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(WTabUpDnButton);

protected:
    DECLARE_MESSAGE_MAP();

    void OnSize(UINT type, int width, int height);
    void OnPaint();
    void OnLButtonDown(UINT keys, CPoint point);
    LRESULT OnMouseEnter(WPARAM, LPARAM);
    LRESULT OnMouseLeave(WPARAM child, LPARAM);

private:
    void Draw(CDC& dc, const CRect& rect);

    int m_hover = 0;
    int m_pressed = 0;
};

// The strip of tabs as a bar item. It paints flat, tracks the tab under the pointer and gives each tab its
// tip; it takes the free length of its line.
class ZRVUI_API WTBITabCtrl : public WTBWindowItemOf<WPlugInWindow<WLinkedTabCtrl>> {
public:
    // Tab widths are set by AdjustTabSizes.
    static constexpr int kTabHeight = 16;
    // The room that the scroll button takes from the tabs, once they do not fit.
    static constexpr int kScrollRoom = 19;
    static constexpr UINT kFirstMenuCommand = 36865;

    WTBITabCtrl();

    static WZorvaToolBarItem* ConstructItem();

    void SetMaxTabSize(int width) { m_maxTabWidth = width; }
    void SetMinTabSize(int width) { m_minTabWidth = width; }
    // Sizes the tabs for a window rectangle, and takes over the scroll arrows once there are some.
    void AdjustTabSizes(CRect rect);
    // Lists the tabs at a point on the screen, and selects the one chosen.
    void PopupMenu(CPoint screenPoint);
    // Answers the command chosen, or 0.
    UINT CreatePopUpMenu(CPoint screenPoint);
    int GetTabIndexUnderCursor() const { return m_hotTab; }
    void SetTabIndexUnderCursor(int old, int hot);

    // Whether the whole tab shows, left of the scroll button.
    bool IsTabVisible(int index);
    WTabDropTarget& GetDropTarget() { return m_dropTarget; }

    void DestroyItem() override { delete this; }
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void GetToolTipText(CString& text, int part) override;
    WORD OnTBHitTest(CPoint point, CRect* rect) override;
    BOOL CanHaveFocus() override { return TRUE; }
    void EnableItem(BOOL /*enable*/) override {}
    int GetMinimumLength() override;

protected:
    DECLARE_MESSAGE_MAP();

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    void OnPaint();
    LRESULT OnNcHitTest(CPoint point);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnMouseMove(UINT keys, CPoint point);
    LRESULT OnMouseEnter(WPARAM, LPARAM);
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    LRESULT OnInsItem(WPARAM, LPARAM);
    LRESULT OnDelItem(WPARAM, LPARAM);

private:
    friend class WTabDropTarget;

    void Paint(CDC& dc, const CRect& clip);
    int VisibleRight();
    int HitTest(CPoint point);
    void AdjustAndRepaint();

    WTabDropTarget m_dropTarget{*this};
    int m_mouseOver = 0;
    int m_hotTab = -1;
    int m_maxTabWidth = 32767;
    int m_minTabWidth = 30;
    WTabUpDnButton m_scrollButton;
};
