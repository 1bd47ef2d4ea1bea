#include "controls/command_menu_button.h"

#include <algorithm>

#include "controls/messages.h"
#include "controls/state_bitmap.h"
#include "controls/text.h"
#include "framework/menu.h"

namespace {

constexpr int kImageGap = 4;

}  // namespace

BEGIN_MESSAGE_MAP(WCommandMenuButton, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_LBUTTONDOWN()
    ZRVFW_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDown)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(kMsgMouseLeave, OnMouseLeave)
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ZRVFW_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
    ON_WM_GETDLGCODE()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

BOOL WCommandMenuButton::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const char* windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    return CWnd::Create(windowClass, nullptr, style | WS_CHILD | WS_TABSTOP, rect, parent, id);
}

int WCommandMenuButton::AddItem(const CMBEntry& entry) {
    m_entries.push_back(entry);
    if (m_current < 0) SetCurSel(0);
    return GetItemCount() - 1;
}

void WCommandMenuButton::ResetContent() {
    m_entries.clear();
    SetCurSel(-1);
}

const CMBEntry* WCommandMenuButton::GetEntry(int index) const {
    return index >= 0 && index < GetItemCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

void WCommandMenuButton::SetCurSel(int index) {
    if (!GetEntry(index)) index = -1;
    if (std::exchange(m_current, index) != index && m_hWnd) Invalidate();
}

void WCommandMenuButton::SetCMBStyle(DWORD style) {
    if (std::exchange(m_style, style) != style && m_hWnd) Invalidate();
}

void WCommandMenuButton::SetDropDownButtonStyle(DWORD style) {
    if (std::exchange(m_dropDownStyle, style) != style && m_hWnd) Invalidate();
}

void WCommandMenuButton::SetImageList(HIMAGELIST images) {
    m_images = images;
    int width = 0;
    int height = 0;
    if (images && ImageList_GetIconSize(images, &width, &height)) m_imageSize = CSize(width, height);
}

UINT WCommandMenuButton::GetButtonAppearenceStyle() {
    UINT state = 0;
    if (!IsWindowEnabled()) state |= kButtonDisabled;
    if (m_pressed && m_hot) state |= kButtonPressed;
    if (m_dropDownStyle & kDDBFlat) {
        state |= kButtonFlat;
        if (!m_hot && !DDBIsDown() && ::GetFocus() != m_hWnd) state |= kButtonAtRest;
    }
    return state;
}

CRect WCommandMenuButton::GetFaceRect() const {
    CRect face = GetClientRect();
    face.right -= DDBGetDropDownBtnWidth();
    return face;
}

void WCommandMenuButton::OnPaint() {
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    DDBDrawButton(dc, GetButtonAppearenceStyle());
    DrawButtonFace(dc, m_current, GetFaceRect());
}

void WCommandMenuButton::DrawButtonFace(CDC& dc, int entry, const CRect& rect) {
    CRect face = rect;
    face.DeflateRect(2, 2);
    if (m_pressed && m_hot) face.OffsetRect(1, 1);
    DrawItem(dc, entry, face, IsWindowEnabled() ? 0U : UINT{kCMBItemDisabled});
    if (::GetFocus() == m_hWnd) {
        CRect focus = rect;
        focus.DeflateRect(1, 1);
        DrawFocusRect(dc, focus);
    }
}

void WCommandMenuButton::DrawItem(CDC& dc, int entry, const CRect& rect, UINT state) {
    const ScopedDCState restore(dc);
    const bool inMenu = (state & kCMBItemInMenu) != 0;
    if (inMenu) dc.FillSolidRect(rect, GetSysColor(state & kCMBItemSelected ? COLOR_HIGHLIGHT : COLOR_MENU));
    const bool image = inMenu ? DrawMenuImage() : DrawButtonImage();
    const bool text = inMenu || IsTextOnButton();
    CRect textRect = rect;
    if (image) {
        CRect place(CPoint(rect.left + 2, rect.top + (rect.Height() - m_imageSize.cy) / 2), m_imageSize);
        if (!text && !inMenu) place.MoveToXY(rect.left + (rect.Width() - m_imageSize.cx) / 2, place.top);
        DrawItemImage(dc, entry, place, state);
        textRect.left = place.right + kImageGap;
    }
    if (text) DrawItemText(dc, GetButtonText(entry), textRect, state);
}

void WCommandMenuButton::DrawItemImage(CDC& dc, int entry, const CRect& rect, UINT state) {
    const CMBEntry* item = GetEntry(entry);
    if (!m_images || !item || item->image < 0) return;
    const UINT look = (state & kCMBItemDisabled) ? UINT{ILD_BLEND50} : UINT{ILD_TRANSPARENT};
    ImageList_Draw(m_images, item->image, dc, rect.left, rect.top, look);
}

void WCommandMenuButton::DrawItemText(CDC& dc, const CString& text, const CRect& rect, UINT state) {
    CString shown = text;
    const ScopedSelect font(
        dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)) ?: GetStockObject(DEFAULT_GUI_FONT));
    FitTextToRect(dc, shown, rect);
    SetBkMode(dc, TRANSPARENT);
    const bool inMenu = (state & kCMBItemInMenu) != 0;
    int color = COLOR_BTNTEXT;
    if (state & kCMBItemDisabled) {
        color = COLOR_GRAYTEXT;
    } else if (inMenu) {
        color = state & kCMBItemSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
    }
    SetTextColor(dc, GetSysColor(color));
    CRect place = rect;
    DrawText(dc, shown, shown.GetLength(), place,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (inMenu ? DT_LEFT : DT_CENTER));
}

