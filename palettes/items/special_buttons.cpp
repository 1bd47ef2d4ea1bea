// The colour swatch, the table-size button with its grid, and the drop-down window button.
#include "zrvui/palettes/special_buttons.h"

#include <algorithm>

#include "framework/dc.h"
#include "framework/module.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/palettes/resources.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// Drives three kinds of bar item: a label that follows the docking side, a button with a growing
// grid for picking a table size or column count, and a button that launches a drop-down window.
// The grid button holds the settings and does the arithmetic; its popup stores the last pointer
// position and asks the button for sizes, alignment and pick as it paints. A press places the
// popup and takes the capture, moves enlarge the grid, and a release off the button ends the pick.
// CalculateTablePopup must run before GetGridRect and PickAt, which read the header height and
// alignment it sets.
constexpr int kTextInset = 4;
constexpr int kHeaderPadding = 8;
constexpr int kHeaderTextLeft = 10;
constexpr int kSpareWidth = 3;  // Beyond the last column.
constexpr DWORD kPopupStyle = WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU;
constexpr DWORD kPopupExStyle = WS_EX_TOOLWINDOW;
constexpr CPoint kNoPoint{-1, -1};

CSize FullScreen() {
    return {GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
}

// Whether a popup opens after its button along one axis, below it or to its right: where it fits whole,
// after the button rather than before; where it fits on neither side, on the side with more room.
bool OpensAfter(int roomAfter, int roomBefore, int needed) {
    // Both tests are strict, so a popup that would fit to the pixel counts as not fitting. With
    // 100 pixels after the button, 300 before it and 200 needed, the second test puts the popup
    // before the button. A tie in the last line goes before it too.
    if (roomAfter > needed) return true;
    if (roomBefore > needed) return false;
    return roomAfter > roomBefore;
}

// A sunken frame: shadow and then text colour outside on the left and top, face and then highlight on the
// right and bottom.
void DrawSunken(CDC& dc, const CRect& rect) {
    const auto line = [&](int left, int top, int right, int bottom, int color) {
        dc.FillSolidRect(CRect(left, top, right, bottom), GetSysColor(color));
    };
    line(rect.left, rect.top, rect.right, rect.top + 1, COLOR_BTNSHADOW);
    line(rect.left, rect.top, rect.left + 1, rect.bottom, COLOR_BTNSHADOW);
    line(rect.left + 1, rect.top + 1, rect.right - 1, rect.top + 2, COLOR_BTNTEXT);
    line(rect.left + 1, rect.top + 1, rect.left + 2, rect.bottom - 1, COLOR_BTNTEXT);
    line(rect.left + 1, rect.bottom - 2, rect.right - 1, rect.bottom - 1, COLOR_BTNFACE);
    line(rect.right - 2, rect.top + 1, rect.right - 1, rect.bottom - 1, COLOR_BTNFACE);
    line(rect.left, rect.bottom - 1, rect.right, rect.bottom, COLOR_BTNHIGHLIGHT);
    line(rect.right - 1, rect.top, rect.right, rect.bottom, COLOR_BTNHIGHLIGHT);
}

}  // namespace

// WTBIColorSwatch

WZorvaToolBarItem* WTBIColorSwatch::ConstructItem() {
    return NewToolBarItem<WTBIColorSwatch>();
}

// The base call comes first, because the length is laid off from the left and top edges as it
// leaves them. One length serves as the horizontal width and the vertical height.
void WTBIColorSwatch::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WZorvaToolBarNonWindowItem::CreateZorvaToolBarItem(bar, data);
    const int length = GetTextWidth() + kSwatchRoom;
    m_horzRect.right = m_horzRect.left + length;
    m_vertRect.bottom = m_vertRect.top + length;
}

