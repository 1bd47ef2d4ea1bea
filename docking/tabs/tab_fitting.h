// Which tabs fit into a row, and how long each becomes. Everything here is as if the tabs were on top.
#pragma once

#include <span>
#include <vector>

#include "zrvui/docking/tab_ctrl.h"

// How far the selected tab stands out on every side, and a hot one at its outer edge.
constexpr int kTabRise = 2;
constexpr int kTabImageSide = 16;

struct FittedTabs {
    WZorvaTabCtrl::Row row;
    int spare = 0;  // The length left over when all tabs are shown.
};

// Takes tabs of these least sizes on both sides of the selected one, for as long as they fit into `band`.
ZRVUI_INTERNAL FittedTabs FitTabs(std::span<const CSize> sizes, int selected, const CRect& band);

// Shares `spare` pixels among the tabs in equal rounds; no tab grows past its allowance.
ZRVUI_INTERNAL std::vector<int> ShareSpareLength(std::span<const int> allowances, int spare);
