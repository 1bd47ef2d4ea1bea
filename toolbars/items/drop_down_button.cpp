#include "zrvui/toolbars/drop_down_button.h"

#include "zrvui/toolbars/toolbar.h"

void WTBDropDownButtonBase::GetToolBarItemRect(CRect* rect, DockPosition position) {
    WZorvaToolBarButton::GetToolBarItemRect(rect, position);
    if (!IsVerticalPosition(ResolvePosition(position)) && !ShowCornerArrow()) {
        rect->right += GetDropDownPart().DDBGetDropDownBtnWidth();
    }
}

void WTBDropDownButtonBase::PlaceDropDownPart() {
    GetDropDownPart().DDBInitialize(GetRect(DockPosition::Current));
}

void WTBDropDownButtonBase::SetPosition(CPoint topLeft) {
    WZorvaToolBarButton::SetPosition(topLeft);
    PlaceDropDownPart();
}

void WTBDropDownButtonBase::SetItemSize(int width, int height) {
    WZorvaToolBarButton::SetItemSize(width, height);
    PlaceDropDownPart();
}

BOOL WTBDropDownButtonBase::OnTBBroadcastMessage(UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (message == WM_SETTINGCHANGE) PlaceDropDownPart();
    return FALSE;
}

void WTBDropDownButtonBase::GetButtonAppearenceStyle(UINT& state, UINT& layout) {
    WZorvaToolBarButton::GetButtonAppearenceStyle(state, layout);
    state |= kButtonMenu;
    if (ShowCornerArrow()) state |= kButtonCornerArrow;
}

void WTBDropDownButtonBase::Draw(CDC* dc) {
    if (ShowCornerArrow()) return WZorvaToolBarButton::Draw(dc);
    if (!IsItemVisible()) return;

    UINT state = 0;
    UINT layout = 0;
    GetButtonAppearenceStyle(state, layout);
    GetDropDownPart().DDBDrawButton(*dc, state);

    CRect face = GetRect(DockPosition::Current);
    face.right -= GetDropDownPart().DDBGetDropDownBtnWidth();
    DrawFaceBesideArrow(*dc, face, state & ~kButtonFramed, layout);
}

void WTBDropDownButtonBase::DrawFaceBesideArrow(CDC& dc, const CRect& rect, UINT state, UINT layout) {
    DrawFace(dc, rect, state, layout);
}

WZorvaToolBarItem* WTBSimpleDropDownButton::ConstructItem() {
    return NewToolBarItem<WTBSimpleDropDownButton>();
}

void WTBSimpleDropDownButton::OnReleaseCapture() {
    SetPushState(FALSE);
}

BOOL WTBSimpleDropDownButton::OnTBLButtonDown(UINT flags, CPoint point) {
    WZorvaToolBarButton::OnTBLButtonDown(flags, point);
    return OnDDBLButtonDown(flags, point);
}

BOOL WTBSimpleDropDownButton::OnTBLButtonUp(UINT flags, CPoint point) {
    OnDDBLButtonUp(flags, point);
    return WZorvaToolBarButton::OnTBLButtonUp(flags, point);
}

BOOL WTBSimpleDropDownButton::OnTBPianoUp(UINT flags, CPoint point) {
    if (!Contains(point)) return WZorvaToolBarButton::OnTBPianoUp(flags, point);

    const BOOL dropped = OnTBLButtonDown(flags, point);
    // The mouse button is up already, so no release will come to end this press.
    if (HasItemCapture()) OnTBLButtonUp(flags, point);
    return dropped;
}

void WTBSimpleDropDownButton::DDBInvalidateRect(const CRect* rect) {
    if (WZorvaToolBar* bar = GetParentBar()) bar->InvalidateRect(rect, FALSE);
}

WZorvaToolBarItem* WTBCommandDropDownButton::ConstructItem() {
    return NewToolBarItem<WTBCommandDropDownButton>();
}

BOOL WTBCommandDropDownButton::OnTBLButtonDown(UINT flags, CPoint point) {
    // A press that drops something down must not run the command as well.
    if (!OnDDBLButtonDown(flags, point)) return WZorvaToolBarButton::OnTBLButtonDown(flags, point);
    // A menu has come and gone by now, and has taken the release with it.
    if (GetKeyState(VK_LBUTTON) >= 0) DDBReset();
    return TRUE;
}

BOOL WTBCommandDropDownButton::OnTBLButtonUp(UINT flags, CPoint point) {
    OnDDBLButtonUp(flags, point);
    return WZorvaToolBarButton::OnTBLButtonUp(flags, point);
}

void WTBCommandDropDownButton::DrawFaceBesideArrow(CDC& dc, const CRect& rect, UINT state, UINT layout) {
    if (m_textOnly) {
        DrawFace(dc, rect, state, layout);
    } else {
        DrawImageFace(dc, rect, state, layout);
    }
}

void WTBCommandDropDownButton::DDBInvalidateRect(const CRect* rect) {
    if (WZorvaToolBar* bar = GetParentBar()) bar->InvalidateRect(rect, FALSE);
}
