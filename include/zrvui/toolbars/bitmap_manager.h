// The images of toolbar buttons: the host's strips, and the colours of the images that users draw.
//
// A strip is a bitmap resource cut into a grid of cells. There are two sets, each in a large and a small
// size; the second set starts at row kSecondSetRow. Each toolbar manager owns one WTBBitmapManager, through
// which all its buttons are painted.
#pragma once

#include <array>

#include "controls/state_bitmap.h"
#include "framework/string.h"
#include "zrvui/api.h"

constexpr UINT kSecondSetRow = 1000;
// The preset icons, which the host supplies for buttons that have no image of their own.
constexpr int kFirstPresetRow = 1022;
constexpr int kPresetsInRow = 10;
constexpr int kSmallImageSide = 16;
constexpr int kLargeImageSide = 24;

// An image drawn by the user, as the toolbar file stores it: 16 x 16 pixels from the top, each four bits of
// index into the manager's colour table.
using ButtonImage = std::array<BYTE, kSmallImageSide * kSmallImageSide / 2>;
constexpr int kButtonImageColors = 16;

enum ZTB_BTNBMP_SIZE { ZTB_BTNBMP_SMALL, ZTB_BTNBMP_LARGE, ZTB_BTNBMP_HUGE };

// What a button shows and where.
enum ButtonLayout : UINT {
    kLayoutImageOnly = 0x1,
    kLayoutTextOnly = 0x2,
    kLayoutTextBeside = 0x4,
    kLayoutTextBelow = 0x8,
    kLayoutSmall = 0x10,
    kLayoutLarge = 0x20,
    kLayoutHuge = 0x40,         // Small images at twice their size.
    kLayoutDockedRight = 0x80,  // Text runs from top to bottom.
    kLayoutDockedLeft = 0x100,  // Text runs from bottom to top.
};

// How many times a layout magnifies the image.
constexpr UINT GetImageFactor(UINT layout) {
    return layout & kLayoutHuge ? 2 : 1;
}

// A state bitmap that can mark a flyout button with a triangle in its corner (kButtonCornerArrow).
class ZRVUI_API WTBStateBitmap : public WStateBitmap {
    DECLARE_DYNAMIC(WTBStateBitmap);

public:
    static constexpr int kArrowSizeFromRect = -1;

    using WStateBitmap::Draw;
    void Draw(CDC& dc, const CRect& dest, const CRect& src, UINT state, UINT layout, UINT factorX,
              UINT factorY);

    // A right triangle with legs of `size` pixels in the lower right corner of `rect`.
    static void DrawFlyoutArrow(CDC& dc, const CRect& rect, BOOL enabled, int size);
};

// A strip of button images.
class ZRVUI_API WTBStaticBitmap : public WTBStateBitmap {
    DECLARE_DYNAMIC(WTBStaticBitmap);

public:
    using WTBStateBitmap::Draw;
    void Draw(CDC& dc, const CRect& dest, UINT row, UINT column, UINT state, UINT layout);
    // Draws the two halves of one cell as two buttons.
    void DrawStackedButton(CDC& dc, const CRect& dest, UINT row, UINT column, UINT upperState,
                           UINT lowerState);
    // Fills the `size` bytes at `bits` with one cell, four bits a pixel, in the 16 colours of `colors`.
    void GetButtonDIBData(void* bits, UINT size, int row, int column, const BITMAPINFO* colors);

    CSize GetButtonSize() const { return m_cellSize; }
    void SetButtonSize(const CSize& size) { m_cellSize = size; }

private:
    CRect GetCell(UINT row, UINT column) const;

    CSize m_cellSize{0, 0};
};

// The strip of label images that stand beside window items.
class ZRVUI_API WTBCaptionBitmap : public WTBStateBitmap {
    DECLARE_DYNAMIC(WTBCaptionBitmap);

public:
    using WTBStateBitmap::Draw;
    void Draw(CDC& dc, const CRect& dest, const CRect& src, BOOL enabled);
};

