/*
 * Draws toolbar buttons into a canvas in memory and checks where known colours land. The fixture
 * loads test cells in a large size of 24 and a small one of 16 pixels, and Find draws one image
 * and gives back the bounds of a colour, empty if it does not appear. Other tests call the manager
 * directly for text, arrows, stacked halves and images of 4 bits a pixel.
 */
#include "zrvui/toolbars/bitmap_manager.h"

#include "framework/module.h"
#include "support/canvas.h"
#include "support/ui_test.h"
#include "toolbars/images/cells.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr UINT kResting = kButtonFramed | kButtonFlat | kButtonAtRest;
constexpr CRect kButton(0, 0, 40, 38);

class BitmapManager : public UiTest {
protected:
    BitmapManager() {
        ZRVUIInit({});
        m_manager.SetButtonSizes(24, 24, 16, 16);
        m_manager.Initialize(IDB_LARGE_CELLS, IDB_SMALL_CELLS, 0, 0, 0);
    }

    // Where a colour appears on a button that shows an image alone.
    CRect Find(COLORREF color, UINT row, UINT column, UINT layout, HBITMAP own = nullptr,
               BOOL ownIsLarge = TRUE) {
        Canvas canvas(kButton.Size());
        m_manager.DrawButton(canvas.DC(), kButton, row, column, kResting, layout, own, ownIsLarge);
        return canvas.BoundsOf(color);
    }

    ScopedButtonColors m_colors;
    WTBBitmapManager m_manager;
};

TEST_F(BitmapManager, ChoosesTheCellAndTheSize) {
    // Images are centred in the 40 by 38 button: 16 pixels leave (40 - 16) / 2 = 12 at the left
    // and 11 above, 24 leave 8 and 7. The huge layout shows 32 and leaves 4 and 3.
    EXPECT_EQ(Find(kRed, 0, 0, kLayoutSmall), CRect(12, 11, 28, 27));
    EXPECT_EQ(Find(kGreen, 0, 1, kLayoutLarge), CRect(8, 7, 32, 31));
    EXPECT_EQ(Find(kBlue, 1, 0, kLayoutHuge), CRect(4, 3, 36, 35));
    EXPECT_EQ(Find(kRed, 999, 0, kLayoutSmall), CRect());
}

TEST_F(BitmapManager, TheSecondSetStartsAtRow1000AndHasADefault) {
    constexpr COLORREF kPresetBlue = RGB(0x4A, 0x7F, 0xD9);
    EXPECT_GT(Find(kPresetBlue, 1022, 1, kLayoutLarge).Width(),
              Find(kPresetBlue, 1022, 1, kLayoutSmall).Width());

    const COLORMAP map[] = {{kRed, kGreen}};
    // The colour map goes with the small cells alone, so the red cell stays red at 24 pixels and
    // turns green at 16.
    m_manager.Initialize(0, nullptr, 0, 0, nullptr, 0, IDB_LARGE_CELLS, nullptr, 0, IDB_SMALL_CELLS, map, 1,
                         0, nullptr, 0);
    EXPECT_EQ(Find(kRed, 1000, 0, kLayoutLarge).Width(), 24);
    EXPECT_EQ(Find(kGreen, 1000, 0, kLayoutSmall).Width(), 16);

    Canvas canvas({24, 24});
    m_manager.DrawLabel(canvas.DC(), CRect(0, 0, 24, 24), CRect(24, 0, 48, 24), TRUE, FALSE);
    EXPECT_EQ(canvas.BoundsOf(kGreen), CRect(0, 0, 24, 24));
    // The cell has a gap inside its green, where drawing leaves the canvas as it was.
    EXPECT_EQ(canvas.At(5, 5), Canvas::kUntouched);
}

TEST_F(BitmapManager, ASmallBitmapOfTheButtonsOwnStaysSmallAndStaysTheCallers) {
    const UniqueBitmap own = LoadResourceBitmap(IDB_SMALL_CELLS);
    EXPECT_EQ(Find(kBlue, 1, 0, kLayoutLarge, own, FALSE), CRect(12, 11, 28, 27));
    // GetObjectType gives 0 for a deleted handle, so this shows that drawing did not delete the
    // bitmap.
    EXPECT_EQ(GetObjectType(own), static_cast<DWORD>(OBJ_BITMAP));
}

TEST_F(BitmapManager, PlacesImageAndTextForEachLayout) {
    // At a side dock the layouts turn: text meant to be below goes beside the image, away from the
    // docked edge, and text meant to be beside goes below. With text below, the left dock has the
    // image area at 0 to 24 and text at 24 to 40; the right dock has them at 16 to 40 and 0 to 16.
    const struct {
        UINT layout;
        CRect button, imageArea, image, textArea;
    } cases[] = {
        {kLayoutTextBeside, {0, 0, 70, 22}, {0, 0, 24, 22}, {2, 3, 18, 19}, {24, 0, 70, 22}},
        {kLayoutTextBelow, {0, 0, 50, 40}, {0, 0, 50, 22}, {17, 2, 33, 18}, {0, 22, 50, 40}},
        {kLayoutTextBelow | kLayoutDockedLeft,
         {0, 0, 40, 50},
         {0, 0, 24, 50},
         {2, 17, 18, 33},
         {24, 0, 40, 50}},
        {kLayoutTextBelow | kLayoutDockedRight,
         {0, 0, 40, 50},
         {16, 0, 40, 50},
         {20, 17, 36, 33},
         {0, 0, 16, 50}},
        {kLayoutTextBeside | kLayoutDockedLeft,
         {0, 0, 24, 70},
         {0, 0, 24, 22},
         {4, 2, 20, 18},
         {0, 22, 24, 70}},
        {kLayoutTextBeside | kLayoutDockedRight,
         {0, 0, 24, 70},
         {0, 0, 24, 22},
         {4, 2, 20, 18},
         {0, 22, 24, 70}},
    };
    const int textColor = COLOR_BTNTEXT;
    // Green text can be found apart from the red image. SetSysColors changes the colour for the
    // whole desktop, not for this process alone.
    SetSysColors(1, &textColor, &kGreen);
    ButtonImage redImage;
    redImage.fill(0x33);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.layout);
        Canvas canvas(test.button.Size());
        m_manager.DrawButton(canvas.DC(), test.button, test.imageArea, 0, 0, redImage.data(), sizeof redImage,
                             "HELL", kResting, test.layout | kLayoutSmall, nullptr, TRUE);
        EXPECT_EQ(canvas.BoundsOf(kRed), test.image);
        const CRect text = canvas.BoundsOf(kGreen);
        EXPECT_FALSE(text.IsRectEmpty());
        EXPECT_EQ(text & test.textArea, text);
    }
}

