#include "controls/ctrl_container_list.h"

#include <algorithm>
#include <numeric>

#include "controls/settings.h"
#include "framework/dc.h"
#include "framework/module.h"
#include "framework/scoped.h"

// WCtrlColumn

void WCtrlColumn::Initialize(const CtrlColumnData& data) {
    m_data = data;
    m_width = data.width;
}

void WCtrlColumn::CreateControl() {
    if (std::exchange(m_controlCreated, TRUE)) return;
    CWnd* control = GetControl();
    Notify(kCtrlListControlCreated, 0, control ? control->m_hWnd : nullptr,
           control && control->m_hWnd ? control->GetDlgCtrlID() : 0);
}

void WCtrlColumn::DrawRow(CDC& /*dc*/, int /*row*/, const CRect& /*cell*/) {}

int WCtrlColumn::BeginEditRow(int /*row*/, CPoint /*origin*/) {
    return 1;
}

void WCtrlColumn::EndEditRow(BOOL /*accept*/) {
    if (CWnd* control = GetControl(); control && control->m_hWnd) control->ShowWindow(SW_HIDE);
}

void WCtrlColumn::InsertRow(int /*row*/) {
    ++m_data.rows;
}

void WCtrlColumn::DeleteRow(int /*row*/) {
    if (m_data.rows > 0) --m_data.rows;
}

void WCtrlColumn::CopyRow(int /*from*/, int /*to*/) {}

void WCtrlColumn::Notify(UINT code, int row, HWND control, UINT controlId, UINT controlCode) {
    if (m_container) m_container->NotifyParent(code, m_index, row, control, controlId, controlCode);
}

void WCtrlColumn::MarkEditing(int row) {
    if (!m_container) return;
    m_container->m_editColumn = m_index;
    m_container->m_curRow = row;
}

// WCtrlContainerList

IMPLEMENT_DYNAMIC(WCtrlContainerList, CWnd);

BEGIN_MESSAGE_MAP(WCtrlContainerList, CWnd)
    ON_WM_PAINT()
    ON_WM_ENABLE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_MOUSEWHEEL, OnMouseWheel)
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

WCtrlContainerList::WCtrlContainerList() {
    Register();
}

WCtrlContainerList::~WCtrlContainerList() {
    RemoveAllColumns();
    if (m_hWnd) DestroyWindow();
}

BOOL WCtrlContainerList::Register() {
    WNDCLASSA existing{};
    if (GetClassInfoA(AfxGetInstanceHandle(), kClassName, &existing)) return TRUE;
    const WNDCLASSA windowClass{.style = CS_DBLCLKS,
                                .lpfnWndProc = ::DefWindowProcA,
                                .hInstance = AfxGetInstanceHandle(),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                .lpszClassName = kClassName};
    return RegisterClassA(&windowClass) != 0;
}

BOOL WCtrlContainerList::AddColumns(const CtrlColumnData* records, int count) {
    const size_t first = m_columns.size();
    for (int index = 0; index < count; ++index) {
        WCtrlColumn* column = records[index].construct ? records[index].construct() : nullptr;
        if (!column) continue;
        column->m_container = this;
        column->m_index = static_cast<int>(m_columns.size());
        m_columns.push_back(column);
        column->Initialize(records[index]);
    }
    // The controls come once every column stands, so that a control's column can find the others.
    if (m_hWnd) {
        for (size_t index = first; index < m_columns.size(); ++index) m_columns[index]->CreateControl();
    }
    Invalidate();
    return m_columns.size() > first;
}

void WCtrlContainerList::RemoveAllColumns() {
    m_editColumn = -1;
    m_curColumn = -1;
    m_curRow = 0;
    for (WCtrlColumn* column : std::exchange(m_columns, {})) column->DestroyCol();
    if (m_hWnd) Invalidate();
}

WCtrlColumn* WCtrlContainerList::GetColumn(int index) const {
    return index >= 0 && index < GetColumnCount() ? m_columns[index] : nullptr;
}

