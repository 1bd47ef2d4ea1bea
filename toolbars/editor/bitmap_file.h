// Reading a .bmp file that the user dropped: nothing in it is trusted until it has been checked against the
// file's length.
#pragma once

#include <optional>
#include <span>

#include "framework/handle.h"
#include "zrvui/api.h"

// Where the parts lie in the file. They need not be aligned.
struct BitmapFileParts {
    std::span<const BYTE> info;  // the header and the colour table
    std::span<const BYTE> bits;
};

// The header and the pixels of a whole .bmp file, or nothing when a size or an offset does not fit.
ZRVUI_INTERNAL std::optional<BitmapFileParts> CheckBitmapFile(std::span<const BYTE> file);

// The picture in a file, as a bitmap of the screen; null when it cannot be read or made.
ZRVUI_INTERNAL UniqueBitmap LoadBitmapFile(const char* path);
