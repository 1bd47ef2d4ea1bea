// A scrolling grid of equal cells from which the user picks one. A derived class paints what the cells hold,
// and is asked only for those in view. The grid tells its owner what happens with WM_NOTIFY.
//
// It shows as many whole cells as fit its window. Settings may be made before the window exists. Any
// notification may destroy the grid.
#pragma once

#include <optional>

#include "controls/grid_layout.h"
#include "controls/plug_in.h"

enum GridStyle : DWORD {
    kGridTrackSelection = 0x4,       // The selection follows the pointer while a button is held.
    kGridSharedBorders = 0x40,       // Neighbours have one border between them, and one more closes the grid.
    kGridRBSpecialBehavior = 0x200,  // The right button picks too, rather than asking for a context menu.
    kGridGetFocus = 0x400,           // A click takes the keyboard focus.
    kGridFixedCell = 0x1000,         // See WGPFixedCell.
    kGridAlternateLook = 0x200000,   // Each cell lies in a sunken well.
    kGridScrollBar = 0x80000000,     // A scroll bar shows while not all cells are in view.
};

enum GridCellBorder : UINT { kCellBorderNone = 0, kCellBorderDark = 1, kCellBorderFlat = 2 };

// What stands in the place of a cell's index where there is no cell.
enum GridHit : int {
    kGridNoSelection = -1,
    kGridHitEdge = -10,   // the window's frame
    kGridHitEmpty = -11,  // the client area beyond the cells
    kGridHitOutside = -12,
    kGridHitHorzScrollBar = -14,
    kGridHitVertScrollBar = -15,
    kGridHitNothing = -19,  // The grid has no window, or has forgotten where the pointer is.
};

enum GridNotification : UINT {
    kGPNSelChange = 1,        // The user moved the selection.
    kGPNCellUnderCursor = 2,  // `index` is what the pointer left.
    kGPNDblClkCell = 3,
    kGPNBeginDrag = 4,
    kGPNSelEndOk = 5,
    kGPNSelEndCancel = 6,
    kGPNLBtnDown = 7,  // A left press on no cell.
};

struct NMGRIDPICKER {
    NMHDR hdr;
    int index;             // the cell, or a GridHit
    int indexUnderCursor;  // likewise
    CPoint point;          // of the pointer, on the screen
    UINT button;           // MK_LBUTTON or MK_RBUTTON; 0 when no button caused it
};

enum class GridScrollBar { None, Horizontal, Vertical };

class ZRVCTL_API WGridPickerCtrl : public WPlugInWindow<CWnd> {
public:
    static constexpr char kClassName[] = "ZorvaGridPicker";
    // For a count of columns or rows: as many as the cells need.
    static constexpr int kAll = -1;

    // Registers the window class, which a dialog template may then name.
    static BOOL RegisterGridPicker();
    // The window is always a child; `style` adds to that.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual void InitializeGridPicker(DWORD gridStyle);

    // Cells

    void SetNumberOfCells(int count);
    int GetNumberOfCells() const { return m_cellCount; }
    int GetMinIndex() const { return 0; }
    int GetMaxIndex() const { return m_cellCount - 1; }
    // A cell's size includes its border. Without `relayout` the window is left as it is for now.
    void SetCellWidth(int width, BOOL relayout = TRUE);
    void SetCellHeight(int height, BOOL relayout = TRUE);
    int GetCellWidth() const { return m_cellSize.cx; }
    int GetCellHeight() const { return m_cellSize.cy; }
    // In client coordinates; empty for a cell that is out of view.
    CRect GetCellRect(int index) const { return GetLayout().CellRect(index); }

    // Neither scrolls nor notifies. An index that is no cell's clears the selection.
    void SetSelectedCell(int index, BOOL redraw = TRUE);
    int GetSelectedCellIndex() const { return m_selected; }

    // A cell's index or a GridHit.
    int GridHitTest(CPoint screenPoint) const;
    int GetCellIndexUnderCursor() const { return m_underCursor; }
    void ResetIndexUnderCursorPos() { SetUnderCursor(kGridHitNothing); }

    // Sizes, all of the whole window

