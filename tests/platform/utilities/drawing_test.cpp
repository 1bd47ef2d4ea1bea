/*
 * Checks stock drawing objects, arrow shapes and the placing of rectangles against real GDI and
 * system settings. The stock object test changes a system colour, tells the cache with
 * CTLCLASS_ColorChange and compares handles. The arrow test draws into a memory bitmap and
 * compares it as text, while the screen test works from the current work area.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/handle.h"
#include "framework/scoped.h"
#include "utilities/arrows.h"
#include "utilities/screens.h"
#include "utilities/stock_objects.h"

namespace {

COLORREF PenColour(HGDIOBJ pen) {
    LOGPEN description{};
    // GetObject returns 0 for a handle that is no longer valid, which becomes CLR_INVALID.
    return GetObject(pen, sizeof description, &description) ? description.lopnColor : CLR_INVALID;
}

void SetShadowColour(COLORREF colour) {
    const int index = COLOR_BTNSHADOW;
    // This changes the colour for the whole desktop, so the caller has to set the original again.
    SetSysColors(1, &index, &colour);
}

TEST(StockObjects, FollowTheSchemeAndStayValidUntilTheEnd) {
    const COLORREF original = GetSysColor(COLOR_BTNSHADOW);
    const HGDIOBJ before = ZorvaGetStockObject(kStockShadowPen);
    const HGDIOBJ font = ZorvaGetStockObject(kStockTipFont);

    SetShadowColour(RGB(1, 2, 3));
    CTLCLASS_ColorChange();
    EXPECT_EQ(PenColour(ZorvaGetStockObject(kStockShadowPen)), RGB(1, 2, 3));
    // A caller may still hold the old pen, so a colour change must not delete or alter it.
    EXPECT_EQ(PenColour(before), original);
    EXPECT_EQ(ZorvaGetStockObject(kStockTipFont), font);

    SetShadowColour(original);
    CTLCLASS_ColorChange();
    // Back at the first colour, the same handle returns instead of a second pen of that colour.
    EXPECT_EQ(ZorvaGetStockObject(kStockShadowPen), before);

    CTLCLASS_TerminateSubClassing();
    EXPECT_EQ(GetObjectType(before), 0U);
}

// The black pixels of an arrow in a 7 by 5 rectangle, row by row.
std::string ArrowPicture(UINT flags) {
    const CRect rect(0, 0, 7, 5);
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap bitmap(CreateBitmap(rect.Width(), rect.Height(), 1, 32, nullptr));
    // Declared last and so destroyed first: a bitmap cannot be deleted while it is selected into a
    // DC.
    const ScopedSelect selected(dc, bitmap);
    PatBlt(dc, 0, 0, rect.Width(), rect.Height(), WHITENESS);
    BMBDrawPlainArrow(dc, rect, flags);

    std::string picture;
    for (int y = 0; y < rect.bottom; ++y) {
        for (int x = 0; x < rect.right; ++x) picture += GetPixel(dc, x, y) == RGB(0, 0, 0) ? '#' : '.';
        picture += ' ';
    }
    return picture;
}

TEST(Arrows, PointTheWayTheyAreAskedTo) {
    EXPECT_EQ(ArrowPicture(kArrowDown), "....... .#####. ..###.. ...#... ....... ");
    EXPECT_EQ(ArrowPicture(kArrowUp), "....... ...#... ..###.. .#####. ....... ");
    EXPECT_EQ(ArrowPicture(kArrowRight), "....... ..#.... ..##... ..#.... ....... ");
    // Pressed moves the picture down: it fills rows 2 to 4, where the unpressed right arrow fills
    // rows 1 to 3.
    EXPECT_EQ(ArrowPicture(kArrowLeft | kArrowPressed), "....... ....... ....#.. ...##.. ....#.. ");
    EXPECT_EQ(ArrowPicture(kArrowDown | kArrowDisabled).find('#'), std::string::npos);
}

TEST(Screens, BringARectangleIntoTheWorkArea) {
    CRect area;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    const CSize size(40, 30);

    // Only 5 by 5 pixels of the 40 by 30 lie inside, so the rectangle must move 35 left and 25 up.
    CRect rect(area.BottomRight() - CSize(5, 5), size);
    EXPECT_TRUE(AdjustRectForMultiScreens(rect));
    EXPECT_EQ(rect, CRect(area.BottomRight() - size, size));
    EXPECT_FALSE(AdjustRectForMultiScreens(rect));

    // Larger than the area both ways, it cannot fit, so the top left corner takes precedence.
    rect = CRect(CPoint(50, -50), area.Size() + size);
    EXPECT_TRUE(AdjustRectForMultiScreens(rect));
    EXPECT_EQ(rect.TopLeft(), area.TopLeft());
}

}  // namespace
