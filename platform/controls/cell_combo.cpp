#include "controls/cell_combo.h"

#include <algorithm>

#include "controls/grid_picker.h"
#include "controls/state_bitmap.h"
#include "framework/dc.h"
#include "framework/watch.h"

// The drop-down: a grid in a window of its own, above all others, that never takes the activation.
class WCellComboList : public WGridPickerCtrl {
public:
    explicit WCellComboList(WCellComboBox& combo) : m_combo(combo) {}

    void PaintGridCell(CDC& dc, int index, const CRect& rect) override {
        m_combo.PaintCell(&dc, index, rect, kCCBPaintList);
    }
    void GPNSelEndOk() override { m_combo.CloseUp(true, GetSelectedCellIndex()); }
    void GPNSelEndCancel() override { m_combo.CloseUp(false, -1); }

protected:
    int OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }
    DECLARE_MESSAGE_MAP();

private:
    WCellComboBox& m_combo;
};

BEGIN_MESSAGE_MAP(WCellComboList, WGridPickerCtrl)
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

namespace {

constexpr int kFrame = 2;

bool IsKeyMessage(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

bool IsButtonDown(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN: return true;
        default: return false;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(WCellComboBox, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ZRVFW_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDown)
    ON_WM_KEYDOWN()
    ZRVFW_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

// Registered at once, so that a dialog made after the object can name the class in its template.
WCellComboBox::WCellComboBox() {
    RegisterCellCombo();
}

WCellComboBox::~WCellComboBox() = default;

BOOL WCellComboBox::RegisterCellCombo() {
    WNDCLASS windowClass{};
    windowClass.style = CS_DBLCLKS | CS_GLOBALCLASS;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return (RegisterClass(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) &&
           WGridPickerCtrl::RegisterGridPicker();
}

BOOL WCellComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return RegisterCellCombo() && CWnd::Create(kClassName, nullptr, style | WS_CHILD, rect, parent, id);
}

void WCellComboBox::SetStyle(DWORD style) {
    m_comboStyle = style;
    if (m_hWnd) Invalidate(FALSE);
}

int WCellComboBox::InsertCell(int position, DWORD data) {
    const int count = GetCellCount();
    if (position < 0 || position > count) position = count;
    m_cells.insert(m_cells.begin() + position, data);
    if (m_selected >= position) ++m_selected;
    if (m_hWnd) Invalidate(FALSE);
    return position;
}

void WCellComboBox::RemoveAllCells() {
    m_cells.clear();
    m_selected = -1;
    if (m_hWnd) Invalidate(FALSE);
}

DWORD WCellComboBox::GetCellData(int cell) const {
    return cell >= 0 && cell < GetCellCount() ? m_cells[cell] : 0;
}

void WCellComboBox::SetCurSel(int cell) {
    m_selected = cell >= 0 && cell < GetCellCount() ? cell : -1;
    if (m_hWnd) Invalidate(FALSE);
}

void WCellComboBox::SetCellSize(int width, int height) {
    m_cellSize = CSize(std::max(width, 1), std::max(height, 1));
    if (m_hWnd) Invalidate(FALSE);
}

void WCellComboBox::SetDropDownSize(int columns, int rows) {
    m_dropDownSize = CSize(std::max(columns, 1), std::max(rows, 1));
}

CWnd* WCellComboBox::GetDropDownWindow() const {
    return m_list && m_list->m_hWnd ? m_list.get() : nullptr;
}

void WCellComboBox::PaintCell(CDC* dc, int /*cell*/, CRect rect, DWORD /*place*/) {
    dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
}

void WCellComboBox::Notify(UINT code) const {
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
}

void WCellComboBox::OnCCBNSelEndOk(DWORD /*cell*/) {
    Notify(CBN_SELENDOK);
}

void WCellComboBox::OnCCBNSelEndCancel(DWORD /*cell*/) {
    Notify(CBN_SELENDCANCEL);
}

// The face

CRect WCellComboBox::GetFaceRect() const {
    CRect face = GetClientRect();
    if (m_comboStyle & kCCBDropArrow) face.right -= DDBGetDropDownBtnWidth();
    face.DeflateRect(kFrame, kFrame);
    return face;
}

void WCellComboBox::OnPaint() {
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    CBufferedDC dc(paint, client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));

    UINT state = IsWindowEnabled() ? 0 : UINT{kButtonDisabled};
    if (m_comboStyle & kCCBDim) state |= kButtonDim;
    if (m_comboStyle & kCCBFlat) {
        state |= kButtonFlat;
        if (!IsDroppedDown() && ::GetFocus() != m_hWnd) state |= kButtonAtRest;
    }
    if (IsDroppedDown()) state |= kButtonPressed;
    if (m_comboStyle & kCCBDropArrow) {
        DDBInitialize(client);
        DDBDrawButton(dc, state);
    } else {
        CRect frame = client;
        WStateBitmap::DrawButtonFrame(dc, frame, state | kButtonFramed);
    }

    const CRect face = GetFaceRect();
    if (m_selected >= 0 && !face.IsRectEmpty()) {
        const ScopedClip clip(dc, face);
        PaintCell(&dc, m_selected, face, kCCBPaintFace);
    }
    if (::GetFocus() == m_hWnd) {
        CRect focus = face;
        focus.InflateRect(1, 1);
        DrawFocusRect(dc, &focus);
    }
}

void WCellComboBox::OnSize(UINT /*type*/, int /*width*/, int /*height*/) {
    Invalidate(FALSE);
}

void WCellComboBox::DDBInvalidateRect(const CRect* rect) {
    InvalidateRect(rect, FALSE);
}

void WCellComboBox::OnSetFocus(CWnd* /*previous*/) {
    Invalidate(FALSE);
}

void WCellComboBox::OnKillFocus(CWnd* /*next*/) {
    Invalidate(FALSE);
}

void WCellComboBox::OnEnable(BOOL /*enable*/) {
    Invalidate(FALSE);
}

// Dropping down

void WCellComboBox::OnLButtonDown(UINT /*keys*/, CPoint /*point*/) {
    if (::GetFocus() != m_hWnd) SetFocus();
    ShowDropDown();
}

void WCellComboBox::OnKeyDown(UINT key, UINT /*repeats*/, UINT /*flags*/) {
    if (key == VK_F4 || key == VK_SPACE) {
        ShowDropDown();
    } else {
        Default();
    }
}

void WCellComboBox::OnSysKeyDown(UINT key, UINT /*repeats*/, UINT /*flags*/) {
    if (key == VK_DOWN || key == VK_UP) {
        ShowDropDown();
    } else {
        Default();
    }
}

CRect WCellComboBox::PlaceDropDown(CSize size) const {
    const CRect combo = GetWindowRect();
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfo(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const CRect work(monitor.rcWork);
    CRect place(CPoint(combo.left, combo.bottom), size);
    if (place.bottom > work.bottom && combo.top - size.cy >= work.top)
        place.OffsetRect(0, combo.top - size.cy - place.top);
    if (place.right > work.right) place.OffsetRect(std::max(work.right - size.cx, work.left) - place.left, 0);
    return place;
}

BOOL WCellComboBox::ShowDropDown() {
    if (IsDroppedDown() || !IsWindowEnabled() || m_cells.empty()) return FALSE;

    auto list = std::make_unique<WCellComboList>(*this);
    list->SetCellWidth(m_cellSize.cx, FALSE);
    list->SetCellHeight(m_cellSize.cy, FALSE);
    list->SetNumberOfCells(GetCellCount());
    list->SetHotTrackDisplay(m_comboStyle & kCCBHotTrack ? TRUE : FALSE);
    const bool scrolls = (m_comboStyle & kCCBScrollBar) != 0;
    const bool needsScrollBar = scrolls && GetCellCount() > m_dropDownSize.cx * m_dropDownSize.cy;
    CRect window(CPoint(),
                 list->GetRequiredGridSize(m_dropDownSize.cx, m_dropDownSize.cy,
                                           needsScrollBar ? GridScrollBar::Vertical : GridScrollBar::None));
    constexpr DWORD kListStyle = WS_POPUP | WS_BORDER;
    constexpr DWORD kListExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    AdjustWindowRectEx(&window, kListStyle, FALSE, kListExStyle);
    if (!list->CreateEx(kListExStyle, WGridPickerCtrl::kClassName, nullptr, kListStyle,
                        PlaceDropDown(window.Size()), GetTopLevelParent(), 0))
        return FALSE;
    list->InitializeGridPicker(kGridTrackSelection | (scrolls ? DWORD{kGridScrollBar} : 0));
    list->SetSelectedCell(m_selected, FALSE);
    if (m_selected >= 0) list->EnsureVisible(m_selected);
    m_list = std::move(list);
    m_picked = false;

    const Watch<WCellComboBox> self(this);
    OnCCBNDropDown();
    if (!self) return TRUE;
    if (m_list) {
        m_list->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        Invalidate(FALSE);
    }

    // The combo keeps the focus; the keys go to the list, and a press elsewhere closes it.
    const HWND top = GetTopLevelParent()->m_hWnd;
    while (self && m_list) {
        MSG message{};
        if (!GetMessage(&message, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        const HWND listWindow = m_list->m_hWnd;
        if (IsKeyMessage(message.message)) {
            message.hwnd = listWindow;
        } else if (IsButtonDown(message.message) && message.hwnd != listWindow &&
                   !::IsChild(listWindow, message.hwnd)) {
            CloseUp(false, -1);
            continue;  // the press that closes the list does nothing else
        }
        TranslateMessage(&message);
        DispatchMessage(&message);
        if (self && m_list && GetForegroundWindow() != top) CloseUp(false, -1);
    }
    if (!self) return TRUE;

    Invalidate(FALSE);
    OnCCBNCloseUp();
    if (!self) return TRUE;
    if (m_picked) {
        OnCCBNSelEndOk(static_cast<DWORD>(m_selected));
    } else {
        OnCCBNSelEndCancel(static_cast<DWORD>(m_selected));
    }
    return TRUE;
}

void WCellComboBox::CloseUp(bool picked, int cell) {
    if (!m_list) return;
    if (picked && cell >= 0 && cell < GetCellCount()) {
        m_selected = cell;
        m_picked = true;
    }
    // Often called from a handler of the list itself, which dispatch survives.
    std::unique_ptr<WCellComboList> list = std::move(m_list);
    list->ShowWindow(SW_HIDE);
    list->DestroyWindow();
}
