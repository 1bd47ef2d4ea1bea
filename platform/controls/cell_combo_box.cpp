#include "controls/cell_combo_box.h"

#include <algorithm>

#include "controls/drop_down_loop.h"
#include "controls/messages.h"

namespace {

constexpr UINT kMsgDropDown = WM_APP + 0x3C1;  // Opens the grid once the message that asked has returned.
constexpr int kCornerMark = 5;

}  // namespace

// The grid in the dropped-down window. Its picks end the loop.
class WCellComboBox::Grid : public WGridPickerCtrl {
public:
    explicit Grid(WCellComboBox& combo) : m_combo(combo) {}

    std::optional<bool> outcome;

protected:
    void PaintGridCell(CDC& dc, int index, const CRect& rect) override { m_combo.PaintCell(dc, index, rect); }
    void GPNSelEndOk() override { outcome = true; }
    void GPNSelEndCancel() override { outcome = false; }

private:
    WCellComboBox& m_combo;
};

class WCellComboBox::Popup : public WDropDownWindow {
public:
    explicit Popup(WCellComboBox& combo) : grid(combo) {}

    Grid grid;
};

BEGIN_MESSAGE_MAP(WCellComboBox, CWnd)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_LBUTTONDOWN()
    ZRVFW_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDown)
    ON_WM_KEYDOWN()
    ZRVFW_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
    ON_WM_GETDLGCODE()
    ON_MESSAGE(kMsgDropDown, OnDropDown)
END_MESSAGE_MAP()

WCellComboBox::~WCellComboBox() = default;

BOOL WCellComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const char* windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(windowClass, nullptr, style | WS_CHILD | WS_TABSTOP, rect, parent, id);
}

void WCellComboBox::_AddPlugIns() {
    AddPlugIn(std::make_unique<WCCBWndAppearancePlugIn>());
}

void WCellComboBox::SetStyle(DWORD style) {
    if (std::exchange(m_style, style) != style && m_hWnd) Invalidate();
}

void WCellComboBox::SetCornerArrowStyle(BOOL corner) {
    SetStyle(corner ? m_style | kCCBCornerArrow : m_style & ~kCCBCornerArrow);
}

void WCellComboBox::SetNumberOfCells(int count) {
    m_cellCount = std::max(count, 0);
    if (m_selected >= m_cellCount) SetCurSel(kGridNoSelection);
}

void WCellComboBox::SetCurSel(int index) {
    if (index < 0 || index >= m_cellCount) index = kGridNoSelection;
    if (std::exchange(m_selected, index) != index && m_hWnd) Invalidate();
}

HWND WCellComboBox::GetDroppedWindow() const {
    return m_dropped ? m_dropped->m_hWnd : nullptr;
}

int WCellComboBox::Notify(CellComboNotification code) {
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
    return 0;
}

void WCellComboBox::PaintCell(CDC& dc, int /*index*/, const CRect& rect) {
    dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
}

CRect WCellComboBox::GetArrowRect() const {
    CRect rect = GetClientRect();
    if (GetCornerArrowStyle())
        return CRect(rect.right - kCornerMark - 2, rect.bottom - kCornerMark, rect.right, rect.bottom);
    rect.left =
        std::max(static_cast<int>(rect.left), static_cast<int>(rect.right) - GetSystemMetrics(SM_CYVSCROLL));
    return rect;
}

void WCellComboBox::OnPaint() {
    CPaintDC dc(this);
    Paint(dc);
}

