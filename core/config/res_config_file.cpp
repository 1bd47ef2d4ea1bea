/*
 * Lays a memory file over a resource's bytes without copying them; the const_cast relies on the
 * class's Write doing nothing.
 */
#include "core/config/res_config_file.h"

#include <span>

#include "framework/module.h"
#include "zrvui/core/resources.h"

BOOL WResConfigFile::OpenResource(UINT id) {
    const std::span<const BYTE> image = LoadResourceBytes(id, MAKEINTRESOURCE(RT_ZRVUI_CONFIG));
    if (image.empty()) return FALSE;
    Attach(const_cast<BYTE*>(image.data()), static_cast<UINT>(image.size()));
    return TRUE;
}
