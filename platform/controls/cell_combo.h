// A button that shows one cell of a set, and drops down a grid of all of them to choose from: colours,
// patterns, icons. A derived class paints the cells; each cell carries a 32-bit value of its caller's.
//
// The drop-down runs a modal loop of its own until the user picks a cell or gives up: a click outside it,
// Esc, or another application taking the activation. Either end may destroy the combo.
#pragma once

#include <memory>
#include <vector>

#include "controls/drop_down_helper.h"
#include "controls/plug_in.h"

enum CellComboStyle : DWORD {
    kCCBDropArrow = 0x1,    // An arrow beside the face shows that the combo drops down.
    kCCBScrollBar = 0x200,  // The drop-down scrolls when not all cells fit.
    kCCBHotTrack = 0x800,   // The drop-down marks the cell under the pointer.
    kCCBDim = 0x80000,      // A thin frame that always shows.
    kCCBFlat = 0x100000,    // A thin frame that hides while the combo is at rest.
};

// Where PaintCell is to paint.
enum CellPaintPlace : DWORD { kCCBPaintFace = 0, kCCBPaintList = 1 };

class WCellComboList;

class ZRVCTL_API WCellComboBox : public WPlugInWindow<CWnd>, protected WSimpleDropDownButtonHelper {
public:
    static constexpr char kClassName[] = "ZorvaCellCombo";

    WCellComboBox();
    ~WCellComboBox() override;

    // Registers the window class, which a dialog template may then name.
    static BOOL RegisterCellCombo();
    // The window is always a child; `style` adds to that.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // CellComboStyle bits.
    void SetStyle(DWORD style);
    DWORD GetComboStyle() const { return m_comboStyle; }

    // Cells. A position of -1, or past the end, appends; the answer is the new cell's index.
    int InsertCell(int position, DWORD data);
    void RemoveAllCells();
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    // 0 for a cell that is not there.
    DWORD GetCellData(int cell) const;
    // -1, or a cell that is not there, clears the selection.
    void SetCurSel(int cell);
    int GetCurSel() const { return m_selected; }

    // The size of one cell, and of the drop-down in cells.
    void SetCellSize(int width, int height);
    CSize GetCellSize() const { return m_cellSize; }
    void SetDropDownSize(int columns, int rows);
    CSize GetDropDownSize() const { return m_dropDownSize; }

    // Drops the grid down, and returns when it has closed. FALSE when it could not be shown.
    BOOL ShowDropDown();
    BOOL IsDroppedDown() const { return m_list != nullptr; }
    // The drop-down's window while it is shown, for those who need to find it.
    CWnd* GetDropDownWindow() const;

protected:
    // Paints all of `rect` for the cell.
    virtual void PaintCell(CDC* dc, int cell, CRect rect, DWORD place);
    // The user picked a cell, or closed the drop-down without one. The defaults tell the owner with
    // WM_COMMAND and CBN_SELENDOK or CBN_SELENDCANCEL.
    virtual void OnCCBNSelEndOk(DWORD cell);
    virtual void OnCCBNSelEndCancel(DWORD cell);
    virtual void OnCCBNDropDown() {}
    virtual void OnCCBNCloseUp() {}

    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnSize(UINT type, int width, int height);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnSysKeyDown(UINT key, UINT repeats, UINT flags);
    void OnSetFocus(CWnd* previous);
    void OnKillFocus(CWnd* next);
    void OnEnable(BOOL enable);
    UINT OnGetDlgCode() { return DLGC_WANTARROWS; }
    DECLARE_MESSAGE_MAP();

    void DDBInvalidateRect(const CRect* rect) override;

private:
    friend class WCellComboList;

    // The list says how it ended.
    void CloseUp(bool picked, int cell);
    CRect GetFaceRect() const;
    CRect PlaceDropDown(CSize size) const;
    void Notify(UINT code) const;

    DWORD m_comboStyle = kCCBDropArrow;
    std::vector<DWORD> m_cells;
    int m_selected = -1;
    CSize m_cellSize{16, 16};
    CSize m_dropDownSize{4, 4};
    std::unique_ptr<WCellComboList> m_list;
    bool m_picked = false;
};
