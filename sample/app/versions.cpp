/*
 * Registers the earlier version and then the current one, which carries the table of changed
 * commands.
 */
#include "app/versions.h"

#include <array>

#include "res/resource.h"

namespace {

// Each row leads from an old command ID to its present one, or to 0.
constexpr std::array<CmdUpgradeMapEntry, 3> kCommandsSince500 = {{
    {32900, ID_VIEW_ZOOM_IN, 0}, {32901, ID_VIEW_ZOOM_OUT, 0}, {32902, 0, 0},  // Refresh is gone.
}};

}  // namespace

void RegisterVersions(WCustomizeMgr& manager, UINT factoryMenus) {
    manager.AddVersionInformation(kVersion500, 0, IDR_FACTORY_MENUS_500, 0, 0);
    manager.AddVersionInformation(kCurrentVersion, 0, factoryMenus, 0, 0, kCommandsSince500.data(),
                                  kCommandsSince500.size());
}