int WCtrlContainerList::GetRowCount() const {
    int rows = 0;
    for (WCtrlColumn* column : m_columns) rows = std::max(rows, column->GetRowCount());
    return rows;
}

int WCtrlContainerList::ColumnLeft(int column) const {
    int left = 0;
    for (int index = 0; index < column && index < GetColumnCount(); ++index)
        left += m_columns[index]->GetWidth();
    return left;
}

void WCtrlContainerList::LayoutCols(UINT flags) {
    if (flags & kLayoutFitWidth && m_hWnd && !m_columns.empty()) {
        for (WCtrlColumn* column : m_columns)
            column->SetWidth(std::max(column->GetWidth(), column->GetMinWidth()));
        const auto isFixed = [](WCtrlColumn* column) {
            return (column->GetColumnStyle() & kColumnFixed) != 0;
        };
        const int fixed = std::accumulate(
            m_columns.begin(), m_columns.end(), 0,
            [&](int sum, WCtrlColumn* column) { return sum + (isFixed(column) ? column->GetWidth() : 0); });
        const auto flexible = static_cast<int>(
            std::ranges::count_if(m_columns, [&](auto* column) { return !isFixed(column); }));
        if (flexible > 0) {
            const int room = std::max(GetClientRect().Width() - fixed, 0);
            int given = 0;
            int seen = 0;
            for (WCtrlColumn* column : m_columns) {
                if (isFixed(column)) continue;
                // The last flexible column takes what the division leaves.
                const int share = ++seen == flexible ? room - given : room / flexible;
                column->SetWidth(std::max(share, column->GetMinWidth()));
                given += share;
            }
        }
    }
    // A control that edits a cell follows it.
    if (WCtrlColumn* editing = GetColumn(m_editColumn))
        editing->BeginEditRow(m_curRow, GetCellRect(m_editColumn, m_curRow).TopLeft());
    if (m_hWnd) Invalidate();
}

int WCtrlContainerList::RowHeight() const {
    int rowHeight = 0;
    for (WCtrlColumn* each : m_columns) rowHeight = std::max(rowHeight, each->MeasureItemHeight());
    return rowHeight;
}

int WCtrlContainerList::GetHeaderHeight() const {
    return m_hWnd && GetStyle() & kCtrlListHeader ? RowHeight() + 4 : 0;
}

int WCtrlContainerList::VisibleRows() const {
    const int rowHeight = RowHeight();
    if (!m_hWnd || rowHeight <= 0) return 0;
    return std::max((GetClientRect().Height() - GetHeaderHeight()) / rowHeight, 1);
}

BOOL WCtrlContainerList::GetCellFromPoint(CPoint point, int& column, int& row) const {
    column = -1;
    row = -1;
    const int rowHeight = RowHeight();
    point.y -= GetHeaderHeight();
    if (point.x < 0 || point.y < 0 || rowHeight <= 0) return FALSE;
    int left = 0;
    for (int index = 0; index < GetColumnCount(); ++index) {
        const int right = left + m_columns[index]->GetWidth();
        if (point.x < right) {
            column = index;
            break;
        }
        left = right;
    }
    row = point.y / rowHeight + m_topRow;
    if (column < 0 || row >= GetRowCount()) {
        column = row = -1;
        return FALSE;
    }
    return TRUE;
}

CRect WCtrlContainerList::GetCellRect(int column, int row) const {
    const int rowHeight = RowHeight();
    const WCtrlColumn* cell = GetColumn(column);
    if (!cell) return {0, 0, 0, 0};
    const int left = ColumnLeft(column);
    const int top = GetHeaderHeight() + (row - m_topRow) * rowHeight;
    return {left, top, left + cell->GetWidth(), top + rowHeight};
}

int WCtrlContainerList::InsertRow(int row) {
    row = std::clamp(row, 0, GetRowCount());
    for (WCtrlColumn* column : m_columns) column->InsertRow(row);
    if (m_curRow >= row && m_curColumn >= 0) ++m_curRow;
    UpdateScrollBar();
    if (m_hWnd) Invalidate();
    return row;
}

