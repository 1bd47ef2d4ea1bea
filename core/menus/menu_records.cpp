#include "core/menus/menu_records.h"

#include <cstring>
#include <utility>

#include "core/menus/menu_text.h"
#include "framework/ids.h"
#include "zrvui/core/resources.h"

namespace {

constexpr WORD kItemTag = 11;
constexpr WORD kEndTag = 13;
constexpr WORD kContextMenusTag = 15;
constexpr DWORD kDynamicCommandId = 0xFFFFFFFF;
// From here on, IDs are the frame's window list, which is never stored, or more than a command's 16 bits.
constexpr DWORD kFirstUnstoredId = AFX_IDM_FIRST_MDICHILD;

// Far deeper than any menu, and far from the end of the stack.
constexpr int kMaxDepth = 100;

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

MenuItem ReadItem(CArchive& archive, const Markers& markers, int depth) {
    CString text = ReadText(archive);
    // What follows a tab is this run's shortcut text, which the live menu gets anew.
    StripMenuText(text, kStripAfterTab);
    const auto id = archive.ReadValue<DWORD>();
    if (id == kDynamicCommandId) {
        MenuItem item = MenuItem::Command(0, text);
        DynamicCommandName& name = item.dynamicName.emplace();
        name.command = ReadText(archive);
        name.category = ReadText(archive);
        return item;
    }
    if (id >= kFirstUnstoredId) throw CArchiveException(CArchiveException::badIndex);
    if (id != 0 || text == markers.emptyMenu) return MenuItem::Command(id, text);
    if (text == markers.separator) return MenuItem::Separator();
    return MenuItem::Popup(text, ReadMenuRecords(archive, markers, depth + 1).items);
}

Level ReadMenuRecords(CArchive& archive, const Markers& markers, int depth) {
    if (depth > kMaxDepth) throw CArchiveException(CArchiveException::badIndex);

    Level level;
    while ((level.closingTag = archive.ReadValue<WORD>()) == kItemTag) {
        MenuItem item = ReadItem(archive, markers, depth);
        if (!item.IsCommand() || item.text != markers.emptyMenu) level.items.push_back(std::move(item));
    }
    return level;
}

void WriteMenuRecords(const MenuTree& menu, CArchive& archive, const Markers& markers) {
    if (menu.empty()) archive << kItemTag << markers.emptyMenu << DWORD{0};
    for (const MenuItem& item : menu) {
        archive << kItemTag << (item.IsSeparator() ? markers.separator : item.text);
        if (item.dynamicName) {
            archive << kDynamicCommandId << item.dynamicName->command << item.dynamicName->category;
        } else {
            archive << DWORD{item.id};
        }
        if (item.IsPopup()) {
            WriteMenuRecords(item.items, archive, markers);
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
    WriteMenuRecords(menus.mainMenu, archive, markers);
    if (menus.contextMenus) {
        archive << kContextMenusTag;
        WriteMenuRecords(*menus.contextMenus, archive, markers);
    }
    archive << kEndTag;
}