TEST_F(BitmapManager, DisabledTextIsEmbossed) {
    Canvas canvas(kButton.Size());
    m_manager.DrawButton(canvas.DC(), kButton, CRect(), 0, 0, nullptr, 0, "HELL", kResting | kButtonDisabled,
                         kLayoutTextOnly, nullptr, TRUE);
    const CRect shadow = canvas.BoundsOf(GetSysColor(COLOR_BTNSHADOW));
    EXPECT_FALSE(shadow.IsRectEmpty());
    // Disabled text is drawn twice, the highlight copy one pixel right of and below the shadow
    // copy.
    EXPECT_EQ(canvas.BoundsOf(GetSysColor(COLOR_BTNHIGHLIGHT)), shadow + CSize(1, 1));
    EXPECT_EQ(canvas.BoundsOf(kBlack), CRect());
}

TEST_F(BitmapManager, TheFlyoutArrowSitsInTheCorner) {
    Canvas canvas({24, 22});
    WTBStateBitmap::DrawFlyoutArrow(canvas.DC(), CRect(0, 0, 24, 22), TRUE,
                                    WTBStateBitmap::kArrowSizeFromRect);
    EXPECT_EQ(canvas.BoundsOf(kBlack), CRect(17, 16, 23, 22));
    // The bounds are 6 by 6, but this pixel in their top row is untouched, as the arrow does not
    // fill the square.
    EXPECT_EQ(canvas.At(21, 16), Canvas::kUntouched);

    constexpr UINT kEmptyRow = 9;
    Canvas beside({60, 22});
    m_manager.DrawButton(beside.DC(), CRect(0, 0, 60, 22), kEmptyRow, 0, kResting | kButtonCornerArrow,
                         kLayoutSmall | kLayoutTextBeside, nullptr, TRUE);
    EXPECT_EQ(beside.BoundsOf(kBlack).Size(), CSize(4, 4));
}

TEST_F(BitmapManager, StackedHalvesShowTheHalvesOfOneCell) {
    Canvas canvas({24, 26});
    m_manager.DrawStackedButton(canvas.DC(), CRect(0, 0, 24, 26), 0, 1, kResting, kResting | kButtonPressed,
                                TRUE);
    EXPECT_EQ(canvas.At(4, 2), kGreen);
    EXPECT_EQ(canvas.At(5, 23), kGreen);
    // The lower half starts at 26 / 2 = 13, and its pressed look puts a shadow on its first row.
    EXPECT_EQ(canvas.At(0, 13), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(BitmapManager, ExtractsACellWithoutChangingItsColours) {
    ButtonImage expected;
    expected.fill(0xEE);
    // Eight bytes make a row of 16 pixels, so bytes 0 and 7 are the ends of the first row and 120
    // and 127 those of the last. The high four bits are the left pixel, so 0x9E puts colour 9 in
    // the corner.
    expected[0] = expected[120] = 0x9E;  // The nearest to teal, which a 16-colour DIB would have made darker.
    expected[7] = expected[127] = 0xE9;
    expected[8] = 0xEF;  // Black is the text colour, although entry 0 is black too.

    ButtonImage image{};
    m_manager.GetButtonDIBData(image.data(), sizeof image, 1, 1);
    EXPECT_EQ(image, expected);
}

TEST_F(BitmapManager, CustomImagesFollowTheSchemeOnlyInTheirSystemColours) {
    ButtonImage image;
    image.fill(0xEE);
    WTBBitmapManager::SetPalette(0, WTBBitmapManager::byINDEX_BTNTEXT, image.data());
    WTBBitmapManager::SetPalette(1, 0, image.data());
    // Pixel 0 is in the high four bits: text colour 15 there and entry 0 beside it give 0xF0.
    EXPECT_EQ(image[0], 0xF0);

    const int textColor = COLOR_BTNTEXT;
    SetSysColors(1, &textColor, &kGreen);
    m_manager.OnSysColorChange();
    Canvas canvas(kButton.Size());
    m_manager.DrawCustomizedButton(canvas.DC(), kButton, image.data(), sizeof image, kResting, kLayoutHuge);
    // The huge layout draws each pixel 2 by 2. Pixel 0 follows the text colour to green, while
    // pixel 1, a fixed black, stays black.
    EXPECT_EQ(canvas.BoundsOf(kGreen), CRect(4, 3, 6, 5));
    EXPECT_EQ(canvas.BoundsOf(kBlack), CRect(6, 3, 8, 5));
}

}  // namespace
