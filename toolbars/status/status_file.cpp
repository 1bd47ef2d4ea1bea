// The status bar's configuration file, whose body is the bar's record.
#include "zrvui/toolbars/status_bar.h"

#include "toolbars/storage/bar_files.h"
#include "toolbars/storage/item_merge.h"
#include "toolbars/storage/stored_items.h"
#include "zrvui/core/config_file.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

constexpr ConfigFileType kStatusBarFile{.typeName = "Statusbar Configuration File",
                                        .baseName = "sbar",
                                        .magic = 0x37C69867,
                                        .kind = kBarFileKind,
                                        .findFactoryDefault = &WCustomizeMgr::GetStatusResID};

// The earliest files have only the left-aligned items, in one list. This ID starts those of the second line.
constexpr UINT kSecondLineMarker = 2;

void LoadEarlyBody(CArchive& archive, int versionIndex, WBarData& record) {
    const auto skip = [&](UINT values) { archive.ReadBytes(values * sizeof(int)); };
    skip(2);
    record.m_place.previousPosition = static_cast<DockPosition>(archive.ReadValue<int>());
    skip(1);
    archive >> record.m_style;
    if (versionIndex <= kEarlyVersion1) skip(5);
    skip(4);

    UINT group = kFirstLineLeft;
    for (int left = archive.ReadCount<int>(sizeof(UINT)); left > 0; --left) {
        const UINT command = ReadStoredCommand(archive).Reader();
        if (command == kSecondLineMarker) {
            group = kSecondLineLeft;
        } else {
            if (UniqueItem item = ReadItemRecord(archive, command, record.GetManager()))
                record.m_itemLists[group].Add(std::move(item));
        }
    }
}

}  // namespace

void WZorvaStatusBar::LoadZorvaStatusBar(const UINT* ids, int count, BOOL useFile, UINT style, CFile* file) {
    if (m_pDefaultManager) LoadZorvaStatusBar(*m_pDefaultManager, ids, count, useFile, style, file);
}

void WZorvaStatusBar::LoadZorvaStatusBar(WZorvaToolBarManager& manager, const UINT* ids, int count,
                                         BOOL useFile, UINT style, CFile* file) {
    m_statusStyle = style;
    m_defaultIds = ids;
    m_defaultIdCount = count;
    if (!IsZorvaToolBarsLoaded(m_frame)) AddToolBarInstanceData(m_frame, {.manager = &manager});
    m_record.SetManager(GetToolBarManager());

    if (!LoadStoredData(manager, useFile, file)) LoadStatusData(ids, count, m_record);
    m_record.m_name = LoadResourceString(m_nameId);
    ApplyRecord();
}

void WZorvaStatusBar::ResetItems() {
    LoadZorvaStatusBar(m_defaultIds, m_defaultIdCount, FALSE, kStatusOneLine);
}

void WZorvaStatusBar::ApplyRecord() {
    SetItemSizes(m_record.m_itemSize.cx, m_record.m_itemSize.cy / (HasTwoLines() ? 2 : 1));
    ShowWindow(m_record.m_visible ? SW_SHOWNA : SW_HIDE);
    // Toggling from the opposite side sets the styles that go with the position.
    m_record.m_place.previousPosition = IsPositionedBottom() ? kAtTop : kAtBottom;
    RestorePreviousDockState();
    if (m_record.m_visible && NotifyApp(GetOwnerWindow(), AppNotification::CanRecalcLayout)) LayOutItems();
}

void WZorvaStatusBar::LoadStatusData(const UINT* ids, int count, WBarData& record) {
    ResetBarData(record);
    UINT group = kFirstLineRight;
    for (int index = 0; ids && index < count && group <= kSecondLineLeft; ++index) {
        if (ids[index] == kNextGroupMarker) {
            ++group;
        } else {
            AddItemHelper(record.m_itemLists[group], ids[index], -1);
        }
    }
}

bool WZorvaStatusBar::LoadStoredData(const WZorvaToolBarManager& manager, BOOL useFile, CFile* file) {
    const WZrvUiData* data = GetZrvUiData();
    if (!data) return false;
    const bool useResources = manager.UseCfgResources() && data->GetCustomizeMgr();
    UserBarFile user = useFile ? OpenUserBarFile(kStatusBarFile, manager, file, useResources) : UserBarFile();
    ConfigArchive source = std::move(user.toRead);
    if (!source && useResources)
        source = RequireReadableVersion(OpenFactoryConfigArchive(kStatusBarFile, kCurrentVersion));
    if (!source) return false;

    try {
        LoadStatusData(*source, source.GetVersionIndex(), m_record);
        if (user.toMerge) {
            WBarData older;
            older.SetManager(m_record.GetManager());
            LoadStatusData(*user.toMerge, user.toMerge.GetVersionIndex(), older);
            MergeStatusData(m_record, source.GetVersionIndex(), older, user.toMerge.GetVersionIndex());
        }
    } catch (const CException&) {
        return false;
    }
    for (WZorvaToolBarItem* item : AllItems()) AdoptItem(*item);
    return true;
}

void WZorvaStatusBar::LoadStatusData(CArchive& archive, int versionIndex, WBarData& record) {
    if (!GetZrvUiData()) return;
    const ScopedValue version(m_unConfigVersion, static_cast<UINT>(versionIndex));
    ResetBarData(record);
    if (versionIndex <= kEarlyVersion2) {
        LoadEarlyBody(archive, versionIndex, record);
    } else {
        record.Serialize(archive);
    }
}

void WZorvaStatusBar::MergeStatusData(WBarData& current, int /*currentIndex*/, WBarData& older,
                                      int olderIndex) {
    const UINT resourceId = FindFactoryConfig(kStatusBarFile, olderIndex);
    if (!resourceId) return;
    const ConfigArchive image = OpenResourceConfigArchive(kStatusBarFile, resourceId);
    if (image.GetVersionIndex() != olderIndex) return ReportDamagedConfig(kStatusBarFile);

    WBarData olderDefaults;
    olderDefaults.SetManager(current.GetManager());
    LoadStatusData(*image, olderIndex, olderDefaults);
    for (auto& [group, items] : older.m_itemLists) {
        MergeItemList(*this, group, current.m_itemLists[group], olderDefaults.m_itemLists, items);
    }
}

BOOL WZorvaStatusBar::SaveZorvaStatusBar(CFrameWnd* /*frame*/, CFile* file) {
    const WZorvaToolBarManager* manager = GetToolBarManager();
    if (!manager || !manager->UseCfgFiles()) return FALSE;
    m_record.m_visible = IsVisible();

    // A file that does not open has already told the user.
    return WriteConfigBody(OpenBarFile(ConfigMode::Store, kStatusBarFile, *manager, file),
                           [this](CArchive& body) { m_record.Serialize(body); });
}
