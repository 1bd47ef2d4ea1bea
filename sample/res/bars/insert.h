// The bar that inserts tables of shapes, shows the fill of the selection, and drops down a tip.
#pragma once

#define IDW_INSERT_BAR 570
#define IDS_TABLE_CELLS 571
#define IDD_QUICK_TIP 572

#define ID_INSERT_TABLE 34180
#define ID_FILL_SWATCH 34181
#define ID_QUICK_TIP 34182
