// An off-screen surface for tests of drawing, which reads back as text.
#pragma once

#include <string>
#include <vector>

#include "framework/dc.h"

class Canvas {
public:
    // What the canvas is filled with at first; no scheme uses it.
    static constexpr COLORREF kUntouched = RGB(1, 2, 3);

    explicit Canvas(CSize size);

    CDC& DC() { return m_dc; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }

    // The smallest rectangle around the pixels of a colour; all zero when there are none.
    CRect BoundsOf(COLORREF color) const;

    // A line to a row: '_' untouched; '.' face, 'w' highlight, 's' shadow, 'k' black; 'R', 'G' and 'B' for
    // the pure colours; '?' for any other.
    std::string Picture() const;

private:
    CSize m_size;
    UniqueBitmap m_bitmap;
    CMemoryDC m_dc;
};

// Gives the button colours the classic values for a scope, with `face` for the face.
class ScopedButtonColors : NonCopyable {
public:
    explicit ScopedButtonColors(COLORREF face = RGB(192, 192, 192));
    ~ScopedButtonColors();

private:
    std::vector<COLORREF> m_old;
};
