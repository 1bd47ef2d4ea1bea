// Archives on configuration files, for the library's loaders and savers. A loader takes the first source that
// opens:
//
//     ConfigArchive source = RequireKnownVersion(OpenConfigArchive(ConfigMode::Load, kMenuFile));
//     if (!source) source = RequireKnownVersion(OpenFactoryConfigArchive(kMenuFile, kCurrentVersion));
//
// and a saver hands over the writing of its body:
//
//     return WriteConfigBody(OpenConfigArchive(ConfigMode::Store, kMenuFile), [](CArchive& archive) { ... });
#pragma once

#include <functional>
#include <memory>

#include "framework/archive.h"
#include "framework/file.h"
#include "zrvui/core/customize_mgr.h"

enum class ConfigMode { Store, Load };

// Describes one type of configuration file; each is a constant beside its loader.
struct ConfigFileType {
    const char* typeName;
    const char* baseName;
    DWORD magic;
    int version = 510;  // The version number that is written.
    UINT kind = 0;      // A ConfigFileKind; 0 for a file that numbers its versions by itself.
    BOOL (WCustomizeMgr::*findFactoryDefault)(int index, UINT& id) const = nullptr;
};

// Owns an archive that stands just after its header, and the file too unless the caller supplied it. An empty
// one means that the file did not open or that its header was refused.
//
// A file stored by name is written beside the old one, which only CloseConfigArchive replaces: a storing
// archive that is merely destroyed leaves the old file as it was.
class ZRVUI_INTERNAL ConfigArchive {
public:
    struct State;

    ConfigArchive();
    explicit ConfigArchive(std::unique_ptr<State> state);
    ConfigArchive(ConfigArchive&& other) noexcept;
    ConfigArchive& operator=(ConfigArchive&& other) noexcept;
    ~ConfigArchive();

    explicit operator bool() const { return m_state != nullptr; }
    CArchive& operator*() const;
    const ConfigFileType& GetType() const;

    // The version number in the header and its VersionIndex. Both are -1 for an empty archive.
    int GetVersion() const;
    int GetVersionIndex() const;
    bool HasKnownVersion() const { return GetVersionIndex() != kUnknownVersion; }

private:
    friend ZRVUI_INTERNAL bool CloseConfigArchive(ConfigArchive archive);
    friend ZRVUI_INTERNAL bool WriteConfigBody(ConfigArchive archive,
                                               const std::function<void(CArchive&)>& write);

    std::unique_ptr<State> m_state;
};

// On a file that the caller has opened, and which stays the caller's whatever happens.
ZRVUI_INTERNAL ConfigArchive CreateConfigArchive(ConfigMode mode, const ConfigFileType& type, CFile& file);

// On the type's file in the workspace. A null prefix is the host's.
ZRVUI_INTERNAL ConfigArchive OpenConfigArchive(ConfigMode mode, const ConfigFileType& type,
                                               const char* prefix = nullptr);
ZRVUI_INTERNAL ConfigArchive OpenConfigArchiveAt(ConfigMode mode, const ConfigFileType& type,
                                                 const char* path);

// The resource that is registered for a version, or 0.
UINT FindFactoryConfig(const ConfigFileType& type, int versionIndex);

// For loading from an RT_ZRVUI_CONFIG resource: a given one, or the one registered for a version.
ZRVUI_INTERNAL ConfigArchive OpenResourceConfigArchive(const ConfigFileType& type, UINT resourceId);
ZRVUI_INTERNAL ConfigArchive OpenFactoryConfigArchive(const ConfigFileType& type, int versionIndex);

// Passes an archive through, unless its version is unknown: then it tells the user and returns an empty one.
ZRVUI_INTERNAL ConfigArchive RequireKnownVersion(ConfigArchive archive);

// Tells the user that a file of this type is damaged or of an unknown version.
ZRVUI_INTERNAL void ReportDamagedConfig(const ConfigFileType& type);

// Completes a stored file and puts it in the old one's place. Returns false if the old file stays; the user
// has then been told, once, of a file stored by name.
ZRVUI_INTERNAL bool CloseConfigArchive(ConfigArchive archive);

// Has `write` store the body, and closes the archive. Returns false, leaving the old file, if the archive is
// empty or anything fails.
ZRVUI_INTERNAL bool WriteConfigBody(ConfigArchive archive, const std::function<void(CArchive&)>& write);

#ifdef ZRVUI_EXPORT_INTERNALS
// For tests of what a failed save leaves: the steps of writing a file by name (opening its replacement, each
// write, flushing, closing and putting it in place) are counted from here on, and the one of index `step`
// fails as a full disk or a refused rename would. A negative step fails none.
ZRVUI_INTERNAL void FailConfigWriteStep(int step);
// The steps counted since the last FailConfigWriteStep.
ZRVUI_INTERNAL int CountConfigWriteSteps();
#endif
