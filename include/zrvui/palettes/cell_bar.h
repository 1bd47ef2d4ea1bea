// A colour-palette strip: a control bar around a grid of cells, which docks on a side of its frame beside
// the toolbars, floats in a small frame of its own, and opens from a one-line strip into a larger pop-up.
//
// The host owns the bar object and deletes it after DestroyCellBar, unless a derived class says otherwise.
// The bar owns its grid and its holder, the control bar that stands in the frame's layout for it.
#pragma once

#include <memory>

#include "controls/grid_picker.h"
#include "framework/control_bar.h"
#include "zrvui/api.h"

class CFrameWnd;
class WCellBarHolder;
class WCellBarMiniFrameWnd;
struct CB_DOCKINGSPACES;

// Where a cell bar is. The first five agree with the toolbars' positions.
enum DockPos : int {
    kCellBarFloating = 1,
    kCellBarTop = 2,
    kCellBarBottom = 3,
    kCellBarLeft = 4,
    kCellBarRight = 5,
    kCellBarUnplaced = 6,  // A holder's only: docked, with no dock bar of the frame to stand beside.
};

inline bool IsDockedPos(int position) {
    return position >= kCellBarTop && position <= kCellBarRight;
}

// The cell-bar style word.
enum CellBarStyle : DWORD {
    kCellBarScrollButtons = 0x0F,   // One of the four placements below.
    kCellBarDestroyOnClose = 0x10,  // Closing the floating frame destroys the palette rather than hiding it.
    kCellBarNoPopupButton = 0x20,
};

// Where a one-line bar puts its buttons. Start is the left or top end, finish the right or bottom end.
enum ScrollButtonStyle : UINT {
    kScrollButtonsNone = 1,    // only the pop-up button, at the finish
    kScrollButtonsStart = 2,   // both scroll buttons at the start; the pop-up button at the finish
    kScrollButtonsFinish = 4,  // back, forward and pop-up together at the finish
    kScrollButtonsApart = 8,   // back at the start; forward and the pop-up button at the finish
};

// What is under a point: a cell's index, or one of these.
enum CellBarHit : int {
    kCellBarHitNothing = -1,
    kCellBarHitGridEdge = -2,
    kCellBarHitGridEmpty = -3,
    kCellBarHitLeft = -4,
    kCellBarHitRight = -5,
    kCellBarHitUp = -6,
    kCellBarHitDown = -7,
    kCellBarHitScrollButton = -8,  // Any of the four; only CellBarHitTest answers it.
    kCellBarHitPopup = -9,
    kCellBarHitBar = -10,    // The bar, on neither grid nor button.
    kCellBarHitFrame = -11,  // The floating frame, outside the bar.
    kCellBarHitOutside = -12,
    kCellBarHitReset = -13,  // Nothing is known to be under the pointer.
};

// The one notification of the bar's own; the grid's pass to the owner as they are.
enum CellBarNotification : UINT { kCBNCellUnderCursor = 1 };

struct NMCELLBAR {
    NMHDR hdr;  // The bar's window and ID.
    int index;  // A cell or a CellBarHit.
};

// The control ID of the grid and that of the bar and holder windows while they are being made.
inline constexpr UINT kCellBarGridId = 0x8000;
inline constexpr UINT kCellBarHolderId = 0xE804;

// The timers of a bar: the first delay of a held scroll button, its repeats, and the pointer's watch.
inline constexpr UINT_PTR kCellBarScrollDelayTimer = 267;
inline constexpr UINT_PTR kCellBarScrollRepeatTimer = 268;
inline constexpr UINT_PTR kCellBarCursorTimer = 269;