void WCtrlContainerList::DeleteRow(int row) {
    if (row < 0 || row >= GetRowCount()) return;
    if (m_editColumn >= 0 && m_curRow == row) EndEdit(FALSE);
    for (WCtrlColumn* column : m_columns) column->DeleteRow(row);
    if (m_curRow > row) --m_curRow;
    UpdateScrollBar();
    if (m_hWnd) Invalidate();
}

void WCtrlContainerList::CopyRow(int from, int to) {
    const int rows = GetRowCount();
    if (from < 0 || from >= rows || to < 0 || to >= rows || from == to) return;
    for (WCtrlColumn* column : m_columns) column->CopyRow(from, to);
    InvalidateRow(to);
}

CString WCtrlContainerList::GetCellText(int column, int row) const {
    const WCtrlColumn* cell = GetColumn(column);
    return cell && row >= 0 && row < GetRowCount() ? cell->GetCellText(row) : CString();
}

void WCtrlContainerList::SetCellText(int column, int row, const char* text) {
    WCtrlColumn* cell = GetColumn(column);
    if (!cell || row < 0 || row >= GetRowCount()) return;
    cell->SetCellText(row, text);
    InvalidateRow(row);
}

void WCtrlContainerList::SetTopRow(int row) {
    const int top = std::clamp(row, 0, std::max(GetRowCount() - VisibleRows(), 0));
    if (top == m_topRow) return;
    m_topRow = top;
    UpdateScrollBar();
    // A control that edits a cell follows it.
    if (WCtrlColumn* editing = GetColumn(m_editColumn))
        editing->BeginEditRow(m_curRow, GetCellRect(m_editColumn, m_curRow).TopLeft());
    if (m_hWnd) Invalidate();
}

void WCtrlContainerList::UpdateScrollBar() {
    if (!m_hWnd || !(GetStyle() & WS_VSCROLL)) return;
    m_topRow = std::clamp(m_topRow, 0, std::max(GetRowCount() - VisibleRows(), 0));
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO),
                    .fMask = SIF_ALL | SIF_DISABLENOSCROLL,
                    .nMin = 0,
                    .nMax = std::max(GetRowCount() - 1, 0),
                    .nPage = static_cast<UINT>(VisibleRows()),
                    .nPos = m_topRow};
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void WCtrlContainerList::OnSize(UINT /*type*/, int /*width*/, int /*height*/) {
    Default();
    UpdateScrollBar();
}

void WCtrlContainerList::OnVScroll(UINT code, UINT /*position*/, CWnd* /*bar*/) {
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_TRACKPOS};
    ::GetScrollInfo(m_hWnd, SB_VERT, &info);
    const int page = VisibleRows();
    switch (code) {
        case SB_LINEUP: SetTopRow(m_topRow - 1); break;
        case SB_LINEDOWN: SetTopRow(m_topRow + 1); break;
        case SB_PAGEUP: SetTopRow(m_topRow - page); break;
        case SB_PAGEDOWN: SetTopRow(m_topRow + page); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: SetTopRow(info.nTrackPos); break;
        case SB_TOP: SetTopRow(0); break;
        case SB_BOTTOM: SetTopRow(GetRowCount()); break;
        default: break;
    }
}

LRESULT WCtrlContainerList::OnMouseWheel(WPARAM wParam, LPARAM /*lParam*/) {
    const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
    SetTopRow(m_topRow - notches * 3);
    return 0;
}

// A list that scrolls takes the arrows and the page keys from its dialog, and scrolls with them.
UINT WCtrlContainerList::OnGetDlgCode() {
    const UINT code = static_cast<UINT>(Default());
    return GetStyle() & WS_VSCROLL ? code | DLGC_WANTARROWS : code;
}

void WCtrlContainerList::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (!(GetStyle() & WS_VSCROLL)) {
        CWnd::OnKeyDown(key, repeats, flags);
        return;
    }
    const int page = VisibleRows();
    switch (key) {
        case VK_UP: SetTopRow(m_topRow - 1); break;
        case VK_DOWN: SetTopRow(m_topRow + 1); break;
        case VK_PRIOR: SetTopRow(m_topRow - page); break;
        case VK_NEXT: SetTopRow(m_topRow + page); break;
        case VK_HOME: SetTopRow(0); break;
        case VK_END: SetTopRow(GetRowCount()); break;
        default: CWnd::OnKeyDown(key, repeats, flags); break;
    }
}

