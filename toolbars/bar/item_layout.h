// Wraps the items of a command bar into lines and places them, on plain data.
#pragma once

#include <span>
#include <vector>

#include "framework/geometry.h"
#include "zrvui/api.h"
#include "zrvui/toolbars/toolbar_item.h"

constexpr int kGripperSize = 8;

struct LayoutItem {
    CSize size;  // Not used for a spacer.
    bool spacer = false;
    int leftMargin = 0;
    int rightMargin = 0;
};

struct LayoutRules {
    DockPosition position = DockPosition::Top;
    CSize cell;    // Of a standard button.
    CSize margin;  // On the left and right edges, and on the top and bottom ones.
    bool gripperLeft = false;
    bool gripperTop = false;
    bool regulated = true;  // The cells of a line have one extent across the bar.

    // For floating bars only.
    int screenWidth = 0;
    bool flat = false;  // A spacer that ends a line becomes a divider across the bar.
    bool captions = true;
    int clientWidth = 0;
};

struct PlacedItem {
    CPoint position;
    CSize spacerSize;  // What a spacer is to be given with SetItemSize.
};

struct ItemLayout {
    CSize size;
    std::vector<PlacedItem> places;  // One for each item.
};

// Lines are wrapped at `width`, or at the widest line that cannot be broken.
ZRVUI_INTERNAL CSize MeasureLayout(std::span<const LayoutItem> items, const LayoutRules& rules, int width);
ZRVUI_INTERNAL ItemLayout PlaceLayout(std::span<const LayoutItem> items, const LayoutRules& rules,
                                      CPoint origin, int width);

// The narrowest layout that is no taller than `height`, or else the widest there is.
ZRVUI_INTERNAL CSize FitLayoutToHeight(std::span<const LayoutItem> items, const LayoutRules& rules,
                                       int height);
