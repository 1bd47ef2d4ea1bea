#include "controls/drop_down_helper.h"

#include <utility>

#include "controls/state_bitmap.h"
#include "framework/dc.h"
#include "utilities/arrows.h"

int WDropDownButtonHelper::DDBGetDropDownBtnWidth() const {
    // An odd width lets the arrow stand in the middle.
    return (GetSystemMetrics(SM_CXVSCROLL) * 3 / 4) | 1;
}

CRect WDropDownButtonHelper::GetArrowRect() const {
    CRect arrow = m_buttonRect;
    arrow.left = arrow.right - DDBGetDropDownBtnWidth();
    return arrow;
}

DropDownHit WDropDownButtonHelper::DDBHitTest(CPoint point) const {
    if (!m_buttonRect.PtInRect(point)) return kDropDownHitNone;
    return GetArrowRect().PtInRect(point) ? kDropDownHitArrow : kDropDownHitFace;
}

void WDropDownButtonHelper::DDBDrawButton(CDC& dc, UINT state) const {
    const auto drawFrame = [&dc](CRect rect, UINT look) {
        WStateBitmap::DrawButtonFrame(dc, rect, look | kButtonFramed);
    };
    const UINT arrowState = m_down ? state | kButtonPressed : state;
    CRect arrow = GetArrowRect();
    if (m_split) {
        drawFrame({m_buttonRect.left, m_buttonRect.top, arrow.left, m_buttonRect.bottom}, state);
        drawFrame(arrow, arrowState);
    } else {
        drawFrame(m_buttonRect, arrowState);
        arrow.OffsetRect(-1, 0);
    }

    UINT flags = kArrowDown;
    if (WStateBitmap::IsChecked(arrowState)) flags |= kArrowPressed;
    if (WStateBitmap::IsDisabled(state)) flags |= kArrowDisabled;
    BMBDrawPlainArrow(dc, arrow, flags);
}

BOOL WDropDownButtonHelper::OnDDBLButtonDown(UINT /*flags*/, CPoint point) {
    const DropDownHit hit = DDBHitTest(point);
    if (hit == kDropDownHitNone || (m_split && hit != kDropDownHitArrow)) return FALSE;

    SetDown(true);
    if (OnDDBDropDown()) return TRUE;
    DDBReset();
    return FALSE;
}

BOOL WDropDownButtonHelper::OnDDBLButtonUp(UINT /*flags*/, CPoint /*point*/) {
    const bool wasDown = m_down;
    DDBReset();
    return wasDown;
}

void WDropDownButtonHelper::SetDown(bool down) {
    if (std::exchange(m_down, down) != down) DDBInvalidateRect(&m_buttonRect);
}
