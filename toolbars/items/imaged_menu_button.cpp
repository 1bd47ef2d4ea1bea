#include "zrvui/toolbars/imaged_menu_button.h"

#include <algorithm>

#include "controls/text.h"
#include "toolbars/images/button_text.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr int kImageTextGap = 4;
constexpr int kImageHighlightGap = 2;

}  // namespace

WZorvaToolBarItem* WTBImagedMenuButton::ConstructItem() {
    return NewToolBarItem<WTBImagedMenuButton>();
}

const TIMBData* WTBImagedMenuButton::FindEntry(int index) const {
    return index >= 0 && index < GetItemCount() ? &m_entries[index] : nullptr;
}

BOOL WTBImagedMenuButton::InsertItem(int index, const TIMBData& entry) {
    if (index >= 0) m_entries.InsertAt(index, entry);
    return index >= 0;
}

BOOL WTBImagedMenuButton::RemoveItem(UINT index) {
    if (!FindEntry(static_cast<int>(index))) return FALSE;
    m_entries.RemoveAt(static_cast<int>(index));
    return TRUE;
}

void WTBImagedMenuButton::ResetContent() {
    m_entries.RemoveAll();
    m_selected = -1;
}

BOOL WTBImagedMenuButton::GetItemData(int index, TIMBData& entry) const {
    const TIMBData* found = FindEntry(index);
    entry = found ? *found : TIMBData{.commandId = entry.commandId};
    return found != nullptr;
}

void WTBImagedMenuButton::SetSelectedItem(int index) {
    if (std::exchange(m_selected, index) != index) Invalidate(TRUE);
}

void WTBImagedMenuButton::GetButtonText(int index, CString& text) {
    const TIMBData* entry = FindEntry(index);
    text = entry ? entry->text : CString();
}

const CString& WTBImagedMenuButton::GetLargestButtonText() {
    static const CString kNoText;
    const auto longest =
        std::ranges::max_element(m_entries, {}, [](const TIMBData& entry) { return entry.text.GetLength(); });
    return longest == m_entries.end() ? kNoText : longest->text;
}

CSize WTBImagedMenuButton::MeasureEntries(const CWnd* bar, int imageMargin) const {
    const CClientDC dc(bar);
    const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
    CSize size;
    for (const TIMBData& entry : m_entries) {
        const CSize text = dc.GetTextExtent(entry.text.Str());
        size.cx = std::max(size.cx, text.cx + m_imageSize.cx + kImageTextGap);
        size.cy = std::max({size.cy, text.cy, m_imageSize.cy + imageMargin});
    }
    return size;
}

void WTBImagedMenuButton::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    constexpr CSize kLeastSize(33, 13);
    const CSize entries = IsImageOnButton() ? MeasureEntries(bar, kImageTextGap) : CSize();
    SetDefaultDimensions(std::max(entries.cx, kLeastSize.cx), std::max(entries.cy, kLeastSize.cy), -1, -1);
    WTBSimpleDropDownButton::CreateZorvaToolBarItem(bar, data);
}

CString WTBImagedMenuButton::GetFaceText() {
    if (const TIMBData* selected = FindEntry(m_selected)) return selected->text;
    return GetParentBar()->IsBmpTextBtn() && !m_textOnly ? CString() : GetButtonText();
}

void WTBImagedMenuButton::Draw(CDC* dc) {
    if (!IsImageOnButton() || !IsItemVisible()) return WTBSimpleDropDownButton::Draw(dc);

    // The selected entry lends the button its text and its image.
    const TIMBData* selected = FindEntry(m_selected);
    const bool hasImage = selected && selected->HasImage();
    const ScopedValue text(m_text, GetFaceText());
    const ScopedValue hasText(m_hasText, TRUE);
    const ScopedValue first(m_firstBitmapIndex, hasImage ? LOWORD(selected->image) : m_firstBitmapIndex);
    const ScopedValue second(m_secondBitmapIndex, hasImage ? HIWORD(selected->image) : m_secondBitmapIndex);
    WTBSimpleDropDownButton::Draw(dc);
}

BOOL WTBImagedMenuButton::OnDDBDropDown() {
    if (!CanOpenMenu()) return TRUE;
    WZorvaToolBar* bar = GetParentBar();
    IMBMenu menu(*this, MeasureEntries(bar, 0));
    if (!menu.CreatePopupMenu()) return FALSE;
    for (INT_PTR index = 0; const TIMBData& entry : m_entries)
        AppendMenu(menu, MF_OWNERDRAW, entry.commandId, reinterpret_cast<const char*>(index++));

    // The bar passes the menu's requests for sizes and drawing on to the item that it has on record.
    const ScopedValue open(m_openMenu, &menu);
    bar->SetMenuItemCapture(this);
    CheckItem(BST_CHECKED);
    RunMenu(
        [&](CPoint corner, const CRect& /*button*/) { TrackMenu(&menu, corner.x, corner.y, bar, nullptr); });
    bar->ReleaseMenuItemCapture();
    CheckItem(BST_UNCHECKED);
    DDBReset();
    return TRUE;
}

