// How a bar measures itself and places its items. The arithmetic is in item_layout.cpp.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "framework/app.h"
#include "toolbars/bar/item_layout.h"
#include "utilities/screens.h"
#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/status_bar.h"

namespace {

constexpr int kGripperMargin = 2;

CSize ButtonSizeForText(int textHeight) {
    if (textHeight <= kSmallButtonSize.cy) return kSmallButtonSize;
    return textHeight <= kLargeButtonSize.cy ? kLargeButtonSize : kHugeButtonSize;
}

UINT TextLayoutAt(DockPosition position) {
    if (position == DockPosition::Left) return kLayoutDockedLeft;
    if (position == DockPosition::Right) return kLayoutDockedRight;
    return 0;
}

}  // namespace

void WZorvaToolBar::SetItemSizes(int width, int height) {
    CClientDC dc(this);
    const ScopedSelect font(dc, GetFont());
    const int textHeight = dc.GetTextExtent("TEST").cy;
    m_cell = CellForButton(textHeight < height ? CSize(width, height) : ButtonSizeForText(textHeight));
    m_itemSizesDirty = true;
}

void WZorvaToolBar::GetItemSizes(int& width, int& height) {
    width = m_cell.cx;
    height = m_cell.cy;
}

CSize WZorvaToolBar::CellForButton(CSize button) const {
    if (!IsBmpTextBtnVert()) return button;
    const int text = WTBBitmapManager::GetButtonTextHeight(TextLayoutAt(m_dock.position));
    return button + (IsHorizontal() ? CSize(0, text) : CSize(text, 0));
}

void WZorvaToolBar::UpdateItemSizes() {
    if (!m_itemSizesDirty) return;
    for (const auto& [mode, list] : m_itemLists) {
        for (WZorvaToolBarItem* entry : list) {
            for (WZorvaToolBarItem* item : ItemPair(*entry)) {
                if (!item->GetParentBar()) item->SetParentBar(this);
                // A spacer gets its size when it is placed; a button's would cover its neighbour.
                if (!item->IsSpacer()) item->SetItemSize(m_cell.cx, m_cell.cy);
            }
        }
    }
    m_itemSizesDirty = false;
}

BOOL WZorvaToolBar::ShowGripper(int edge, DockPosition position) {
    if (m_bDockingDisabled) return FALSE;
    bool lengthwise = !IsVerticalPosition(position);
    if (position == DockPosition::Floating) {
        if (AreCaptionsOn(m_frame)) return FALSE;
        // An empty bar has it on top, where a new one gets it. By its shape it could as well keep it at the
        // side, and then come back from a restart, which lays it out from nothing, with the other shape.
        const CRect client = GetClientRect();
        lengthwise = CurrentItems().GetSize() > 0 && client.Width() > client.Height();
    }
    return edge == (lengthwise ? kEdgeLeftRight : kEdgeTopBottom);
}

int WZorvaToolBar::GetMargin(int edge, DockPosition position) {
    const bool docked = position != DockPosition::Floating && !IsOpenFlyout();
    return docked && ShowGripper(edge, position) ? kGripperMargin : GetBorderSize(m_frame);
}

CRect WZorvaToolBar::GetLayoutRect() const {
    CRect rect = GetClientRect();
    if (!rect.IsRectEmpty() && this != m_pStatusBar) rect.DeflateRect(kBarBorder, kBarBorder);
    return rect;
}

void WZorvaToolBar::GetActiveRect(CRect& rect) {
    rect = GetClientRect();
    if (rect.IsRectEmpty()) return;
    rect.DeflateRect(GetMargin(kEdgeLeftRight, m_dock.position) + kBarBorder,
                     GetMargin(kEdgeTopBottom, m_dock.position) + kBarBorder);
}

BOOL WZorvaToolBar::IsSingleColumn() {
    if (CurrentItems().GetSize() == 1) return !IsHorizontal();
    CRect active;
    GetActiveRect(active);
    return GetItemWidth() >= active.Width();
}

BOOL WZorvaToolBar::IsSingleRow(const CRect& rect) {
    const WTBIArray* list = GetItemArray();
    if (!list) return TRUE;
    int tallest = 0;
    for (WZorvaToolBarItem* item : *list)
        tallest = std::max(tallest, item->GetRect(m_dock.position).Height());
    return tallest >= rect.Height() - 2 * GetMargin(kEdgeTopBottom, m_dock.position);
}

LayoutRules WZorvaToolBar::GetLayoutRules(DockPosition position) {
    LayoutRules rules;
    rules.position = position;
    rules.cell = CSize(GetItemWidth(), GetItemHeight());
    rules.margin = CSize(GetMargin(kEdgeLeftRight, position), GetMargin(kEdgeTopBottom, position));
    rules.gripperLeft = ShowGripper(kEdgeLeftRight, position);
    rules.gripperTop = ShowGripper(kEdgeTopBottom, position);
    rules.regulated = m_bRegulateBarSize;
    if (position == DockPosition::Floating) {
        // Asking for it costs more than all the rest of a layout.
        rules.screenWidth = GetVirtualScreenRect().Width();
        rules.flat = IsFlat();
        rules.captions = AreCaptionsOn(m_frame);
        rules.clientWidth = GetClientRect().Width();
    }
    return rules;
}

