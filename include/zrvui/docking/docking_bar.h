// WZorvaDockBar, the control bar that holds the dockers of one position. It keeps them in one list that is
// cut into lines: rows on the top and bottom, columns on the left and right. It also draws their captions
// and the splitters between them. The bar of the floating position has no window.
//
// The docking manager owns the bars, and a bar owns the dockers in its list.
#pragma once

#include <vector>

#include "framework/control_bar.h"
#include "framework/frame_window.h"
#include "zrvui/docking/dock_object.h"

class WZorvaDockPPage;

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

class ZRVUI_API WZorvaDockBar : public CControlBar {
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

private:
    Watch<CFrameWnd> m_pMainFrame;
    Watch<CFrameWnd> m_pOwnerFrame;
    WZorvaDockingManager* m_pManager = nullptr;
    DockObjArray m_dockers;
    DockBarPos m_nDockPos = kDockBarTop;
    BOOL m_bMinimized = FALSE;
};
