#include "framework/dock_rows.h"

#include <algorithm>

#include "framework/bar_styles.h"

RowLayout PackRows(std::span<const DockSlot> slots, int length) {
    RowLayout layout{.places = std::vector<CRect>(slots.size())};
    CPoint next(-kBarBorder, -kBarBorder);
    int thickness = 0;

    const auto endRow = [&] {
        if (thickness == 0) return;
        layout.size = {std::max(layout.size.cx, next.x), next.y + thickness - kBarBorder};
        next = {-kBarBorder, layout.size.cy};
        thickness = 0;
    };

    for (size_t index = 0; index < slots.size(); ++index) {
        const DockSlot& slot = slots[index];
        if (!slot) endRow();
        if (!slot || slot->IsRectEmpty()) continue;

        if (thickness != 0 && next.x >= length - kBarBorder) {
            endRow();
            layout.wraps.push_back(index);
        }
        const LONG left = std::max(next.x, std::min<LONG>(slot->left, length - slot->Width()));
        layout.places[index] = CRect(CPoint(left, next.y), slot->Size());
        next.x = layout.places[index].right - kBarBorder;
        thickness = std::max(thickness, slot->Height());
    }
    return layout;
}

DockPlace FindDockPlace(std::span<const DockSlot> slots, CPoint point) {
    if (point.y < 0) return {.slot = 1, .ownRow = true};

    int rowEnd = 0;
    int thickness = 0;
    size_t place = 1;
    for (size_t index = 1; index < slots.size(); ++index) {
        if (const DockSlot& slot = slots[index]) {
            thickness = std::max(thickness, slot->Height());
            if (slot->left < point.x) place = index + 1;
            continue;
        }
        if (thickness != 0) rowEnd += thickness - kBarBorder;
        if (point.y < rowEnd) return {.slot = place, .ownRow = false};
        thickness = 0;
        place = index + 1;
    }
    return {.slot = slots.size(), .ownRow = true};
}
