// The grid picker's settings, sizes and scrolling.
#include "controls/grid_picker.h"

#include <algorithm>

#include "controls/messages.h"

// The window class asks for double clicks, so the second of two quick right presses arrives as
// WM_RBUTTONDBLCLK. It goes to OnRButtonDown and counts as an ordinary press, while the left
// button has a handler of its own that notifies the owner first.
BEGIN_MESSAGE_MAP(WGridPickerCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_ENABLE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_MOUSEWHEEL, OnMouseWheel)
    ON_WM_MOUSEMOVE()
    ON_WM_NCMOUSEMOVE()
    ON_MESSAGE(kMsgMouseLeave, OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ZRVFW_ON_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDown)
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

BOOL WGridPickerCtrl::RegisterGridPicker() {
    // CS_GLOBALCLASS lets a dialog template in another module name the class. No background brush
    // is set, so nothing is erased before painting, and Paint has to fill the whole area itself.
    WNDCLASS windowClass{};
    windowClass.style = CS_DBLCLKS | CS_GLOBALCLASS;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // A class that is registered already counts as success, so Create can call this every time.
    return RegisterClass(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

BOOL WGridPickerCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return RegisterGridPicker() && CWnd::Create(kClassName, nullptr, style | WS_CHILD, rect, parent, id);
}

void WGridPickerCtrl::InitializeGridPicker(DWORD gridStyle) {
    m_gridStyle = gridStyle;
    Relayout();
}

// The early return means the bit is known to differ, so flipping it gives the wanted state. Any
// nonzero `on` counts as set.
void WGridPickerCtrl::SetStyleBit(GridStyle bit, BOOL on) {
    if (HasStyle(bit) == (on != FALSE)) return;
    m_gridStyle ^= bit;
    Relayout();
}

// `setting` is a field of m_look, passed by reference. These settings change no sizes, so a
// repaint is enough, and only when the value is a new one.
void WGridPickerCtrl::SetLook(int& setting, int value) {
    if (std::exchange(setting, value) != value) RepaintGrid();
}

// This lays out anew rather than using SetLook, because with shared borders the border's width is
// part of the overhead and can change how many cells fit.
void WGridPickerCtrl::SetCellBorderStyle(UINT border) {
    m_look.border = border;
    Relayout();
}

// A selection or pointer position on a cell that no longer exists is dropped without notifying the
// owner. The GridHit values are negative, so they pass both tests unchanged.
void WGridPickerCtrl::SetNumberOfCells(int count) {
    m_cellCount = std::max(count, 0);
    if (m_selected >= m_cellCount) m_selected = kGridNoSelection;
    if (m_underCursor >= m_cellCount) m_underCursor = kGridHitNothing;
    Relayout();
}

// The size is kept at 1 or more because FitLayout divides by it. To change both sides with one
// layout, pass FALSE for the first.
void WGridPickerCtrl::SetCellWidth(int width, BOOL relayout) {
    m_cellSize.cx = std::max(width, 1);
    if (relayout) Relayout();
}

void WGridPickerCtrl::SetCellHeight(int height, BOOL relayout) {
    m_cellSize.cy = std::max(height, 1);
    if (relayout) Relayout();
}

void WGridPickerCtrl::SetSelectedCell(int index, BOOL redraw) {
    const int before =
        std::exchange(m_selected, index >= 0 && index < m_cellCount ? index : kGridNoSelection);
    if (!redraw) return;
    // The old cell has to be repainted too, or it would keep its mark.
    InvalidateCell(before);
    InvalidateCell(m_selected);
}

// The tests go from the outside inwards. Only a point in the window but not in its client area is
// left for WM_NCHITTEST, which tells the scroll bars from the rest of the frame.
int WGridPickerCtrl::GridHitTest(CPoint screenPoint) const {
    if (!m_hWnd) return kGridHitNothing;
    if (!GetWindowRect().PtInRect(screenPoint)) return kGridHitOutside;
    const CPoint point = ScreenToClient(screenPoint);
    if (GetClientRect().PtInRect(point)) return GetLayout().CellAt(point).value_or(kGridHitEmpty);
    switch (SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screenPoint.x, screenPoint.y))) {
        case HTHSCROLL: return kGridHitHorzScrollBar;
        case HTVSCROLL: return kGridHitVertScrollBar;
        default: return kGridHitEdge;
    }
}

