// How the items of a bar are made, found and destroyed.
#include "zrvui/toolbars/toolbar.h"

#include "controls/settings.h"
#include "framework/file.h"
#include "toolbars/storage/stored_items.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/flyout_button.h"
#include "zrvui/toolbars/toolbar_manager.h"

namespace {

UniqueItem ConstructPair(const ItemData* primaryRow, const ItemData* companionRow) {
    UniqueItem primary(WZorvaToolBar::ConstructToolBarItem(primaryRow));
    if (!primary) return nullptr;
    WZorvaToolBarItem* companion = WZorvaToolBar::ConstructToolBarItem(companionRow);
    for (WZorvaToolBarItem* member : {primary.get(), companion}) {
        if (!member) continue;
        member->SetItem(TRUE, primary.get());
        member->SetItem(FALSE, companion);
    }
    return primary;
}

// Gives `to` the texts, images and sizes of `from`.
void CopyRecord(WZorvaToolBarItem& from, WZorvaToolBarItem& to) {
    CMemFile file;
    CArchive out(&file, CArchive::store);
    from.Archive(out, kCurrentVersion);
    out.Close();

    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    to.Archive(in, kCurrentVersion);
}

UniqueItem CopyPair(const ItemPair& source, CWnd* frame) {
    const auto rowOf = [frame](WZorvaToolBarItem* item) {
        return item ? WZorvaToolBar::FindItemData(frame, item->GetCustomizingID()) : nullptr;
    };
    UniqueItem copy = ConstructPair(rowOf(source.Primary()), rowOf(source.Companion()));
    if (!copy) return nullptr;
    CopyRecord(*source.Primary(), *copy);
    if (WZorvaToolBarItem* companion = copy->GetItem(FALSE)) CopyRecord(*source.Companion(), *companion);
    return copy;
}

void Discard(WZorvaToolBarItem& item) {
    if (!item.IsCreated() || !item.IsDiscardable()) return;
    item.DiscardZorvaToolBarItem();
    item.SetCreationFlag(FALSE);
}

}  // namespace

WZorvaToolBarItem* WZorvaToolBar::ConstructToolBarItem(const ItemData* row) {
    WZorvaToolBarItem* item = row && row->construct ? row->construct() : nullptr;
    if (item) item->SetDefaultItemData(row);
    return item;
}

UniqueItem WZorvaToolBar::ConstructItem(UINT commandId, WZorvaToolBarManager* manager) {
    const ItemData* row = manager ? manager->FindItemData(commandId) : nullptr;
    if (!row) return nullptr;
    return ConstructPair(row, row->companionId ? manager->FindItemData(row->companionId) : nullptr);
}

void WZorvaToolBar::DestroyItem(WZorvaToolBarItem* item) {
    if (!item) return;
    for (WZorvaToolBarItem* member : ItemPair(*item)) {
        if (member == m_pSelectedItem) SelectItem(nullptr, FALSE);
        if (member == m_pFlyoutButton) m_pFlyoutButton = nullptr;
        CloseFlyoutOf(*member);
        if (WZorvaToolBar* bar = member->GetParentBar()) bar->ForgetItem(member);
        Discard(*member);
        member->DestroyItem();
    }
}

void WZorvaToolBar::AdoptItem(WZorvaToolBarItem& item) {
    for (WZorvaToolBarItem* member : ItemPair(item)) {
        member->SetParentBar(this);
        member->InitItem();
    }
    m_itemSizesDirty = true;
}

WZorvaToolBarItem* WZorvaToolBar::AddItemHelper(WTBIArray& list, UINT commandId, int index) {
    UniqueItem item = ConstructItem(commandId, GetToolBarManager());
    if (!item) return nullptr;
    AdoptItem(*item);
    return list.InsertAt(index == -1 ? list.GetSize() : index, std::move(item));
}

WZorvaToolBarItem* WZorvaToolBar::AddItem(int index, UINT commandId, BOOL create) {
    return InsertIntoCurrentList(index, ConstructItem(commandId, GetToolBarManager()), create);
}

