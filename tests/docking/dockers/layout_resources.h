#pragma once

#define IDD_LAYOUT_PAGE 9800
#define IDD_LAYOUT_LARGE_PAGE 9801