void WCellComboBox::Paint(CDC& dc) {
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    auto* appearance = GetPlugIn<WCCBWndAppearancePlugIn>();
    const bool flat =
        (m_style & kCCBFlat) || (appearance && appearance->GetWindowAppearance() == kAppearanceFlat);
    const bool framed = !flat || (appearance && appearance->IsBorderVisible()) || m_dropped;
    CRect face = client;
    if (!GetCornerArrowStyle()) face.right = GetArrowRect().left;
    if (framed) {
        CRect edge = client;
        if (m_style & kCCBDim || flat) {
            dc.Draw3dRect(edge, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        } else {
            DrawEdge(dc, edge, EDGE_SUNKEN, BF_RECT);
        }
    }
    CRect cell = face;
    cell.DeflateRect(3, 3);
    if (m_selected >= 0 && !cell.IsRectEmpty()) {
        PaintCell(dc, m_selected, cell);
        if (!IsWindowEnabled()) FillRect(dc, cell, CDC::GetHalftoneBrush());
    }
    if (::GetFocus() == m_hWnd) {
        CRect focus = cell;
        focus.InflateRect(1, 1);
        DrawFocusRect(dc, focus);
    }

    const CRect arrow = GetArrowRect();
    if (GetCornerArrowStyle()) {
        const POINT mark[] = {{arrow.left, arrow.top},
                              {arrow.right - 1, arrow.top},
                              {(arrow.left + arrow.right) / 2, arrow.bottom - 1}};
        const ScopedSelect brush(dc, GetSysColorBrush(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        const ScopedSelect pen(dc, GetStockObject(NULL_PEN));
        Polygon(dc, mark, 3);
    } else {
        CRect button = arrow;
        UINT state = DFCS_SCROLLDOWN | (flat ? DFCS_FLAT : 0);
        if (m_dropped) state |= DFCS_PUSHED;
        if (!IsWindowEnabled()) state |= DFCS_INACTIVE;
        DrawFrameControl(dc, button, DFC_SCROLL, state);
    }
}

void WCellComboBox::OnSetFocus(CWnd* /*previous*/) {
    Default();
    Invalidate();
}

void WCellComboBox::OnKillFocus(CWnd* /*next*/) {
    Default();
    Invalidate();
}

void WCellComboBox::OnEnable(BOOL /*enable*/) {
    Default();
    Invalidate();
}

void WCellComboBox::OnLButtonDown(UINT /*keys*/, CPoint /*point*/) {
    SetFocus();
    if (m_hWnd && IsWindowEnabled()) DropDown();
}

void WCellComboBox::OnKeyDown(UINT key, UINT /*repeats*/, UINT /*flags*/) {
    if (key == VK_F4 || key == VK_SPACE) return DropDown();
    const int step = key == VK_RIGHT || key == VK_DOWN ? 1 : key == VK_LEFT || key == VK_UP ? -1 : 0;
    if (step == 0 || m_cellCount == 0) return static_cast<void>(Default());
    const Watch<CWnd> self(this);
    SetCurSel(std::clamp(m_selected + step, 0, m_cellCount - 1));
    if (self) OnCCBNSelEndOk();
}

void WCellComboBox::OnSysKeyDown(UINT key, UINT /*repeats*/, UINT /*flags*/) {
    if (key == VK_DOWN) return DropDown();
    Default();
}

void WCellComboBox::ShowDropDown(BOOL show) {
    if (!show) {
        m_closeWanted = m_dropped != nullptr;
    } else if (!m_dropped && m_hWnd) {
        PostMessage(kMsgDropDown);
    }
}

LRESULT WCellComboBox::OnDropDown(WPARAM, LPARAM) {
    if (!m_dropped && IsWindowEnabled()) DropDown();
    return 0;
}

void WCellComboBox::DropDown() {
    if (m_dropped || m_cellCount == 0) return;
    const Watch<CWnd> self(this);
    OnCCBNDropDown();
    if (!self) return;

    Popup popup(*this);
    Grid& grid = popup.grid;
    grid.SetNumberOfCells(m_cellCount);
    grid.SetCellWidth(m_cellSize.cx, FALSE);
    grid.SetCellHeight(m_cellSize.cy, FALSE);
    grid.SetSelectedCell(m_selected, FALSE);
    grid.SetHotTrackDisplay(TRUE);
    const int rows = (m_cellCount + m_columns - 1) / m_columns;
    const bool scrolls = m_rows > 0 && rows > m_rows;
    grid.InitializeGridPicker(kGridTrackSelection | (scrolls ? DWORD{kGridScrollBar} : 0));
    const CSize size = scrolls ? grid.GetRequiredGridSize(m_columns, m_rows, GridScrollBar::Vertical)
                               : grid.GetRequiredGridSize(std::min(m_columns, m_cellCount), rows);

    // Below the button, or above it where the screen ends.
    const CRect button = GetWindowRect();
    HMONITOR monitor = MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST);
    MONITORINFO screen{sizeof(screen)};
    GetMonitorInfo(monitor, &screen);
    const int border = 2 * GetSystemMetrics(SM_CXBORDER);
    CPoint place(button.left, button.bottom);
    if (place.y + size.cy + border > screen.rcWork.bottom) place.y = button.top - size.cy - border;
    place.x = std::max(
        std::min(static_cast<int>(place.x), static_cast<int>(screen.rcWork.right - size.cx) - border),
        static_cast<int>(screen.rcWork.left));

    if (!popup.CreateDropDown(*this, CRect(place, size + CSize(border, border))) ||
        !grid.Create(WS_VISIBLE, CRect(CPoint(0, 0), size), &popup, 1)) {
        if (popup.m_hWnd) popup.DestroyWindow();
        return;
    }
    if (scrolls && m_selected >= 0) grid.EnsureVisible(m_selected);
    popup.ShowDropDown();
    m_dropped = &popup;
    m_closeWanted = false;
    Invalidate();

    const bool picked = RunDropDownLoop(popup, grid.m_hWnd, [&]() -> std::optional<bool> {
        if (!self || m_closeWanted) return false;
        return grid.outcome;
    });
    const int choice = grid.m_hWnd ? grid.GetSelectedCellIndex() : kGridNoSelection;
    if (popup.m_hWnd) popup.DestroyWindow();
    if (!self) return;
    m_dropped = nullptr;
    m_closeWanted = false;
    Invalidate();

    if (picked && choice >= 0) {
        SetCurSel(choice);
        OnCCBNSelEndOk();
    } else {
        OnCCBNSelEndCancel();
    }
    if (self) OnCCBNCloseUp();
}

BOOL WHoverTimerCCBHelper::OnCCBHelperChildNotify(UINT /*message*/, WPARAM, LPARAM, LRESULT* /*result*/) {
    return FALSE;
}

void WHoverTimerCCBHelper::ShowHoverDropDown(CWnd& window, BOOL show) {
    dynamic_cast<WCellComboBox&>(window).ShowDropDown(show);
}

HWND WHoverTimerCCBHelper::GetHoverDropDown(CWnd& window) {
    return dynamic_cast<WCellComboBox&>(window).GetDroppedWindow();
}
