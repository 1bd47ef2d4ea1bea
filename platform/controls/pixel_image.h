// A picture held as plain pixels, so that it can be worked on without a call to the system and shown with
// one. Each call costs far more than the few hundred pixels of a button do.
#pragma once

#include <vector>

#include "controls/api.h"
#include "framework/geometry.h"

class ZRVCTL_API PixelImage {
public:
    // A pixel that lets the background through.
    static constexpr COLORREF kClear = CLR_INVALID;

    PixelImage() = default;
    explicit PixelImage(CSize size, COLORREF color = kClear);

    // The bitmap's pixels in full colour; empty when it cannot be read.
    static PixelImage FromBitmap(HBITMAP bitmap);

    CSize GetSize() const { return m_size; }
    bool IsEmpty() const { return m_pixels.empty(); }

    // Outside the image, Get answers kClear and Set does nothing.
    COLORREF Get(int x, int y) const { return Contains(x, y) ? m_pixels[y * m_size.cx + x] : kClear; }
    void Set(int x, int y, COLORREF color) {
        if (Contains(x, y)) m_pixels[y * m_size.cx + x] = color;
    }
    void Fill(const CRect& rect, COLORREF color);

    // Replaces every pixel by what `function` answers for it.
    void Transform(auto function) {
        for (COLORREF& pixel : m_pixels) pixel = function(pixel);
    }

    // Takes one blit, or two when some pixels are clear.
    void Draw(HDC dc, CPoint topLeft) const;

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_size.cx && y < m_size.cy; }

    CSize m_size{0, 0};
    std::vector<COLORREF> m_pixels;  // Row by row from the top.
};
