#include "zrvui/toolbars/bitmap_manager.h"

#include <algorithm>
#include <utility>

#include "framework/dc.h"
#include "zrvui/toolbars/resources.h"

namespace {

// Users' images are stored as indices into these, so they must never change.
constexpr std::array kFixedColors = {RGB(0, 0, 0),     RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(255, 0, 0),
                                     RGB(255, 255, 0), RGB(255, 0, 255), RGB(0, 255, 255), RGB(192, 192, 0),
                                     RGB(192, 0, 192), RGB(0, 192, 192), RGB(0, 0, 128),   RGB(0, 128, 0)};

// The gap between the edge of a button with text and its image.
constexpr int kImageIndent = 2;

RGBQUAD ToRgbQuad(COLORREF color) {
    return {GetBValue(color), GetGValue(color), GetRValue(color), 0};
}

UINT RowInSet(UINT row) {
    return row < kSecondSetRow ? row : row - kSecondSetRow;
}

// "Beside" and "below" are as the text reads, so on a vertical bar they change places.
bool IsImageAboveText(UINT layout) {
    const bool vertical = layout & (kLayoutDockedLeft | kLayoutDockedRight);
    const bool beside = layout & kLayoutTextBeside;
    return vertical == beside;
}

// Where the image of a button with text is drawn.
struct ImagePlace {
    CRect rect;
    UINT centering = kButtonCenterY;
};

ImagePlace PlaceImage(const CRect& button, const CRect& imageArea, UINT layout) {
    ImagePlace place{button};
    if (IsImageAboveText(layout)) {
        place.rect.top += kImageIndent;
        place.centering = kButtonCenterX;
    } else if (layout & kLayoutDockedRight) {
        place.rect.left = button.right - imageArea.Width();
        place.centering = kButtonCentered;
    } else {
        place.rect.left += kImageIndent;
    }
    return place;
}

// A custom image is a small one even on large buttons, and moves toward the middle of the room it has there.
CRect PlaceCustomImage(CRect imageRect, UINT layout) {
    if (!(layout & kLayoutLarge)) return imageRect;
    if (layout & kLayoutDockedLeft) imageRect.left += kImageIndent;
    if (!(layout & kLayoutDockedRight)) imageRect.top += kImageIndent;
    return imageRect;
}

CRect PlaceText(CRect rect, const CRect& imageArea, UINT layout) {
    if (IsImageAboveText(layout)) {
        rect.top = imageArea.bottom;
    } else if (layout & kLayoutDockedRight) {
        rect.right = imageArea.left;
    } else {
        rect.left = imageArea.right;
    }
    return rect;
}

}  // namespace

IMPLEMENT_DYNAMIC(WTBBitmapManager, CObject);

WTBBitmapManager::WTBBitmapManager()
    : m_colorTable{.header = {.biSize = sizeof(BITMAPINFOHEADER),
                              .biWidth = kSmallImageSide,
                              .biHeight = -kSmallImageSide,
                              .biPlanes = 1,
                              .biBitCount = 4,
                              .biCompression = BI_RGB}} {
    std::ranges::transform(kFixedColors, m_colorTable.colors.begin(), ToRgbQuad);
    ReadSystemColors();
}

void WTBBitmapManager::Initialize(UINT largeFirst, UINT smallFirst, UINT largeSecond, UINT smallSecond,
                                  UINT caption, const char* unused) {
    Initialize(largeFirst, nullptr, 0, smallFirst, nullptr, 0, largeSecond, nullptr, 0, smallSecond, nullptr,
               0, caption, nullptr, 0, unused);
}

void WTBBitmapManager::Initialize(UINT largeFirst, const COLORMAP* largeFirstMap, int largeFirstMapSize,
                                  UINT smallFirst, const COLORMAP* smallFirstMap, int smallFirstMapSize,
                                  UINT largeSecond, const COLORMAP* largeSecondMap, int largeSecondMapSize,
                                  UINT smallSecond, const COLORMAP* smallSecondMap, int smallSecondMapSize,
                                  UINT caption, const COLORMAP* /*captionMap*/, int /*captionMapSize*/,
                                  const char* /*unused*/) {
    m_firstSet.largeStrip.Initialize(largeFirst, largeFirstMap, largeFirstMapSize);
    m_firstSet.smallStrip.Initialize(smallFirst, smallFirstMap, smallFirstMapSize);
    if (largeSecond) {
        m_secondSet.largeStrip.Initialize(largeSecond, largeSecondMap, largeSecondMapSize);
        m_secondSet.smallStrip.Initialize(smallSecond, smallSecondMap, smallSecondMapSize);
    } else {
        m_secondSet.largeStrip.Initialize(IDB_ZRVUI_LARGE_BUTTONS);
        m_secondSet.smallStrip.Initialize(IDB_ZRVUI_SMALL_BUTTONS);
    }
    if (!caption) caption = largeSecond ? largeSecond : IDB_ZRVUI_SMALL_BUTTONS;
    m_captions.Initialize(caption);
}

void WTBBitmapManager::SetButtonSizes(UINT largeWidth, UINT largeHeight, UINT smallWidth, UINT smallHeight) {
    for (ImageSet* set : {&m_firstSet, &m_secondSet}) {
        set->largeStrip.SetButtonSize({static_cast<int>(largeWidth), static_cast<int>(largeHeight)});
        set->smallStrip.SetButtonSize({static_cast<int>(smallWidth), static_cast<int>(smallHeight)});
    }
}

WTBStaticBitmap& WTBBitmapManager::GetStrip(UINT row, bool large) {
    ImageSet& set = row < kSecondSetRow ? m_firstSet : m_secondSet;
    return large ? set.largeStrip : set.smallStrip;
}

