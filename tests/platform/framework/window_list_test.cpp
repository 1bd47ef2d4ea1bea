/*
 * Checks on real screen pixels that an owned floating window stays above its owner.
 */
#include "framework/frame_window.h"
#include "support/ui_test.h"

namespace {

using WindowStacking = UiTest;

// Reads what is actually displayed, so a covering window shows up whatever the window styles say.
COLORREF ColorOnScreen(CPoint point) {
    const HDC screen = GetDC(nullptr);
    const COLORREF color = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return color;
}

CFrameWnd* ShowFilledFrame(const CRect& place, int color, CWnd* owner) {
    auto* frame = new CFrameWnd;
    EXPECT_TRUE(frame->Create(nullptr, "", WS_POPUP | WS_CLIPCHILDREN, place, owner));
    CreateWindow("Static", "", WS_CHILD | WS_VISIBLE | color, 0, 0, place.Width(), place.Height(),
                 frame->m_hWnd, nullptr, nullptr, nullptr);
    // An owned frame is shown without being activated, so the owner stays active.
    frame->ShowWindow(owner ? SW_SHOWNA : SW_SHOW);
    return frame;
}

TEST_F(WindowStacking, AFloatingWindowStaysInSightWhenItsOwnerTakesTheFocus) {
    CFrameWnd* owner = ShowFilledFrame({50, 50, 450, 350}, SS_WHITERECT, nullptr);
    const CFrameWnd* floating = ShowFilledFrame({100, 100, 200, 200}, SS_BLACKRECT, owner);
    // The point lies inside both frames. A black static control is painted in this system color,
    // so a match means that the floating one is on top.
    const auto isInSight = [] { return ColorOnScreen({150, 150}) == GetSysColor(COLOR_3DDKSHADOW); };
    EXPECT_TRUE(PumpUntil(isInSight));

    // Clearing the focus first makes the next call a real change of focus.
    SetFocus(nullptr);
    owner->SetFocus();
    // Input makes a round trip to the display, which has caught up by then.
    Click({300, 300});
    EXPECT_TRUE(PumpUntil(isInSight));
    // Staying above must come from the ownership; a topmost window would cover other programs too.
    EXPECT_FALSE(floating->GetExStyle() & WS_EX_TOPMOST);
    owner->DestroyWindow();
}

}  // namespace
