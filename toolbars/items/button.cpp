// The button's state, texts and stored record, and how it answers the mouse and the keyboard.
#include "zrvui/toolbars/button.h"

#include "framework/module.h"
#include "framework/watch.h"
#include "toolbars/items/item_record.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/image_editor.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

void ExchangeImage(CArchive& archive, std::optional<ButtonImage>& image) {
    BOOL hasImage = image.has_value();
    Exchange(archive, hasImage);
    if (hasImage != TRUE) {
        image.reset();
    } else if (archive.IsStoring()) {
        archive.Write(image->data(), sizeof(ButtonImage));
    } else {
        archive.ReadExactly(image.emplace().data(), sizeof(ButtonImage));
    }
}

void CheckMenuCommand(HMENU menu, UINT command, bool checked) {
    CheckMenuItem(menu, command, checked ? MF_CHECKED : MF_UNCHECKED);
}

}  // namespace

WZorvaToolBarButton::WZorvaToolBarButton() {
    m_flags &= ~kHasUpdateItem;
}

WZorvaToolBarItem* WZorvaToolBarButton::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarButton>();
}

void WZorvaToolBarButton::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WZorvaToolBarNonWindowItem::CreateZorvaToolBarItem(bar, data);
    m_pressed = false;
    m_checkState = BST_UNCHECKED;
}

BOOL WZorvaToolBarButton::Archive(CArchive& archive, UINT version) {
    if (version >= kEarlyVersion1) {
        Exchange(archive, m_textOnly);
        Exchange(archive, m_hasText);
        if (m_hasText) Exchange(archive, m_text);
    }
    if (version >= kEarlyVersion3) ExchangeImage(archive, m_customImage);
    if (version >= kVersion402) Exchange(archive, m_imageOnly);
    return WZorvaToolBarNonWindowItem::Archive(archive, version);
}

void WZorvaToolBarButton::GetButtonText(CString& text) {
    GetZrvUiData()->GetCmdStringParser().GetButtonText(GetID(), text);
}

const CString& WZorvaToolBarButton::GetButtonText() {
    if (m_text.IsEmpty() && !m_hasText) {
        GetButtonText(m_text);
        if (m_text.IsEmpty()) m_text = "[]";
    }
    return m_text;
}

BOOL WZorvaToolBarButton::IsButtonTextShown() {
    if (m_textOnly) return TRUE;
    const WZorvaToolBar* bar = GetParentBar();
    return !m_imageOnly && bar && (bar->IsTextOnlyButton() || bar->IsBmpTextBtn());
}

BOOL WZorvaToolBarButton::IsItemNameShown() {
    if (!IsButtonTextShown()) return FALSE;
    CString name;
    GetItemName(name);
    return !name.IsEmpty();
}

void WZorvaToolBarButton::SetItemText(const char* text) {
    m_hasText = TRUE;
    if (m_text == text) return;
    m_text = text;
    OnTextChanged();
}

void WZorvaToolBarButton::SetItemTextMode(BOOL textOnly) {
    if (textOnly == m_textOnly) return;
    m_textOnly = textOnly;
    if (textOnly) m_imageOnly = FALSE;
    OnTextChanged();
}

void WZorvaToolBarButton::OnTextChanged() {
    CalculateItemSizes();
    if (WZorvaToolBar* bar = GetParentBar()) bar->Invalidate();
}

void WZorvaToolBarButton::EnableItem(BOOL enable) {
    if (enable != m_enabled) {
        Invalidate();
        m_enabled = enable;
    }
    if (!enable) {
        m_hot = FALSE;
        WZorvaToolBarButton::OnTBCancelMode();
    }
}

void WZorvaToolBarButton::CheckItem(int check) {
    if (check == m_checkState || check < BST_UNCHECKED || check > BST_INDETERMINATE) return;
    m_checkState = check;
    Invalidate();
}

void WZorvaToolBarButton::SetPushState(BOOL pressed) {
    m_pressed = pressed;
    Invalidate();
}

void WZorvaToolBarButton::SetHot(BOOL hot) {
    m_hot = hot;
    Invalidate();
}

