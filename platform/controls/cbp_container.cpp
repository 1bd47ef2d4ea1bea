#include "controls/cbp_container.h"

namespace {

constexpr int kUnbounded = 0x3FFF;

}  // namespace

CSize WCBPContainer::GetRequiredGridSize(const CRect& rect, BOOL horizontal) const {
    CRect strip = rect;
    if (horizontal) {
        strip.right = strip.left + kUnbounded;
    } else {
        strip.bottom = strip.top + kUnbounded;
    }
    return GetRequiredGridSize(strip, !horizontal, GridScrollBar::None);
}