BOOL WTBImagedMenuButton::TrackMenu(CMenu* menu, int x, int y, CWnd* owner, const RECT* keepOpen) {
    return TrackPopupMenu(*menu, 0, x, y, 0, *owner, keepOpen);
}

BOOL WTBImagedMenuButton::OnTBMeasureItem(int /*controlId*/, MEASUREITEMSTRUCT* item) {
    if (!m_openMenu || item->CtlType != ODT_MENU) return FALSE;
    m_openMenu->MeasureItem(item);
    return TRUE;
}

BOOL WTBImagedMenuButton::OnTBDrawItem(int /*controlId*/, DRAWITEMSTRUCT* item) {
    if (!m_openMenu || item->CtlType != ODT_MENU) return FALSE;
    m_openMenu->DrawItem(item);
    return TRUE;
}

void WTBImagedMenuButton::IMBMenu::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemWidth = m_itemSize.cx;
    item->itemHeight = m_itemSize.cy;
}

void WTBImagedMenuButton::IMBMenu::DrawItem(DRAWITEMSTRUCT* item) {
    if (item->itemID == UINT_MAX) return;
    UINT state = kEntryInMenu;
    if (item->itemState & ODS_SELECTED) state |= kEntrySelected;
    if (item->itemState & (ODS_DISABLED | ODS_GRAYED)) state |= kEntryDisabled;
    if (item->itemState & ODS_CHECKED) state |= kEntryChecked;
    if (m_owner.IsImageOnMenu()) state |= kEntryWithImage;
    CDC dc(item->hDC);
    m_owner.DrawItem(dc, static_cast<int>(item->itemData), item->rcItem, state);
}

void WTBImagedMenuButton::DrawItem(CDC& dc, int index, const CRect& rect, UINT state) {
    const ScopedDCState restore(dc);
    TIMBData entry;
    const bool hasImage = GetItemData(index, entry) && entry.HasImage();

    if (state & kEntryInMenu) {
        dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
        CRect highlight = rect;
        if (hasImage) highlight.left += m_imageSize.cx + kImageHighlightGap;
        dc.FillSolidRect(highlight, GetSysColor(state & kEntrySelected ? COLOR_HIGHLIGHT : COLOR_MENU));
    } else {
        GetButtonText(index, entry.text);
    }

    if (state & kEntryWithImage) {
        const CPoint corner(rect.left, rect.top + (rect.Height() - m_imageSize.cy) / 2);
        DrawItemImage(dc, index, CRect(corner, m_imageSize), state);
    }

    CRect text = rect;
    if (state & (kEntryInMenu | kEntryWithImage)) text.left += m_imageSize.cx + kImageTextGap;
    DrawItemText(dc, entry.text, text, state);
}

void WTBImagedMenuButton::DrawItemText(CDC& dc, const CString& text, const CRect& rect, UINT state) {
    const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
    CString fitted = text;
    FitTextToRect(dc, fitted, rect);
    const UINT format = DT_SINGLELINE | DT_VCENTER | (state & kEntryInMenu ? DT_LEFT : DT_CENTER);
    const auto draw = [&](CSize offset) { DrawText(dc, fitted, fitted.GetLength(), rect + offset, format); };

    if (state & kEntrySelected) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(state & kEntryDisabled ? COLOR_BTNFACE : COLOR_HIGHLIGHTTEXT));
        draw(CSize());
    } else {
        DrawTextPasses(dc, state & kEntryDisabled, COLOR_BTNSHADOW, draw);
    }
}

void WTBImagedMenuButton::DrawItemImage(CDC& dc, int index, const CRect& rect, UINT state) {
    const TIMBData* entry = FindEntry(index);
    WTBBitmapManager* bitmaps = GetParentBar()->GetBitmapManager();
    if (!entry || !entry->HasImage() || !bitmaps) return;

    UINT look = kButtonFlat;
    if (state & kEntrySelected) look |= kButtonFramed;
    if (state & kEntryDisabled) look |= kButtonDisabled;
    if ((state & kEntryChecked) || index == m_selected) look |= kButtonChecked;
    bitmaps->DrawButton(dc, rect, LOWORD(entry->image), HIWORD(entry->image), look, 0, nullptr, TRUE);
}
