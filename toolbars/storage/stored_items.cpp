#include "toolbars/storage/stored_items.h"

#include <algorithm>

#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

UniqueItem ReadItem(CArchive& archive, WZorvaToolBarManager* manager) {
    const StoredCommand command = ReadStoredCommand(archive);
    UniqueItem item = ReadItemRecord(archive, command.Reader(), manager);
    if (!command.readAs) return item;
    return command.id ? WZorvaToolBar::ConstructItem(command.id, manager) : nullptr;
}

void StoreItemList(CArchive& archive, const WTBIArray& list) {
    archive << list.GetSize();
    for (WZorvaToolBarItem* entry : list) {
        const ItemPair pair(*entry);
        archive << pair.Primary()->GetID();
        for (WZorvaToolBarItem* member : pair) member->Archive(archive, kCurrentVersion);
    }
}

}  // namespace

void ThrowDamaged(const CArchive& archive) {
    throw CArchiveException(CArchiveException::badClass, archive.GetFile()->GetFilePath());
}

int ReadStoredLength(CArchive& archive) {
    const int length = archive.ReadValue<int>();
    if (length < 0 || length > kLargestStoredLength) ThrowDamaged(archive);
    return length;
}

CSize ReadStoredSize(CArchive& archive) {
    const int width = ReadStoredLength(archive);
    return {width, ReadStoredLength(archive)};
}

void CheckStoredRect(const CArchive& archive, const CRect& rect) {
    const auto [least, most] = std::minmax({rect.left, rect.top, rect.right, rect.bottom});
    if (least < -kLargestStoredLength || most > kLargestStoredLength) ThrowDamaged(archive);
    // Within those bounds a side may still be twice as long as any length that can be stored again.
    const auto isLength = [](LONG length) { return length >= 0 && length <= kLargestStoredLength; };
    if (!isLength(rect.Width()) || !isLength(rect.Height())) ThrowDamaged(archive);
}

CRect ReadStoredRect(CArchive& archive) {
    CRect rect;
    archive >> rect;
    CheckStoredRect(archive, rect);
    return rect;
}

StoredCommand ReadStoredCommand(CArchive& archive) {
    const UINT storedId = archive.ReadValue<UINT>();
    StoredCommand command{storedId};
    const WZrvUiData* data = GetZrvUiData();
    const WCustomizeMgr* customize = data ? data->GetCustomizeMgr() : nullptr;
    if (customize && storedId != kSpacerCommand) {
        customize->MapCommand(static_cast<int>(WZorvaToolBar::m_unConfigVersion), storedId, command.id,
                              &command.readAs);
    }
    return command;
}

UniqueItem ReadItemRecord(CArchive& archive, UINT commandId, WZorvaToolBarManager* manager) {
    UniqueItem item = WZorvaToolBar::ConstructItem(commandId, manager);
    // A record has no length, so nothing after that of an unknown command can be found.
    if (!item) ThrowDamaged(archive);
    // An item that cannot be restored, such as a macro button for which no command ID is left, still reads
    // its whole record, so that the next one is found.
    bool restored = true;
    for (WZorvaToolBarItem* member : ItemPair(*item))
        restored = member->Archive(archive, WZorvaToolBar::m_unConfigVersion) && restored;
    if (!restored) return nullptr;
    return item;
}

WZorvaToolBarItem* LoadStoredItem(CArchive& archive, WZorvaToolBarManager* manager, WTBIArray& list) {
    UniqueItem item = ReadItem(archive, manager);
    if (!item || (item->IsSpacer() && list.IsSpacerAt(list.GetSize() - 1))) return nullptr;
    return list.Add(std::move(item));
}

void LoadItemList(CArchive& archive, WZorvaToolBarManager* manager, WTBIArray& list) {
    for (int left = archive.ReadCount<int>(sizeof(UINT)); left > 0; --left)
        LoadStoredItem(archive, manager, list);
}

void LoadItemLists(CArchive& archive, WZorvaToolBarManager* manager, UINT barStyle, WTBIArrayMap& lists) {
    const bool byMode = barStyle & kBarPropertyBar;
    for (int left = byMode ? archive.ReadCount<int>(sizeof(UINT)) : 1; left > 0; --left) {
        const UINT mode = byMode ? archive.ReadValue<UINT>() : 0;
        LoadItemList(archive, manager, lists[mode]);
    }
}

void StoreItemLists(CArchive& archive, const WTBIArrayMap& lists) {
    archive.WriteCount<int>(lists.size());
    for (const auto& [mode, list] : lists) {
        archive << mode;
        StoreItemList(archive, list);
    }
}

WTBIArrayMap ParseItemBlock(std::vector<BYTE> block, WZorvaToolBarManager* manager, UINT barStyle) {
    CMemFile file(block.data(), static_cast<UINT>(block.size()));
    CArchive archive(&file, CArchive::load);
    WTBIArrayMap lists;
    try {
        LoadItemLists(archive, manager, barStyle, lists);
    } catch (const CException&) {
        if (barStyle & kBarSystemDefined) lists.clear();
    }
    return lists;
}

std::vector<BYTE> MakeItemBlock(const WTBIArrayMap& lists, UINT barStyle) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    if (barStyle & kBarPropertyBar) {
        StoreItemLists(archive, lists);
    } else if (!lists.empty()) {
        StoreItemList(archive, lists.begin()->second);
    }
    // A bar without lists stores an item count, whatever its kind.
    if (lists.empty()) archive << 0;
    archive.Close();
    return {file.GetBytes().begin(), file.GetBytes().end()};
}