class ZRVUI_API WTBBitmapManager : public CObject {
    DECLARE_DYNAMIC(WTBBitmapManager);

public:
    // The entries of the colour table that follow the system's colours.
    static constexpr BYTE byINDEX_BTNSHADOW = 12;
    static constexpr BYTE byINDEX_BTNHIGHLIGHT = 13;
    static constexpr BYTE byINDEX_BTNFACE = 14;
    static constexpr BYTE byINDEX_BTNTEXT = 15;

    WTBBitmapManager();

    // Takes bitmap resource IDs. Without `largeSecond` the second set is the host's default one; without
    // `caption` the labels come from the second set.
    void Initialize(UINT largeFirst, UINT smallFirst, UINT largeSecond, UINT smallSecond, UINT caption,
                    const char* unused = nullptr);
    void Initialize(UINT largeFirst, const COLORMAP* largeFirstMap, int largeFirstMapSize,     //
                    UINT smallFirst, const COLORMAP* smallFirstMap, int smallFirstMapSize,     //
                    UINT largeSecond, const COLORMAP* largeSecondMap, int largeSecondMapSize,  //
                    UINT smallSecond, const COLORMAP* smallSecondMap, int smallSecondMapSize,  //
                    UINT caption, const COLORMAP* captionMap, int captionMapSize,
                    const char* unused = nullptr);
    void SetButtonSizes(UINT largeWidth, UINT largeHeight, UINT smallWidth, UINT smallHeight);

    // The image alone. `own`, when given, is used in place of the strips and stays the caller's.
    void DrawButton(CDC& dc, const CRect& dest, UINT row, UINT column, UINT state, UINT layout, HBITMAP own,
                    BOOL ownIsLarge);
    // Image and text. `customBits`, when given, is a ButtonImage and goes before `own` and the strips.
    void DrawButton(CDC& dc, const CRect& button, const CRect& imageArea, UINT row, UINT column,
                    const void* customBits, UINT customSize, const CString& text, UINT state, UINT layout,
                    HBITMAP own, BOOL ownIsLarge);
    void DrawButtonText(CDC& dc, const CString& text, const CRect& rect, UINT state, UINT layout);
    void DrawStackedButton(CDC& dc, const CRect& dest, UINT row, UINT column, UINT upperState,
                           UINT lowerState, BOOL smallImages);
    // Draws a button without contents, unless `measureOnly`, and shrinks `rect` to the inside of its frame.
    void DrawEmptyButton(CDC& dc, CRect& rect, UINT state, BOOL measureOnly);
    void DrawLabel(CDC& dc, const CRect& dest, const CRect& src, BOOL enabled, BOOL skip);
    // A button whose face is the ButtonImage at `bits`.
    void DrawCustomizedButton(CDC& dc, const CRect& dest, const void* bits, UINT size, UINT state,
                              UINT layout);

    void OnSysColorChange();

    // Fills `bits` with a cell of the small strips as a ButtonImage.
    void GetButtonDIBData(void* bits, UINT size, int row, int column);
    // Write and read one pixel of an image of four bits a pixel.
    static void SetPalette(UINT pixel, BYTE value, void* bits);
    static BYTE GetPalette(UINT pixel, const void* bits);

    // The room that one line of button text takes.
    static int GetButtonTextHeight(UINT layout);

    // Describes a ButtonImage as a DIB.
    BITMAPINFO* GetColorTable();

private:
    struct ImageSet {
        WTBStaticBitmap largeStrip;
        WTBStaticBitmap smallStrip;
    };
    struct ColorTable {
        BITMAPINFOHEADER header;
        std::array<RGBQUAD, kButtonImageColors> colors;
    };

    WTBStaticBitmap& GetStrip(UINT row, bool large);
    void DrawCustomImage(CDC& dc, const CRect& dest, const void* bits, UINT size, UINT state, UINT layout);
    void ReadSystemColors();

    ImageSet m_firstSet;
    ImageSet m_secondSet;
    WTBCaptionBitmap m_captions;
    ColorTable m_colorTable;
};