// The state of a drag of the bar or a resize of its floating frame, while the loop runs.
struct CellBarDragState {
    HDC dragDC = nullptr;  // The desktop's, while a loop runs.
    bool windowUpdateLocked = false;
    DockPos dropPosition = kCellBarBottom;
    BOOL dragging = FALSE;
    BOOL nearStart = FALSE;  // The pointer has not yet left the start zone.
    BOOL outlineDrawn = FALSE;
    CPoint startPoint;
    CPoint lastPoint;
    CRect lastOutline;
    CRect horzRect;   // The bar's shape docked at the top or bottom.
    CRect vertRect;   // Docked at a side.
    CRect floatRect;  // The floating frame's window.
    CRect savedClip;  // Valid only while clipSaved.
    bool clipSaved = false;
    bool captureTaken = false;
    CSize lastBorder;
    BOOL resizing = FALSE;
    UINT resizeHit = 0;
    CRect newClient;
    CRect startClient;
    CRect startFrame;
};

class ZRVUI_API WZorvaCellBar : public CControlBar {
    DECLARE_DYNAMIC(WZorvaCellBar);

public:
    WZorvaCellBar();
    ~WZorvaCellBar() override;

    // Makes the holder, the bar and its grid. The name is also the bar's profile section. FALSE when a
    // window could not be made; the object can then only be deleted.
    BOOL Create(const CString& name, const char* title, DWORD cellBarStyle, CFrameWnd* frame, UINT id,
                CFrameWnd* owner = nullptr);
    // Destroys the windows; the object stays.
    void DestroyCellBar();
    // Whether the window is being destroyed by DestroyCellBar or by the user closing its floating frame,
    // rather than with its frame.
    BOOL IsEndingOnRequest() const { return m_endingOnRequest; }

    // Both always answer TRUE.
    BOOL LoadZorvaCellBar();
    BOOL SaveZorvaCellBar();
    // Applies the stored visibility, which a floating bar waits with until its frame is shown.
    void InitialUpdate();
    // Floating means: dock at the bottom now, and float at the first toggle.
    void InitializeDockPosition(DockPos position);
    void ShowCellBar(BOOL show);
    BOOL IsVisible() override;
    BOOL GetLastShownState() const { return m_lastShown; }

    void RepaintCellBar();
    void UpdateCellBar();

    const CString& GetName() const { return m_name; }
    WGPFixedCell* GetGridPicker() const { return m_grid.get(); }
    WCellBarHolder* GetHolder() const { return m_holder.get(); }

    // Style and appearance

    void SetBarMargin(UINT margin);
    UINT GetBarMargin() const { return m_margin; }
    // 0 is ignored.
    void SetScrollButtonStyle(UINT style);
    UINT GetScrollButtonStyle() const { return m_cellBarStyle & kCellBarScrollButtons; }
    void SetPopupButtonStyle(BOOL show);
    BOOL GetPopupButtonStyle() const { return !(m_cellBarStyle & kCellBarNoPopupButton); }
    // Whether a bar of one line has buttons at all.
    BOOL AreButtonsShown() const;
    void SetDestroyOnCloseStyle(BOOL destroy);
    BOOL GetDestroyOnCloseStyle() const { return (m_cellBarStyle & kCellBarDestroyOnClose) != 0; }
    UINT GetCellBarStyle() const { return m_cellBarStyle; }
    void SetNbDockedRowsCols(int count);
    int GetNbDockedRowsCols() const { return m_dockedLines; }
    void SetAlternateLook(BOOL on);
    BOOL GetAlternateLook() const { return m_grid->GetAlternateLook(); }
    void SetNumberOfCells(int count);
    int GetNumberOfCells() const { return m_grid->GetNumberOfCells(); }
    // Large swatches are twice the base size of a cell.
    void SetLargeSwatch(BOOL large, BOOL relayout);
    BOOL GetLargeSwatch() const { return m_largeSwatches; }
    // Both also set the base size.
    void SetCellHeight(int height, BOOL relayout);
    void SetCellWidth(int width, BOOL relayout);
    int GetCellHeight() const { return m_grid->GetCellHeight(); }
    int GetCellWidth() const { return m_grid->GetCellWidth(); }
    // The fixed cell is the grid's to show; the bar leaves it as it is.
    void ShowFixedCell(BOOL /*show*/) {}
    BOOL FixedCellShown() const { return m_grid->FixedCellShown(); }

