// The bars of plain buttons. A bar's ID is also that of its name.
#pragma once

#define IDW_STANDARD_BAR 500
#define IDW_VIEW_BAR 501
#define IDW_TOOLS_BAR 502
#define IDW_ARRANGE_BAR 503
#define IDW_COLORS_BAR 504
#define IDW_WINDOW_BAR 505
