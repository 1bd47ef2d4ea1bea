// The property bar, and the commands of its stacked buttons. The lower half of each posts the next ID.
#pragma once

#define IDW_PROPERTY_BAR 510

#define ID_LINE_WIDER 33510
#define ID_LINE_NARROWER 33511
#define ID_LINE_FINE 33512
#define ID_LINE_BOLD 33513
