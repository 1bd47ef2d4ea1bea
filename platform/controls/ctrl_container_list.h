// WCtrlContainerList, a grid of cells in columns and rows, and WCtrlColumn, the base of its columns. A
// column draws its cells and may edit one in place with a control of its own, which it places over the
// cell. The list tells its parent of what happens by WM_NOTIFY with a CtrlListNotify record.
//
// The list owns its columns, which it makes from CtrlColumnData records and ends with DestroyCol.
#pragma once

#include <vector>

#include "controls/plug_in.h"
#include "framework/window.h"

class WCtrlColumn;
class WCtrlContainerList;

// The codes of the list's WM_NOTIFY.
enum CtrlListCode : UINT {
    kCtrlListControlNotify = 1025,  // The control of a cell sent a notification, whose code `controlCode` is.
    kCtrlListControlCreated = 1027,
    kCtrlListBeginEdit = 1028,
    kCtrlListSelChange = 1030,    // The user chose another cell.
    kCtrlListHeaderClick = 1034,  // The title of `column` was clicked.
};

struct CtrlListNotify {
    NMHDR hdr;
    int column;
    int row;
    UINT controlCode;
    HWND control;
    UINT controlId;
};

// The list's own style, in the low word of its window style.
enum CtrlListStyle : DWORD {
    kCtrlListRowLines = 0x8,  // A line below each row.
    kCtrlListColumnLines = 0x10,
    kCtrlListHeader = 0x20,  // A band of column titles above the rows, which can be clicked.
};

// The second style word of a column.
enum CtrlColumnStyle : DWORD {
    kColumnCentered = 0x1,
    kColumnRight = 0x2,  // Also: no line at the right of the column.
    kColumnFixed = 0x4,  // Keeps its width when the columns are laid out.
};

// LayoutCols: share the client width among the columns.
constexpr UINT kLayoutFitWidth = 0x1000;

struct CtrlColumnData {
    WORD reserved1 = 0;
    WORD reserved2 = 0;
    int minWidth = 0;
    int width = 0;
    WCtrlColumn* (*construct)() = nullptr;
    int rows = 1;
    void* data = nullptr;  // The column's own, such as a data source.
    DWORD style = 0;       // Passed on to the column's control.
    DWORD columnStyle = 0;
};

class ZRVCTL_API WCtrlColumn {
public:
    virtual ~WCtrlColumn() = default;

    WCtrlContainerList* GetContainer() const { return m_container; }
    int GetIndex() const { return m_index; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    DWORD GetStyle() const { return m_data.style; }
    DWORD GetColumnStyle() const { return m_data.columnStyle; }
    const CtrlColumnData& GetData() const { return m_data; }

    // Takes the record. A derived class sets its row height here.
    virtual void Initialize(const CtrlColumnData& data);
    // Makes the control of the column's cells, once; the base tells the list's parent.
    virtual void CreateControl();
    virtual void DrawRow(CDC& dc, int row, const CRect& cell);
    // Places the column's control over the cell, whose top left corner is `origin`. Answers 0 when it edits.
    virtual int BeginEditRow(int row, CPoint origin);
    // Ends the edit of the column's cell and hides the control; `accept` keeps what was entered.
    virtual void EndEditRow(BOOL accept);
    // The window that edits the column's cells, or null.
    virtual CWnd* GetControl() { return nullptr; }
    virtual int GetRowCount() { return m_data.rows; }
    virtual int MeasureItemHeight() { return m_rowHeight; }
    virtual int GetMinWidth() { return m_data.minWidth; }
    // The cell under the pointer is `row`; points are in the list's client coordinates. TRUE when handled.
    virtual BOOL OnCtrlColLButtonDown(UINT /*flags*/, CPoint /*point*/, int /*row*/) { return FALSE; }
    virtual BOOL OnCtrlColLButtonUp(UINT /*flags*/, CPoint /*point*/, int /*row*/) { return FALSE; }
    virtual BOOL OnCtrlColLButtonDblClk(UINT /*flags*/, CPoint /*point*/, int /*row*/) { return FALSE; }
    virtual BOOL OnCtrlColRButtonDown(UINT /*flags*/, CPoint /*point*/, int /*row*/) { return FALSE; }
    virtual BOOL OnCtrlColRButtonUp(UINT /*flags*/, CPoint /*point*/, int /*row*/) { return FALSE; }
    virtual BOOL OnCtrlColSetCursor(CPoint /*point*/, int /*row*/) { return FALSE; }
    // The point is on the screen.
    virtual BOOL OnCtrlColContextMenu(CPoint /*point*/) { return FALSE; }
    // Rows. A column that keeps no text answers an empty one.
    virtual void InsertRow(int row);
    virtual void DeleteRow(int row);
    virtual void CopyRow(int from, int to);
    virtual CString GetCellText(int /*row*/) const { return {}; }
    virtual void SetCellText(int /*row*/, const char* /*text*/) {}
    const CString& GetTitle() const { return m_title; }
    void SetTitle(const char* title) { m_title = title; }
    // The list's current cell moved, from or to this column.
    virtual void OnSelChange(int /*oldColumn*/, int /*newColumn*/) {}
    virtual void DestroyCol() { delete this; }

protected:
    // Tells the list's parent, about this column and `row`.
    void Notify(UINT code, int row, HWND control = nullptr, UINT controlId = 0, UINT controlCode = 0);
    void MarkEditing(int row);

    int m_rowHeight = 16;

private:
    friend class WCtrlContainerList;

    WCtrlContainerList* m_container = nullptr;
    int m_index = -1;
    int m_width = 0;
    CtrlColumnData m_data;
    BOOL m_controlCreated = FALSE;
    CString m_title;
};

class ZRVCTL_API WCtrlContainerList : public WPlugInWindow<CWnd> {
    DECLARE_DYNAMIC(WCtrlContainerList);

public:
    static constexpr const char* kClassName = "WCtrlContainerList";

