// WZorvaDockObj, the mix-in that makes a window a docker: its identity, its place, the rectangles that it
// remembers for every place, and its move by drag and drop. All rectangles are in screen coordinates.
//
// A docker belongs to the docking bar that lists it, and a page to its group.
#pragma once

#include <array>

#include "framework/window.h"
#include "zrvui/api.h"
#include "zrvui/docking/dock_position.h"

class WDockingFloatFrame;
class WZorvaDockingManager;

class ZRVUI_API WZorvaDockObj {
public:
    class WDockDragSourceManager;

    WZorvaDockObj() = default;
    WZorvaDockObj(const WZorvaDockObj&) = default;
    WZorvaDockObj& operator=(const WZorvaDockObj&) = default;

    // While the docker's bar is minimised, the rectangle kept for expanding it is stored instead.
    virtual void SetLastRect(DockBarPos position, const CRect& rect);
    virtual void SetDefaultRects();
    virtual void SetNewMinimizedState(BOOL minimized);
    // Whether the docker is a group of others, which are its items.
    virtual BOOL IsContainerItem() { return FALSE; }
    virtual CWnd* FindWindowObject(CRuntimeClass* /*runtimeClass*/) { return nullptr; }
    virtual CWnd* FindWindowObject(int /*id*/) { return nullptr; }
    virtual int GetItemCount() { return 0; }
    virtual ~WZorvaDockObj() = default;
    virtual void SetDockPos(DockBarPos position);
    virtual CString GetObjTitle() { return m_strTitle; }
    virtual void SetDockLine(int line) { m_nDockLine = line; }
    virtual BOOL CanDockHere(DockBarPos /*position*/) { return TRUE; }
    // TRUE keeps a minimised bar from drawing a title button for the docker.
    virtual BOOL DrawMinimizedButton(CDC* /*dc*/, DockBarPos /*position*/, const CRect& /*rect*/) {
        return FALSE;
    }
    // The class of the group that the docker must live in, if it cannot stand alone.
    virtual CRuntimeClass* GetDockingContainer() { return nullptr; }
    // A group owns an item from its insertion until its removal.
    virtual BOOL InsertDockItem(WZorvaDockObj* /*item*/) { return FALSE; }
    virtual BOOL ActivateDockItem(WZorvaDockObj* /*item*/) { return FALSE; }
    virtual void GetAdjustedRect(CRect& /*result*/, const CRect& /*source*/, BOOL /*larger*/) {}
    virtual WZorvaDockObj* GetDockItem(int /*index*/) { return nullptr; }
    virtual BOOL RemoveDockItem(WZorvaDockObj* /*item*/) { return FALSE; }
    // Creates the docker's window. The point may be null.
    virtual BOOL CreateDockingObj(CWnd* /*parent*/, const CPoint* /*point*/) { return FALSE; }
    // Stores or loads what follows the docker's record in the docking file. FALSE means damage.
    virtual BOOL Archive(CArchive& /*archive*/, int /*version*/) { return TRUE; }
    // Only the size counts.
    virtual CRect GetMinRect();
    // A hidden position reads its visible one. Where the docker has never been, it gives the default.
    virtual void GetLastRect(DockBarPos position, CRect& rect);
    virtual BOOL IsResizable() { return TRUE; }

    // Gives the docker its window at a position. It does not enter it in that position's list.
    BOOL CreateObj(CRuntimeClass* runtimeClass, DockBarPos position, CPoint point);

    // Lets the user move the docker, for as long as the mouse button is down. FALSE when the pointer never
    // left its start. A group that the move empties is still there when this returns.
    BOOL DoDrag(CPoint point);
    BOOL OnObjectLButtonDown(UINT /*keys*/, CPoint point) { return DoDrag(point); }
    // The side whose docking bar is at a screen point; otherwise the floating position.
    static DockBarPos GetClosestDockBarPos(CPoint point);
    // Shifts the pointer's position so that a floating outline lies flush with what is near.
    CPoint ForceSnapping(CPoint point);
    // From the pointer to the top left corner of the outline, during a drag.
    CPoint GetGrabOffset() const { return m_ptGrabOffset; }
    static WORD GetClipFormat() { return ms_cfZorvaDockObject; }

