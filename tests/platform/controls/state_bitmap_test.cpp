#include "controls/state_bitmap.h"

#include <algorithm>

#include "support/canvas.h"
#include "support/ui_test.h"

namespace {

// Two pixels square: blue and a light yellow above the background and black.
constexpr UINT kDotBitmap = 300;
constexpr CRect kDot(0, 0, 2, 2);

class StateBitmap : public CheckedTest {
protected:
    StateBitmap() { m_bitmap.Initialize(kDotBitmap); }

    // A button of six pixels square, with blanks between its rows.
    std::string Button(UINT state, UINT factor = 1) {
        Canvas canvas({6, 6});
        m_bitmap.Draw(canvas.DC(), CRect(0, 0, 6, 6), kDot, state, factor, factor);
        std::string picture = canvas.Picture();
        picture.pop_back();
        std::ranges::replace(picture, '\n', ' ');
        return picture;
    }

    ScopedButtonColors m_colors;
    WStateBitmap m_bitmap;
};

TEST_F(StateBitmap, DrawsEachState) {
    constexpr UINT kFlat = kButtonFramed | kButtonFlat;
    constexpr UINT kResting = kFlat | kButtonAtRest;
    const std::pair<UINT, const char*> cases[] = {
        {kButtonFramed, "wwwwwk w...sk w.B?sk w..ksk wssssk kkkkkk"},
        {kButtonFramed | kButtonAtRest, "wwwwwk w...sk w.B?sk w..ksk wssssk kkkkkk"},
        {kButtonFramed | kButtonPressed, "kkkkkw ksss.w ks...w ks.B.w k....w wwwwww"},
        {kButtonFramed | kButtonDim, "wwwwws w....s w.B?.s w..k.s w....s ssssss"},
        {kFlat, "wwwwws w....s w.B?.s w..k.s w....s ssssss"},
        {kResting, "...... ...... ..B?.. ...k.. ...... ......"},
        {kFlat | kButtonPressed, "sssssw s....w s....w s..B?w s...kw wwwwww"},
        {kResting | kButtonChecked, "sssssw sw.w.w s.w.ww sw.B?w s.w.kw wwwwww"},
        {kResting | kButtonIndeterminate, "...... .w.w.. ..s.w. .w.s.. ..w.w. ......"},
        {kFlat | kButtonDisabled, "...... ...... ..s... ...s.. ....w. ......"},
        {kFlat | kButtonFocused, "wwwwws wk.k.s w.B?ks wk.k.s w.k.ks ssssss"},
        {kButtonCentered, "______ ______ __B?__ ___k__ ______ ______"},
        {kButtonCenterX, "__B?__ ___k__ ______ ______ ______ ______"},
        {kButtonCenterY, "______ ______ B?____ _k____ ______ ______"},
    };
    for (const auto& [state, picture] : cases) EXPECT_EQ(Button(state), picture) << std::hex << state;
    EXPECT_EQ(Button(kButtonCentered, 2), "______ _BB??_ _BB??_ ___kk_ ___kk_ ______");
}

TEST_F(StateBitmap, AMissingResourceLeavesAButtonWithoutImage) {
    m_bitmap.Initialize(kDotBitmap + 1);
    EXPECT_FALSE(m_bitmap.LoadBitmapA());
    EXPECT_EQ(Button(kButtonFramed | kButtonFlat), "wwwwws w....s w....s w....s w....s ssssss");
}

TEST_F(StateBitmap, MapsColoursAndFollowsTheScheme) {
    const COLORMAP map[] = {{RGB(0, 0, 255), RGB(255, 0, 0)}};
    m_bitmap.Initialize(kDotBitmap, map, 1);
    EXPECT_EQ(Button(kButtonCentered), "______ ______ __R?__ ___k__ ______ ______");

    const int text = COLOR_BTNTEXT;
    const COLORREF green = RGB(0, 255, 0);
    const ScopedButtonColors scheme(RGB(200, 180, 160));
    SetSysColors(1, &text, &green);
    m_bitmap.OnSysColorChange();
    EXPECT_EQ(Button(kButtonCentered), "______ ______ __R?__ ___G__ ______ ______");
}

TEST_F(StateBitmap, AFrameIsMeasuredWithoutBeingDrawn) {
    Canvas canvas({5, 3});
    CRect rect(0, 0, 24, 22);
    WStateBitmap::DrawButtonFrame(canvas.DC(), rect, kButtonFramed, TRUE);
    EXPECT_EQ(rect, CRect(2, 2, 22, 20));

    rect = CRect(1, 0, 5, 3);
    WStateBitmap::DrawButtonFrame(canvas.DC(), rect, kButtonFramed | kButtonFlat, FALSE, FALSE);
    EXPECT_EQ(rect, CRect(2, 1, 4, 2));
    EXPECT_EQ(canvas.Picture(), "_wwws\n_w__s\n_ssss\n");
}

}  // namespace