// Everything a window needs besides its cells. It starts with the one border that closes a grid of
// shared borders, and the frame grows around that: a shared border of 1 and a frame of 1 on each
// side give 3 by 3. AdjustWindowRectEx leaves scroll bars out, so they are added by hand.
CSize WGridPickerCtrl::GetOverhead(GridScrollBar scrollBar) const {
    CRect overhead(0, 0, GetSharedBorderWidth(), GetSharedBorderWidth());
    if (m_hWnd) AdjustWindowRectEx(overhead, GetStyle(), FALSE, GetExStyle());
    if (scrollBar == GridScrollBar::Vertical) overhead.right += GetSystemMetrics(SM_CXVSCROLL);
    if (scrollBar == GridScrollBar::Horizontal) overhead.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return overhead.Size();
}

// Only whole cells count: 100 pixels of room hold 6 columns of 16. The lower limit of 1 also
// covers a window smaller than its overhead, where the room is negative. `start` stays 0 here and
// is filled in by GetLayout.
GridLayout WGridPickerCtrl::FitLayout(CSize window, GridScrollBar scrollBar) const {
    const CSize room = window - GetOverhead(scrollBar);
    return {.cellCount = m_cellCount,
            .cellSize = m_cellSize,
            .columns = std::max<int>(room.cx / m_cellSize.cx, 1),
            .rows = std::max<int>(room.cy / m_cellSize.cy, 1),
            .vertical = m_vertical,
            .fixedCell = HasStyle(kGridFixedCell)};
}

// The bar is needed when the grid without one cannot hold all cells: 20 cells in 5 columns need 4
// rows, so 3 rows are too few. The test in rows serves both directions, since it only asks whether
// the cells exceed the places. `least` makes sure that one cell still fits beside the bar.
GridScrollBar WGridPickerCtrl::GetNeededScrollBar(CSize window, GridScrollBar wanted) const {
    const GridLayout plain = FitLayout(window, GridScrollBar::None);
    const CSize least = GetRequiredGridSize(1, 1, wanted);
    const bool hasRoom = wanted == GridScrollBar::Vertical ? window.cx >= least.cx : window.cy >= least.cy;
    return hasRoom && plain.rows < CountGridLines(m_cellCount, plain.columns) ? wanted : GridScrollBar::None;
}

GridScrollBar WGridPickerCtrl::GetShownScrollBar() const {
    if (!m_hWnd || !HasStyle(kGridScrollBar)) return GridScrollBar::None;
    return GetNeededScrollBar(GetWindowRect().Size(), GetSBOrientation());
}

// The layout is worked out on each call and never stored, so no setting can leave it stale.
// m_wantedStart is fitted to the present size here but kept as given, so it can take effect once
// the size allows.
GridLayout WGridPickerCtrl::GetLayout() const {
    GridLayout layout = FitLayout(m_hWnd ? GetWindowRect().Size() : CSize(), GetShownScrollBar());
    layout.start = layout.AlignStart(m_wantedStart);
    return layout;
}

CSize WGridPickerCtrl::GetRequiredGridSize(int columns, int rows, GridScrollBar scrollBar) const {
    // Each count is worked out from the other, so only one of them may be kAll. Ten cells in 4
    // columns, for example, make 3 rows.
    if (columns == kAll) columns = CountGridLines(m_cellCount, rows);
    if (rows == kAll) rows = CountGridLines(m_cellCount, columns);
    return CSize(columns * m_cellSize.cx, rows * m_cellSize.cy) + GetOverhead(scrollBar);
}

CSize WGridPickerCtrl::GetRequiredGridSize(const CRect& rect, BOOL widthLeads,
                                           GridScrollBar scrollBar) const {
    const GridLayout plain = FitLayout(rect.Size(), GridScrollBar::None);
    const int linesAlongBar = scrollBar == GridScrollBar::Vertical ? plain.rows : plain.columns;
    scrollBar = linesAlongBar < 2 ? GridScrollBar::None : GetNeededScrollBar(rect.Size(), scrollBar);

    GridLayout fit = FitLayout(rect.Size(), scrollBar);
    // Only the side that does not lead is trimmed. With 10 cells and room for 4 columns by 5 rows,
    // a leading width gives 4 by 3.
    if (widthLeads)
        fit.rows = std::min(fit.rows, CountGridLines(m_cellCount, fit.columns));
    else
        fit.columns = std::min(fit.columns, CountGridLines(m_cellCount, fit.rows));
    return GetRequiredGridSize(fit.columns, fit.rows, scrollBar);
}

int WGridPickerCtrl::GetMaxColRow(const CRect& rect, BOOL rows) const {
    const GridLayout fit = FitLayout(rect.Size(), GridScrollBar::None);
    return rows ? fit.rows : fit.columns;
}

void WGridPickerCtrl::AdjustGridRect(CRect& rect) const {
    const CSize overhead = GetOverhead(GridScrollBar::None);
    rect.DeflateRect(0, 0, overhead.cx, overhead.cy);
}

