#include "zrvui/toolbars/macro_button.h"

#include "toolbars/items/item_record.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

WIDManager* GetIds() {
    return GetZrvUiData() ? GetZrvUiData()->GetIDManager() : nullptr;
}

}  // namespace

WZorvaMacroButton::~WZorvaMacroButton() {
    if (WIDManager* ids = GetIds(); ids && m_dynamicId) ids->DeAllocateID(m_dynamicId);
}

WZorvaToolBarItem* WZorvaMacroButton::ConstructItem() {
    return NewToolBarItem<WZorvaMacroButton>();
}

void WZorvaMacroButton::Initialise(const char* category, const char* command, int firstIndex,
                                   int secondIndex) {
    m_categoryName = category;
    m_command = command;
    m_firstBitmapIndex = firstIndex;
    m_secondBitmapIndex = secondIndex;
    SetItemText(m_command);
    BindCommand();
    UpdateBitmapFromCategory();
}

void WZorvaMacroButton::BindCommand() {
    m_category = nullptr;
    m_smallImage = m_largeImage = nullptr;
    WIDManager* ids = GetIds();
    if (!ids) return;
    const UINT old = std::exchange(m_dynamicId, ids->AllocateID(m_categoryName, m_command));
    if (old) ids->DeAllocateID(old);
}

WCategory* WZorvaMacroButton::GetCategory() {
    if (WIDManager* ids = GetIds(); ids && !m_category) {
        m_category = ids->GetCustomCategory(m_categoryName);
        if (m_category) m_category->RegisterDataView(*this);
    }
    return m_category;
}

void WZorvaMacroButton::UpdateBitmapFromCategory() {
    WCategory* category = GetCategory();
    if (!category || !(category->GetStyles() & kCategoryHasBitmaps)) return;
    category->GetButtonBitmap(m_command, m_firstBitmapIndex, m_secondBitmapIndex, m_smallImage, m_largeImage);
    Invalidate();
}

BOOL WZorvaMacroButton::UpdateView(DWORD hint) {
    if (hint & WCategoryDataSrc::kBitmapChangedHint) UpdateBitmapFromCategory();
    return TRUE;
}

BOOL WZorvaMacroButton::Archive(CArchive& archive, UINT version) {
    Exchange(archive, m_categoryName);
    Exchange(archive, m_command);
    Exchange(archive, m_firstBitmapIndex);
    Exchange(archive, m_secondBitmapIndex);
    if (!archive.IsStoring()) BindCommand();
    return WZorvaToolBarButton::Archive(archive, version) && (archive.IsStoring() || m_dynamicId != 0);
}

void WZorvaMacroButton::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WZorvaToolBarButton::CreateZorvaToolBarItem(bar, data);
    UpdateBitmapFromCategory();
}

void WZorvaMacroButton::GetHelpText(CString& text) {
    if (const WIDManager* ids = GetIds()) ids->GetHelpText(m_categoryName, m_command, text);
}

HBITMAP WZorvaMacroButton::GetButtonBitmap(ZTB_BTNBMP_SIZE size) {
    return size == ZTB_BTNBMP_LARGE ? m_largeImage : m_smallImage;
}

BOOL WZorvaMacroButton::IsCopy(WZorvaToolBarItem& other) {
    const auto* macro = dynamic_cast<WZorvaMacroButton*>(&other);
    return macro && WZorvaToolBarButton::IsCopy(other) && macro->m_categoryName == m_categoryName &&
           macro->m_command == m_command;
}

BOOL WZorvaMacroButton::CompareItemData(DWORD_PTR data) {
    const auto* info = reinterpret_cast<const DYNAMIC_COMMAND_INFO*>(data);
    return info && info->category == m_categoryName && info->command == m_command;
}

BOOL WZorvaMacroButton::OnTBLButtonUp(UINT /*flags*/, CPoint /*point*/) {
    if (!IsItemEnabled()) return TRUE;
    if (!GetParentBar()) return FALSE;
    if (HasItemCapture()) GetParentBar()->ReleaseItemCapture();
    if (m_pressed) OnTBButtonClicked();
    SetPushState(FALSE);
    return TRUE;
}

WZorvaToolBarItem* WCmnUIURLButton::ConstructItem() {
    return NewToolBarItem<WCmnUIURLButton>();
}

BOOL WCmnUIURLButton::Archive(CArchive& archive, UINT version) {
    if (version >= kVersion500) {
        Exchange(archive, m_hasAddress);
        if (m_hasAddress) Exchange(archive, m_address);
    }
    // The record has none of a button's texts and images.
    return WZorvaToolBarItem::Archive(archive, version);  // NOLINT(bugprone-parent-virtual-call)
}

void WCmnUIURLButton::OnTBButtonClicked() {
    const ItemData* row = GetDefaultItemData();
    if (m_address.IsEmpty() && row && row->instanceData)
        m_address = reinterpret_cast<const char*>(row->instanceData);
    LaunchWebBrowser();
}

BOOL WCmnUIURLButton::OnTBLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
    OnTBButtonClicked();
    return TRUE;
}