void WTBIColorSwatch::Draw(CDC* dc) {
    if (!IsItemVisible()) return;
    const CRect rect = GetRect(DockPosition::Current);
    const ScopedClip clip(*dc, rect);
    HFONT font = GetZrvUiData()->GetDialogFont();
    if (m_dockPosition == DockPosition::Left) font = GetZrvUiData()->GetBottomToTopFont();
    if (m_dockPosition == DockPosition::Right) font = GetZrvUiData()->GetTopToBottomFont();
    const ScopedSelect selected(*dc, font);
    SetBkMode(*dc, TRANSPARENT);
    const CSize text = dc->GetTextExtent(m_text.Str());

    // The extent is measured as if the text were level, so text.cy is the thickness of the line
    // even when it is turned. In an item 22 wide with a cy of 14, upward text starts 4 pixels from
    // the left edge; downward text starts 18 from it, since its glyphs reach leftwards from the
    // origin.
    CPoint origin(rect.left + kTextInset, rect.top + (rect.Height() - text.cy) / 2);
    if (m_dockPosition == DockPosition::Left)
        origin = {rect.left + (rect.Width() - text.cy) / 2, rect.bottom - kTextInset};
    if (m_dockPosition == DockPosition::Right)
        origin = {rect.left + (rect.Width() + text.cy) / 2, rect.top + kTextInset};
    const bool embossed = !IsItemEnabled();
    const auto write = [&](int color, int offset) {
        SetTextColor(*dc, GetSysColor(color));
        TextOutA(*dc, origin.x + offset, origin.y + offset, m_text, m_text.GetLength());
    };
    if (embossed) write(COLOR_BTNHIGHLIGHT, 1);
    write(embossed ? COLOR_BTNSHADOW : COLOR_BTNTEXT, 0);
}

void WTBIColorSwatch::UpdateItem() {
    if (!IsItemEnabled()) EnableItem(TRUE);
}

// WColWnd