    CSize GetRequiredGridSize(int columns, int rows, GridScrollBar scrollBar = GridScrollBar::None) const;
    // The largest grid of whole cells in `rect`, of one cell at least. The leading side is taken as it is,
    // and the other has no more lines than the cells need. The scroll bar is counted in when not all cells
    // fit, at least two lines show along it, and there is room for it.
    CSize GetRequiredGridSize(const CRect& rect, BOOL widthLeads, GridScrollBar scrollBar) const;
    // How many rows, or else columns, fit a window of that size; at least 1.
    int GetMaxColRow(const CRect& rect, BOOL rows) const;
    // Takes off the right and the bottom what a grid needs besides its cells and its scroll bar.
    void AdjustGridRect(CRect& rect) const;
    int GetNoOfColumns() const { return GetLayout().columns; }
    int GetNoOfRows() const { return GetLayout().rows; }

    // Scrolling

    // The cells run in rows when the grid scrolls vertically, as it does at first, and otherwise in columns.
    void SetSBOrientation(BOOL vertical);
    GridScrollBar GetSBOrientation() const;
    void ShowScrollBar(BOOL show) { SetStyleBit(kGridScrollBar, show); }
    // Both take an SB_ code, and do nothing in a grid that scrolls the other way.
    void HorzScroll(UINT code);
    void VertScroll(UINT code);
    BOOL IsAtScrollBegin() const { return GetStartIndex() == 0; }
    BOOL IsAtScrollEnd() const { return GetStartIndex() == GetLayout().MaxStart(); }
    // The index is remembered as given, so it may be set before the grid has its size.
    void SetStartIndex(int index);
    int GetStartIndex() const { return GetLayout().start; }
    void EnsureVisible(int index) { SetStartIndex(GetLayout().StartShowing(index)); }

    // Look

    DWORD GetGridStyle() const { return m_gridStyle; }
    void SetAlternateLook(BOOL on) { SetStyleBit(kGridAlternateLook, on); }
    BOOL GetAlternateLook() const { return HasStyle(kGridAlternateLook); }
    BOOL GetSharedBorders() const { return HasStyle(kGridSharedBorders); }
    void SetCellBorderStyle(UINT border);
    UINT GetCellBorderStyle() const { return m_look.border; }
    int GetBorderWidth() const { return m_look.border == kCellBorderNone ? 0 : 1; }
    // A system colour's index.
    void SetFlatBorderColor(int color) { SetLook(m_look.flatBorderColor, color); }
    int GetFlatBorderColor() const { return m_look.flatBorderColor; }
    // Whether the selected cell is marked.
    void SetHighlight(BOOL on) { SetLook(m_look.highlight, on); }
    // Whether the cell under the pointer is marked, and whether it is enlarged.
    void SetHotTrackDisplay(BOOL on) { SetLook(m_look.hotTrack, on); }
    BOOL GetHotTrackDisplay() const { return m_look.hotTrack; }
    void SetZooming(BOOL on) { SetLook(m_look.zooming, on); }
    BOOL GetZooming() const { return m_look.zooming; }
    // With the flat appearance, a grid at rest has a line around it unless this is set.
    void SetNoFlatLookOutline(BOOL on) { SetLook(m_look.noFlatOutline, on); }
    BOOL GetNoFlatLookOutline() const { return m_look.noFlatOutline; }
    void SetDisableMemPaint(BOOL on) { m_look.direct = on; }
    BOOL GetDisableMemPaint() const { return m_look.direct; }
    void RepaintGrid() { Invalidate(FALSE); }
    void UpdateGrid() { UpdateWindow(); }

    // Input

    void SetRBSpecialBehavior(BOOL on) { SetStyleBit(kGridRBSpecialBehavior, on); }
    BOOL GetRBSpecialBehavior() const { return HasStyle(kGridRBSpecialBehavior); }
    void SetGetFocus(BOOL on) { SetStyleBit(kGridGetFocus, on); }
    BOOL GetGetFocus() const { return HasStyle(kGridGetFocus); }
    // Whether the arrow and paging keys move the selection. Enter, the space bar and Esc always work.
    void SetKeyboardFocusNavigation(BOOL on) { m_keyboardNavigation = on; }
    // The buttons, of MK_LBUTTON and MK_RBUTTON, that drag a cell away.
    void SetMouseDragStyle(UINT buttons) { m_dragButtons = buttons; }
    UINT GetMouseDragStyle() const { return m_dragButtons; }
    // Whether a drag begins at the system's distance from the press, rather than on leaving the cell.
    void SetSystNoDragRect(BOOL on) { m_systemNoDragRect = on; }
    BOOL GetSystNoDragRect() const { return m_systemNoDragRect; }