    void SetCellBorderStyle(UINT border) { m_grid->SetCellBorderStyle(border); }
    UINT GetCellBorderStyle() const { return m_grid->GetCellBorderStyle(); }
    DWORD GetGridStyle() const { return m_grid->GetGridStyle(); }
    void SetMouseDragStyle(UINT buttons) { m_grid->SetMouseDragStyle(buttons); }
    UINT GetMouseDragStyle() const { return m_grid->GetMouseDragStyle(); }
    void SetZooming(BOOL on) { m_grid->SetZooming(on); }
    BOOL GetZooming() const { return m_grid->GetZooming(); }
    void SetRBSpecialBehavior(BOOL on) { m_grid->SetRBSpecialBehavior(on); }
    BOOL GetRBSpecialBehavior() const { return m_grid->GetRBSpecialBehavior(); }
    void SetSystNoDragRect(BOOL on) { m_grid->SetSystNoDragRect(on); }
    BOOL GetSystNoDragRect() const { return m_grid->GetSystNoDragRect(); }
    void SetGetFocus(BOOL on) { m_grid->SetGetFocus(on); }
    BOOL GetGetFocus() const { return m_grid->GetGetFocus(); }
    void SetDisableMemPaint(BOOL on) { m_grid->SetDisableMemPaint(on); }
    BOOL GetDisableMemPaint() const { return m_grid->GetDisableMemPaint(); }
    void SetFlatBorderColor(int color) { m_grid->SetFlatBorderColor(color); }
    int GetFlatBorderColor() const { return m_grid->GetFlatBorderColor(); }
    int GetNoOfColumns() const { return m_grid->GetNoOfColumns(); }
    int GetNoOfRows() const { return m_grid->GetNoOfRows(); }
    int GetSelectedCellIndex() const { return m_grid->GetSelectedCellIndex(); }
    int GetCellIndexUnderCursor() const { return m_grid->GetCellIndexUnderCursor(); }
    int GetMinIndex() const { return m_grid->GetMinIndex(); }
    int GetMaxIndex() const { return m_grid->GetMaxIndex(); }
    void SetSelectedCell(int index) { m_grid->SetSelectedCell(index, TRUE); }

    // Pointer, scrolling and hit testing

    // A cell's index or a CellBarHit.
    int CellBarHitTest(CPoint screenPoint) const;
    int GetIndexUnderCursor() const { return m_indexUnderCursor; }
    void SetCellIndexUnderCursor(int oldIndex, int newIndex);
    void UpdateHotTrackDisplay(int code, BOOL update);
    void ResetIndexUnderCursorPos();
    void ScrollToStart();
    void ScrollToEnd();

    // The buttons, in client coordinates; empty when not shown.
    const CRect& GetLeftButtonRect() const { return m_leftButton; }
    const CRect& GetRightButtonRect() const { return m_rightButton; }
    const CRect& GetUpButtonRect() const { return m_upButton; }
    const CRect& GetDownButtonRect() const { return m_downButton; }
    const CRect& GetPopupButtonRect() const { return m_popupButton; }

    // Position

    DockPos GetDockPos() const { return m_dockPos; }
    DockPos GetPreviousDockPos() const { return m_previousDockPos; }
    BOOL IsFloating() const { return m_dockPos == kCellBarFloating; }
    BOOL IsHoriz() const;
    BOOL InPopupMode() const { return m_popupMode; }
    void ToggleDockPos();

    CPoint GetFloatPosition() const { return m_floatPosition; }
    int GetFloatColumns() const { return m_floatColumns; }
    int GetFloatRows() const { return m_floatRows; }
    BOOL GetFloatScrollBar() const { return m_floatScrollBar; }
    // The floating frame, or null while the bar is docked.
    WCellBarMiniFrameWnd* GetFloatingFrame() const;

