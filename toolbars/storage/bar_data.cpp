#include "zrvui/toolbars/bar_data.h"

#include <algorithm>

#include "toolbars/storage/stored_items.h"
#include "zrvui/core/versions.h"

IMPLEMENT_SERIAL(WBarData, CObject, kCurrentVersion);

void WBarData::Reset() {
    ClearItemArrays();
    m_id = 0;
    m_name.Empty();
    m_style = 0;
    m_visible = TRUE;
    m_itemSize = kSmallButtonSize;
    m_floatWidth = 0;
    m_place = {};
    m_itemBlock.clear();
    m_defaultIds.clear();
}

WZorvaToolBarItem* WBarData::LoadItem(UINT mode, CArchive& archive) {
    return LoadStoredItem(archive, m_manager, m_itemLists[mode]);
}

void WBarData::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        Store(archive);
    } else {
        Load(archive);
    }
}

void WBarData::Store(CArchive& archive) const {
    archive << m_id << m_name << m_style << m_visible << m_itemSize << m_floatWidth;
    archive << static_cast<int>(m_place.previousPosition) << m_place.dockBarId << m_place.dockedRect
            << m_place.floatPosition;
    archive.WriteCount<int>(m_defaultIds.size());
    for (const UINT id : m_defaultIds) archive << id;
    StoreItemLists(archive, m_itemLists);
}

void WBarData::Load(CArchive& archive) {
    archive >> m_id >> m_name >> m_style >> m_visible;
    m_itemSize = ReadStoredSize(archive);
    archive >> m_floatWidth;
    m_place.previousPosition = static_cast<DockPosition>(archive.ReadValue<int>());
    archive >> m_place.dockBarId >> m_place.dockedRect >> m_place.floatPosition;
    const int idCount = archive.ReadCount<int>(sizeof(UINT));
    if (idCount > std::ssize(m_defaultIds)) ThrowDamaged(archive);
    m_defaultIds.resize(idCount);
    for (UINT& id : m_defaultIds) archive >> id;

    for (int left = archive.ReadCount<int>(sizeof(UINT)); left > 0; --left) {
        const auto list = m_itemLists.find(archive.ReadValue<UINT>());
        if (list == m_itemLists.end()) ThrowDamaged(archive);
        LoadItemList(archive, m_manager, list->second);
    }
}

WBarData* FindBarData(const WBarDataArray& records, UINT barId) {
    const auto record = std::ranges::find(records, barId, &WBarData::m_id);
    return record == records.end() ? nullptr : record->get();
}
