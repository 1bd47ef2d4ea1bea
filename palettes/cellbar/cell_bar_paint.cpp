// Painting the cell bar: its face, its borders and its buttons. The grid paints itself.
#include "controls/settings.h"
#include "controls/state_bitmap.h"
#include "framework/dc.h"
#include "utilities/arrows.h"
#include "zrvui/palettes/cell_bar.h"

// Draws the bar into a buffer and copies it out in one go: face, base class painting, then the
// buttons of the current direction. What a button looks like comes from state kept by the mouse
// code: m_indexUnderCursor for hot, m_pressedScrollButton and m_popupPressed for pressed. In
// return PaintBar records in m_atStart and m_atEnd how the scroll buttons were drawn, which
// ScrollButtonDown relies on.
bool WZorvaCellBar::IsHot(int hitCode) const {
    return m_indexUnderCursor == hitCode;
}

void WZorvaCellBar::DoPaint(CDC* dc) {
    CRect clip;
    // Without a usable clip box the whole client area is painted.
    if (GetClipBox(*dc, &clip) == NULLREGION || clip.IsRectEmpty()) clip = GetClientRect();
    CBufferedDC buffer(*dc, clip);
    PaintBar(buffer);
}

void WZorvaCellBar::PaintScrollButton(CDC& dc, const CRect& rect, bool atEnd, int button, int hitCode,
                                      UINT direction, UINT baseState) {
    // RepositionControls empties the rectangle of a button that is not shown.
    if (rect.IsRectEmpty()) return;
    // Without the flat look a scroll button under the pointer is still drawn at rest; the popup
    // button below reacts to the pointer in either look.
    const bool flatAndHot = IsFlatLookEnabled() && IsHot(hitCode);
    const bool pressed = m_pressedScrollButton == button;
    UINT state = baseState;
    if (atEnd) state |= kButtonDisabled;
    if (pressed) state |= kButtonPressed;
    if (!flatAndHot) state |= kButtonAtRest;
    // The frame gets a copy, so the arrow is still placed by the full button rectangle.
    CRect face = rect;
    WStateBitmap::DrawButtonFrame(dc, face, state, FALSE, TRUE);

    UINT arrow = direction;
    if (pressed) arrow |= kArrowPressed;
    if (!IsWindowEnabled() || atEnd) arrow |= kArrowDisabled;
    if (!flatAndHot) arrow |= kArrowBorderless;
    BMBDrawPlainArrow(dc, rect, arrow);
}

void WZorvaCellBar::PaintBar(CDC& dc) {
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    CControlBar::DoPaint(&dc);

    // Both are false without a grid.
    m_atStart = m_grid && m_grid->IsAtScrollBegin();
    m_atEnd = m_grid && m_grid->IsAtScrollEnd();

    UINT base = IsFlatLookEnabled() ? kButtonFramed | kButtonFlat : kButtonFramed;
    if (!IsWindowEnabled()) base |= kButtonDisabled;

    if (IsHoriz()) {
        PaintScrollButton(dc, m_leftButton, m_atStart, kLeftButton, kCellBarHitLeft, kArrowLeft, base);
        PaintScrollButton(dc, m_rightButton, m_atEnd, kRightButton, kCellBarHitRight, kArrowRight, base);
    } else {
        PaintScrollButton(dc, m_upButton, m_atStart, kUpButton, kCellBarHitUp, kArrowUp, base);
        PaintScrollButton(dc, m_downButton, m_atEnd, kDownButton, kCellBarHitDown, kArrowDown, base);
    }

    if (m_popupButton.IsRectEmpty()) return;
    const bool hot = IsHot(kCellBarHitPopup);
    UINT state = base;
    if (m_popupPressed) state |= kButtonPressed;
    if (!hot) state |= kButtonAtRest;
    CRect face = m_popupButton;
    WStateBitmap::DrawButtonFrame(dc, face, state, FALSE, TRUE);

    // Toward the inside of the frame.
    const DockPos side = m_popupMode ? m_popupLaunchPos : IsFloating() ? m_previousDockPos : m_dockPos;
    UINT arrow = kArrowOnBar;
    if (IsHoriz()) {
        arrow |= side == kCellBarBottom ? kArrowUp : kArrowDown;
    } else {
        arrow |= side == kCellBarLeft ? kArrowRight : kArrowLeft;
    }
    if (m_popupPressed) arrow |= kArrowPressed;
    if (!IsWindowEnabled()) arrow |= kArrowDisabled;
    if (!hot) arrow |= kArrowBorderless;
    BMBDrawPlainArrow(dc, m_popupButton, arrow);
}