CString WCommandMenuButton::GetButtonText(int entry) {
    const CMBEntry* item = GetEntry(entry);
    return item ? item->text : CString();
}

void WCommandMenuButton::RunCommand(UINT command) {
    const HWND frame = ::GetAncestor(m_hWnd, GA_ROOTOWNER);
    if (frame && command) ::PostMessage(frame, WM_COMMAND, command, 0);
}

void WCommandMenuButton::RunCurrent() {
    if (const CMBEntry* item = GetEntry(m_current)) RunCommand(item->command);
}

BOOL WCommandMenuButton::OnDDBDropDown() {
    if (m_entries.empty()) return FALSE;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return FALSE;
    for (int index = 0; index < GetItemCount(); ++index) {
        const UINT flags = MF_OWNERDRAW | (index == m_current ? MF_CHECKED : 0);
        ::AppendMenu(menu, flags, static_cast<UINT_PTR>(index) + 1,
                     reinterpret_cast<const char*>(static_cast<INT_PTR>(index)));
    }
    const CRect button = GetWindowRect();
    const Watch<CWnd> self(this);
    const int choice = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN, button.left, button.bottom, this);
    menu.DestroyMenu();
    if (!self) return TRUE;
    DDBReset();
    if (choice > 0) {
        SetCurSel(choice - 1);
        RunCurrent();
        OnCMBNSelEndOk();
    } else {
        OnCMBNSelEndCancel();
    }
    return TRUE;
}

void WCommandMenuButton::DDBInvalidateRect(const CRect* rect) {
    if (m_hWnd) InvalidateRect(rect, FALSE);
}

void WCommandMenuButton::OnMeasureItem(int /*id*/, MEASUREITEMSTRUCT* item) {
    if (item->CtlType != ODT_MENU) return static_cast<void>(Default());
    const int entry = static_cast<int>(item->itemData);
    const CClientDC dc(this);
    const ScopedSelect font(
        dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)) ?: GetStockObject(DEFAULT_GUI_FONT));
    const CSize text = dc.GetTextExtent(GetButtonText(entry).Str());
    const int image = DrawMenuImage() ? m_imageSize.cx + kImageGap + 2 : 0;
    item->itemWidth = static_cast<UINT>(text.cx + image + kImageGap);
    item->itemHeight = static_cast<UINT>(
        std::max(static_cast<int>(text.cy), DrawMenuImage() ? static_cast<int>(m_imageSize.cy) : 0) + 4);
}

void WCommandMenuButton::OnDrawItem(int /*id*/, DRAWITEMSTRUCT* item) {
    if (item->CtlType != ODT_MENU) return static_cast<void>(Default());
    UINT state = kCMBItemInMenu;
    if (item->itemState & ODS_SELECTED) state |= kCMBItemSelected;
    if (item->itemState & ODS_DISABLED) state |= kCMBItemDisabled;
    if (item->itemState & ODS_CHECKED) state |= kCMBItemChecked;
    CDC dc(item->hDC);
    DrawItem(dc, static_cast<int>(item->itemData), item->rcItem, state);
}

void WCommandMenuButton::OnSize(UINT /*type*/, int width, int height) {
    Default();
    DDBInitialize(CRect(0, 0, width, height));
}

void WCommandMenuButton::OnSetFocus(CWnd* /*previous*/) {
    Default();
    Invalidate(FALSE);
}

void WCommandMenuButton::OnKillFocus(CWnd* /*next*/) {
    Default();
    Invalidate(FALSE);
}

void WCommandMenuButton::OnEnable(BOOL /*enable*/) {
    Default();
    Invalidate(FALSE);
}

void WCommandMenuButton::SetHot(bool hot) {
    if (std::exchange(m_hot, hot) != hot) Invalidate(FALSE);
}

void WCommandMenuButton::OnLButtonDown(UINT keys, CPoint point) {
    if (!IsWindowEnabled()) return;
    SetHot(true);
    if (OnDDBLButtonDown(keys, point)) return;
    m_pressed = true;
    SetCapture();
    Invalidate(FALSE);
}

void WCommandMenuButton::OnLButtonUp(UINT keys, CPoint point) {
    OnDDBLButtonUp(keys, point);
    if (!m_pressed) return;
    const bool run = m_hot;
    m_pressed = false;
    if (::GetCapture() == m_hWnd) ReleaseCapture();
    Invalidate(FALSE);
    if (run) RunCurrent();
}

void WCommandMenuButton::OnMouseMove(UINT /*keys*/, CPoint point) {
    SetHot(GetFaceRect().PtInRect(point) || GetClientRect().PtInRect(point));
}

LRESULT WCommandMenuButton::OnMouseLeave(WPARAM, LPARAM) {
    if (!m_pressed) SetHot(false);
    return 0;
}

void WCommandMenuButton::OnCaptureChanged(CWnd* /*next*/) {
    if (std::exchange(m_pressed, false)) Invalidate(FALSE);
}

void WCommandMenuButton::OnKeyDown(UINT key, UINT /*repeats*/, UINT /*flags*/) {
    if (key == VK_SPACE) return RunCurrent();
    if (key == VK_F4)
        return static_cast<void>(OnDDBLButtonDown(0, GetClientRect().BottomRight() - CSize(1, 1)));
    Default();
}

void WCommandMenuButton::OnSysKeyDown(UINT key, UINT /*repeats*/, UINT /*flags*/) {
    if (key == VK_DOWN)
        return static_cast<void>(OnDDBLButtonDown(0, GetClientRect().BottomRight() - CSize(1, 1)));
    Default();
}
