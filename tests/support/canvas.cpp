/*
 * Draws into a 32-bit bitmap in memory and reads the pixels back as bounds or as text, while a
 * scoped object swaps the system's button colours and puts the old ones back.
 */
#include "support/canvas.h"

#include <array>
#include <map>

namespace {

// The order matters: the replacement colours and the saved ones are matched to these indices by
// position.
constexpr std::array kButtonColors = {COLOR_BTNFACE,   COLOR_3DLIGHT,    COLOR_BTNHIGHLIGHT,
                                      COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_BTNTEXT};

}  // namespace

Canvas::Canvas(CSize size)
    : m_size(size), m_bitmap(CreateBitmap(size.cx, size.cy, 1, 32, nullptr)), m_dc(m_bitmap) {
    // A new bitmap's contents are undefined, so it is filled before any test reads it.
    m_dc.FillSolidRect(CRect(CPoint(), size), kUntouched);
}

CRect Canvas::BoundsOf(COLORREF color) const {
    CRect bounds;
    for (int y = 0; y < m_size.cy; ++y) {
        for (int x = 0; x < m_size.cx; ++x) {
            // Right and bottom are exclusive: a single match at (3, 4) gives (3, 4, 4, 5). The
            // union ignores the empty rectangle it starts from.
            if (At(x, y) == color) bounds |= CRect(x, y, x + 1, y + 1);
        }
    }
    return bounds;
}

std::string Canvas::Picture() const {
    // System colours are looked up at each call, so a picture has to be taken while the colours it
    // was drawn with are still set.
    const std::map<COLORREF, char> names = {{kUntouched, '_'},
                                            {GetSysColor(COLOR_BTNFACE), '.'},
                                            {GetSysColor(COLOR_BTNHIGHLIGHT), 'w'},
                                            {GetSysColor(COLOR_BTNSHADOW), 's'},
                                            {RGB(0, 0, 0), 'k'},
                                            {RGB(255, 0, 0), 'R'},
                                            {RGB(0, 255, 0), 'G'},
                                            {RGB(0, 0, 255), 'B'}};
    std::string picture;
    for (int y = 0; y < m_size.cy; ++y) {
        for (int x = 0; x < m_size.cx; ++x) {
            const auto name = names.find(At(x, y));
            picture += name == names.end() ? '?' : name->second;
        }
        picture += '\n';
    }
    return picture;
}

ScopedButtonColors::ScopedButtonColors(COLORREF face) {
    // Saved before the change below, which affects the whole desktop and not just this process.
    for (const int index : kButtonColors) m_old.push_back(GetSysColor(index));
    const COLORREF colors[] = {face,         face,        RGB(255, 255, 255), RGB(128, 128, 128),
                               RGB(0, 0, 0), RGB(0, 0, 0)};
    SetSysColors(kButtonColors.size(), kButtonColors.data(), colors);
}

ScopedButtonColors::~ScopedButtonColors() {
    SetSysColors(kButtonColors.size(), kButtonColors.data(), m_old.data());
}
