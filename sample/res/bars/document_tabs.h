// The bar with a tab for each open drawing.
#pragma once

#define IDW_DOCUMENT_TABS_BAR 537

#define ID_DOCUMENT_TABS 34160
