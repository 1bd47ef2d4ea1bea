// The three kinds of bitmap that the bitmap manager draws from.
#include <algorithm>
#include <span>

#include "framework/dc.h"
#include "utilities/stock_objects.h"
#include "zrvui/toolbars/bitmap_manager.h"

namespace {

int ArrowSizeFor(int imageSide) {
    return imageSide * 3 / 10;
}

// Beside text the button's own size says nothing about the size of its image.
int ArrowSizeOfLayout(UINT layout) {
    if (!(layout & (kLayoutTextBeside | kLayoutTextBelow))) return WTBStateBitmap::kArrowSizeFromRect;
    if (layout & kLayoutSmall) return ArrowSizeFor(kSmallImageSide);
    return ArrowSizeFor(layout & kLayoutLarge ? kLargeImageSide : 2 * kSmallImageSide);
}

// The background and the text colour get their system entries, so that they go on following the scheme.
BYTE NearestColorIndex(COLORREF color, std::span<const RGBQUAD> table) {
    if (color == PixelImage::kClear) return WTBBitmapManager::byINDEX_BTNFACE;
    if (color == GetSysColor(COLOR_BTNTEXT)) return WTBBitmapManager::byINDEX_BTNTEXT;
    const auto distance = [color](const RGBQUAD& entry) {
        const int red = entry.rgbRed - GetRValue(color);
        const int green = entry.rgbGreen - GetGValue(color);
        const int blue = entry.rgbBlue - GetBValue(color);
        return red * red + green * green + blue * blue;
    };
    return static_cast<BYTE>(std::ranges::min_element(table, {}, distance) - table.begin());
}

}  // namespace

IMPLEMENT_DYNAMIC(WTBStateBitmap, WStateBitmap);
IMPLEMENT_DYNAMIC(WTBStaticBitmap, WTBStateBitmap);
IMPLEMENT_DYNAMIC(WTBCaptionBitmap, WTBStateBitmap);

void WTBStateBitmap::Draw(CDC& dc, const CRect& dest, const CRect& src, UINT state, UINT layout, UINT factorX,
                          UINT factorY) {
    Draw(dc, dest, src, state, factorX, factorY);
    if (!(state & kButtonCornerArrow)) return;

    CRect inside = dest;
    DrawButtonFrame(dc, inside, state, TRUE);
    if (IsChecked(state)) inside.OffsetRect(1, 1);
    DrawFlyoutArrow(dc, inside, IsMenuButton(state) || !IsDisabled(state), ArrowSizeOfLayout(layout));
}

void WTBStateBitmap::DrawFlyoutArrow(CDC& dc, const CRect& rect, BOOL enabled, int size) {
    const CPoint corner(rect.right - (rect.Width() % 2 == 0 ? 2 : 1), rect.bottom - 1);
    if (size == kArrowSizeFromRect) size = ArrowSizeFor(std::min(corner.x - rect.left, corner.y - rect.top));

    const ScopedSelect pen(dc, ZorvaGetStockGDIObject(enabled ? kStockTextPen : kStockShadowPen));
    for (int row = 0; row < size; ++row) {
        MoveToEx(dc, corner.x - size + 1 + row, corner.y - row, nullptr);
        LineTo(dc, corner.x + 1, corner.y - row);
    }
}

CRect WTBStaticBitmap::GetCell(UINT row, UINT column) const {
    return {CPoint(static_cast<int>(column * m_cellSize.cx), static_cast<int>(row * m_cellSize.cy)),
            m_cellSize};
}

void WTBStaticBitmap::Draw(CDC& dc, const CRect& dest, UINT row, UINT column, UINT state, UINT layout) {
    const UINT factor = GetImageFactor(layout);
    Draw(dc, dest, GetCell(row, column), state, layout, factor, factor);
}

void WTBStaticBitmap::DrawStackedButton(CDC& dc, const CRect& dest, UINT row, UINT column, UINT upperState,
                                        UINT lowerState) {
    const int halfHeight = dest.Height() / 2;
    const int halfCell = m_cellSize.cy / 2;
    const UINT factor = dest.Width() / 2 < m_cellSize.cx || halfHeight < halfCell ? 1 : 2;
    const CRect cell = GetCell(row, column);
    Draw(dc, CRect(dest.left, dest.top, dest.right, dest.bottom - halfHeight),
         CRect(cell.left, cell.top, cell.right, cell.top + halfCell), upperState | kButtonFramed, 0, factor,
         factor);
    Draw(dc, CRect(dest.left, dest.top + halfHeight, dest.right, dest.bottom),
         CRect(cell.left, cell.top + halfCell, cell.right, cell.bottom), lowerState | kButtonFramed, 0,
         factor, factor);
}

void WTBStaticBitmap::GetButtonDIBData(void* bits, UINT size, int row, int column, const BITMAPINFO* colors) {
    const std::span<const RGBQUAD> table(&colors->bmiColors[0], kButtonImageColors);
    const PixelImage& image = GetImage();
    const CRect cell = GetCell(row, column);
    const int pixelCount = std::min<int>(m_cellSize.cx * m_cellSize.cy, static_cast<int>(size * 2));
    for (int pixel = 0; pixel < pixelCount; ++pixel) {
        const COLORREF color = image.Get(cell.left + pixel % m_cellSize.cx, cell.top + pixel / m_cellSize.cx);
        WTBBitmapManager::SetPalette(pixel, NearestColorIndex(color, table), bits);
    }
}

void WTBCaptionBitmap::Draw(CDC& dc, const CRect& dest, const CRect& src, BOOL enabled) {
    Draw(dc, dest, src, enabled ? kButtonCentered : kButtonCentered | kButtonDisabled, 0, 1, 1);
}
