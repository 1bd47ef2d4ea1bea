// WZorvaDockBar, the control bar that holds the dockers of one position. It keeps them in one list that is
// cut into lines: rows on the top and bottom, columns on the left and right. It also draws their captions
// and the splitters between them. The bar of the floating position has no window.
//
// The docking manager owns the bars, and a bar owns the dockers in its list.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "controls/drop_target.h"
#include "framework/control_bar.h"
#include "framework/frame_window.h"
#include "zrvui/docking/dock_object.h"

class WZorvaDockPPage;
struct DockerParts;
struct DockResize;

enum DockWhere : UINT {
    kWhereUndecided,
    kWhereLeft,
    kWhereRight,
    kWhereAbove,
    kWhereBelow,
    kWhereInto,  // The target's group, an empty bar (no target), or the docker itself.
    kWhereFloating,
};

// A placement. The caller gives the grab offset and the bar fills in the rest.
struct TPDOInfo {
    DockWhere where = kWhereUndecided;
    WZorvaDockObj* target = nullptr;
    int dx = 0;  // From the drop point to the top left corner of a float frame.
    int dy = 0;
};

// The parts of a bar. The three buttons' numbers are also their tool codes for tooltips.
enum DockBarHit : int {
    kDockHitNothing = 0,
    kDockHitClose = 1,
    kDockHitCaption = 2,
    kDockHitDocker = 4,  // On a minimised bar, its title button.
    kDockHitMinimize = 5,
    kDockHitSplitter = 6,
    kDockHitClosePage = 7,
};

using DockObjArray = std::vector<WZorvaDockObj*>;

class ZRVUI_API WZorvaDockBar : public CControlBar, public WDragDropTarget {
    DECLARE_DYNAMIC(WZorvaDockBar);

public:
    WZorvaDockBar() = default;
    ~WZorvaDockBar() override;

    BOOL Create(CFrameWnd* mainFrame, CFrameWnd* ownerFrame, DockBarPos position,
                WZorvaDockingManager* manager);

    DockBarPos GetDockPos() const { return m_nDockPos; }
    void SetDockPos(DockBarPos position) { m_nDockPos = position; }
    BOOL IsHorizontal() const { return IsHorizontalPos(m_nDockPos); }
    BOOL IsBarMinimized() const { return m_bMinimized; }

    // The list, which is in the order of the lines

    const DockObjArray& GetDockers() const { return m_dockers; }
    // Null for a type that has no list.
    const DockObjArray* GetDockObjArray(DockType type) const;
    BOOL NoDockObjects() const { return m_dockers.empty(); }
    int FindLastLine(DockType type) const;
    static int IndexFromObj(const DockObjArray& dockers, const WZorvaDockObj* docker);
    static BOOL IsIndexBeginningOfLine(const DockObjArray& dockers, int index);
    static BOOL IsIndexEndOfLine(const DockObjArray& dockers, int index);
    // These look into groups too. The object that they find may have no window yet.
    CWnd* FindWindowObject(CRuntimeClass* runtimeClass) const;
    CWnd* FindWindowObject(UINT id) const;

    // Placement

    // Moves a docker here from wherever it is, to the place at a screen point; a query only fills in `info`.
    // FALSE when a window or a group could not be created.
    BOOL PlaceDockObj(WZorvaDockObj* docker, CPoint point, BOOL query, TPDOInfo* info);
    // Moves a docker to where it last was at this position, and a page back into its group.
    BOOL PlaceDockObj(WZorvaDockObj* docker);
    // Without `destroy` the docker becomes the caller's. Closing a float frame is left to the caller.
    BOOL RemoveDockObj(WZorvaDockObj* docker, BOOL destroy);
    // The outline for a drag. Unless `fixed`, only its size counts.
    BOOL GetDropTargetRect(WZorvaDockObj* docker, CPoint point, CRect& rect, BOOL& fixed);
    // FALSE when the window is no group, or a hidden one.
    BOOL _MovePageToSheet(WZorvaDockPPage* page, HWND sheet);
    // Closes and deletes every docker.
    void ClearDockObjMap();
    // Hides the float frames of the bar's dockers, or shows those again that were visible.
    void OleShowFloatingDockedWindows(BOOL show);
    // Stores or loads the bar's section of the docking file. FALSE means damage.
    BOOL ArchiveDockBar(CArchive& archive, int version);