    DECLARE_MESSAGE_MAP();

    // `rect` is the inside of the cell, and all of it must be painted.
    virtual void PaintGridCell(CDC& dc, int index, const CRect& rect);
    // The user has picked the selected cell, or given up. Both notify the owner.
    virtual void GPNSelEndOk();
    virtual void GPNSelEndCancel();

    void _AddPlugIns() override;

    bool HasStyle(GridStyle bit) const { return (m_gridStyle & bit) != 0; }
    void SetStyleBit(GridStyle bit, BOOL on);

private:
    struct Look {
        UINT border = kCellBorderDark;
        int flatBorderColor = COLOR_BTNSHADOW;
        BOOL highlight = TRUE;
        BOOL hotTrack = FALSE;
        BOOL zooming = FALSE;
        BOOL noFlatOutline = FALSE;
        BOOL direct = FALSE;
    };

    // A button that went down on a cell.
    struct Press {
        int cell;
        int selectedBefore;
        CRect noDragRect;
    };

    void SetLook(int& setting, int value);

    GridLayout GetLayout() const;
    GridLayout FitLayout(CSize window, GridScrollBar scrollBar) const;
    GridScrollBar GetNeededScrollBar(CSize window, GridScrollBar wanted) const;
    GridScrollBar GetShownScrollBar() const;
    int GetSharedBorderWidth() const { return GetSharedBorders() ? GetBorderWidth() : 0; }
    CSize GetOverhead(GridScrollBar scrollBar) const;
    void Relayout();
    void Scroll(UINT code);

    void Paint(CDC& dc, const CRect& area);
    void PaintCell(CDC& dc, int index, CRect rect);
    void InvalidateCell(int index);

    // These answer whether the grid is still there.
    bool Notify(GridNotification code, int index);
    bool SelectByUser(int index);
    bool TrackCursor(int hit);

    void SetUnderCursor(int hit);
    void BeginPress(UINT button, int cell, CPoint point);
    void EndPress(UINT button, CPoint point);
    std::optional<Press> TakePress();
    void Cancel();
    std::optional<int> GetKeyTarget(UINT key) const;

    void OnPaint();
    void OnSize(UINT type, int width, int height);
    void OnEnable(BOOL enable);
    void OnHScroll(UINT code, int position, CWnd* control);
    void OnVScroll(UINT code, int position, CWnd* control);
    LRESULT OnMouseWheel(WPARAM wParam, LPARAM);
    void OnMouseMove(UINT keys, CPoint point);
    void OnNcMouseMove(UINT hitTest, CPoint point);
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnLButtonDblClk(UINT keys, CPoint point);
    void OnRButtonDown(UINT keys, CPoint point);
    void OnRButtonUp(UINT keys, CPoint point);
    void OnCaptureChanged(CWnd* next);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    UINT OnGetDlgCode() { return DLGC_WANTARROWS; }

    DWORD m_gridStyle = 0;
    int m_cellCount = 0;
    CSize m_cellSize{16, 16};
    bool m_vertical = true;
    int m_wantedStart = 0;
    int m_selected = kGridNoSelection;
    int m_underCursor = kGridHitNothing;
    Look m_look;

    BOOL m_keyboardNavigation = TRUE;
    UINT m_dragButtons = 0;
    BOOL m_systemNoDragRect = FALSE;
    UINT m_button = 0;  // what notifications name as their cause
    int m_wheelRest = 0;
    std::optional<Press> m_press;
};

// A grid whose cell 0, such as a palette's "no colour", can keep the first place while the others scroll.
// It counts among the cells like any other.
class ZRVCTL_API WGPFixedCell : public WGridPickerCtrl {
public:
    void ShowFixedCell(BOOL show) { SetStyleBit(kGridFixedCell, show); }
    BOOL FixedCellShown() const { return HasStyle(kGridFixedCell); }
};
