// A button that shows the chosen cell of a grid, such as a colour or a pattern, and drops the whole grid down
// for another choice. A derived class paints the cells, the same in the button and in the grid.
//
// The end of a choice reaches the virtual handlers below, whose defaults tell the owner with WM_COMMAND and
// the CCBN_ code as notification.
#pragma once

#include "controls/appearance_plug_in.h"
#include "controls/grid_picker.h"
#include "controls/hover_timer.h"

enum CellComboStyle : DWORD {
    kCCBCornerArrow = 0x1,  // The arrow is a mark in the corner of the cell, not a button beside it.
    kCCBDim = 0x80000,      // A thin frame, for dim bars.
    kCCBFlat = 0x100000,    // No frame at rest, for flat bars.
};

enum CellComboNotification : UINT {
    CCBN_SELENDOK = 1,
    CCBN_SELENDCANCEL = 2,
    CCBN_DROPDOWN = 3,
    CCBN_CLOSEUP = 4,
};

// Gives the cell combo the look of a flat bar: it shows its frame only under the pointer or with the focus.
class ZRVCTL_API WCCBWndAppearancePlugIn : public WWndAppearancePlugIn {
protected:
    void PaintAtRest(CDC& /*dc*/, const CRect& /*rect*/) override {}
};

class ZRVCTL_API WCellComboBox : public WPlugInWindow<CWnd> {
public:
    static constexpr char kClassName[] = "ZorvaCellCombo";

    ~WCellComboBox() override;

    // The window is always a child; `style` adds to that.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetStyle(DWORD style);
    DWORD GetCellComboStyle() const { return m_style; }
    void SetCornerArrowStyle(BOOL corner);
    BOOL GetCornerArrowStyle() const { return (m_style & kCCBCornerArrow) != 0; }

    // The grid that drops down: as many cells, in so many columns, each of that size with its border.
    void SetNumberOfCells(int count);
    int GetNumberOfCells() const { return m_cellCount; }
    void SetColumns(int columns) { m_columns = std::max(columns, 1); }
    // At most so many rows show at once, and a scroll bar reaches the others; 0 shows them all.
    void SetRows(int rows) { m_rows = std::max(rows, 0); }
    void SetCellSize(CSize size) { m_cellSize = size; }

    int GetCurSel() const { return m_selected; }
    // An index that is no cell's clears the choice.
    void SetCurSel(int index);

    // Opening runs until the choice ends; closing ends it as given up. Neither runs inside the other.
    void ShowDropDown(BOOL show);
    BOOL GetDroppedState() const { return m_dropped != nullptr; }
    HWND GetDroppedWindow() const;

    // The cell in the button, and each cell of the grid. `rect` is the inside of the cell.
    virtual void PaintCell(CDC& dc, int index, const CRect& rect);

    virtual int OnCCBNDropDown() { return Notify(CCBN_DROPDOWN); }
    virtual int OnCCBNCloseUp() { return Notify(CCBN_CLOSEUP); }
    virtual int OnCCBNSelEndOk() { return Notify(CCBN_SELENDOK); }
    virtual int OnCCBNSelEndCancel() { return Notify(CCBN_SELENDCANCEL); }

    void OnSetFocus(CWnd* previous);

protected:
    void _AddPlugIns() override;
    DECLARE_MESSAGE_MAP();

private:
    class Grid;
    class Popup;

    CRect GetArrowRect() const;
    int Notify(CellComboNotification code);
    void DropDown();
    void Paint(CDC& dc);

    void OnPaint();
    void OnKillFocus(CWnd* next);
    void OnEnable(BOOL enable);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeats, UINT flags);
    UINT OnGetDlgCode() { return DLGC_WANTARROWS; }
    LRESULT OnDropDown(WPARAM, LPARAM);

    DWORD m_style = 0;
    int m_cellCount = 0;
    int m_columns = 8;
    int m_rows = 0;
    CSize m_cellSize{18, 18};
    int m_selected = kGridNoSelection;
    Popup* m_dropped = nullptr;  // While the grid is down.
    bool m_closeWanted = false;
};

// Drops a cell combo down while the pointer rests on it; see hover_timer.h.
class ZRVCTL_API WHoverTimerCCBHelper : public WHoverTimerHelper {
public:
    // For the combo's OnChildNotify. A cell combo sends nothing that the helper needs, and the framework's
    // handling runs: the answer is that of CWnd::OnChildNotify.
    BOOL OnCCBHelperChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    void ShowHoverDropDown(CWnd& window, BOOL show) override;
    HWND GetHoverDropDown(CWnd& window) override;
};
