#include "controls/group_combo_box.h"

#include "framework/dc.h"
#include "framework/handle.h"

namespace {

constexpr int kTextIndent = 2;
constexpr int kLinePadding = 1;  // Above the text, and the line's own row.

int MeasureEntryHeight(HWND combo) {
    const CClientDC dc(CWnd::FromHandle(combo));
    const auto font = reinterpret_cast<HFONT>(SendMessage(combo, WM_GETFONT, 0, 0));
    const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    if (old) SelectObject(dc, old);
    return metrics.tmHeight + 2 * kLinePadding + 1;
}

}  // namespace

int WGroupComboBox::AddString(const char* text, int group) {
    const int index = CComboBox::AddString(text);
    if (index >= 0)
        m_groups.insert(m_groups.begin() + std::min<std::ptrdiff_t>(index, std::ssize(m_groups)), group);
    return index;
}

void WGroupComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
    m_groups.clear();
}

BOOL WGroupComboBox::StartsGroup(int index) const {
    return index > 0 && index < std::ssize(m_groups) &&
           m_groups[static_cast<size_t>(index)] != m_groups[index - 1u];
}

int WGroupComboBox::FindItemData(DWORD_PTR data) const {
    for (int index = 0; index < GetCount(); ++index) {
        if (GetItemData(index) == data) return index;
    }
    return -1;
}

void WGroupComboBox::PreSubclassWindow() {
    const int height = MeasureEntryHeight(m_hWnd);
    SendMessage(CB_SETITEMHEIGHT, 0, height);
    SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - 1);
}

BOOL WGroupComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        if (result) *result = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
            static_cast<UINT>(MeasureEntryHeight(m_hWnd));
        if (result) *result = TRUE;
        return TRUE;
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

void WGroupComboBox::DrawEntry(const DRAWITEMSTRUCT& item) const {
    CRect rect = item.rcItem;
    const HDC dc = item.hDC;
    const int index = static_cast<int>(item.itemID);
    const bool inList = (item.itemState & ODS_COMBOBOXEDIT) == 0;
    if (inList && StartsGroup(index)) {
        const RECT line{rect.left, rect.top, rect.right, rect.top + 1};
        FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
        FillRect(dc, &line, GetSysColorBrush(COLOR_GRAYTEXT));
        rect.top += 1 + kLinePadding;
    }

    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (index >= 0 && index < GetCount()) {
        const CString text = GetLBText(index);
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        const COLORREF oldColour = SetTextColor(dc, GetSysColor(disabled   ? COLOR_GRAYTEXT
                                                                : selected ? COLOR_HIGHLIGHTTEXT
                                                                           : COLOR_WINDOWTEXT));
        CRect textRect = rect;
        textRect.left += kTextIndent;
        DrawText(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        SetTextColor(dc, oldColour);
        SetBkMode(dc, oldMode);
    }
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &rect);
}