    WCtrlContainerList();
    ~WCtrlContainerList() override;

    // Registers the window class, so that dialog templates and CreateEx can name it.
    static BOOL Register();

    BOOL AddColumns(const CtrlColumnData* records, int count);
    void RemoveAllColumns();
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    WCtrlColumn* GetColumn(int index) const;
    int GetRowCount() const;
    // Lays the columns out afresh; kLayoutFitWidth fits them to the client width.
    void LayoutCols(UINT flags);

    // Client coordinates. FALSE outside every cell.
    BOOL GetCellFromPoint(CPoint point, int& column, int& row) const;
    CRect GetCellRect(int column, int row) const;

    int GetCurColumn() const { return m_curColumn; }
    int GetCurRow() const { return m_curRow; }
    // Makes the cell current, and tells the columns.
    void SelectCell(int column, int row);
    // Has the column of the cell edit it. FALSE when it does not.
    BOOL EditCell(int column, int row);
    void EndEdit(BOOL accept);
    void InvalidateRow(int row);
    void InvalidateColumn(int column);

    // Rows of every column at once. InsertRow answers the new row's index, AppendRow too.
    int InsertRow(int row);
    int AppendRow() { return InsertRow(GetRowCount()); }
    void DeleteRow(int row);
    // Copies every cell of row `from` over those of row `to`.
    void CopyRow(int from, int to);
    // Empty for a cell that does not exist.
    CString GetCellText(int column, int row) const;
    void SetCellText(int column, int row, const char* text);
    // The height of the title band: 0 without kCtrlListHeader.
    int GetHeaderHeight() const;
    int GetTopRow() const { return m_topRow; }
    // Scrolls so that `row` is the first one shown, as far as the rows allow.
    void SetTopRow(int row);

    // Sends the list's WM_NOTIFY to its parent, and answers the parent's answer.
    LRESULT NotifyParent(UINT code, int column, int row, HWND control = nullptr, UINT controlId = 0,
                         UINT controlCode = 0);

protected:
    DECLARE_MESSAGE_MAP();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnEnable(BOOL enable);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    LRESULT OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_font); }
    void OnSize(UINT type, int width, int height);
    void OnVScroll(UINT code, UINT position, CWnd* bar);
    LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    UINT OnGetDlgCode();

private:
    friend class WCtrlColumn;

    // Which mouse handler of a column a message goes to.
    using MouseHandler = BOOL (WCtrlColumn::*)(UINT, CPoint, int);
    void RouteMouse(MouseHandler handler, UINT flags, CPoint point, bool selects);
    int ColumnLeft(int column) const;
    int RowHeight() const;
    int VisibleRows() const;
    void UpdateScrollBar();
    void DrawRows(CDC& dc, const CRect& client);
    void DrawHeader(CDC& dc, const CRect& client);

    std::vector<WCtrlColumn*> m_columns;
    int m_curColumn = -1;
    int m_curRow = 0;
    int m_editColumn = -1;
    HFONT m_font = nullptr;  // Borrowed.
    int m_topRow = 0;
};
