// The cell combo, the palette container and the command menu buttons on a bar.
#include "zrvui/toolbars/control_items.h"

#include "controls/settings.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr int kCellComboWidth = 24;
constexpr int kCellComboHeight = 22;
constexpr UINT kNoMoveFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

void TakeFlatLook(WWndPlugInClient& control, const WZorvaToolBar& bar) {
    auto* appearance = control.GetPlugIn<WWndAppearancePlugIn>();
    if (appearance && bar.IsFlat()) appearance->SetWindowAppearance(kAppearanceFlat);
}

}  // namespace

WTBICellCombo::WTBICellCombo() {
    WTBICellCombo::SetDefaultDimensions(kCellComboWidth, kCellComboHeight, kCellComboWidth, kCellComboHeight);
}

WZorvaToolBarItem* WTBICellCombo::ConstructItem() {
    return NewToolBarItem<WTBICellCombo>();
}

void WTBICellCombo::SetFixedSizeStyle(BOOL on) {
    SetItemStyle(kFixedSize, on);
    if (on) m_flags &= ~kDialogUnits;
}

CSize WTBICellCombo::GetArrowRoom(int arrow) const {
    if (!GetFixedSizeStyle()) return CSize(0, 0);
    return CSize(HasCornerArrow(false) ? 0 : arrow, HasCornerArrow(true) ? 0 : arrow);
}

void WTBICellCombo::SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) {
    m_arrowHeight = GetSystemMetrics(SM_CYVSCROLL);
    const CSize room = GetArrowRoom(m_arrowHeight);
    WTBWindowItemOf::SetDefaultDimensions(horzWidth + room.cx, horzHeight, vertWidth + room.cy, vertHeight);
}

void WTBICellCombo::GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth, int& vertHeight) {
    WTBWindowItemOf::GetDefaultDimensions(horzWidth, horzHeight, vertWidth, vertHeight);
    const CSize room = GetArrowRoom(m_arrowHeight);
    horzWidth -= room.cx;
    vertWidth -= room.cy;
}

void WTBICellCombo::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    m_window = this;
    if (bar->IsFlat()) {
        SetStyle(GetCellComboStyle() | kCCBFlat);
    } else if (bar->IsDim()) {
        SetStyle(GetCellComboStyle() | kCCBDim);
    }
    TakeFlatLook(*this, *bar);
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
    SetCornerArrowStyle(HasCornerArrow(!IsHorizontal()));
}

void WTBICellCombo::SetOrientation(DockPosition position) {
    WTBWindowItemOf::SetOrientation(position);
    if (!IsCreated() || !HasWindow()) return;
    const bool vertical = IsVerticalPosition(position);
    SetCornerArrowStyle(HasCornerArrow(vertical));
    const CSize size = (vertical ? m_vertRect : m_horzRect).Size();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kNoMoveFlags);
}

BOOL WTBICellCombo::OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    if (arrow != m_arrowHeight) {
        const int change = arrow - m_arrowHeight;
        if (!HasCornerArrow(false)) m_horzRect.right += change;
        if (!HasCornerArrow(true)) m_vertRect.right += change;
        if (HasWindow()) {
            const CSize size = (IsHorizontal() ? m_horzRect : m_vertRect).Size();
            SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kNoMoveFlags);
        }
        m_arrowHeight = arrow;
    }
    return WTBWindowItemOf::OnTBBroadcastMessage(message, wParam, lParam);
}

int WTBICellCombo::OnCCBNSelEndOk() {
    Ok();
    return 1;
}

int WTBICellCombo::OnCCBNSelEndCancel() {
    Cancel();
    return 1;
}

WZorvaToolBarItem* WTBIHoverTimerCellCombo::ConstructItem() {
    return NewToolBarItem<WTBIHoverTimerCellCombo>();
}

void WTBIHoverTimerCellCombo::_AddPlugIns() {
    WTBICellCombo::_AddPlugIns();
    AddPlugIn(std::make_unique<WHoverTimerPlugin>(this));
}

int WTBIHoverTimerCellCombo::OnCCBNDropDown() {
    SetHoverCapture(this, kHoverWhileDropped);
    return WCellComboBox::OnCCBNDropDown();
}

int WTBIHoverTimerCellCombo::OnCCBNCloseUp() {
    ReleaseHoverCapture();
    return WCellComboBox::OnCCBNCloseUp();
}

BOOL WTBIHoverTimerCellCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return OnCCBHelperChildNotify(message, wParam, lParam, result);
}

WZorvaToolBarItem* WTBICellBarContainer::ConstructItem() {
    return NewToolBarItem<WTBICellBarContainer>();
}

void WTBICellBarContainer::QueryItemLength(CRect* rect) {
    if (IsHorizontal()) {
        rect->right = rect->left + GetRequiredGridSize(*rect, TRUE).cx;
    } else {
        rect->bottom = rect->top + GetRequiredGridSize(*rect, FALSE).cy;
    }
}

WTBICommandMenuButton::WTBICommandMenuButton() {
    if (IsFlatLookEnabled()) SetDropDownButtonStyle(GetDropDownButtonStyle() | kDDBFlat);
    WTBICommandMenuButton::SetDefaultDimensions(kCellComboWidth, kCellComboHeight, kCellComboWidth,
                                                kCellComboHeight);
}

WZorvaToolBarItem* WTBICommandMenuButton::ConstructItem() {
    return NewToolBarItem<WTBICommandMenuButton>();
}

void WTBICommandMenuButton::SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth,
                                                 int vertHeight) {
    m_arrowWidth = DDBGetDropDownBtnWidth();
    WTBWindowItemOf::SetDefaultDimensions(horzWidth + m_arrowWidth, horzHeight, vertWidth + m_arrowWidth,
                                          vertHeight);
}

void WTBICommandMenuButton::GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth,
                                                 int& vertHeight) {
    WTBWindowItemOf::GetDefaultDimensions(horzWidth, horzHeight, vertWidth, vertHeight);
    horzWidth -= m_arrowWidth;
    vertWidth -= m_arrowWidth;
}

BOOL WTBICommandMenuButton::OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int arrow = DDBGetDropDownBtnWidth();
    if (arrow != m_arrowWidth) {
        m_horzRect.right += arrow - m_arrowWidth;
        m_vertRect.right += arrow - m_arrowWidth;
        if (HasWindow()) {
            const CSize size = (IsHorizontal() ? m_horzRect : m_vertRect).Size();
            SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kNoMoveFlags);
        }
        m_arrowWidth = arrow;
    }
    return WTBWindowItemOf::OnTBBroadcastMessage(message, wParam, lParam);
}

int WTBICommandMenuButton::OnCMBNSelEndOk() {
    Ok();
    return 1;
}

int WTBICommandMenuButton::OnCMBNSelEndCancel() {
    Cancel();
    return 1;
}
