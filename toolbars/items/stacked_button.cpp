#include "zrvui/toolbars/stacked_button.h"

#include <utility>

#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// Room for the second frame.
constexpr int kExtraHeight = 4;

int CheckStateOf(int stackedCheck) {
    const int state = stackedCheck >> 1 & 3;
    return state == BST_CHECKED || state == BST_INDETERMINATE ? state : BST_UNCHECKED;
}

int OppositeOf(int checkState) {
    if (checkState == BST_INDETERMINATE) return checkState;
    return checkState == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
}

}  // namespace

WZorvaToolBarItem* WTBStackedButton::ConstructItem() {
    return NewToolBarItem<WTBStackedButton>();
}

void WTBStackedButton::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WZorvaToolBarNonWindowItem::CreateZorvaToolBarItem(bar, data);
    m_pressedHalf.reset();
    m_checkStates.fill(BST_UNCHECKED);
}

void WTBStackedButton::SetItemSize(int width, int height) {
    m_width = width;
    m_height = height + kExtraHeight;
    m_horzRect = CRect(m_horzRect.TopLeft(), CSize(width, height));
    m_vertRect = CRect(m_vertRect.TopLeft(), CSize(width, height));
}

void WTBStackedButton::GetToolBarItemRect(CRect* rect, DockPosition /*position*/) {
    *rect = CRect(m_horzRect.TopLeft(), CSize(m_width, m_height));
}

CRect WTBStackedButton::GetHalfRect(Half half) {
    CRect rect = GetRect(DockPosition::Current);
    (half == kUpper ? rect.bottom : rect.top) = rect.top + rect.Height() / 2;
    return rect;
}

BOOL WTBStackedButton::IsOverTopButton(CPoint point) {
    return GetHalfRect(kUpper).PtInRect(point);
}

WORD WTBStackedButton::OnTBHitTest(CPoint point, CRect* rect) {
    const WZorvaToolBar* bar = GetParentBar();
    point = bar->ScreenToClient(point);
    if (!GetRect(DockPosition::Current).PtInRect(point)) return kWholeItem;
    const Half half = HalfAt(point);
    if (rect) *rect = bar->ClientToScreen(GetHalfRect(half));
    return half + 1;
}

void WTBStackedButton::EnableItem(BOOL enable) {
    if (enable != m_enabled) {
        m_enabled = enable;
        Invalidate();
    }
    if (!enable && HasItemCapture()) {
        GetParentBar()->ReleaseItemCapture();
        SetPressedHalf(std::nullopt);
    }
}

void WTBStackedButton::CheckItem(int check) {
    const int half = check & 1;
    const int state = CheckStateOf(check);
    if (m_checkStates[half] == state) return;
    m_checkStates[half] = state;
    if (m_radio) m_checkStates[1 - half] = OppositeOf(state);
    Invalidate();
}

void WTBStackedButton::SetPressedHalf(std::optional<Half> half) {
    if (std::exchange(m_pressedHalf, half) != half) Invalidate();
}

BOOL WTBStackedButton::OnTBLButtonDown(UINT /*flags*/, CPoint point) {
    if (IsItemEnabled()) {
        GetParentBar()->SetItemCapture(this);
        m_trackedHalf = HalfAt(point);
        SetPressedHalf(m_trackedHalf);
    }
    return TRUE;
}

BOOL WTBStackedButton::OnTBMouseMove(UINT /*flags*/, CPoint point) {
    if (HasItemCapture()) {
        SetPressedHalf(GetHalfRect(m_trackedHalf).PtInRect(point) ? std::optional(m_trackedHalf)
                                                                  : std::nullopt);
    } else {
        const Half half = HalfAt(point);
        m_hot = TRUE;
        if (std::exchange(m_hotHalf, half) != half) Invalidate();
    }
    return TRUE;
}

BOOL WTBStackedButton::OnTBLButtonUp(UINT /*flags*/, CPoint /*point*/) {
    if (!HasItemCapture()) return TRUE;
    GetParentBar()->ReleaseItemCapture();
    if (const std::optional<Half> clicked = m_pressedHalf) {
        OnTBStackedButtonClicked(clicked == kLower);
        if (m_radio) CheckItem(clicked == kLower ? kStackedLowerOn : kStackedUpperOn);
    }
    SetPressedHalf(std::nullopt);
    return TRUE;
}

void WTBStackedButton::OnReleaseCapture() {
    if (WasCaptureTaken()) SetPressedHalf(std::nullopt);
}

void WTBStackedButton::OnTBMouseEnter() {
    m_hot = TRUE;
    Invalidate();
}

void WTBStackedButton::OnTBMouseLeave() {
    m_hot = FALSE;
    m_hotHalf.reset();
    Invalidate();
}

void WTBStackedButton::OnTBStackedButtonClicked(UINT lower) {
    PostCommand(lower ? GetID() + 1 : GetID());
}

void WTBStackedButton::GetBitmapIndex(int& first, int& second) {
    first = m_firstBitmapIndex;
    second = m_secondBitmapIndex;
}

UINT WTBStackedButton::GetHalfState(Half half) {
    UINT state = kButtonCentered | GetBarLook();
    if (!m_enabled) state |= kButtonDisabled;
    if (m_checkStates[half] == BST_INDETERMINATE) state |= kButtonIndeterminate;
    if (m_pressedHalf == half) {
        state |= kButtonPressed;
    } else if (m_checkStates[half] == BST_CHECKED) {
        state |= kButtonChecked;
    }
    if ((state & kButtonFlat) && m_hotHalf != half && !ItemHasFocus()) state |= kButtonAtRest;
    return state;
}

void WTBStackedButton::Draw(CDC* dc) {
    WTBBitmapManager* bitmaps = IsItemVisible() ? GetParentBar()->GetBitmapManager() : nullptr;
    if (!bitmaps) return;
    int row = 0;
    int column = 0;
    GetBitmapIndex(row, column);
    const CRect cell = GetRect(DockPosition::Current);
    bitmaps->DrawStackedButton(*dc, cell, row, column, GetHalfState(kUpper), GetHalfState(kLower),
                               cell.Width() != kLargeButtonSize.cx);
}

WZorvaToolBarItem* WTBStackedRadioButton::ConstructItem() {
    return NewToolBarItem<WTBStackedRadioButton>();
}
