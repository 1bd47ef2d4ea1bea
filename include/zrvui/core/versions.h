// The versions of the configuration files. A file stores a version number; the library works with the version
// index, which counts the releases in order and is the same for every kind of file.
#pragma once

#include "framework/win32.h"

// Versions before 100 were numbered differently for each kind of file, and go by their index.
enum VersionIndex : int {
    kUnknownVersion = -1,
    kEarlyVersion0 = 0,
    kEarlyVersion1 = 1,
    kEarlyVersion2 = 2,
    kEarlyVersion3 = 3,
    kVersion100 = 4,
    kVersion200 = 5,
    kVersion300 = 6,
    kVersion402 = 7,
    kVersion500 = 8,
    kVersion510 = 9,
    kVersion520 = 10,
    kVersion530 = 11,
    kCurrentVersion = kVersion510,  // The version that is written.
};

enum ConfigFileKind : UINT {
    kBarFileKind = 0x1,  // Toolbars and the status bar.
    kMenuFileKind = 0x2,
    kShortcutFileKind = 0x4,
};

// One command that a version renumbered. A version's table is sorted by old ID.
struct CmdUpgradeMapEntry {
    UINT oldId;  // The ID before that version.
    UINT newId;  // The ID from that version on; 0 if the command was removed.
    UINT altId;  // A second command that can stand in for it, or 0.
};
