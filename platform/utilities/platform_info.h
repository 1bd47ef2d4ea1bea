// Which Windows the program runs on.
#pragma once

#include <optional>

#include "utilities/api.h"

enum class OperatingSystem {
    Windows95 = 1,
    WindowsNT = 2,
    Windows98 = 3,
    Windows2000 = 4,  // And every later one.
};

// Whatever is set here is answered in place of what the system reports.
struct PlatformOverrides {
    std::optional<OperatingSystem> system;
    std::optional<bool> uiShell;
};

ZRVUTL_API PlatformOverrides& GetPlatformOverrides();

ZRVUTL_API OperatingSystem UTLGetOperatingSystem();

// These two tell the families apart: exactly one of them holds.
ZRVUTL_API BOOL UTLIsPlatformNT();
ZRVUTL_API BOOL UTLIsPlatformWin95();

// Whether the desktop has the shell and the three-dimensional look of Windows 4 and later.
ZRVUTL_API BOOL UTLIsUIShell();
