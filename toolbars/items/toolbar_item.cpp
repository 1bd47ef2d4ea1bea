#include "zrvui/toolbars/toolbar_item.h"

#include <algorithm>
#include <string_view>

#include "controls/settings.h"
#include "core/menus/menu_text.h"
#include "i18n/language.h"
#include "toolbars/storage/stored_items.h"
#include "zrvui/core/cmd_string_parser.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// Pixels to the unit of the default dimensions.
struct Scale {
    float x = 1;
    float y = 1;
};

Scale GetScale(bool dialogUnits) {
    return dialogUnits ? Scale{GetHorzPixelsPerDlgUnit(), GetVertPixelsPerDlgUnit()} : Scale{};
}

void Resize(CRect& rect, int width, int height, Scale scale) {
    if (width >= 0) rect.right = rect.left + Multiply(width, scale.x);
    if (height >= 0) rect.bottom = rect.top + Multiply(height, scale.y);
}

// The groups are those that a menu text loses, but unlike there an ampersand before a blank goes too. None of
// the marks can be the second byte of a double-byte character.
CString RemoveMnemonics(std::string_view text) {
    const bool farEast = ZorIsFarEastWindow();
    CString result;
    while (!text.empty()) {
        if (farEast && StartsWithMnemonicGroup(text)) {
            text.remove_prefix(std::min(kMnemonicGroupLength, text.size()));
            continue;
        }
        if (text.front() == '&') text.remove_prefix(1);
        if (text.empty()) break;
        result += text.front();
        text.remove_prefix(1);
    }
    return result;
}

}  // namespace

WORD WZorvaToolBarItem::cfZorvaToolbarButton =
    static_cast<WORD>(RegisterClipboardFormat("Zorva Toolbar Button"));

WZorvaToolBarItem::~WZorvaToolBarItem() {
    if (m_bar && m_bar->GetPrvTrackItem() == this) m_bar->SetPrvTrackItem(nullptr);
}

WZorvaToolBarItem* WZorvaToolBarItem::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarItem>();
}

void WZorvaToolBarItem::DestroyItem() {
    delete this;
}

void WZorvaToolBarItem::SetDefaultItemData(const ItemData* row) {
    m_defaultItemData = row;
    m_id = row->commandId;
    m_firstBitmapIndex = row->firstBitmapIndex;
    m_secondBitmapIndex = row->secondBitmapIndex;
    SetItemInstanceData(row->instanceData);
}

BOOL WZorvaToolBarItem::InCustomizeMode() const {
    CFrameWnd* frame = m_bar ? m_bar->GetTopLevelFrame() : nullptr;
    return frame && WZorvaToolBar::IsCustomizingEnabled(frame) &&
           (WZorvaToolBar::InCustomizeMode() || GetKeyState(VK_MENU) < 0);
}

void WZorvaToolBarItem::SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) {
    const Scale scale = GetScale(UseDlgUnits());
    Resize(m_horzRect, horzWidth, horzHeight, scale);
    Resize(m_vertRect, vertWidth, vertHeight, scale);
}

void WZorvaToolBarItem::GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth,
                                             int& vertHeight) {
    const Scale scale = GetScale(UseDlgUnits());
    // The length that the status bar has added is no part of the item.
    horzWidth = Divide((m_stretchyRect.IsRectEmpty() ? m_horzRect : m_stretchyRect).Width(), scale.x);
    horzHeight = Divide(m_horzRect.Height(), scale.y);
    vertWidth = Divide(m_vertRect.Width(), scale.x);
    vertHeight = Divide(m_vertRect.Height(), scale.y);
}

BOOL WZorvaToolBarItem::Archive(CArchive& archive, UINT version) {
    if (archive.IsStoring()) {
        int horzWidth = 0, horzHeight = 0, vertWidth = 0, vertHeight = 0;
        GetDefaultDimensions(horzWidth, horzHeight, vertWidth, vertHeight);
        archive << m_reserved << RECT{0, 0, horzWidth, horzHeight} << RECT{0, 0, vertWidth, vertHeight};
    } else if (version >= kEarlyVersion1) {
        archive >> m_reserved;
        const CRect horz = ReadStoredRect(archive);
        const CRect vert = ReadStoredRect(archive);
        SetDefaultDimensions(horz.Width(), horz.Height(), vert.Width(), vert.Height());
    }
    return TRUE;
}

void WZorvaToolBarItem::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    m_bar = bar;
    ShowItem(FALSE);
    SetItemFont(data.font);
    const CSize size = (IsHorizontal() ? m_horzRect : m_vertRect).Size();
    SetItemSize(size.cx, size.cy);
}

void WZorvaToolBarItem::GetHelpText(CString& text) {
    GetZrvUiData()->GetCmdStringParser().GetStatusBarText(GetToolTipID(), text, -1);
}

void WZorvaToolBarItem::GetToolTipText(CString& text, int part) {
    GetZrvUiData()->GetCmdStringParser().GetToolTipText(GetToolTipID(), text, part);
}

void WZorvaToolBarItem::ShowCustomizeText() {
    CString text;
    GetCustomizeText(text);
    SetItemText(RemoveMnemonics(text.Str()));
}

void WZorvaToolBarItem::DrawSelection(CDC* dc) {
    constexpr int kThickness = 3;
    if (!IsItemVisible()) return;
    CRect rect;
    GetToolBarItemRect(&rect, DockPosition::Current);
    for (int ring = 0; ring < kThickness && !rect.IsRectEmpty(); ++ring) {
        DrawFocusRect(*dc, &rect);
        rect.DeflateRect(1, 1);
    }
}

CRect WZorvaToolBarItem::GetRect(DockPosition position) {
    CRect rect;
    GetToolBarItemRect(&rect, position);
    return rect;
}

int WZorvaToolBarItem::GetMinimumLength() {
    return GetSystemMetrics(SM_CXICON) / 2;
}

void WZorvaToolBarItem::PostCommand(UINT commandId) const {
    if (const CWnd* owner = m_bar ? m_bar->GetOwner() : nullptr) {
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(commandId, kToolBarNotifyCode));
    }
}

void ZTBCmdUI::Enable(BOOL on) {
    m_bEnableChanged = TRUE;
    m_pItem->EnableItem(on);
}

void ZTBCmdUI::SetCheck(int check) {
    m_pItem->CheckItem(check);
}

void ZTBCmdUI::SetRadio(BOOL on) {
    m_pItem->CheckItem(on ? BST_CHECKED : BST_UNCHECKED);
}

void ZTBCmdUI::SetTool(UINT commandId) {
    m_pItem->SetTool(commandId);
}
