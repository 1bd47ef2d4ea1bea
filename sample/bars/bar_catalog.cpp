/*
 * Collects what the bar topics contribute, hands it to the toolbar library and offers commands to
 * the topics' targets. Each BarTopic constant adds a function to a shared list as it is
 * initialised, and the BarCatalog constructor runs those functions on itself. A catalogue
 * therefore gets only the topics that were initialised before it.
 */
#include "bars/bar_catalog.h"

#include <algorithm>

#include "framework/module.h"
#include "res/buttons.h"

namespace {

auto& Topics() {
    // Made at first use, so that constants in other source files can add to it whatever their
    // order of initialisation.
    static std::vector<void (*)(BarCatalog&)> topics;
    return topics;
}

template <class Row>
int CountOf(const std::vector<Row>& rows) {
    return static_cast<int>(rows.size());
}

}  // namespace

BarTopic::BarTopic(void (*contribute)(BarCatalog&)) {
    Topics().push_back(contribute);
}

BarCatalog::BarCatalog() {
    AddItem({kSpacerCommand, 0, WZorvaToolBarSpacer::ConstructItem});
    for (const auto contribute : Topics()) contribute(*this);
}

void BarCatalog::Register() const {
    // The library is given pointers into these vectors, so adding rows later could move the tables
    // away from under it.
    WZorvaToolBar::InitZorvaToolBars(m_items.data(), CountOf(m_items), m_flyouts.data(), CountOf(m_flyouts),
                                     IDB_LARGE_BUTTONS, IDB_SMALL_BUTTONS, 0, 0, 0, FALSE);
    for (const auto& [id, bar] : m_bars) {
        WZorvaToolBar::AddDefaultZorvaToolBar(LoadResourceString(id), id, bar.items.data(),
                                              CountOf(bar.items), bar.style,
                                              bar.position ? &*bar.position : nullptr, bar.floatWidth);
    }
}

bool BarCatalog::RouteCommand(RoutedMessage& message) const {
    // Stops at the first target that handles the message.
    return std::ranges::any_of(m_targets, [&](const auto& target) { return target->OnCmdMsg(message); });
}
