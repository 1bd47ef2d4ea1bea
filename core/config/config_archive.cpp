/*
 * Opens configuration files, caller-supplied files and resources as archives that stand just after
 * their header, and saves by way of a draft that replaces the old file only when it is complete.
 * The openers meet in StartArchive, which builds a State, whose constructor reads or writes the
 * header, and turns a refused header into an empty archive. A save runs from WriteConfigBody
 * through CloseConfigArchive and Complete to ReplacementFile::Commit. If it stops anywhere before
 * the final move, destroying the archive deletes the draft.
 */
#include "core/config/config_archive.h"

#include <utility>

#include "core/config/config_open.h"
#include "core/config/config_path.h"
#include "core/config/res_config_file.h"
#include "zrvui/core/config_file.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"

namespace {

#ifdef ZRVUI_EXPORT_INTERNALS
int g_writeStep = 0;
// The count starts at 0, so -1 matches no step.
int g_failingWriteStep = -1;

// Counts a step of a save, and answers whether the step is to fail.
bool FailsHere() {
    // The count moves on even when the step fails, so one setting fails a single step: with 2, the
    // third step fails and later ones go through.
    return g_writeStep++ == g_failingWriteStep;
}
#else
constexpr bool FailsHere() {
    return false;
}
#endif

// The new contents of a file, kept beside it until they are complete.
class ReplacementFile : public CFile {
public:
    ~ReplacementFile() override {
        // The draft is open for exclusive use, so it has to be closed before it can be deleted.
        CFile::Abort();
        if (!m_draft.IsEmpty()) DeleteFile(m_draft);
    }

    bool OpenFor(const char* path) {
        // "menu.cfg" is drafted as "menu.cfg.new". Being in the same folder, the draft can take
        // the old file's place by a rename.
        const CString draft = CString(path) + ".new";
        if (!OpenForStoring(*this, path, draft)) return false;
        // Set only once the draft is open, so that the destructor does not delete a file this
        // object did not create, and before the simulated failure, so that the draft is still
        // removed after it.
        m_path = path;
        m_draft = draft;
        if (!FailsHere()) return true;
        ConfigFileErrorMessage(path, nullptr, FALSE, IDS_ZRVUI_CONFIG_CANNOT_OPEN);
        return false;
    }

    void Write(const void* buffer, UINT count) override {
        if (FailsHere()) Fail(ERROR_DISK_FULL);
        CFile::Write(buffer, count);
    }

    void Flush() override {
        if (FailsHere()) Fail(ERROR_WRITE_FAULT);
        CFile::Flush();
    }

    void Close() override {
        if (FailsHere()) Fail(ERROR_WRITE_FAULT);
        CFile::Close();
    }

    // Whether the draft took the old file's place. Throws for a failure of the draft's own.
    bool Commit() {
        // The contents must be written out and the exclusive handle released before the move,
        // which would otherwise be refused.
        Flush();
        Close();
        if (HasFailed()) return false;
        if (FailsHere() || !MoveFileEx(m_draft, m_path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return false;
        // The draft now bears the final name, so the destructor has nothing to delete.
        m_draft.Empty();
        return true;
    }

    // Tells the user that the file was not saved; the old file stays.
    void ReportFailure() const {
        ConfigFileErrorMessage(m_path, nullptr, FALSE, IDS_ZRVUI_CONFIG_CANNOT_OPEN);
    }

private:
    CString m_path;
    CString m_draft;
};

}  // namespace

#ifdef ZRVUI_EXPORT_INTERNALS
void FailConfigWriteStep(int step) {
    g_writeStep = 0;
    g_failingWriteStep = step;
}

int CountConfigWriteSteps() {
    return g_writeStep;
}
#endif

struct ConfigArchive::State {
    // The initialisers depend on the order of the members: the version comes from the header,
    // which needs the archive, which needs the file. A storing State has therefore written its
    // header to the archive as soon as it exists.
    State(ConfigMode mode, const ConfigFileType& fileType, CFile& file, std::unique_ptr<CFile> owned)
        : type(fileType),
          ownedFile(std::move(owned)),
          archive(&file, mode == ConfigMode::Load ? CArchive::load : CArchive::store),
          version(SerialiseConfigHeader(&archive, type.typeName, type.magic, type.version)) {}

