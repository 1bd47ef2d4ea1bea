#include "core/menus/menu_records.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/menus/menu_text.h"
#include "framework/ids.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr WORD kItemTag = 11;
constexpr WORD kEndTag = 13;
constexpr WORD kContextMenusTag = 15;
constexpr DWORD kDynamicCommandId = 0xFFFFFFFF;
// From here on, IDs are the frame's window list, which is never stored, or more than a command's 16 bits.
constexpr DWORD kFirstUnstoredId = AFX_IDM_FIRST_MDICHILD;

struct Markers {
    CString separator = LoadResourceString(IDS_ZRVUI_SEPARATOR_MARKER);
    CString emptyMenu = LoadResourceString(IDS_ZRVUI_EMPTY_MENU_MARKER);
};

struct Level {
    MenuTree items;
    WORD closingTag = 0;
};

Level ReadMenuRecords(CArchive& archive, const Markers& markers, int depth);

// A menu ends a text at its first zero, so one that holds a zero cannot have come from a menu.
CString ReadText(CArchive& archive) {
    const auto text = archive.ReadValue<CString>();
    if (std::strlen(text) != static_cast<std::size_t>(text.GetLength()))
        throw CArchiveException(CArchiveException::badIndex);
    return text;
}

// The IDs after a place holder's first belong to the list that the host puts in its place, which is never
// stored.
bool IsUnstoredId(DWORD id) {
    const WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr();
    return id >= kFirstUnstoredId || (manager && manager->IsInPlaceHolderRange(static_cast<int>(id)));
}

// Nothing for the empty-menu marker.
std::optional<MenuItem> ReadItem(CArchive& archive, const Markers& markers, int depth) {
    CString text = ReadText(archive);
    // A marker is stored as it is; a name that only looks like one has a tab after it.
    const bool isEmptyMarker = text == markers.emptyMenu;
    const bool isSeparatorMarker = text == markers.separator;
    // What follows a tab is this run's shortcut text, which the live menu gets anew.
    StripMenuText(text, kStripAfterTab);
    const auto id = archive.ReadValue<DWORD>();
    if (id == kDynamicCommandId) {
        MenuItem item = MenuItem::Command(0, text);
        DynamicCommandName& name = item.dynamicName.emplace();
        name.command = ReadText(archive);
        name.category = ReadText(archive);
        if (isEmptyMarker) return std::nullopt;
        return item;
    }
    if (IsUnstoredId(id)) throw CArchiveException(CArchiveException::badIndex);
    if (isEmptyMarker) return std::nullopt;
    if (id != 0) return MenuItem::Command(id, text);
    if (isSeparatorMarker) return MenuItem::Separator();
    return MenuItem::Popup(text, ReadMenuRecords(archive, markers, depth + 1).items);
}

Level ReadMenuRecords(CArchive& archive, const Markers& markers, int depth) {
    if (depth > kMaxMenuDepth) throw CArchiveException(CArchiveException::badIndex);

    Level level;
    while ((level.closingTag = archive.ReadValue<WORD>()) == kItemTag) {
        if (std::optional<MenuItem> item = ReadItem(archive, markers, depth))
            level.items.push_back(std::move(*item));
    }
    return level;
}

// A command is told by its ID, so only a popup, which is stored with ID 0, can be taken for a separator.
CString StoredText(const MenuItem& item, const Markers& markers) {
    if (item.IsSeparator()) return markers.separator;
    const bool looksLikeMarker =
        item.text == markers.emptyMenu || (item.IsPopup() && item.text == markers.separator);
    return looksLikeMarker ? item.text + '\t' : item.text;
}

void WriteMenuRecords(const MenuTree& menu, CArchive& archive, const Markers& markers, int depth) {
    const auto isStored = [&](const MenuItem& item) { return !item.IsPopup() || depth < kMaxMenuDepth; };
    if (std::ranges::none_of(menu, isStored)) archive << kItemTag << markers.emptyMenu << DWORD{0};
    for (const MenuItem& item : menu) {
        if (!isStored(item)) continue;
        archive << kItemTag << StoredText(item, markers);
        if (item.dynamicName) {
            archive << kDynamicCommandId << item.dynamicName->command << item.dynamicName->category;
        } else {
            archive << DWORD{item.id};
        }
        if (item.IsPopup()) {
            WriteMenuRecords(item.items, archive, markers, depth + 1);
            archive << kEndTag;
        }
    }
}

}  // namespace

std::optional<StoredMenus> ReadMenuFromArchive(ConfigArchive archive) {
    archive = RequireKnownVersion(std::move(archive));
    if (!archive) return std::nullopt;

    try {
        const Markers markers;
        Level main = ReadMenuRecords(*archive, markers, 0);
        StoredMenus menus{archive.GetVersionIndex(), std::move(main.items), std::nullopt};
        if (main.closingTag == kContextMenusTag)
            menus.contextMenus = ReadMenuRecords(*archive, markers, 0).items;
        return menus;
    } catch (const CException&) {
        ReportDamagedConfig(kMenuFile);
        return std::nullopt;
    }
}

void WriteMenusToArchive(const StoredMenus& menus, CArchive& archive) {
    const Markers markers;
    WriteMenuRecords(menus.mainMenu, archive, markers, 0);
    if (menus.contextMenus) {
        archive << kContextMenusTag;
        WriteMenuRecords(*menus.contextMenus, archive, markers, 0);
    }
    archive << kEndTag;
}
