#pragma once

#include <span>

#include "framework/string.h"

// The status bar's items as they come from the factory: the groups of the first line, then those of the
// second, each starting after a kNextGroupMarker.
std::span<const UINT> DefaultStatusItems();
