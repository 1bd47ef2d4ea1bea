#include "controls/menu_button.h"

#include "framework/menu.h"
#include "framework/scoped.h"

namespace {

constexpr int kArrowWidth = 7;  // The base of the triangle; it is half as high.
constexpr int kArrowMargin = 6;

// A small triangle pointing down, at the right of the face, in the colour of the text.
void DrawArrow(HDC dc, const CRect& client, bool enabled) {
    const int left = client.right - kArrowMargin - kArrowWidth;
    const int top = client.top + (client.Height() - kArrowWidth / 2) / 2;
    const HBRUSH brush = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    for (int row = 0; row <= kArrowWidth / 2; ++row) {
        const RECT line{left + row, top + row, left + kArrowWidth - row, top + row + 1};
        FillRect(dc, &line, brush);
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(WMenuButton, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

BOOL WMenuButton::RegisterMenuButton() {
    WNDCLASS windowClass{};
    if (GetClassInfo(nullptr, WC_BUTTON, &windowClass) == 0) return FALSE;
    windowClass.style |= CS_GLOBALCLASS;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.lpszClassName = kMenuButtonClass;
    return RegisterClass(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void WMenuButton::SetPopupMenu(CMenu* menu, CWnd* target) {
    m_menu = menu;
    m_target = target;
}

UINT WMenuButton::DropDown() {
    if (m_dropped || !m_hWnd) return 0;
    const ScopedValue dropped(m_dropped, true);
    OnDropDown();
    if (!m_menu || !m_menu->GetSafeHmenu() || m_menu->GetMenuItemCount() <= 0) return 0;

    const HWND self = m_hWnd;
    const CRect rect = GetWindowRect();
    SendMessage(BM_SETSTATE, TRUE);
    const UINT command = static_cast<UINT>(
        m_menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, rect.left, rect.bottom, this));
    if (!IsWindow(self)) return command;
    SendMessage(BM_SETSTATE, FALSE);
    if (command != 0) {
        CWnd* target = m_target ? m_target : GetParent();
        if (target && target->m_hWnd) target->SendMessage(WM_COMMAND, command);
    }
    return command;
}

void WMenuButton::OnClicked() {
    DropDown();
}

void WMenuButton::PreSubclassWindow() {
    SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>((GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW));
}

BOOL WMenuButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, result);
    Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    if (result) *result = TRUE;
    return TRUE;
}

void WMenuButton::Draw(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    CRect rect = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0 || m_dropped;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    CRect textRect = rect;
    textRect.right -= kArrowMargin + kArrowWidth;
    if (pushed) textRect.OffsetRect(1, 1);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const CString text = GetWindowText();
    const UINT hidePrefix = (item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
    DrawText(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | hidePrefix);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);

    CRect arrowRect = rect;
    if (pushed) arrowRect.OffsetRect(1, 1);
    DrawArrow(dc, arrowRect, enabled);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        rect.InflateRect(-3, -3);
        DrawFocusRect(dc, &rect);
    }
}
