// WZorvaDockPSheet, the tabbed group of page dockers, and its tab strip. The docking bars make and delete
// groups as pages come and go. A group owns its pages, and takes its title and its sizes from the active one.
#pragma once

#include <vector>

#include "zrvui/docking/dock_page.h"
#include "zrvui/docking/tab_ctrl.h"

class WZorvaDockPSheet;

// A tab can be dragged out of its group, and its context menu hides it.
class ZRVUI_API WZorvaDockTab : public WZorvaTabCtrl {
    DECLARE_DYNAMIC(WZorvaDockTab);

public:
    explicit WZorvaDockTab(WZorvaDockPSheet& group) : m_group(group) {}

    int QueryTabSelectionOnDelete(int deleted) override;
    void OnUpdateSelectionFromMenu(int index) override;
    void OnSelChange(UINT code) override;

    // The tabs stand on the side of the frame that the group is docked on, or else on top.
    static TabSide SideFor(DockBarPos position);

protected:
    void PreSubclassWindow() override;

    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnContextMenu(CWnd* window, CPoint point);
    DECLARE_MESSAGE_MAP();

private:
    void ExpandBar();
    void HidePage(int index);

    WZorvaDockPSheet& m_group;
    CPoint m_ptPress;
    bool m_bDragArmed = false;
};

class ZRVUI_API WZorvaDockPSheet : public WPlugInWindow<CPropertySheet>, public WZorvaDockObj {
    DECLARE_DYNCREATE(WZorvaDockPSheet);

public:
    WZorvaDockPSheet();
    ~WZorvaDockPSheet() override;

    void SetLastRect(DockBarPos position, const CRect& rect) override;
    void SetDefaultRects() override;
    void SetNewMinimizedState(BOOL minimized) override;
    BOOL IsContainerItem() override { return TRUE; }
    CWnd* FindWindowObject(CRuntimeClass* runtimeClass) override;
    CWnd* FindWindowObject(int id) override;
    int GetItemCount() override { return GetPageCount(); }
    void SetDockPos(DockBarPos position) override;
    CString GetObjTitle() override;
    void SetDockLine(int line) override;
    BOOL CanDockHere(DockBarPos position) override;
    // The tabs serve as the title button.
    BOOL DrawMinimizedButton(CDC* dc, DockBarPos position, const CRect& rect) override;
    BOOL InsertDockItem(WZorvaDockObj* item) override;
    BOOL ActivateDockItem(WZorvaDockObj* item) override;
    // Between the size of a page and that of the group.
    void GetAdjustedRect(CRect& result, const CRect& source, BOOL larger) override;
    WZorvaDockObj* GetDockItem(int index) override { return GetDockPage(index); }
    BOOL RemoveDockItem(WZorvaDockObj* item) override;
    BOOL CreateDockingObj(CWnd* parent, const CPoint* point) override;
    // Loading skips the pages of unknown classes, so it may leave the group empty.
    BOOL Archive(CArchive& archive, int version) override;
    CRect GetMinRect() override;
    void GetLastRect(DockBarPos position, CRect& rect) override;
    virtual void OnTabCtrlSelChange(NMHDR* header, LRESULT* result);

    // The group owns a page from its adding until its removal.
    void AddPage(WZorvaDockPPage* page);
    void RemoveDockPage(WZorvaDockPPage* page) { RemoveDockPage(GetPageIndex(page)); }
    void RemoveDockPage(int index) { RemovePage(index); }
    BOOL SetActiveDockPage(WZorvaDockPPage* page) { return SetActivePage(page); }
    BOOL SetActiveDockPage(int index) { return SetActivePage(index); }
    void LayoutPages(CRect rect);
    BOOL IsCreated() const { return m_bCreated; }
    BOOL IsOldComCtl32Dll() const { return m_bOldComCtl32Dll; }

protected:
    static int GroupIDGenerator();
    void CheckComCtl32DllVersion();

    BOOL OnInitDialog() override;
    void PostNcDestroy() override { m_bCreated = FALSE; }
    // Help follows the active page.
    void _AddPlugIns() override;

    void OnClose();
    // What's This for a control of the active page.
    void OnContextMenu(CWnd* window, CPoint point);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnLButtonDown(UINT keys, CPoint point);
    LRESULT OnSetCurSel(WPARAM index, LPARAM);
    LRESULT OnAddPage(WPARAM, LPARAM);
    LRESULT OnRemovePage(WPARAM index, LPARAM);
    LRESULT OnIsDialogMessage(WPARAM, LPARAM message);
    DECLARE_MESSAGE_MAP();

    BOOL m_bOldComCtl32Dll = FALSE;
    WZorvaDockTab m_wndTab{*this};
    BOOL m_bCreated = FALSE;
    // The sheet-help plug-in's help ID, when the group is first used.
    int m_nSheetHelp = 1;
    static int m_nStaticGrpID;

private:
    WZorvaDockPPage* GetDockPage(int index) const { return dynamic_cast<WZorvaDockPPage*>(GetPage(index)); }
    WZorvaDockPPage* GetActiveDockPage() const { return GetDockPage(GetActiveIndex()); }
    std::vector<WZorvaDockPPage*> GetDockPages() const;
    void RegisterTab(int index);
    // The rectangle with, or without, the tabs on a side. Tabs that have no window take no room.
    CRect Adjusted(CRect rect, BOOL larger, TabSide side) const;
    // Gives the current message to the system, and follows it if that brings another page to the front.
    LRESULT ChangePages();
    LRESULT DefaultInPlace();
    void FitFloatFrame(CSize oldSize, CSize newSize);
    void StorePages(CArchive& archive, int version);
    bool LoadPages(CArchive& archive, int version);
    bool LoadPage(CArchive& archive, int version, const WZorvaDockObj& record);
};
