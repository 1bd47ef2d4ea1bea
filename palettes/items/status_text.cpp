// The text pane, and the lock-key indicators.
#include "zrvui/palettes/status_items.h"

#include <algorithm>
#include <array>

#include "controls/text.h"
#include "framework/module.h"
#include "utilities/platform_info.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/palettes/resources.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr int kTextPadding = 4;
constexpr SIZE kSmallPane{16, 16};
constexpr BYTE kToggledBit = 0x01;

CSize PaneSizeFor(CSize button, bool horizontal) {
    const auto within = [&](SIZE limit) {
        return horizontal ? button.cy <= limit.cy : button.cx <= limit.cx;
    };
    if (within(kSmallButtonSize)) return kSmallPane;
    return within(kLargeButtonSize) ? kLargeButtonSize : kHugeButtonSize;
}

HFONT GetTurnedFont(DockPosition side) {
    if (side == DockPosition::Left) return GetZrvUiData()->GetBottomToTopFont();
    return side == DockPosition::Right ? GetZrvUiData()->GetTopToBottomFont() : nullptr;
}

// Where a text starts that is centred in the rectangle and reads as on that side.
CPoint GetTextOrigin(const CRect& rect, CSize text, DockPosition side) {
    const int sumX = rect.left + rect.right;
    const int sumY = rect.top + rect.bottom;
    if (side == DockPosition::Left) return {(sumX - text.cy) / 2, (sumY + text.cx) / 2};
    if (side == DockPosition::Right) return {(sumX + text.cy) / 2, (sumY - text.cx) / 2};
    return {(sumX - text.cx) / 2 - 1, (sumY - text.cy) / 2};
}

void SwitchKey(int key) {
    if (key == VK_NUMLOCK && UTLIsUIShell()) {
        std::array<BYTE, 256> keys{};
        if (!GetKeyboardState(keys.data())) return;
        keys[VK_NUMLOCK] = keys[VK_NUMLOCK] & kToggledBit ? 0 : keys[VK_NUMLOCK] | kToggledBit;
        SetKeyboardState(keys.data());
    } else {
        const auto scanCode = static_cast<BYTE>(MapVirtualKey(key, MAPVK_VK_TO_VSC));
        keybd_event(static_cast<BYTE>(key), scanCode, KEYEVENTF_EXTENDEDKEY, 0);
        keybd_event(static_cast<BYTE>(key), scanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
    }
}

}  // namespace

WTBIStatusText::WTBIStatusText() {
    m_horzRect.right = m_horzRect.left;
    m_vertRect.bottom = m_vertRect.top;
}

WZorvaToolBarItem* WTBIStatusText::ConstructItem() {
    return NewToolBarItem<WTBIStatusText>();
}

int WTBIStatusText::GetTextWidth() const {
    const WZorvaToolBar* bar = GetParentBar();
    if (!bar) return 0;
    const CClientDC dc(bar);
    const ScopedSelect font(dc, bar->GetFont());
    return dc.GetTextExtent(m_text.Str()).cx;
}

int WTBIStatusText::FitLength(int length) const {
    const int textWidth = GetTextWidth();
    const bool mayCut = m_maxWidth != 0 && textWidth >= m_maxWidth;
    return mayCut ? length : std::max(length, textWidth + kTextPadding);
}

// A command bar measures its items before it creates them, and may turn them afterwards.
void WTBIStatusText::InitItem() {
    m_horzRect.right = m_horzRect.left + FitLength(m_horzRect.Width());
    m_vertRect.bottom = m_vertRect.top + FitLength(m_vertRect.Height());
}

void WTBIStatusText::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WZorvaToolBarNonWindowItem::CreateZorvaToolBarItem(bar, data);
    SetItemLength(IsHorizontal() ? m_horzRect.Width() : m_vertRect.Height());
}

