// The bar of pickers and sliders that change the active drawing.
#pragma once

#define IDW_PICKERS_BAR 550

#define ID_FIELD_FILL_CELL 34250
#define ID_FIELD_OUTLINE_PALETTE 34251
#define ID_FIELD_ARRANGE 34252
#define ID_FIELD_ZOOM_SLIDER 34253
#define ID_FIELD_LINE_SPIN 34254