WZorvaToolBarItem* WZorvaToolBar::AddItem(int index, WZorvaToolBarItem* source, BOOL create) {
    if (!source) return nullptr;
    WZorvaToolBarItem* copy = InsertIntoCurrentList(index, CopyPair(ItemPair(*source), m_frame), create);
    if (copy) ChangeShownToolBar([&](WZorvaToolBar& bar) { bar.AddItem(index, source, create); });
    return copy;
}

WZorvaToolBarItem* WZorvaToolBar::AddItem(UINT mode, CArchive& archive) {
    WZorvaToolBarItem* item = LoadStoredItem(archive, GetToolBarManager(), GetOrMakeItemArray(mode));
    if (item) AdoptItem(*item);
    return item;
}

WZorvaToolBarItem* WZorvaToolBar::InsertIntoCurrentList(int index, UniqueItem item, BOOL create) {
    if (!item) return nullptr;
    AdoptItem(*item);
    WZorvaToolBarItem* added = GetOrMakeItemArray(kCurrentMode).InsertAt(index, std::move(item));
    if (create) CreateToolBarItem(added);
    return added;
}

void WZorvaToolBar::NotifyItemChange(AppNotification code, WZorvaToolBarItem& item) {
    BarItemInfo info{m_id, item.GetID(), item.GetItemInstanceData(), IndexFromItem(&item), m_frame};
    NotifyApp(GetOwnerWindow(), code, &info);
}

void WZorvaToolBar::CreateToolBarItem(WZorvaToolBarItem* item) {
    const ItemPair pair(*item);
    for (WZorvaToolBarItem* member : pair) {
        if (member->IsCreated()) continue;
        ItemCreationData data{GetZrvCtlData()->GetDialogFont()};
        member->CreateZorvaToolBarItem(this, data);
        member->SetCreationFlag(TRUE);
        if (!pair.Companion()) member->SetOrientation(m_dock.position);
    }
}

void WZorvaToolBar::DiscardAllItems() {
    if (IsPlatformNT() || !m_bEnableDiscards) return;
    for (WZorvaToolBarItem* entry : CurrentItems()) {
        for (WZorvaToolBarItem* member : ItemPair(*entry)) Discard(*member);
    }
}

void WZorvaToolBar::CreateAllItems() {
    if (!IsPlatformNT() && m_bEnableDiscards && GetItemArray()) UpdateToolBar();
}

void WZorvaToolBar::UpdateOrientation(BOOL horizontal) {
    WTBIArray* list = GetItemArray();
    for (int index = 0; list && index < list->GetSize(); ++index) {
        WZorvaToolBarItem* old = list->GetAt(index);
        WZorvaToolBarItem* entry = list->Orient(index, horizontal);
        if (entry != old && old->IsCreated()) old->ShowItem(FALSE);
        entry->SetOrientation(m_dock.position);
    }
}

void WZorvaToolBar::GetAdjacentItems(WZorvaToolBarItem*& previous, WZorvaToolBarItem*& next,
                                     WZorvaToolBarItem* item, UINT mode) {
    const WTBIArray* list = GetItemArray(mode);
    const int index = list ? list->IndexOf(item) : -1;
    previous = index < 0 ? nullptr : list->GetAt(index - 1);
    next = index < 0 ? nullptr : list->GetAt(index + 1);
}

WZorvaToolBarItem* WZorvaToolBar::ItemFromPoint(CPoint point) {
    for (WZorvaToolBarItem* item : CurrentItems()) {
        if (item->GetRect(m_dock.position).PtInRect(point)) return item;
    }
    return nullptr;
}

int WZorvaToolBar::IndexFromItem(WZorvaToolBarItem* item, UINT mode) {
    const WTBIArray* list = GetItemArray(mode);
    return list ? list->IndexOf(item) : 0;
}

WORD WZorvaToolBar::GetItemHandle(WZorvaToolBarItem* item) {
    return static_cast<WORD>(IndexFromItem(item));
}

WZorvaToolBarItem* WZorvaToolBar::ItemFromHandle(WORD handle) {
    return CurrentItems().GetAt(handle);
}
