// The choice of a source, which the toolbar file and the status bar's file share.
#pragma once

#include "core/config/config_archive.h"

class WZorvaToolBarManager;

constexpr ConfigFileType kToolBarFile{.typeName = "Toolbar Configuration File",
                                      .baseName = "bars",
                                      .magic = 0x1CC95556,
                                      .kind = kBarFileKind,
                                      .findFactoryDefault = &WCustomizeMgr::GetToolBarResID};

// Whether the archive is open and of the current version or an earlier one.
bool HasReadableVersion(const ConfigArchive& archive);
// Passes an archive through, unless its version cannot be read: then it tells the user and returns an empty
// one.
ConfigArchive RequireReadableVersion(ConfigArchive archive);

// On `file`, or when that is null on the manager's file in the workspace. Empty when the manager uses no
// files.
ConfigArchive OpenBarFile(ConfigMode mode, const ConfigFileType& type, const WZorvaToolBarManager& manager,
                          CFile* file);

// The user's file, by what is to be done with it. At most one of the two is open.
struct UserBarFile {
    ConfigArchive toRead;
    ConfigArchive toMerge;  // An older file, whose version has a factory image to compare it with.
};

// Without `acceptOlder` a file of an older version is refused like one of an unknown version.
UserBarFile OpenUserBarFile(const ConfigFileType& type, const WZorvaToolBarManager& manager, CFile* file,
                            bool acceptOlder);