std::vector<LayoutItem> WZorvaToolBar::GetLayoutItems(DockPosition position) {
    std::vector<LayoutItem> items;
    for (WZorvaToolBarItem* entry : CurrentItems()) {
        WZorvaToolBarItem* item = ItemPair(*entry).For(!IsVerticalPosition(position));
        const bool spacer = item->IsSpacer();
        if (m_itemSizesDirty && !spacer) item->SetItemSize(m_cell.cx, m_cell.cy);
        items.push_back({item->GetRect(position).Size(), spacer, static_cast<int>(item->GetLeftMargin()),
                         static_cast<int>(item->GetRightMargin())});
    }
    return items;
}

void WZorvaToolBar::PositionItems(CRect* rect, BOOL place, DockPosition position) {
    const CSize size = place
                           ? PlaceItems(*rect, position)
                           : MeasureLayout(GetLayoutItems(position), GetLayoutRules(position), rect->Width());
    *rect = CRect(rect->TopLeft(), size);
}

CSize WZorvaToolBar::PlaceItems(const CRect& rect, DockPosition position) {
    // New items, and those of a bar that was docked while hidden, have not been turned yet.
    UpdateOrientation(!IsVerticalPosition(position));
    const WTBIArray& list = CurrentItems();
    for (WZorvaToolBarItem* item : list) CreateToolBarItem(item);

    const ItemLayout layout =
        PlaceLayout(GetLayoutItems(position), GetLayoutRules(position), rect.TopLeft(), rect.Width());
    auto place = layout.places.begin();
    for (WZorvaToolBarItem* item : list) {
        item->SetPosition(place->position);
        if (item->IsSpacer()) item->SetItemSize(place->spacerSize.cx, place->spacerSize.cy);
        item->ShowItem(TRUE);
        ++place;
    }
    return layout.size;
}

CSize WZorvaToolBar::MeasureItems(DockPosition position) {
    CRect rect(0, 0, position == DockPosition::Floating ? m_dock.floatWidth : kUnlimitedWidth, 1);
    if (IsVerticalPosition(position)) rect = CRect(0, 0, 1, INT_MAX);
    PositionItems(&rect, FALSE, position);
    return rect.Size() + CSize(2 * kBarBorder, 2 * kBarBorder);
}

CSize WZorvaToolBar::GetBarSize(DockPosition position) {
    CSize size = MeasureItems(position);
    if (!IsInspector() || position == DockPosition::Floating) return size;

    // A docked property bar keeps the size of its longest mode, so that its neighbours stay where they are.
    for (const auto& [mode, list] : m_itemLists) {
        const ScopedValue current(m_currentMode, mode);
        const CSize other = MeasureItems(position);
        if (IsVerticalPosition(position) ? other.cy > size.cy : other.cx > size.cx) size = other;
    }
    return size;
}

CSize WZorvaToolBar::CalcFixedLayout(BOOL /*stretch*/, BOOL horizontal) {
    if (IsFloating()) return GetBarSize(DockPosition::Floating);
    return GetBarSize(horizontal ? DockPosition::Top : DockPosition::Left);
}

void WZorvaToolBar::FitItemsToHeight(CRect& rect) {
    const int height = std::min(rect.Height(), GetVirtualScreenRect().Height());
    const CSize size =
        FitLayoutToHeight(GetLayoutItems(m_dock.position), GetLayoutRules(m_dock.position), height);
    rect = CRect(rect.TopLeft(), size);
}

void WZorvaToolBar::FitItemsToWidth(CRect& rect) {
    PositionItems(&rect, FALSE, m_dock.position);
    FitItemsToHeight(rect);
}

void WZorvaToolBar::FitFloatingBarToScreen(CRect rect) {
    const CFrameWnd* frame = GetFloatingFrame();
    if (!frame || frame->GetWindowRect().Height() <= GetVirtualScreenRect().Height()) return;
    FitItemsToHeight(rect);
    m_dock.floatWidth = rect.Width();
}

void WZorvaToolBar::RepositionItems() {
    CRect rect = GetLayoutRect();
    if (rect.IsRectEmpty()) return;
    UpdateItemSizes();
    PositionItems(&rect, TRUE, m_dock.position);
    Invalidate();
}

void WZorvaToolBar::UpdateToolBar(UINT flags) {
    if (flags & kUpdateOrientation) UpdateOrientation(IsHorizontal());
    if (flags & kUpdateItemSizes) UpdateItemSizes();

    if (CRect rect = GetLayoutRect(); !rect.IsRectEmpty()) {
        if (flags & kUpdatePositions) PositionItems(&rect, TRUE, m_dock.position);
        if (flags & kUpdateFrameLayout) {
            FitFloatingBarToScreen(rect);
            if (CFrameWnd* parent = GetParentFrame()) parent->RecalcLayout();
        }
        Invalidate();
    }

    CWinApp* app = AfxGetApp();
    if (app && ((flags & kUpdateCommandStates) || m_bCust)) app->OnIdle(0);
}

void WZorvaToolBar::OnWindowPosChanged(WINDOWPOS* position) {
    CControlBar::OnWindowPosChanged(position);
    if (!(position->flags & SWP_NOSIZE)) RepositionItems();
}
