#include "toolbars/bar/drop_marker.h"

#include <array>
#include <utility>

namespace {

std::array<POINT, 8> BeamIn(const CRect& rect) {
    const auto [l, t, r, b] = static_cast<RECT>(rect);
    if (rect.Height() > rect.Width()) {
        return {{{l, t},
                 {l + 2, t + 2},
                 {l + 2, b - 3},
                 {l - 1, b},
                 {r, b},
                 {r - 2, b - 3},
                 {r - 2, t + 2},
                 {r, t}}};
    }
    return {{{l, t - 1},
             {l, b},
             {l + 2, b - 2},
             {r - 2, b - 2},
             {r, b},
             {r, t - 2},
             {r - 3, t + 2},
             {l + 2, t + 2}}};
}

}  // namespace

void WZorvaToolBar::WToolbarHilite::Show() {
    if (std::exchange(m_shown, true)) return;
    m_bar.UpdateWindow();
    Invert();
}

void WZorvaToolBar::WToolbarHilite::Hide() {
    if (!std::exchange(m_shown, false)) return;
    Invert();
    // An item that has repainted itself meanwhile would keep a part of the figure.
    CRect around = m_rect;
    around.InflateRect(2, 2);
    m_bar.InvalidateRect(around, FALSE);
}

BOOL WZorvaToolBar::WToolbarHilite::IsEqual(const WHilite& other) const {
    const auto* marker = dynamic_cast<const WToolbarHilite*>(&other);
    return marker && marker->m_rect == m_rect;
}

void WZorvaToolBar::WToolbarHilite::Invert() const {
    if (!m_bar.m_hWnd || m_rect.IsRectEmpty()) return;
    const std::array<POINT, 8> beam = BeamIn(m_rect);
    ImageList_DragShowNolock(FALSE);
    {
        CClientDC dc(&m_bar);
        const ScopedDCState state(dc);
        SetROP2(dc, R2_XORPEN);
        SelectObject(dc, GetStockObject(NULL_PEN));
        Polygon(dc, beam.data(), static_cast<int>(beam.size()));
    }
    ImageList_DragShowNolock(TRUE);
}