BEGIN_MESSAGE_MAP(WColWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void WColWnd::OnKeyDown(UINT, UINT, UINT) {
    // Whatever the key, the pick is cancelled. Keys arrive here because OnTBLButtonDown gives the
    // popup the focus.
    m_owner.ClearSettings();
}

void WColWnd::OnPaint() {
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    CBufferedDC dc(paint, client);
    Paint(dc, client);
}

void WColWnd::Paint(CDC& dc, const CRect& client) {
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    const CRect grid = m_owner.GetGridRect(client);
    const int columnWidth = m_owner.GetColSize();
    const int rowHeight = m_owner.GetRowSize();
    // Whole cells only: a grid 103 pixels wide with 20-pixel columns shows 5 of them. The cell
    // sizes must not be zero.
    const int shownColumns = std::min<int>(std::max<int>(grid.Width(), 0) / columnWidth, m_owner.GetColMax());
    const int shownRows = m_owner.GetIsColumn() ? 1
                                                : std::min<int>(std::max<int>(grid.Height(), 0) / rowHeight,
                                                                m_owner.GetRowMax());
    const bool left = m_owner.GetLeftAligned();
    const bool below = m_owner.GetTopAligned();
    // The cells shown, against the aligned side and away from the header.
    CRect cells(left ? grid.left : grid.right - shownColumns * columnWidth,
                below ? grid.top : grid.bottom - shownRows * rowHeight,
                left ? grid.left + shownColumns * columnWidth : grid.right,
                below ? grid.top + shownRows * rowHeight : grid.bottom);
    if (m_owner.GetIsColumn()) cells.top = grid.top, cells.bottom = grid.bottom;

    // An id of zero, or a bitmap that fails to load, leaves plain cells. Otherwise each cell gets
    // the picture, and the std::min calls cut the last one off where the cells end.
    if (const UINT bitmapId = m_owner.GetDisplayBitmap()) {
        if (const UniqueBitmap bitmap = LoadResourceBitmap(bitmapId)) {
            CMemoryDC source(bitmap, dc);
            for (int x = cells.left; x < cells.right; x += columnWidth) {
                for (int y = cells.top; y < cells.bottom; y += rowHeight)
                    BitBlt(dc, x, y, std::min<int>(columnWidth, cells.right - x),
                           std::min<int>(rowHeight, cells.bottom - y), source, 0, 0, SRCCOPY);
            }
        }
    }

    const TablePick pick = m_lastPoint == kNoPoint ? TablePick{} : m_owner.PickAt(m_lastPoint, client);
    if (pick.columns > 0) {
        // The selection grows from the aligned corner: with left alignment, 3 columns of 20 pixels
        // invert the 60 pixels next to cells.left. In column mode it keeps the full height.
        CRect selection = cells;
        if (left) {
            selection.right = selection.left + pick.columns * columnWidth;
        } else {
            selection.left = selection.right - pick.columns * columnWidth;
        }
        if (!m_owner.GetIsColumn()) {
            if (below) {
                selection.bottom = selection.top + pick.rows * rowHeight;
            } else {
                selection.top = selection.bottom - pick.rows * rowHeight;
            }
        }
        InvertRect(dc, &selection);
    }

    CRect header = client;
    if (below) {
        header.top = grid.bottom;
    } else {
        header.bottom = grid.top;
    }
    CString text;
    m_owner.GetDisplayString(text, pick.rows, pick.columns);
    const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    TextOutA(dc, header.left + kHeaderTextLeft, header.top + kTextInset, text, text.GetLength());
    // Drawn after the inversion, so that the borders keep their own colours inside the selection.
    Draw3dBorder(dc, cells);
}

// Builds the lattice from overlapping frames, one of full height per column and one of full width
// per row. These run over the edges of the whole, so the outer frame is drawn again after them.
void WColWnd::Draw3dBorder(CDC& dc, const CRect& grid) {
    const int columnWidth = m_owner.GetColSize();
    const int rowHeight = m_owner.GetRowSize();
    for (int x = grid.left; x + columnWidth <= grid.right; x += columnWidth)
        DrawSunken(dc, CRect(x, grid.top, x + columnWidth, grid.bottom));
    if (!m_owner.GetIsColumn()) {
        for (int y = grid.top; y + rowHeight <= grid.bottom; y += rowHeight)
            DrawSunken(dc, CRect(grid.left, y, grid.right, y + rowHeight));
    }
    DrawSunken(dc, grid);
    CRect outline = grid;
    outline.InflateRect(1, 1);
    dc.Draw3dRect(outline, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
}

// WTBITableColButton

WTBITableColButton::WTBITableColButton() = default;

WTBITableColButton::~WTBITableColButton() {
    // The popup refers back to this button through m_owner, so its window must not outlive it.
    if (m_popup && m_popup->m_hWnd) m_popup->DestroyWindow();
}

WZorvaToolBarItem* WTBITableColButton::ConstructItem() {
    return NewToolBarItem<WTBITableColButton>();
}

int WTBITableColButton::GetDisplayString(CString& text, int rows, int columns) {
    // Both counts at zero stand for no pick. In column mode rows is zero during a real pick as
    // well, so testing rows alone would not do.
    if (!m_indicatorString || (rows == 0 && columns == 0)) {
        text = LoadResourceString(IDS_ZRVUI_TABLE_NO_PICK);
    } else if (m_displayColumns) {
        text.Format("%d %s", columns, LoadResourceString(m_indicatorString).GetString());
    } else {
        text.Format("(%d x %d) %s", rows, columns, LoadResourceString(m_indicatorString).GetString());
    }
    return 1;
}

// Gives the popup's client area in screen coordinates and, as a side effect, sets the header
// height and both alignment flags. The text is measured on the screen DC because the popup may not
// exist yet.
void WTBITableColButton::CalculateTablePopup(const CRect& button, CRect& popup) {
    CString text;
    GetDisplayString(text, 0, 0);
    {
        const CClientDC dc(nullptr);
        const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
        m_headerHeight = dc.GetTextExtent(text.Str()).cy + kHeaderPadding;
    }
    // With 4 initial columns of 20 pixels the popup starts 83 wide. The horizontal side is chosen
    // by fullWidth instead, so that the grid can widen later without changing sides.
    const int initialWidth = m_initialCount * m_columnWidth + kSpareWidth;
    const int fullWidth = m_maxColumns * m_columnWidth + kSpareWidth;
    const int initialHeight = m_headerHeight + m_initialCount * m_rowHeight;
    const int neededHeight =
        m_displayColumns ? m_headerHeight + initialHeight : m_headerHeight + m_maxRows * m_rowHeight;
    const CSize screen = FullScreen();

    m_topAligned = OpensAfter(screen.cy - button.bottom, button.top, neededHeight);
    m_leftAligned = OpensAfter(screen.cx - button.right, button.left, fullWidth);
    popup.top = m_topAligned ? button.bottom : button.top - initialHeight;
    popup.bottom = popup.top + initialHeight;
    popup.left = m_leftAligned ? button.left : button.right - initialWidth;
    popup.right = popup.left + initialWidth;
}

// Takes client or screen coordinates alike, since it just cuts the header off the given rectangle:
// Paint passes the former, OnTBMouseMove the latter. A popup lower than its header yields an empty
// grid, not an inverted one.
CRect WTBITableColButton::GetGridRect(const CRect& client) const {
    CRect grid = client;
    if (m_topAligned) {
        grid.bottom = std::max<int>(grid.top, grid.bottom - m_headerHeight);
    } else {
        grid.top = std::min<int>(grid.bottom, grid.top + m_headerHeight);
    }
    return grid;
}

// Counts rows and columns from 1 at the aligned corner. A point beyond the far edge, the header
// included, is held at the last cell shown; a point before the near edge gives zero, which in
// table mode clears the other count too.
TablePick WTBITableColButton::PickAt(CPoint point, const CRect& client) const {
    const CRect grid = GetGridRect(client);
    // Only the cells shown count: neither the header nor the spare pixels, and never more than the maximum.
    const int shownColumns = std::min<int>(std::max<int>(grid.Width(), 0) / m_columnWidth, m_maxColumns);
    const int shownRows = std::min<int>(std::max<int>(grid.Height(), 0) / m_rowHeight, m_maxRows);
    TablePick pick;
    if (m_leftAligned) {
        // The test is needed because division rounds towards zero: 5 pixels left of the grid, -5 /
        // 20 + 1 would still make 1. Inside, an offset of 45 gives 45 / 20 + 1 = 3.
        if (point.x >= grid.left)
            pick.columns = std::min<int>((point.x - grid.left) / m_columnWidth + 1, shownColumns);
    } else if (point.x < grid.right) {
        // The mirror image, from the right edge: with that edge at 100 and 20-pixel columns, x =
        // 80 gives 19 / 20 + 1 = 1 and x = 79 gives 2.
        pick.columns = std::min<int>((grid.right - 1 - point.x) / m_columnWidth + 1, shownColumns);
    }
    if (m_displayColumns) return pick;
    if (m_topAligned) {
        if (point.y >= grid.top) pick.rows = std::min<int>((point.y - grid.top) / m_rowHeight + 1, shownRows);
    } else if (point.y < grid.bottom) {
        pick.rows = std::min<int>((grid.bottom - 1 - point.y) / m_rowHeight + 1, shownRows);
    }
    return pick.rows > 0 && pick.columns > 0 ? pick : TablePick{};
}

CRect WTBITableColButton::PopupArea() const {
    return m_popup && m_popup->m_hWnd ? m_popup->ClientToScreen(m_popup->GetClientRect()) : CRect(0, 0, 0, 0);
}

// Widens the wanted client area by the frame, which takes the same styles as at creation. The
// popup must exist. The move also shows it, which brings back one hidden after an earlier pick.
void WTBITableColButton::MovePopup(const CRect& area, bool activate) {
    CRect window = area;
    AdjustWindowRectEx(&window, kPopupStyle, FALSE, kPopupExStyle);
    m_popup->SetWindowPos(HWND_TOP, window.left, window.top, window.Width(), window.Height(),
                          SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
}

BOOL WTBITableColButton::OnTBLButtonDown(UINT /*flags*/, CPoint /*point*/) {
    WZorvaToolBar* bar = GetParentBar();
    // ShowPopup is asked after the other reasons to refuse and can itself turn the press down. A
    // press during an open pick changes nothing.
    if (m_tracking || !IsItemEnabled() || !bar || !ShowPopup()) return TRUE;
    bar->SetItemCapture(this);
    SetPushState(TRUE);
    const CRect button = bar->ClientToScreen(GetRect(DockPosition::Current));
    CRect area;
    CalculateTablePopup(button, area);
    if (m_popup && m_popup->m_hWnd) {
        MovePopup(area, true);
    } else {
        m_popup = std::make_unique<WColWnd>(*this);
        CRect window = area;
        AdjustWindowRectEx(&window, kPopupStyle, FALSE, kPopupExStyle);
        if (!m_popup->CreateEx(kPopupExStyle, "STATIC", nullptr, kPopupStyle, window, bar, 0)) {
            // The popup object goes first, so that ClearSettings finds no window and just undoes
            // the capture and the pushed state.
            m_popup.reset();
            ClearSettings();
            return TRUE;
        }
    }
    // A reused popup still holds the point of its last pick and would paint that selection.
    m_popup->SetLastPoint(kNoPoint);
    m_popup->SetFocus();
    m_tracking = TRUE;
    Invalidate();
    return TRUE;
}

BOOL WTBITableColButton::OnTBMouseMove(UINT flags, CPoint point) {
    if (!HasItemCapture()) return WZorvaToolBarButton::OnTBMouseMove(flags, point);
    if (!m_popup || !m_popup->m_hWnd) return TRUE;
    const CPoint pointer = GetParentBar()->ClientToScreen(point);
    const CSize screen = FullScreen();
    CRect area = PopupArea();
    const CRect grid = GetGridRect(area);

    // The grid grows as the pointer passes its edge, as far as the maximum and the screen allow.
    if (m_displayColumns) {
        area.bottom = area.top + m_headerHeight + m_initialCount * m_rowHeight;
        if (!m_topAligned) area.top = area.bottom - m_headerHeight - m_initialCount * m_rowHeight;
    } else if (m_topAligned && pointer.y >= grid.bottom) {
        // With the top at 100 and 20-pixel rows, a pointer at 215 asks for 115 / 20 + 1 = 6 rows.
        // The loop then drops rows until the popup ends on the screen, but keeps at least one.
        int rows = std::min<int>((pointer.y - area.top) / m_rowHeight + 1, m_maxRows);
        while (rows > 1 && area.top + m_headerHeight + rows * m_rowHeight > screen.cy) --rows;
        // The maximum keeps the popup from shrinking when the screen allows fewer rows than it
        // already shows.
        area.bottom = std::max<int>(area.bottom, area.top + m_headerHeight + rows * m_rowHeight);
    } else if (!m_topAligned && pointer.y < grid.top) {
        int rows = std::min<int>((area.bottom - 1 - pointer.y) / m_rowHeight + 1, m_maxRows);
        while (rows > 1 && area.bottom - m_headerHeight - rows * m_rowHeight < 0) --rows;
        area.top = std::min<int>(area.top, area.bottom - m_headerHeight - rows * m_rowHeight);
    }
    if (m_leftAligned && pointer.x >= area.right) {
        int columns = std::min<int>((pointer.x - area.left) / m_columnWidth + 1, m_maxColumns);
        while (columns > 1 && area.left + columns * m_columnWidth > screen.cx) --columns;
        area.right = std::max<int>(area.right, area.left + columns * m_columnWidth + kSpareWidth);
    } else if (!m_leftAligned && pointer.x < area.left) {
        int columns = std::min<int>((area.right - 1 - pointer.x) / m_columnWidth + 1, m_maxColumns);
        while (columns > 1 && area.right - columns * m_columnWidth < 0) --columns;
        area.left = std::min<int>(area.left, area.right - columns * m_columnWidth - kSpareWidth);
    }
    MovePopup(area, false);
    // Must follow the move, since client coordinates depend on where the popup now stands.
    m_popup->SetLastPoint(m_popup->ScreenToClient(pointer));
    m_popup->Invalidate(TRUE);
    return TRUE;
}

BOOL WTBITableColButton::OnTBLButtonUp(UINT flags, CPoint point) {
    if (!HasItemCapture()) return WZorvaToolBarButton::OnTBLButtonUp(flags, point);
    // The user may go on into the grid and click there.
    if (Contains(point)) return TRUE;

    WZorvaToolBar* bar = GetParentBar();
    const bool pressed = m_pressed;
    // Releasing the capture or closing the pick may delete this button; the watch then turns false
    // and no member is touched.
    const Watch<WZorvaToolBarItem> self(this);
    m_tracking = FALSE;  // So that losing the capture does not cancel the pick.
    bar->ReleaseItemCapture();
    if (self && pressed) CloseUpTableColWindow(point);
    if (!self) return TRUE;
    // On a flyout the bar itself goes. The popup is hidden first, and nothing of this button is
    // used after DeleteFlyout, which may take the button with it.
    if (dynamic_cast<WFlyoutBar*>(bar)) {
        if (m_popup && m_popup->m_hWnd) m_popup->ShowWindow(SW_HIDE);
        WZorvaToolBar::DeleteFlyout();
        return TRUE;
    }
    SetPushState(FALSE);
    Invalidate();
    if (m_popup && m_popup->m_hWnd) m_popup->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL WTBITableColButton::OnTBPianoDown(UINT flags, CPoint point) {
    return m_tracking ? TRUE : WZorvaToolBarButton::OnTBPianoDown(flags, point);
}

BOOL WTBITableColButton::OnTBPianoUp(UINT flags, CPoint point) {
    // While the grid is open the button stays pressed, whatever the slide does to the other keys.
    if (m_tracking) return TRUE;
    if (!Contains(point)) return WZorvaToolBarButton::OnTBPianoUp(flags, point);
    // Letting go over this button at the end of a slide opens the grid just as a press would.
    return OnTBLButtonDown(flags, point);
}

BOOL WTBITableColButton::OnTBRButtonUp(UINT flags, CPoint point) {
    return m_tracking ? TRUE : WZorvaToolBarButton::OnTBRButtonUp(flags, point);
}

void WTBITableColButton::OnReleaseCapture() {
    // A pick that loses the mouse is cancelled, and its grid goes with it.
    if (m_tracking) ClearSettings();
    WZorvaToolBarButton::OnReleaseCapture();
}

void WTBITableColButton::OnTBCancelMode() {
    ClearSettings();
    WZorvaToolBarButton::OnTBCancelMode();
}

void WTBITableColButton::ClearSettings() {
    // Cleared before the capture is released, or OnReleaseCapture would find tracking on and call
    // this method again.
    m_tracking = FALSE;
    if (HasItemCapture()) GetParentBar()->ReleaseItemCapture();
    SetPushState(FALSE);
    if (m_popup && m_popup->m_hWnd) m_popup->ShowWindow(SW_HIDE);
    Invalidate();
}

// Packs rows into the low word and columns into the high one: 3 rows by 4 columns give 0x00040003.
// Zero means that nothing was picked or that there was no popup to ask.
DWORD WTBITableColButton::CloseUpTableColWindow(CPoint point) {
    if (!m_popup || !m_popup->m_hWnd || !GetParentBar()) return 0;
    const CPoint client = m_popup->ScreenToClient(GetParentBar()->ClientToScreen(point));
    const TablePick pick = PickAt(client, m_popup->GetClientRect());
    return MAKELONG(pick.rows, pick.columns);
}

// WTBIDropDownWndButton

WZorvaToolBarItem* WTBIDropDownWndButton::ConstructItem() {
    return NewToolBarItem<WTBIDropDownWndButton>();
}

BOOL WTBIDropDownWndButton::OnDDBDropDown() {
    WZorvaToolBar* bar = GetParentBar();
    if (!bar) return FALSE;
    // The item's instance data must hold the factory function itself, cast to an integer; it is
    // handed over anew before each launch.
    SetDropDownFactory(reinterpret_cast<DropDownWindowFactory>(GetItemInstanceData()));
    const BOOL opened = LaunchDropDown(bar->ClientToScreen(GetRect(DockPosition::Current)), bar);
    SetPushState(IsWindowDroppedDown());
    return opened;
}

// While the mouse is captured, the mouse handlers govern the look of the button, so an update
// leaves it alone.
void WTBIDropDownWndButton::UpdateItem() {
    if (!HasItemCapture()) SetPushState(IsWindowDroppedDown());
}

BOOL WTBIDropDownWndButton::OnTBMouseMove(UINT flags, CPoint point) {
    if (!HasItemCapture()) return WTBSimpleDropDownButton::OnTBMouseMove(flags, point);
    // The state follows the window and not the pointer, so dragging off the button does not raise
    // it while its window is open.
    SetPushState(IsWindowDroppedDown());
    return TRUE;
}

BOOL WTBIDropDownWndButton::OnTBLButtonUp(UINT flags, CPoint point) {
    OnDDBLButtonUp(flags, point);
    if (HasItemCapture()) GetParentBar()->ReleaseItemCapture();
    SetPushState(IsWindowDroppedDown());
    return TRUE;
}