    // Runs the modal loop that moves the bar, docks and floats it.
    void StartDrag(CPoint screenPoint);
    // Runs the modal loop that resizes the floating frame from one of its sizing borders (HTLEFT to
    // HTBOTTOMRIGHT).
    void StartResize(UINT hitCode, CPoint screenPoint);
    // Opens a docked strip into a larger palette over the frame, and closes it again.
    void LaunchPopupPalette();
    void KillPopupPalette();

    // Overridables

    virtual BOOL CreateGridPicker();
    // The grid that CreateGridPicker makes, without its window. A host derives to paint its cells.
    virtual std::unique_ptr<WGPFixedCell> NewGridPicker() { return std::make_unique<WGPFixedCell>(); }
    virtual void CBCellUnderCursor(int index);
    // Runs the palette properties dialog on this bar.
    virtual void OnEditProperties();
    // The floating frame is being destroyed.
    virtual void OnCellBarMiniFrameWndClosing() {}
    // The user closes the floating frame of a palette that is destroyed on close.
    virtual void OnUserClosingCellBarMiniFrameWnd() {}
    virtual void OnLaunchPopup() {}
    virtual void OnKillPopup() {}
    virtual void OnSelChange(NMHDR* /*notification*/, LRESULT* /*result*/) {}
    virtual void OnDblClkCell(NMHDR* notification, LRESULT* result);
    virtual void OnCellUnderCursor(NMHDR* notification, LRESULT* result);
    virtual void OnBeginDrag(NMHDR* /*notification*/, LRESULT* /*result*/) {}
    virtual void OnSelEndOk(NMHDR* notification, LRESULT* result);
    virtual void OnSelEndCancel(NMHDR* /*notification*/, LRESULT* /*result*/) {}
    virtual void OnGPLBtnDown(NMHDR* notification, LRESULT* result);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* /*target*/, BOOL /*disableIfNoHandler*/) override {}
    void DoPaint(CDC* dc) override;

protected:
    friend class WCellBarHolder;
    friend class WCellBarMiniFrameWnd;

    void SetDockPos(DockPos position);
    void SetPreviousDockPos(DockPos position) { m_previousDockPos = position; }
    // Without a layout request.
    void SetDockedLines(int count) { m_dockedLines = count; }
    void SetFloatingSize(int columns, int rows, BOOL scrollBar, CPoint position) {
        m_floatColumns = columns;
        m_floatRows = rows;
        m_floatScrollBar = scrollBar;
        m_floatPosition = position;
    }
    // The visibility that InitialUpdate applies.
    void SetShowOnScreen(BOOL show) { m_showOnScreen = show; }
    void SetBorderStyles(DockPos position);
    void FloatCellBar();
    void DockCellBar();
    CSize GetBarSize(DockPos position);
    void StartCursorTimer();
    BOOL ScrollButtonDown(CPoint clientPoint);
    void RepositionControls();
    virtual void LoadDefaultINIInfo() {}

    // The drag loop
    void Move(CPoint point, CB_DOCKINGSPACES& spaces);
    BOOL Track(CB_DOCKINGSPACES& spaces);
    void CancelDrag();
    void EndDrag(CPoint point, CB_DOCKINGSPACES& spaces);
    void DockOrFloatCellBar(CPoint point, CB_DOCKINGSPACES& spaces);
    void UpdateDockedCellBarsOrdering(CPoint point, CB_DOCKINGSPACES& spaces);
    void SetDragRects();
    void CalculateFloatingFrameRect(CRect& rect);
    DockPos CanDock(CB_DOCKINGSPACES& spaces);
    void DrawFocusRect(BOOL remove);

    // The resize loop and the floating size
    void Resize(CPoint point);
    BOOL TrackResizing();
    void CancelResizing();
    void UpdateResizing();
    void EndResizing();
    void GetFloatingClientRect(CRect& rect);
    // Cuts the floating lines to those whose frame fits in its work area; the caller lays the frame out.
    void FitFloatingLinesToWorkArea();
    CSize GetPopupSize();

    // Asks the owner whether the frame may be laid out now, and if so lays out `frame`.
    void RequestLayout(CFrameWnd* frame);
    void RequestLayout();
    // Unless the grid takes the focus itself, a floating bar gives it back to its frame.
    void ApplyFocusRule();
    CWnd* GetNotifyWindow() const;

    int OnMouseActivate(CWnd* top, UINT hitTest, UINT message);
    void OnSetFocus(CWnd* previous);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnSettingChange(UINT flags, const char* section);
    void OnTimer(UINT_PTR timer);
    void OnMouseMove(UINT keys, CPoint point);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnLButtonDblClk(UINT keys, CPoint point);
    void OnRButtonDown(UINT keys, CPoint point);
    void OnRButtonUp(UINT keys, CPoint point);
    void OnRButtonDblClk(UINT keys, CPoint point);
    void OnGPNNotify(NMHDR* notification, LRESULT* result);
    DECLARE_MESSAGE_MAP();

    CellBarDragState m_drag;

