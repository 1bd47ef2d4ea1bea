#include "controls/pixel_image.h"

#include <algorithm>

#include "framework/dc.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Turns a COLORREF into a pixel of a 32-bit DIB, and back.
constexpr DWORD SwapRedAndBlue(DWORD color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

BITMAPINFO DescribeTopDownDib(CSize size) {
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = size.cx,
                          .biHeight = -size.cy,
                          .biPlanes = 1,
                          .biBitCount = 32,
                          .biCompression = BI_RGB}};
}

}  // namespace

PixelImage::PixelImage(CSize size, COLORREF color) {
    if (size.cx <= 0 || size.cy <= 0) return;
    m_size = size;
    m_pixels.assign(static_cast<size_t>(size.cx) * size.cy, color);
}

PixelImage PixelImage::FromBitmap(HBITMAP bitmap) {
    BITMAP header{};
    if (!GetObject(bitmap, sizeof header, &header)) return {};

    PixelImage image(CSize(header.bmWidth, header.bmHeight));
    BITMAPINFO info = DescribeTopDownDib(image.m_size);
    const CClientDC screen(nullptr);
    if (!GetDIBits(screen, bitmap, 0, header.bmHeight, image.m_pixels.data(), &info, DIB_RGB_COLORS))
        return {};
    image.Transform(SwapRedAndBlue);
    return image;
}

void PixelImage::Fill(const CRect& rect, COLORREF color) {
    const CRect area = rect & CRect(CPoint(), m_size);
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(&m_pixels[y * m_size.cx + area.left], area.Width(), color);
    }
}

void PixelImage::Draw(HDC dc, CPoint topLeft) const {
    if (IsEmpty()) return;

    const BITMAPINFO info = DescribeTopDownDib(m_size);
    std::vector<DWORD> dib(m_pixels.size());
    const auto blit = [&](DWORD operation, auto dibPixel) {
        std::ranges::transform(m_pixels, dib.begin(), dibPixel);
        StretchDIBits(dc, topLeft.x, topLeft.y, m_size.cx, m_size.cy, 0, 0, m_size.cx, m_size.cy, dib.data(),
                      &info, DIB_RGB_COLORS, operation);
    };

    if (std::ranges::find(m_pixels, kClear) == m_pixels.end()) {
        blit(SRCCOPY, [](COLORREF pixel) { return SwapRedAndBlue(pixel); });
    } else {
        blit(SRCAND, [](COLORREF pixel) { return pixel == kClear ? kWhite : kBlack; });
        blit(SRCPAINT, [](COLORREF pixel) { return pixel == kClear ? kBlack : SwapRedAndBlue(pixel); });
    }
}