void WCtrlContainerList::DrawHeader(CDC& dc, const CRect& client) {
    const int height = GetHeaderHeight();
    if (height <= 0) return;
    for (WCtrlColumn* column : m_columns) {
        const int left = ColumnLeft(column->GetIndex());
        CRect cell(left, 0, left + column->GetWidth(), height);
        dc.FillSolidRect(cell, GetSysColor(COLOR_BTNFACE));
        DrawEdge(dc, &cell, EDGE_RAISED, BF_RECT);
        CRect text = cell;
        text.DeflateRect(4, 0);
        CString title = column->GetTitle();
        DrawText(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    const int right = ColumnLeft(GetColumnCount());
    if (right < client.right)
        dc.FillSolidRect(CRect(right, 0, client.right, height), GetSysColor(COLOR_BTNFACE));
}

void WCtrlContainerList::SelectCell(int column, int row) {
    if (column == m_curColumn && row == m_curRow) return;
    const int old = std::exchange(m_curColumn, column);
    const int oldRow = std::exchange(m_curRow, row);
    for (WCtrlColumn* each : m_columns) each->OnSelChange(old, column);
    InvalidateRow(oldRow);
    InvalidateRow(row);
    NotifyParent(kCtrlListSelChange, column, row);
}

BOOL WCtrlContainerList::EditCell(int column, int row) {
    WCtrlColumn* cell = GetColumn(column);
    if (!cell || row < 0 || row >= GetRowCount()) return FALSE;
    if (m_editColumn != column) EndEdit(TRUE);
    return cell->BeginEditRow(row, GetCellRect(column, row).TopLeft()) == 0;
}

void WCtrlContainerList::EndEdit(BOOL accept) {
    WCtrlColumn* editing = GetColumn(std::exchange(m_editColumn, -1));
    if (!editing) return;
    editing->EndEditRow(accept);
    InvalidateRow(m_curRow);
}

void WCtrlContainerList::InvalidateRow(int row) {
    if (!m_hWnd || row < 0) return;
    const CRect client = GetClientRect();
    CRect rect = GetCellRect(0, row);
    rect.left = client.left;
    rect.right = client.right;
    InvalidateRect(&rect, TRUE);
}

void WCtrlContainerList::InvalidateColumn(int column) {
    if (!m_hWnd || !GetColumn(column)) return;
    CRect rect = GetCellRect(column, 0);
    rect.bottom = GetClientRect().bottom;
    InvalidateRect(&rect, TRUE);
}

LRESULT WCtrlContainerList::NotifyParent(UINT code, int column, int row, HWND control, UINT controlId,
                                         UINT controlCode) {
    if (!m_hWnd) return 0;
    const HWND parent = ::GetParent(m_hWnd);
    if (!parent) return 0;
    const UINT id = GetDlgCtrlID();
    CtrlListNotify record{{m_hWnd, id, code}, column, row, controlCode, control, controlId};
    return ::SendMessage(parent, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&record));
}

BOOL WCtrlContainerList::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto control = reinterpret_cast<HWND>(lParam);
    if (control) {
        for (WCtrlColumn* column : m_columns) {
            const CWnd* own = column->GetControl();
            if (own && own->m_hWnd == control) {
                NotifyParent(kCtrlListControlNotify, column->GetIndex(), m_curRow, control, LOWORD(wParam),
                             HIWORD(wParam));
                return TRUE;
            }
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT WCtrlContainerList::OnSetFont(WPARAM font, LPARAM redraw) {
    m_font = reinterpret_cast<HFONT>(font);
    if (redraw) Invalidate();
    return 0;
}

void WCtrlContainerList::OnPaint() {
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    CBufferedDC dc(paint, client);
    dc.FillSolidRect(client, GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    const ScopedSelect font(dc, m_font ? m_font : GetZrvCtlData()->GetDialogFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    const int header = GetHeaderHeight();
    {
        // Rows scrolled up pass under the titles.
        const ScopedClip clip(dc, CRect(client.left, header, client.right, client.bottom));
        DrawRows(dc, client);
    }
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawHeader(dc, client);
}

void WCtrlContainerList::DrawRows(CDC& dc, const CRect& client) {
    const DWORD style = GetStyle();
    for (int row = m_topRow; row < GetRowCount(); ++row) {
        if (GetCellRect(0, row).top >= client.bottom) break;
        for (WCtrlColumn* column : m_columns) {
            const CRect cell = GetCellRect(column->GetIndex(), row);
            column->DrawRow(dc, row, cell);
            if (style & kCtrlListColumnLines && !(column->GetColumnStyle() & kColumnRight))
                dc.FillSolidRect(CRect(cell.right - 1, cell.top, cell.right, cell.bottom),
                                 GetSysColor(COLOR_BTNFACE));
        }
        if (style & kCtrlListRowLines) {
            const CRect cell = GetCellRect(0, row);
            dc.FillSolidRect(CRect(client.left, cell.bottom - 1, client.right, cell.bottom),
                             GetSysColor(COLOR_BTNFACE));
        }
    }
}

void WCtrlContainerList::OnEnable(BOOL enable) {
    Default();
    // The cells are drawn greyed, and a control that edits one is done with it.
    if (!enable) EndEdit(TRUE);
    Invalidate();
}

void WCtrlContainerList::RouteMouse(MouseHandler handler, UINT flags, CPoint point, bool selects) {
    int column = -1;
    int row = -1;
    if (!GetCellFromPoint(point, column, row)) return;
    const Watch<CWnd> self(this);
    if ((m_columns[column]->*handler)(flags, point, row) || !self || !selects) return;
    SelectCell(column, row);
    if (self) EditCell(column, row);
}

void WCtrlContainerList::OnLButtonDown(UINT flags, CPoint point) {
    if (point.y < GetHeaderHeight()) {
        for (WCtrlColumn* column : m_columns) {
            const int left = ColumnLeft(column->GetIndex());
            if (point.x >= left && point.x < left + column->GetWidth()) {
                NotifyParent(kCtrlListHeaderClick, column->GetIndex(), -1);
                return;
            }
        }
        return;
    }
    RouteMouse(&WCtrlColumn::OnCtrlColLButtonDown, flags, point, true);
}

void WCtrlContainerList::OnLButtonUp(UINT flags, CPoint point) {
    RouteMouse(&WCtrlColumn::OnCtrlColLButtonUp, flags, point, false);
}

void WCtrlContainerList::OnLButtonDblClk(UINT flags, CPoint point) {
    RouteMouse(&WCtrlColumn::OnCtrlColLButtonDblClk, flags, point, false);
}

void WCtrlContainerList::OnRButtonDown(UINT flags, CPoint point) {
    RouteMouse(&WCtrlColumn::OnCtrlColRButtonDown, flags, point, false);
}

void WCtrlContainerList::OnRButtonUp(UINT flags, CPoint point) {
    int column = -1;
    int row = -1;
    if (GetCellFromPoint(point, column, row) && m_columns[column]->OnCtrlColRButtonUp(flags, point, row))
        return;
    Default();
}

BOOL WCtrlContainerList::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (window == this && hitTest == HTCLIENT) {
        const CPoint point = ScreenToClient(CPoint(static_cast<LPARAM>(GetMessagePos())));
        int column = -1;
        int row = -1;
        if (GetCellFromPoint(point, column, row) && m_columns[column]->OnCtrlColSetCursor(point, row))
            return TRUE;
    }
    return CWnd::OnSetCursor(window, hitTest, message);
}

void WCtrlContainerList::OnContextMenu(CWnd* window, CPoint point) {
    int column = -1;
    int row = -1;
    if (window == this && GetCellFromPoint(ScreenToClient(point), column, row) &&
        m_columns[column]->OnCtrlColContextMenu(point))
        return;
    Default();
}