bool WZorvaToolBarButton::Contains(CPoint point) {
    return GetRect(DockPosition::Current).PtInRect(point);
}

void WZorvaToolBarButton::OnTBButtonClicked() {
    PostCommand(GetID());
}

void WZorvaToolBarButton::ClickAndRaise() {
    if (m_pressed) OnTBButtonClicked();
    SetPushState(FALSE);
    CloseParentFlyout();
}

BOOL WZorvaToolBarButton::OnTBLButtonDown(UINT /*flags*/, CPoint /*point*/) {
    if (IsItemEnabled()) {
        GetParentBar()->SetItemCapture(this);
        SetPushState(TRUE);
    }
    return TRUE;
}

BOOL WZorvaToolBarButton::OnTBMouseMove(UINT /*flags*/, CPoint point) {
    if (HasItemCapture() && Contains(point) != m_pressed) SetPushState(!m_pressed);
    return TRUE;
}

BOOL WZorvaToolBarButton::OnTBLButtonUp(UINT /*flags*/, CPoint /*point*/) {
    if (HasItemCapture()) {
        GetParentBar()->ReleaseItemCapture();
        ClickAndRaise();
    }
    return TRUE;
}

void WZorvaToolBarButton::OnTBCancelMode() {
    if (!HasItemCapture()) return;
    GetParentBar()->ReleaseItemCapture();
    SetPushState(FALSE);
}

void WZorvaToolBarButton::OnReleaseCapture() {
    if (WasCaptureTaken()) SetPushState(FALSE);
}

BOOL WZorvaToolBarButton::OnTBPianoDown(UINT /*flags*/, CPoint /*point*/) {
    m_hot = TRUE;
    SetPushState(TRUE);
    return TRUE;
}

BOOL WZorvaToolBarButton::OnTBPianoUp(UINT /*flags*/, CPoint point) {
    if (Contains(point)) {
        ClickAndRaise();
    } else {
        m_hot = FALSE;
        SetPushState(FALSE);
    }
    return TRUE;
}

void WZorvaToolBarButton::OnTBMouseEnter() {
    SetHot(TRUE);
}

void WZorvaToolBarButton::OnTBMouseLeave() {
    SetHot(FALSE);
}

void WZorvaToolBarButton::OnTBKeyDown(UINT key, UINT repeatCount, UINT flags) {
    if (key == VK_SPACE && IsItemEnabled()) SetPushState(TRUE);
    WZorvaToolBarNonWindowItem::OnTBKeyDown(key, repeatCount, flags);
}

void WZorvaToolBarButton::OnTBKeyUp(UINT key, UINT /*repeatCount*/, UINT /*flags*/) {
    if (key == VK_SPACE && IsItemEnabled()) ClickAndRaise();
}

void WZorvaToolBarButton::Ok() {
    if (ItemHasFocus()) OnTBButtonClicked();
}

BOOL WZorvaToolBarButton::OnTBContextMenu(CPoint screenPoint) {
    WZorvaToolBar* bar = GetParentBar();
    if (!WZorvaToolBar::InCustomizeMode() || !bar || bar->IsReadOnly()) return FALSE;

    const UniqueMenu menu = LoadResourceMenu(IDR_ZRVUI_BUTTON_MENU);
    const HMENU popup = GetSubMenu(menu, 0);
    CheckMenuCommand(popup, ID_ZRVUI_BUTTON_TEXT_ONLY, m_textOnly);
    CheckMenuCommand(popup, ID_ZRVUI_BUTTON_IMAGE_ONLY, m_imageOnly);
    CheckMenuCommand(popup, ID_ZRVUI_BUTTON_BAR_STYLE, !m_textOnly && !m_imageOnly);
    if (HasOwnBitmap()) EnableMenuItem(popup, ID_ZRVUI_BUTTON_EDIT, MF_GRAYED);

    switch (TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0,
                           bar->GetSafeHwnd(), nullptr)) {
        case ID_ZRVUI_BUTTON_TEXT_ONLY: SetDisplayMode(TRUE, FALSE); break;
        case ID_ZRVUI_BUTTON_IMAGE_ONLY: SetDisplayMode(FALSE, TRUE); break;
        case ID_ZRVUI_BUTTON_BAR_STYLE: SetDisplayMode(FALSE, FALSE); break;
        case ID_ZRVUI_BUTTON_EDIT: EditProperties(); break;
        default: break;
    }
    return TRUE;
}