void WTBBitmapManager::DrawButton(CDC& dc, const CRect& dest, UINT row, UINT column, UINT state, UINT layout,
                                  HBITMAP own, BOOL ownIsLarge) {
    const bool large = (layout & kLayoutLarge) && ownIsLarge;
    if (!own) {
        GetStrip(row, large).Draw(dc, dest, RowInSet(row), column, state, layout);
        return;
    }
    WTBStaticBitmap strip;
    strip.Initialize(own);
    strip.SetButtonSize(GetStrip(kSecondSetRow, large).GetButtonSize());
    strip.Draw(dc, dest, row, column, state, layout);
}

void WTBBitmapManager::DrawButton(CDC& dc, const CRect& button, const CRect& imageArea, UINT row, UINT column,
                                  const void* customBits, UINT customSize, const CString& text, UINT state,
                                  UINT layout, HBITMAP own, BOOL ownIsLarge) {
    CRect inside = button;
    DrawEmptyButton(dc, inside, state, !(state & kButtonFramed));
    state &= ~kButtonFramed;
    if (layout & kLayoutTextOnly) {
        DrawButtonText(dc, text, button, state, layout);
        return;
    }

    const ImagePlace image = PlaceImage(button, imageArea, layout);
    state |= image.centering;
    if (customBits) {
        DrawCustomImage(dc, PlaceCustomImage(image.rect, layout), customBits, customSize, state, layout);
    } else {
        DrawButton(dc, own ? button : image.rect, row, column, state, layout, own, ownIsLarge);
    }
    if (!(layout & kLayoutImageOnly))
        DrawButtonText(dc, text, PlaceText(button, imageArea, layout), state, layout);
}

void WTBBitmapManager::DrawStackedButton(CDC& dc, const CRect& dest, UINT row, UINT column, UINT upperState,
                                         UINT lowerState, BOOL smallImages) {
    GetStrip(row, !smallImages).DrawStackedButton(dc, dest, RowInSet(row), column, upperState, lowerState);
}

void WTBBitmapManager::DrawEmptyButton(CDC& dc, CRect& rect, UINT state, BOOL measureOnly) {
    WStateBitmap::DrawButtonFrame(dc, rect, state | kButtonFramed, measureOnly);
}

void WTBBitmapManager::DrawLabel(CDC& dc, const CRect& dest, const CRect& src, BOOL enabled, BOOL skip) {
    if (!skip) m_captions.Draw(dc, dest, src, enabled);
}

void WTBBitmapManager::DrawCustomizedButton(CDC& dc, const CRect& dest, const void* bits, UINT size,
                                            UINT state, UINT layout) {
    DrawCustomImage(dc, dest, bits, size, state | kButtonFramed | kButtonCentered, layout);
}

void WTBBitmapManager::DrawCustomImage(CDC& dc, const CRect& dest, const void* bits, UINT size, UINT state,
                                       UINT layout) {
    const CRect whole(0, 0, kSmallImageSide, kSmallImageSide);
    PixelImage image(whole.Size());
    const int pixelCount = 2 * std::min<int>(size, sizeof(ButtonImage));
    for (int pixel = 0; pixel < pixelCount; ++pixel) {
        const RGBQUAD color = m_colorTable.colors[GetPalette(pixel, bits)];
        image.Set(pixel % kSmallImageSide, pixel / kSmallImageSide,
                  RGB(color.rgbRed, color.rgbGreen, color.rgbBlue));
    }

    WStateBitmap bitmap;
    bitmap.Initialize(std::move(image));
    bitmap.Draw(dc, dest, whole, state, GetImageFactor(layout), GetImageFactor(layout));
}

void WTBBitmapManager::OnSysColorChange() {
    for (ImageSet* set : {&m_firstSet, &m_secondSet}) {
        set->largeStrip.OnSysColorChange();
        set->smallStrip.OnSysColorChange();
    }
    m_captions.OnSysColorChange();
    ReadSystemColors();
}

void WTBBitmapManager::ReadSystemColors() {
    m_colorTable.colors[byINDEX_BTNSHADOW] = ToRgbQuad(GetSysColor(COLOR_BTNSHADOW));
    m_colorTable.colors[byINDEX_BTNHIGHLIGHT] = ToRgbQuad(GetSysColor(COLOR_BTNHIGHLIGHT));
    m_colorTable.colors[byINDEX_BTNFACE] = ToRgbQuad(GetSysColor(COLOR_BTNFACE));
    m_colorTable.colors[byINDEX_BTNTEXT] = ToRgbQuad(GetSysColor(COLOR_BTNTEXT));
}

void WTBBitmapManager::GetButtonDIBData(void* bits, UINT size, int row, int column) {
    GetStrip(row, false)
        .GetButtonDIBData(bits, size, static_cast<int>(RowInSet(row)), column, GetColorTable());
}

void WTBBitmapManager::SetPalette(UINT pixel, BYTE value, void* bits) {
    BYTE& pair = static_cast<BYTE*>(bits)[pixel / 2];
    pair = pixel % 2 == 0 ? (pair & 0x0F) | value << 4 : (pair & 0xF0) | (value & 0x0F);
}

BYTE WTBBitmapManager::GetPalette(UINT pixel, const void* bits) {
    const BYTE pair = static_cast<const BYTE*>(bits)[pixel / 2];
    return pixel % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

BITMAPINFO* WTBBitmapManager::GetColorTable() {
    return reinterpret_cast<BITMAPINFO*>(&m_colorTable);
}