void WTBIStatusText::GetToolBarItemRect(CRect* rect, DockPosition position) {
    *rect = IsVerticalPosition(ResolvePosition(position)) ? m_vertRect : m_horzRect;
}

void WTBIStatusText::SetItemText(const char* text) {
    if (m_text == CString(text)) return;
    m_text = text;
    if (IsItemVisible() && IsCreated()) Invalidate();
}

void WTBIStatusText::SetItemSize(int width, int height) {
    const CSize size = PaneSizeFor({width, height}, IsHorizontal());
    m_width = size.cx;
    m_height = size.cy;
    m_vertRect.right = m_vertRect.left + m_width;
    m_horzRect.bottom = m_horzRect.top + m_height;
}

void WTBIStatusText::SetItemLength(int length) {
    if (IsHorizontal()) {
        m_horzRect.right = m_horzRect.left + FitLength(length);
    } else {
        m_vertRect.bottom = m_vertRect.top + FitLength(length);
    }
    Invalidate(TRUE);
}

void WTBIStatusText::Draw(CDC* dc) {
    DrawLabel(*dc, m_text, !IsItemEnabled());
}

void WTBIStatusText::DrawLabel(CDC& dc, CString text, bool embossed) {
    if (!IsItemVisible()) return;
    const CRect rect = GetRect(DockPosition::Current);
    const ScopedDCState state(dc);
    const ScopedClip clip(dc, rect);
    const HFONT turned = GetTurnedFont(m_dockPosition);
    SelectObject(dc, turned ? turned : GetZrvUiData()->GetDialogFont());
    SetBkMode(dc, TRANSPARENT);

    FitTextToRect(dc, text, rect, !IsHorizontal());
    const CPoint origin =
        GetTextOrigin(rect, dc.GetTextExtent(text.Str()), turned ? m_dockPosition : DockPosition::Top);
    const auto write = [&](int color, int offset) {
        SetTextColor(dc, GetSysColor(color));
        TextOut(dc, origin.x + offset, origin.y + offset, text, text.GetLength());
    };
    if (embossed) write(COLOR_BTNHIGHLIGHT, 1);
    write(embossed ? COLOR_BTNSHADOW : COLOR_BTNTEXT, 0);
}

WZorvaToolBarItem* WTBIStatusToggle::ConstructItem() {
    return NewToolBarItem<WTBIStatusToggle>();
}

void WTBIStatusToggle::Draw(CDC* dc) {
    DrawLabel(*dc, GetItemText(), m_keyState == 0 && !WZorvaToolBar::InCustomizeMode());
}

void WTBIStatusToggle::UpdateItem() {
    const int state = GetKeyState(m_key) & kToggledBit;
    if (state == m_keyState) return;
    m_keyState = state;
    Invalidate();
}

BOOL WTBIStatusToggle::OnTBLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
    if (m_key != 0) SwitchKey(m_key);
    return TRUE;
}

WTBICapsLockStatus::WTBICapsLockStatus() {
    SetIDKey(VK_CAPITAL);
    SetKeyTxt(LoadResourceString(IDS_ZRVUI_CAPS_LOCK));
}

WZorvaToolBarItem* WTBICapsLockStatus::ConstructItem() {
    return NewToolBarItem<WTBICapsLockStatus>();
}

WTBINumLockStatus::WTBINumLockStatus() {
    SetIDKey(VK_NUMLOCK);
    SetKeyTxt(LoadResourceString(IDS_ZRVUI_NUM_LOCK));
}

WZorvaToolBarItem* WTBINumLockStatus::ConstructItem() {
    return NewToolBarItem<WTBINumLockStatus>();
}

WTBIScrollLockStatus::WTBIScrollLockStatus() {
    SetIDKey(VK_SCROLL);
    SetKeyTxt(LoadResourceString(IDS_ZRVUI_SCROLL_LOCK));
}

WZorvaToolBarItem* WTBIScrollLockStatus::ConstructItem() {
    return NewToolBarItem<WTBIScrollLockStatus>();
}
