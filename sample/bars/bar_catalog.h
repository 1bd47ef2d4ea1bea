// What the application offers on command bars: the item and flyout tables, the default bars, and the objects
// that carry out the items' commands.
//
// Each other file of this folder is one topic, with its IDs and texts in res/bars/. It joins the catalogue by
// defining a BarTopic. The library borrows the tables, so the catalogue outlives the bars.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/command_target.h"
#include "zrvui/toolbars.h"

using ItemFactory = decltype(ItemData::construct);

struct DefaultBar {
    UINT id;  // Also that of its name.
    UINT style;
    std::vector<UINT> items;
    // On the screen for a floating bar, and DockedAt for a docked one, which otherwise gets a row to itself.
    std::optional<POINT> position = {};
    int floatWidth = kUnlimitedWidth;
};

// The position of a bar in its dock bar. The bars of a row stand in the order of their offsets.
constexpr POINT DockedAt(int row, int offset) {
    constexpr int kRowPitch = 32;
    return {offset, row * kRowPitch};
}

class BarCatalog {
public:
    // Gathers all topics.
    BarCatalog();

    void AddItem(const ItemData& row) { m_items.push_back(row); }
    // `image` is one of the names in "art/buttons.h".
    void AddButton(UINT command, int image, ItemFactory kind = WZorvaToolBarButton::ConstructItem) {
        AddItem({command, 0, kind, 0, image});
    }
    void AddFlyout(const FlyoutData& row) { m_flyouts.push_back(row); }
    void AddBar(const DefaultBar& bar) { m_bars.emplace(bar.id, bar); }
    // It is offered the commands and updates that neither a view nor the main frame has handled.
    void AddCommandTarget(std::unique_ptr<CCmdTarget> target) { m_targets.push_back(std::move(target)); }

    // Hands the tables and the default layout to the library.
    void Register() const;
    bool RouteCommand(RoutedMessage& message) const;

private:
    std::vector<ItemData> m_items;
    std::vector<FlyoutData> m_flyouts;
    std::map<UINT, DefaultBar> m_bars;
    std::vector<std::unique_ptr<CCmdTarget>> m_targets;
};

// A constant of this type has every catalogue call `contribute`. Topics are called in no particular order.
struct BarTopic {
    explicit BarTopic(void (*contribute)(BarCatalog&));
};
