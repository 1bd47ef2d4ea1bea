#include "controls/combo_box.h"

#include <algorithm>

#include "controls/appearance_plug_in.h"
#include "controls/messages.h"

namespace {

// Also flattens the button, into a patch of the face colour with a line of the field's colour around it.
class ComboAppearancePlugIn : public WWndAppearancePlugIn {
    void PaintAtRest(CDC& dc, const CRect& rect) override {
        WWndAppearancePlugIn::PaintAtRest(dc, rect);
        const auto& combo = dynamic_cast<const CComboBox&>(*GetClient());
        CRect button = combo.GetParts().rcButton;
        if (button.IsRectEmpty()) return;
        FrameRect(dc, button, GetSysColorBrush(combo.IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
        button.DeflateRect(1, 1);
        FrameRect(dc, button, GetSysColorBrush(COLOR_BTNFACE));
    }
};

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaComboEdit, CEdit);

LRESULT WZorvaComboEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kMsgMouseEnter || message == kMsgMouseLeave) return GetParent()->SendMessage(message);
    return CEdit::WindowProc(message, wParam, lParam);
}

BEGIN_MESSAGE_MAP(WZorvaComboBox, CComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

void WZorvaComboBox::_AddPlugIns() {
    AddPlugIn(std::make_unique<ComboAppearancePlugIn>());
}

int WZorvaComboBox::OnCreate(CREATESTRUCT* create) {
    if (CComboBox::OnCreate(create) == -1) return -1;
    SubclassEditBox();
    return 0;
}

WZorvaComboEdit* WZorvaComboBox::ConstructComboEdit() {
    return new WZorvaComboEdit;
}

void WZorvaComboBox::DestructComboEdit(WZorvaComboEdit* edit) {
    delete edit;
}

void WZorvaComboBox::SubclassEditBox() {
    ReleaseEditBox();
    const HWND box = FindWindowEx(m_hWnd, nullptr, WC_EDIT, nullptr);
    if (!box) return;
    m_edit.reset(ConstructComboEdit());
    if (m_edit) m_edit->SubclassWindow(box);
}

void WZorvaComboBox::ReleaseEditBox() {
    if (!m_edit) return;
    m_edit->Detach();
    DestructComboEdit(m_edit.release());
}

int WAutoSizeCombo::GetWidestEntry() const {
    const CClientDC dc(this);
    const ScopedSelect font(dc, GetFont());
    int widest = 0;
    for (int index = GetCount() - 1; index >= 0; --index)
        widest = std::max<int>(widest, dc.GetTextExtent(GetLBText(index).Str()).cx);
    return widest;
}

int WAutoSizeCombo::OnCBNDropDown() {
    constexpr int kListBorders = 2;
    constexpr int kTextMargins = 6;

    const CRect closed = GetWindowRect();
    MONITORINFO screen{.cbSize = sizeof screen};
    GetMonitorInfo(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &screen);
    const int roomBelow = screen.rcWork.bottom - closed.bottom;
    const int limit = std::min(std::max(roomBelow, GetMinHeight()), GetMaxHeight());

    const int rowHeight = std::max(static_cast<int>(SendMessage(CB_GETITEMHEIGHT)), 1);
    const int rows = std::max(std::min(GetCount(), (limit - kListBorders) / rowHeight), 1);
    // The system gives the list whatever height the closed combo cannot use.
    SetWindowPos(nullptr, 0, 0, closed.Width(), closed.Height() + rows * rowHeight + kListBorders,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const int scrollBar = rows < GetCount() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    SendMessage(CB_SETDROPPEDWIDTH, std::max(closed.Width(), GetWidestEntry() + kTextMargins + scrollBar));
    return 0;
}