// The image is edited in place: a button without one gets a copy of its standard image for the edit, and
// loses it again unless the user made it differ.
void WZorvaToolBarButton::EditProperties() {
    WZorvaToolBar* bar = GetParentBar();
    WTBBitmapManager* bitmaps = bar->GetBitmapManager();
    if (!bitmaps) return;
    int row = 0;
    int column = 0;
    GetBitmapIndex(row, column);
    ButtonImage standard{};
    bitmaps->GetButtonDIBData(standard.data(), sizeof standard, row, column);
    const bool madeForEdit = !m_customImage;
    if (madeForEdit) m_customImage = standard;

    WTBItemPropSheet sheet(IDS_ZRVUI_BUTTON_PROPERTIES);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    WStdBtnPropPage page;
    const CString shownText = GetButtonText();
    page.m_strText = shownText;
    GetButtonText(page.m_strDefaultText);
    // A bar with text below its images leaves the mode alone, so the button keeps its own.
    if (m_textOnly || m_imageOnly || bar->IsBmpTextBtn()) {
        page.m_bTextMode = m_textOnly;
    } else {
        page.m_bTextMode = bar->IsTextOnlyButton();
    }
    page.m_bTextBelowImage = bar->IsBmpTextBtn();
    page.m_nFlatStyle = bar->IsFlat() ? UINT{kButtonDim} : 0;
    // The page writes into a buffer of its own, so that nothing dangles should the button die meanwhile.
    ButtonImage edited = *m_customImage;
    page.SetImageData(bitmaps->GetColorTable(), edited.data(), standard.data(), sizeof standard);
    sheet.AddPage(&page);

    const Watch<WZorvaToolBarItem> watch(this);
    const bool accepted = sheet.DoModal() == IDOK;
    if (!watch) return;
    if (!accepted) {
        if (madeForEdit) m_customImage.reset();
        return;
    }
    SetItemTextMode(page.m_bTextMode);
    // The default text, or the placeholder shown for none, stays the default rather than the user's own.
    if (page.m_strText == page.m_strDefaultText || (!m_hasText && page.m_strText == shownText)) {
        m_hasText = FALSE;
        m_text.Empty();
        OnTextChanged();
    } else {
        SetItemText(page.m_strText);
    }
    *m_customImage = edited;
    if (!page.m_bImageChanged && (page.m_bReset || madeForEdit)) m_customImage.reset();
    bar->SetItemSizeDirty(TRUE);
    bar->MarkChanged();
    Invalidate(TRUE);
}

void WZorvaToolBarButton::SetDisplayMode(BOOL textOnly, BOOL imageOnly) {
    m_textOnly = textOnly;
    m_imageOnly = imageOnly;
    GetParentBar()->SetItemSizeDirty(TRUE);
    GetParentBar()->MarkChanged();
}

WZorvaToolBarItem* WZorvaToolBarAutoCheck::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarAutoCheck>();
}

BOOL WZorvaToolBarAutoCheck::OnTBLButtonDblClk(UINT flags, CPoint point) {
    return OnTBLButtonDown(flags, point);
}

void WZorvaToolBarAutoCheck::OnTBButtonClicked() {
    CheckItem(GetCheckState() == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
    WZorvaToolBarButton::OnTBButtonClicked();
}

WZorvaToolBarItem* WZorvaToolBarRadio::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarRadio>();
}

void WZorvaToolBarRadio::OnTBButtonClicked() {
    if (GetCheckState() == BST_CHECKED) return;
    WZorvaToolBarButton::OnTBButtonClicked();
    CheckItem(BST_CHECKED);
}