    BOOL IsDataAcceptable(COleDataObject* data) override;
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) override;

    // Layout

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* /*target*/, BOOL /*disableIfNoHandler*/) override {}
    void DoPaint(CDC* dc) override;
    // Answers the size that the dockers need.
    CSize PositionObjects(BOOL move);
    // Lays out the frame and the bar anew.
    void UpdateTiling();
    // Collapses the bar to a row of title buttons, or expands it again.
    void MinimizeBar();
    void StartCursorTimer();

protected:
    // What lies at a point of the client area.
    struct Hit {
        DockBarHit code = kDockHitNothing;
        int index = -1;  // Of the docker that the part belongs to.
        CRect rect;

        bool operator==(const Hit&) const = default;
    };

    Hit Hittest(CPoint point) const;
    CRect GetBarMinButtonRect() const;
    void DrawButtons(CDC* dc);
    // Lets the user move a splitter, or the bar's inner edge when `hit` is none.
    void StartDrag(CPoint point, const Hit& hit);
    // Shares a change of thickness among the lines, after rounding it up to a multiple of their number.
    BOOL ResizeBar(int& delta);

    BOOL PlaceFloatingDockObj(WZorvaDockObj& docker, CPoint point, BOOL query, TPDOInfo& info);
    // Without a target the docker goes to the front of the list.
    BOOL FitObjectIntoArray(WZorvaDockObj& docker, WZorvaDockObj* target, DockWhere where);
    void MoveDockObjectsIntoContainer(WZorvaDockObj& group, WZorvaDockObj& docker);
    // Makes the docker at the index begin a line.
    void BreakLine(int index);
    // Makes room in its line for a docker that has just been inserted.
    void AdjustObjectInLine(int index);
    static CRect GetObjectVisibleRect(WZorvaDockObj& docker);

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnLButtonDblClk(UINT keys, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnTimer(UINT_PTR timer);
    LRESULT OnCMNotifyWnd(WPARAM question, LPARAM query);
    LRESULT OnSweepRetired(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP();

private:
    friend class WZorvaDockingManager;

    // Posted to the top bar when there are emptied groups to delete.
    static constexpr UINT kMsgSweepRetired = WM_USER + 1;

    int GetCount() const { return static_cast<int>(m_dockers.size()); }
    // The first and the last index of the line that holds an index.
    std::pair<int, int> GetLineAround(int index) const;
    void RenumberLines();
    void Unlist(WZorvaDockObj& docker);

    TPDOInfo FindPlaceOnSide(WZorvaDockObj& docker, CPoint point) const;
    WZorvaDockObj* FindFloatingGroupAt(WZorvaDockObj& docker, CPoint point) const;
    // Takes a docker from where it is, with its window. Answers what is to be listed here, which for a page
    // is a new group; or null, and then nothing has changed.
    WZorvaDockObj* TakeOver(WZorvaDockObj& docker, CPoint point);
    WZorvaDockObj* WrapInGroup(WZorvaDockObj& page, CPoint point);
    bool CreateWindowHere(WZorvaDockObj& docker, CPoint point);
    void DisposeIfEmpty(WZorvaDockObj* group);
    void InsertBeside(WZorvaDockObj& docker, WZorvaDockObj& target, DockWhere where);
    bool TakeRoomFrom(WZorvaDockObj& neighbour, WZorvaDockObj& docker);
    bool Float(WZorvaDockObj& docker, CPoint topLeft);

    void StoreSection(CArchive& archive, int version);
    bool LoadSection(CArchive& archive, int version);
    bool AdoptLoaded(std::unique_ptr<WZorvaDockObj> docker);

    DockerParts GetParts(int index) const;
    bool IsAtInnerEdge(CPoint point) const;
    HCURSOR ChooseCursor(CPoint point, const Hit& hit) const;
    // Answers whether it is another item than before.
    bool SetHot(const Hit& hit);
    bool IsHot(DockBarHit code, int index) const { return m_hot.code == code && m_hot.index == index; }
    DockResize PlanResize(const Hit& hit) const;
    void ApplyResize(const DockResize& resize, int index);

    Watch<CFrameWnd> m_pMainFrame;
    Watch<CFrameWnd> m_pOwnerFrame;
    WZorvaDockingManager* m_pManager = nullptr;
    DockObjArray m_dockers;
    DockBarPos m_nDockPos = kDockBarTop;
    BOOL m_bMinimized = FALSE;
    BOOL m_bDragging = FALSE;
    BOOL m_bCursorTimer = FALSE;
    BOOL m_bLButtonDown = FALSE;
    Hit m_hot;
};