    ConfigFileType type;
    std::unique_ptr<CFile> ownedFile;  // Null when the file is the caller's. It outlives the archive.
    CArchive archive;
    int version;
};

namespace {

// `file` is the object in `owned`, or the caller's own when `owned` is null. When the header is
// refused, the state is destroyed on return and an owned file closes with it.
ConfigArchive StartArchive(ConfigMode mode, const ConfigFileType& type, CFile& file,
                           std::unique_ptr<CFile> owned) {
    auto state = std::make_unique<ConfigArchive::State>(mode, type, file, std::move(owned));
    return state->version != kUnknownVersion ? ConfigArchive(std::move(state)) : ConfigArchive();
}

ConfigArchive StartArchive(ConfigMode mode, const ConfigFileType& type, std::unique_ptr<CFile> owned) {
    // The reference is taken first because `owned` may already be empty when the arguments of the
    // call are evaluated.
    CFile& file = *owned;
    return StartArchive(mode, type, file, std::move(owned));
}

}  // namespace

// These members are defined here because State is complete only in this file, and unique_ptr needs
// the complete type to destroy it.
ConfigArchive::ConfigArchive() = default;
ConfigArchive::ConfigArchive(std::unique_ptr<State> state) : m_state(std::move(state)) {}
ConfigArchive::ConfigArchive(ConfigArchive&& other) noexcept = default;
ConfigArchive& ConfigArchive::operator=(ConfigArchive&& other) noexcept = default;
ConfigArchive::~ConfigArchive() = default;

// The archive must not be empty, here and in GetType; the version getters allow for it.
CArchive& ConfigArchive::operator*() const {
    return m_state->archive;
}

const ConfigFileType& ConfigArchive::GetType() const {
    return m_state->type;
}

int ConfigArchive::GetVersion() const {
    return m_state ? m_state->version : kUnknownVersion;
}

int ConfigArchive::GetVersionIndex() const {
    return m_state ? WCustomizeMgr::GetVgrUIVersion(m_state->version, m_state->type.kind) : kUnknownVersion;
}

ConfigArchive CreateConfigArchive(ConfigMode mode, const ConfigFileType& type, CFile& file) {
    return StartArchive(mode, type, file, nullptr);
}

ConfigArchive OpenConfigArchive(ConfigMode mode, const ConfigFileType& type, const char* prefix) {
    CString path;
    if (!MakeConfigFileName(path, type.baseName, nullptr, prefix)) return {};
    return OpenConfigArchiveAt(mode, type, path);
}

ConfigArchive OpenConfigArchiveAt(ConfigMode mode, const ConfigFileType& type, const char* path) {
    if (mode == ConfigMode::Load) {
        auto file = std::make_unique<CFile>();
        return OpenForLoading(*file, path) ? StartArchive(mode, type, std::move(file)) : ConfigArchive();
    }
    auto file = std::make_unique<ReplacementFile>();
    return file->OpenFor(path) ? StartArchive(mode, type, std::move(file)) : ConfigArchive();
}

ConfigArchive OpenResourceConfigArchive(const ConfigFileType& type, UINT resourceId) {
    auto file = std::make_unique<WResConfigFile>();
    if (!file->OpenResource(resourceId)) return {};
    return StartArchive(ConfigMode::Load, type, std::move(file));
}

UINT FindFactoryConfig(const ConfigFileType& type, int versionIndex) {
    const WZrvUiData* data = GetZrvUiData();
    const WCustomizeMgr* manager = data ? data->GetCustomizeMgr() : nullptr;
    UINT resourceId = 0;
    // The finder's result can be ignored, since `resourceId` stays 0 when nothing is found.
    if (manager && type.findFactoryDefault) (manager->*type.findFactoryDefault)(versionIndex, resourceId);
    return resourceId;
}

ConfigArchive OpenFactoryConfigArchive(const ConfigFileType& type, int versionIndex) {
    const UINT resourceId = FindFactoryConfig(type, versionIndex);
    return resourceId ? OpenResourceConfigArchive(type, resourceId) : ConfigArchive();
}

ConfigArchive RequireKnownVersion(ConfigArchive archive) {
    // An empty archive passes without a message, so that a loader can go on to its next source. A
    // sound header with a number outside the version table, such as 999, is reported as damage.
    if (!archive || archive.HasKnownVersion()) return archive;
    ReportDamagedConfig(archive.GetType());
    return {};
}

void ReportDamagedConfig(const ConfigFileType& type) {
    ConfigFileErrorMessage(nullptr, type.typeName, TRUE, IDS_ZRVUI_CONFIG_DAMAGED);
}

namespace {

// A file that the caller supplied is the caller's to report on.
void ReportFailedSave(ConfigArchive::State& state) {
    // The cast also gives null for a null pointer and for a resource file, so only a file stored
    // by name is reported.
    if (auto* replacement = dynamic_cast<ReplacementFile*>(state.ownedFile.get()))
        replacement->ReportFailure();
}

bool Complete(ConfigArchive::State& state) {
    try {
        // Closing the archive pushes its buffered bytes into the file. It must come before Commit,
        // or an incomplete draft would replace the old file.
        state.archive.Close();
        if (state.archive.HasFailed()) return false;
        auto* replacement = dynamic_cast<ReplacementFile*>(state.ownedFile.get());
        return !replacement || replacement->Commit();
    } catch (const CException&) {
        return false;
    }
}

}  // namespace

// Takes the archive by value, so the state ends with this call, and an uncommitted draft with it.
bool CloseConfigArchive(ConfigArchive archive) {
    if (!archive) return false;
    if (Complete(*archive.m_state)) return true;
    ReportFailedSave(*archive.m_state);
    return false;
}

bool WriteConfigBody(ConfigArchive archive, const std::function<void(CArchive&)>& write) {
    if (!archive) return false;
    try {
        write(*archive);
    } catch (const std::exception&) {
        // CloseConfigArchive is not reached on this path, so the failure is reported here, and the
        // user still hears of it once.
        ReportFailedSave(*archive.m_state);
        return false;
    }
    return CloseConfigArchive(std::move(archive));
}
