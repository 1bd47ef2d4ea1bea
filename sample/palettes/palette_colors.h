// The colours of the sample's palettes, as plain data.
#pragma once

#include <string_view>
#include <vector>

#include "model/shape.h"

// The first cell of each palette is "no colour".
std::vector<Paint> PaletteColours(std::string_view contentsId);
