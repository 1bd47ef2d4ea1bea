// The bar with the spins that place and size the selected shape.
#pragma once

#define IDW_GEOMETRY_BAR 538
#define IDS_SIZE_TIPS 539

#define ID_SELECTION_POSITION 34170
#define ID_SELECTION_LEFT 34171
#define ID_SELECTION_TOP 34172
#define ID_SELECTION_WIDTH 34173
#define ID_SELECTION_SIZE 34174