private:
    // Which mouse button went down last on the bar; the right one scrolls a page at a time.
    enum MouseButton : int { kNoMouseButton, kLeftMouseButton, kRightMouseButton };
    // The scroll button that is held down.
    enum ScrollButton : int { kNoButton, kLeftButton, kRightButton, kUpButton, kDownButton };

    // Takes the desktop's DC for an outline, with updates locked unless windows are dragged whole.
    void TakeDragDC();
    // Gives back what the loop took: the outline, the capture, the cursor clip, the lock and the DC.
    void ReleaseDragResources();
    void PaintBar(CDC& dc);
    void PaintScrollButton(CDC& dc, const CRect& rect, bool atEnd, int button, int hitCode, UINT direction,
                           UINT baseState);
    bool IsHot(int hitCode) const;
    void ReleasePressedScrollButton();
    // For a button that is there: kNoButton has no rectangle.
    const CRect& ScrollButtonRect(int button) const;
    void ScrollOnce(int button, bool page);
    // Scrolls horizontally or vertically, as the bar lies, with the scroll code of that direction.
    void ScrollAllTheWay(UINT horizontal, UINT vertical);
    bool IsAtEndOf(int button) const;
    void StopScrollTimers();

    std::unique_ptr<WGPFixedCell> m_grid;
    CString m_name;
    int m_baseCellWidth = 16;
    int m_baseCellHeight = 16;
    BOOL m_largeSwatches = FALSE;
    UINT m_barId = 0;
    DockPos m_dockPos = kCellBarBottom;
    DockPos m_previousDockPos = kCellBarFloating;
    DockPos m_popupLaunchPos = kCellBarBottom;
    UINT m_margin = 2;
    UINT m_cellBarStyle = 0;
    BOOL m_created = FALSE;
    int m_dockedLines = 1;
    CRect m_layoutRect;
    MouseButton m_buttonDown = kNoMouseButton;
    BOOL m_cursorTimerRunning = FALSE;
    BOOL m_atStart = FALSE;
    BOOL m_atEnd = FALSE;
    BOOL m_popupPressed = FALSE;
    ScrollButton m_pressedScrollButton = kNoButton;
    CRect m_leftButton;
    CRect m_rightButton;
    CRect m_upButton;
    CRect m_downButton;
    CRect m_popupButton;
    std::unique_ptr<WCellBarHolder> m_holder;
    int m_indexUnderCursor = kCellBarHitNothing;
    CPoint m_floatPosition;
    int m_floatColumns = 0;
    int m_floatRows = 0;
    BOOL m_floatScrollBar = FALSE;
    BOOL m_popupMode = FALSE;
    int m_popupLineLimit = 4;
    BOOL m_initialUpdatePending = TRUE;
    BOOL m_showOnScreen = TRUE;
    BOOL m_lastShown = FALSE;
    HWND m_ownerWindow = nullptr;
    BOOL m_endingOnRequest = FALSE;
};
