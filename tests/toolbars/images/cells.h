// Strips of two rows: red and green above blue and teal. A cell has its colour in each corner, and one black
// pixel.
#pragma once

#define IDB_SMALL_CELLS 310
#define IDB_LARGE_CELLS 311
