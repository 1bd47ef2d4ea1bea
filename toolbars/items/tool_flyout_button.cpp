// The flyout buttons that show the current tool: the state kind and the timed kind.
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/flyout_button.h"

namespace {

// A press in the corner under the arrow opens the flyout at once. The corner is square, its side this part
// of the button's width.
constexpr int kCornerPartsOfWidth = 3;

}  // namespace

void WZorvaToolFlyoutButton::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WZorvaFlyoutButton::CreateZorvaToolBarItem(bar, data);
    m_wasCustomizing = TRUE;
    UINT tool = 0;
    if (WZorvaToolBar::FindFlyoutDefaultID(bar->GetTopLevelFrame(), GetID(), tool)) ChangeFlyoutButton(tool);
}

BOOL WZorvaToolFlyoutButton::ChangeFlyoutButton(UINT commandId) {
    if (commandId == m_toolId || !GetParentBar()) return TRUE;
    if (const ItemData* row = WZorvaToolBar::FindItemData(GetParentBar()->GetTopLevelFrame(), commandId)) {
        m_toolId = commandId;
        m_toolFirstBitmapIndex = row->firstBitmapIndex;
        m_toolSecondBitmapIndex = row->secondBitmapIndex;
        Invalidate(TRUE);
        GetDropDownPart().DDBReset();
    }
    return TRUE;
}

UINT WZorvaToolFlyoutButton::GetToolTipID() {
    return WZorvaToolBar::InCustomizeMode() ? GetID() : m_toolId;
}

void WZorvaToolFlyoutButton::GetBitmapIndex(int& first, int& second) {
    if (WZorvaToolBar::InCustomizeMode()) return WZorvaFlyoutButton::GetBitmapIndex(first, second);
    first = m_toolFirstBitmapIndex;
    second = m_toolSecondBitmapIndex;
}

void WZorvaToolFlyoutButton::EnableItem(BOOL enable) {
    const BOOL customizing = WZorvaToolBar::InCustomizeMode();
    if (std::exchange(m_wasCustomizing, customizing) != customizing) Invalidate(TRUE);
    WZorvaFlyoutButton::EnableItem(enable);
}

WZorvaToolBarItem* WZorvaStateFlyoutButton::ConstructItem() {
    return NewToolBarItem<WZorvaStateFlyoutButton>();
}

WZorvaToolBarItem* WZorvaTimedFlyoutButton::ConstructItem() {
    return NewToolBarItem<WZorvaTimedFlyoutButton>();
}

WDropDownButtonHelper& WZorvaTimedFlyoutButton::GetDropDownPart() {
    return static_cast<WCommandDropDownButtonHelper&>(*this);
}

BOOL WZorvaTimedFlyoutButton::OnDDBDropDown() {
    DisplayFlyout();
    return TRUE;
}

// A press that was cut short must not open the flyout later.
void WZorvaTimedFlyoutButton::OnReleaseCapture() {
    GetParentBar()->KillFlyoutTimer();
    WZorvaToolFlyoutButton::OnReleaseCapture();
}

bool WZorvaTimedFlyoutButton::PressArrowPart(UINT flags, CPoint point) {
    m_pressPoint = point;
    return !ShowCornerArrow() && GetDropDownPart().OnDDBLButtonDown(flags, point);
}

void WZorvaTimedFlyoutButton::PressFace(CPoint point) {
    SetPushState(TRUE);

    CRect corner = GetRect(DockPosition::Current);
    const int side = m_width / kCornerPartsOfWidth;
    corner.left = corner.right - side;
    corner.top = corner.bottom - side;
    if (corner.PtInRect(point)) {
        DisplayFlyout();
    } else {
        GetParentBar()->SetFlyoutTimer(this);
    }
}

void WZorvaTimedFlyoutButton::ChooseTool() {
    if (GetCheckState() == BST_CHECKED) return;
    OnTBButtonClicked();
    CheckItem(BST_CHECKED);
}

BOOL WZorvaTimedFlyoutButton::OnTBLButtonDown(UINT flags, CPoint point) {
    if (!GetParentBar()) return FALSE;
    if (!IsItemEnabled()) return TRUE;
    GetParentBar()->SetItemCapture(this);
    if (!PressArrowPart(flags, point)) PressFace(point);
    return TRUE;
}

BOOL WZorvaTimedFlyoutButton::OnTBMouseMove(UINT flags, CPoint point) {
    if (GetOwnFlyout() || !HasItemCapture()) return WZorvaFlyoutButton::OnTBMouseMove(flags, point);
    if (GetDropDownPart().DDBIsDown() || Contains(point) == m_pressed) return TRUE;

    SetPushState(!m_pressed);
    if (m_pressed) {
        GetParentBar()->SetFlyoutTimer(this);
    } else {
        GetParentBar()->KillFlyoutTimer();
    }
    return TRUE;
}

BOOL WZorvaTimedFlyoutButton::OnTBLButtonUp(UINT flags, CPoint point) {
    if (!GetParentBar()) return FALSE;
    if (HasItemCapture() && m_pressed && !GetOwnFlyout()) ChooseTool();
    return WZorvaFlyoutButton::OnTBLButtonUp(flags, point);
}

BOOL WZorvaTimedFlyoutButton::OnTBPianoDown(UINT flags, CPoint point) {
    if (!IsItemEnabled()) return WZorvaFlyoutButton::OnTBPianoDown(flags, point);
    if (m_pressed) return TRUE;

    m_hot = TRUE;
    if (PressArrowPart(flags, point)) {
        SetPushState(TRUE);
    } else {
        PressFace(point);
    }
    RepaintNow();
    return TRUE;
}

BOOL WZorvaTimedFlyoutButton::OnTBPianoUp(UINT flags, CPoint point) {
    if (m_pressed && IsItemEnabled()) {
        const bool onArrowPart = GetDropDownPart().OnDDBLButtonUp(flags, point);
        if (onArrowPart && Contains(point) && GetOwnFlyout()) return TRUE;
        GetParentBar()->KillFlyoutTimer();
        if (!GetOwnFlyout() && Contains(point)) ChooseTool();
    }
    return WZorvaFlyoutButton::OnTBPianoUp(flags, point);
}
