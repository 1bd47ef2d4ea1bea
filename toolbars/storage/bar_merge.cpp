// Carries the user's changes from a toolbar file of an older version over to the current default bars.
#include "zrvui/toolbars/toolbar.h"

#include "toolbars/storage/bar_files.h"
#include "toolbars/storage/bar_records.h"
#include "toolbars/storage/item_merge.h"

BOOL WZorvaToolBar::GetResourceBarData(CFrameWnd* frame, WBarDataArray& records, UINT resourceId) {
    const ConfigArchive image = OpenResourceConfigArchive(kToolBarFile, resourceId);
    if (!HasReadableVersion(image)) return FALSE;
    records.clear();
    ReadBarRecords(*image, image.GetVersionIndex(), frame, GlobalProperties::Skip,
                   [&](std::unique_ptr<WBarData> record) { records.push_back(std::move(record)); });
    return TRUE;
}

BOOL WZorvaToolBar::FreeResourceBarData(WBarDataArray& records) {
    records.clear();
    return TRUE;
}

BOOL WZorvaToolBar::GetResourceBarData(UINT barId, int versionIndex, WBarData& record) {
    const ConfigArchive image = OpenFactoryConfigArchive(kToolBarFile, versionIndex);
    if (image.GetVersionIndex() != kCurrentVersion) return FALSE;

    const ScopedValue version(m_unConfigVersion, kCurrentVersion);
    try {
        LoadGlobalProperties(*image, TRUE, nullptr);
        for (int left = (*image).ReadCount<int>(); left > 0; --left) {
            LoadBar(*image, record);
            if (record.m_id == barId) return TRUE;
        }
    } catch (const CException&) {
        // The bar is not among those before the damage.
    }
    record.Reset();
    return FALSE;
}

BOOL WZorvaToolBar::MergeToolBars(CFrameWnd* frame, CArchive& olderFile, int versionIndex) {
    const UINT resourceId = FindFactoryConfig(kToolBarFile, versionIndex);
    WBarDataArray olderDefaults;
    if (!resourceId || !GetResourceBarData(frame, olderDefaults, resourceId)) return FALSE;
    ReadBarRecords(olderFile, versionIndex, frame, GlobalProperties::Skip,
                   [&](std::unique_ptr<WBarData> userBar) { MergeBar(frame, olderDefaults, *userBar); });
    return TRUE;
}

BOOL WZorvaToolBar::MergeBar(CFrameWnd* frame, const WBarDataArray& olderDefaults, WBarData& userBar) {
    if (userBar.m_style & kBarReadOnly) return TRUE;
    // Under the older file's version, the bars would not build the lists that the changes go into.
    const ScopedValue version(m_unConfigVersion, kCurrentVersion);

    if (!(userBar.m_style & kBarSystemDefined)) {
        // Its ID and its place may belong to one of the host's new bars by now.
        userBar.m_id = GetUniqueID(frame);
        userBar.m_visible = TRUE;
        userBar.m_place.dockBarId = AFX_IDW_DOCKBAR_FLOAT;
        userBar.m_place.previousPosition = DockPosition::Top;
        userBar.m_place.floatPosition = kDefaultFloatPosition;
        if (userBar.m_id != 0) CreateToolBar(frame, userBar);
    } else if (WZorvaToolBar* bar = FindToolbar(userBar.m_id, frame); bar && !bar->IsReadOnly()) {
        bar->MergeItems(FindBarData(olderDefaults, userBar.m_id), userBar);
    }
    userBar.ClearItemArrays();
    return TRUE;
}

void WZorvaToolBar::MergeItems(const WBarData* olderDefault, WBarData& userBar) {
    const WTBIArrayMap none;
    for (auto& [mode, userItems] : userBar.m_itemLists) {
        WTBIArray* items = GetItemArray(mode);
        if (!items) continue;
        MergeItemList(*this, mode, *items, olderDefault ? olderDefault->m_itemLists : none, userItems);
        for (WZorvaToolBarItem* item : *items) {
            if (!item->GetParentBar()) AdoptItem(*item);
        }
    }
}
