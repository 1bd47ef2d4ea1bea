// The sample's button images, drawn in buttons.art: one row of 16 pixels and one of 24. In the item table an
// image is row 0 and the column that "art/buttons.h" gives its name.
#pragma once

#define IDB_SMALL_BUTTONS 200
#define IDB_LARGE_BUTTONS 201
