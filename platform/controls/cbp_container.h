// A palette of cells laid into a strip of given breadth, as a bar holds it: the grid grows along the strip
// until every cell shows.
#pragma once

#include "controls/grid_picker.h"

class ZRVCTL_API WCBPContainer : public WGridPickerCtrl {
public:
    using WGridPickerCtrl::GetRequiredGridSize;

    // The size of the whole window that shows all cells in `rect`'s breadth: its height when `horizontal`,
    // else its width. The length of `rect` does not count.
    CSize GetRequiredGridSize(const CRect& rect, BOOL horizontal) const;
};