// The layout follows from the size of the whole window, which a scroll bar does not change. So the WM_SIZE
// that the bar brings finds nothing more to do.
void WGridPickerCtrl::Relayout() {
    // Nothing is lost by returning, because GetLayout reads the stored settings afresh whenever it
    // is called.
    if (!m_hWnd) return;
    const GridScrollBar shown = GetShownScrollBar();
    ::ShowScrollBar(m_hWnd, SB_HORZ, shown == GridScrollBar::Horizontal);
    ::ShowScrollBar(m_hWnd, SB_VERT, shown == GridScrollBar::Vertical);
    if (shown != GridScrollBar::None) {
        const GridLayout layout = GetLayout();
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // SIF_DISABLENOSCROLL keeps SetScrollInfo from hiding the bar, which is for the calls
        // above to decide.
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        // The bar counts steps, not cells, and Windows lets the thumb go no further than nMax -
        // nPage + 1. With a MaxStart of 20, a step of 5 and 3 lines in view, nMax is 6 and the
        // last position is 4, which is 20 / 5.
        info.nMax = layout.MaxStart() / layout.Step() + layout.LinesInView() - 1;
        info.nPage = static_cast<UINT>(layout.LinesInView());
        info.nPos = layout.start / layout.Step();
        SetScrollInfo(m_hWnd, m_vertical ? SB_VERT : SB_HORZ, &info, TRUE);
    }
    RepaintGrid();
}

void WGridPickerCtrl::OnSize(UINT /*type*/, int /*width*/, int /*height*/) {
    Relayout();
}

void WGridPickerCtrl::SetSBOrientation(BOOL vertical) {
    if (std::exchange(m_vertical, vertical != FALSE) != m_vertical) Relayout();
}

GridScrollBar WGridPickerCtrl::GetSBOrientation() const {
    return m_vertical ? GridScrollBar::Vertical : GridScrollBar::Horizontal;
}

void WGridPickerCtrl::SetStartIndex(int index) {
    const int before = GetStartIndex();
    m_wantedStart = index;
    // What counts is the start that results, not the index given, so an index that leads to the
    // same start repaints nothing.
    if (GetStartIndex() == before) return;
    // Another cell may now lie under the pointer, so the old one is forgotten until the mouse
    // moves again.
    ResetIndexUnderCursorPos();
    Relayout();
}

void WGridPickerCtrl::HorzScroll(UINT code) {
    if (!m_vertical) Scroll(code);
}

void WGridPickerCtrl::VertScroll(UINT code) {
    if (m_vertical) Scroll(code);
}

void WGridPickerCtrl::Scroll(UINT code) {
    const GridLayout layout = GetLayout();
    // The fixed cell covers a place of the first line, so a page is a line short.
    const int page = std::max(layout.LinesInView() - (layout.fixedCell ? 1 : 0), 1);
    int line = layout.start / layout.Step();
    // No case checks for the ends of the grid; AlignStart does that for the result below.
    switch (code) {
        case SB_LINEUP: --line; break;
        case SB_LINEDOWN: ++line; break;
        case SB_PAGEUP: line -= page; break;
        case SB_PAGEDOWN: line += page; break;
        case SB_TOP: line = 0; break;
        case SB_BOTTOM: line = layout.MaxStart() / layout.Step(); break;
        // The position that comes with the message has only 16 bits, so the thumb is asked for
        // directly. It is in the steps that Relayout gave the bar. If the call fails, the line
        // stays as it was.
        case SB_THUMBTRACK: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            if (GetScrollInfo(m_hWnd, m_vertical ? SB_VERT : SB_HORZ, &info)) line = info.nTrackPos;
            break;
        }
        default: return;
    }
    SetStartIndex(layout.AlignStart(line * layout.Step()));
}

void WGridPickerCtrl::OnHScroll(UINT code, int /*position*/, CWnd* /*control*/) {
    HorzScroll(code);
}

void WGridPickerCtrl::OnVScroll(UINT code, int /*position*/, CWnd* /*control*/) {
    VertScroll(code);
}

// Small turns add up until they make a whole notch of 120: three of 50 scroll one line and leave
// 30. Scroll is called directly, so the wheel works in either direction of scrolling.
LRESULT WGridPickerCtrl::OnMouseWheel(WPARAM wParam, LPARAM) {
    m_wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
    for (; m_wheelRest >= WHEEL_DELTA; m_wheelRest -= WHEEL_DELTA) Scroll(SB_LINEUP);
    for (; m_wheelRest <= -WHEEL_DELTA; m_wheelRest += WHEEL_DELTA) Scroll(SB_LINEDOWN);
    return 0;
}
