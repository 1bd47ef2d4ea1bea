#include "toolbars/storage/bar_files.h"

#include "zrvui/toolbars/toolbar_manager.h"

bool HasReadableVersion(const ConfigArchive& archive) {
    return archive.HasKnownVersion() && archive.GetVersionIndex() <= kCurrentVersion;
}

ConfigArchive RequireReadableVersion(ConfigArchive archive) {
    if (!archive || HasReadableVersion(archive)) return archive;
    ReportDamagedConfig(archive.GetType());
    return {};
}

ConfigArchive OpenBarFile(ConfigMode mode, const ConfigFileType& type, const WZorvaToolBarManager& manager,
                          CFile* file) {
    if (!manager.UseCfgFiles()) return {};
    if (file) return CreateConfigArchive(mode, type, *file);
    CString prefix;
    manager.GetAppPrefix(prefix);
    return OpenConfigArchive(mode, type, prefix);
}

UserBarFile OpenUserBarFile(const ConfigFileType& type, const WZorvaToolBarManager& manager, CFile* file,
                            bool acceptOlder) {
    ConfigArchive archive = RequireReadableVersion(OpenBarFile(ConfigMode::Load, type, manager, file));
    const int version = archive.GetVersionIndex();
    UserBarFile user;
    if (!archive || version == kCurrentVersion) {
        user.toRead = std::move(archive);
    } else if (acceptOlder) {
        (FindFactoryConfig(type, version) ? user.toMerge : user.toRead) = std::move(archive);
    } else {
        ReportDamagedConfig(type);
    }
    return user;
}
