#pragma once

#define IDD_LAYOUT_PAGE 9800
