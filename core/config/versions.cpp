// The customise manager's knowledge of earlier versions: their numbers, command IDs and factory defaults.
#include <algorithm>

#include "zrvui/core/customize_mgr.h"

namespace {

// Marks an index for which a kind of file has no number of its own.
constexpr int kNever = -1;

// The version numbers of one kind of file, by index.
using VersionNumbers = std::array<int, kVersion530 + 1>;

// The kinds differ only in their first four numbers. From index 4 on they agree, so 510 is index 9
// for each of them.
constexpr VersionNumbers WithEarlyNumbers(int first, int second, int third, int fourth) {
    return {first, second, third, fourth, 100, 200, 300, 402, 500, 510, 520, 530};
}

// The kind is needed because early numbers overlap: 12 is index 1 for a bar file but index 3 for a
// menu file. The kinds are tested as bits, and a kind of 0 has no early numbers.
constexpr VersionNumbers NumbersOf(UINT kind) {
    if (kind & kBarFileKind) return WithEarlyNumbers(5, 12, 20, 30);
    if (kind & kMenuFileKind) return WithEarlyNumbers(3, 6, 9, 12);
    if (kind & kShortcutFileKind) return WithEarlyNumbers(kNever, kNever, 2, 4);
    return WithEarlyNumbers(kNever, kNever, kNever, kNever);
}

}  // namespace

int WCustomizeMgr::GetVgrUIVersion(int number, UINT kind) {
    const VersionNumbers numbers = NumbersOf(kind);
    const auto* const found = std::ranges::find(numbers, number);
    // kNever has to be refused by name, since the search would find it in the first unused place
    // and take it for a version.
    if (number == kNever || found == numbers.end()) return kUnknownVersion;
    return static_cast<int>(found - numbers.begin());
}

int WCustomizeMgr::GetModuleVersion(int index, UINT kind) {
    const VersionNumbers numbers = NumbersOf(kind);
    return index >= 0 && index < std::ssize(numbers) ? numbers[index] : kNever;
}

BOOL WCustomizeMgr::IsMajorVersion(int number, UINT kind) {
    return GetVgrUIVersion(number, kind) != kUnknownVersion;
}

// The first registration of an index stands and a second is refused. The rows are not copied, so
// `map` must outlive the manager's use of it. A null map or a negative count gives no rows.
BOOL WCustomizeMgr::AddVersionInformation(int index, UINT toolBarId, UINT menuId, UINT statusId,
                                          UINT shortcutId, const CmdUpgradeMapEntry* map, int count) {
    if (index < 0 || index > kCurrentVersion || m_versions[index]) return FALSE;
    const std::size_t rows = map ? std::max(count, 0) : 0;
    m_versions[index] = VersionInfo{{map, rows}, toolBarId, menuId, statusId, shortcutId};
    return TRUE;
}

const CmdUpgradeMapEntry* WCustomizeMgr::FindCommandMapEntry(int index, UINT oldId) const {
    const VersionInfo* version = FindVersion(index);
    if (!version) return nullptr;
    for (const CmdUpgradeMapEntry& row : version->upgradeMap) {
        // Relies on rows in ascending order of oldId. Among 10, 20 and 30, a search for 25 ends at
        // 30 with null; a row placed after a larger one would not be found.
        if (row.oldId >= oldId) return row.oldId == oldId ? &row : nullptr;
    }
    return nullptr;
}

BOOL WCustomizeMgr::MapCommand(int fromIndex, UINT oldId, UINT& newId, UINT* altId) const {
    bool changed = false;
    UINT alternative = 0;
    newId = oldId;
    // Follows the ID through each later version in turn: if one maps 100 to 200 and the next 200
    // to 300, the result is 300. The map of `fromIndex` itself is not applied.
    for (int index = fromIndex + 1; index <= kCurrentVersion; ++index) {
        if (const CmdUpgradeMapEntry* row = FindCommandMapEntry(index, newId)) {
            newId = row->newId;
            // Once set, this stays set, even if a later version leads back to the old ID. A new ID
            // of 0 always counts as a change.
            changed = changed || newId == 0 || newId != oldId;
            if (alternative == 0) alternative = row->altId;
        }
        // The first alternative met is kept and then followed by itself, starting with the map of
        // the version that named it.
        if (const CmdUpgradeMapEntry* row =
                alternative != 0 ? FindCommandMapEntry(index, alternative) : nullptr) {
            alternative = row->altId != 0 ? row->altId : row->newId;
        }
    }
    if (altId) *altId = alternative;
    return changed;
}

BOOL WCustomizeMgr::GetToolBarResID(int index, UINT& id) const {
    return FindFactoryDefault(index, &VersionInfo::toolBarId, id);
}

BOOL WCustomizeMgr::GetMenuResID(int index, UINT& id) const {
    return FindFactoryDefault(index, &VersionInfo::menuId, id);
}

BOOL WCustomizeMgr::GetStatusResID(int index, UINT& id) const {
    return FindFactoryDefault(index, &VersionInfo::statusId, id);
}

BOOL WCustomizeMgr::GetShortCutKeyResID(int index, UINT& id) const {
    return FindFactoryDefault(index, &VersionInfo::shortcutId, id);
}

const WCustomizeMgr::VersionInfo* WCustomizeMgr::FindVersion(int index) const {
    // Versions up to m_compatibleVersion count as unregistered, so neither their maps nor their
    // defaults apply.
    if (index < 0 || index <= m_compatibleVersion || index > kCurrentVersion) return nullptr;
    const std::optional<VersionInfo>& version = m_versions[index];
    return version ? &*version : nullptr;
}

BOOL WCustomizeMgr::FindFactoryDefault(int index, UINT VersionInfo::*resource, UINT& id) const {
    id = 0;
    if (index > kCurrentVersion) return FALSE;
    // Falls back to older versions until one names a resource: asked for index 9 when only 7 has
    // one, it gives that of 7. A registered 0 means none, and a negative index finds nothing.
    for (; index >= 0 && id == 0; --index) {
        if (const VersionInfo* version = FindVersion(index)) id = version->*resource;
    }
    return id != 0;
}