    // Stores or loads the docker's record. A class that this run does not know loads as null; impossible
    // values throw CArchiveException.
    void ArchiveObject(CArchive& archive, int version);
    // Takes over all that a record holds. A group hands the group ID on to its items.
    void CopyObj(const WZorvaDockObj* other);
    // No record is shorter, in any version.
    static constexpr UINT kMinRecordSize = 164;

    // The two faces of one object. Each answers null for an object that lacks the other face.
    CWnd* GetDockWindow() { return dynamic_cast<CWnd*>(this); }
    static WZorvaDockObj* FromWindow(CWnd* window) { return dynamic_cast<WZorvaDockObj*>(window); }
    // Null until the window has been created.
    HWND GetDockHwnd();
    // The group on a docking bar that has this docker among its items, or null.
    WZorvaDockObj* FindGroup();
    // The docker's own float frame, or that of its group.
    WDockingFloatFrame* FindFloatFrame();

    int GetID() const { return m_nID; }
    void SetID(int id) { m_nID = id; }
    DockBarPos GetDockPos() const { return m_nDockPos; }
    DockBarPos GetPrevDockPos() const { return m_nPrevDockPos; }
    int GetDockLine() const { return m_nDockLine; }
    CRuntimeClass* GetRTC() const { return m_pRTC; }
    void SetRTC(CRuntimeClass* runtimeClass) { m_pRTC = runtimeClass; }
    DockType GetDockType() const { return m_nDockType; }
    void SetDockType(DockType type) { m_nDockType = type; }
    int GetGroupID() const { return m_nGroupID; }
    void SetGroupID(int id) { m_nGroupID = id; }
    DWORD GetCustomData() const { return m_dwCustomData; }
    void SetCustomData(DWORD data) { m_dwCustomData = data; }
    WDockingFloatFrame* GetWDockingFloatFrame() const { return m_pFloatFrame; }
    void SetWDockingFloatFrame(WDockingFloatFrame* frame);
    void GetCurRect(CRect& rect) const { rect = m_rectCur; }
    // Empty for a hidden position. The floating one stands in the middle of the screen.
    CRect GetDefaultRect(DockBarPos position);

    static WZorvaDockingManager* GetDockManager() { return m_pDockManager; }
    static void SetManager(WZorvaDockingManager* manager) { m_pDockManager = manager; }

protected:
    // Grows the rectangle to the minimum size.
    void SetCurRect(const CRect& rect);
    void SetMinimizedRect(const CRect& rect) { m_rectMinimized = rect; }
    void SetObjTitle(const CString& title);
    BOOL IsWindowMinimized() const;

    DockType m_nDockType = kDockTypeNone;
    DockBarPos m_nDockPos = kDockBarTop;
    DockBarPos m_nPrevDockPos = kDockBarTop;
    int m_nID = 0;
    int m_nDockLine = 0;
    CRuntimeClass* m_pRTC = nullptr;
    CPoint m_ptGrabOffset;
    CRect m_rectDefaultFloat;
    CRect m_rectDefaultVert;
    CRect m_rectDefaultHorz;
    CRect m_rectCur;
    std::array<CRect, kVisibleDockBarCount> m_lastRects;  // By position.
    CRect m_rectMinimized;                                // What to return to when the bar expands.
    CString m_strTitle;
    BOOL m_bFloatFrameWasVisible = FALSE;
    DWORD m_dwCustomData = 0;  // The float frame's: bit 0 means rolled up.
    int m_nGroupID = 0;
    Watch<WDockingFloatFrame> m_pFloatFrame;

private:
    friend class WCmnUIRollupDockingFloatFrame;
    friend class WDockingFloatFrame;
    friend class WZorvaDockBar;
    friend class WZorvaDockingManager;

    // The size that the user gave the docker, at its place or that of its float frame.
    CRect GetPlacedRect();
    // Makes that the last rectangle of the present position, unless the docker is hidden.
    void RememberPlace();
    void StoreRecord(CArchive& archive, int version);
    void LoadRecord(CArchive& archive, int version);
    // Creates the window of a docker that was loaded, which keeps its stored rectangle.
    bool CreateLoadedWindow(CWnd* parent);
    void DropOutsideTargets();

    static WZorvaDockingManager* m_pDockManager;
    static const WORD ms_cfZorvaDockObject;
};
