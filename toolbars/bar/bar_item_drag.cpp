// Dragging an item from bar to bar. The bar that takes the drop makes a copy; the bar that the item came from
// then removes it, unless the user asked for a copy.
#include "zrvui/toolbars/toolbar.h"

#include <cstdlib>
#include <utility>

#include "controls/drag_payload.h"
#include "controls/drag_source.h"
#include "framework/app.h"
#include "framework/module.h"
#include "toolbars/bar/drop_marker.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/flyout_button.h"
#include "zrvui/toolbars/resources.h"

namespace {

// The data of the format cfZorvaToolbarButton.
struct ItemPayload {
    CWinApp* app;
    WZorvaToolBarItem* item;  // The primary of its pair.
    POINT grab;               // In the client coordinates of the item's bar.
};

// Messages are handled during a drag, so the host may destroy the item that the payload points to.
Watch<WZorvaToolBarItem> g_draggedItem;
// What the last hit test wants the pointer to look like, if anything special.
HCURSOR g_shiftCursor = nullptr;

std::optional<ItemPayload> ReadPayload(const COleDataObject* data) {
    const auto payload = ReadOwnPayload<ItemPayload>(data, WZorvaToolBarItem::cfZorvaToolbarButton);
    const bool valid =
        payload && payload->app == AfxGetApp() && g_draggedItem && payload->item == g_draggedItem;
    return valid ? payload : std::nullopt;
}

// Nothing unless the point lies beside the dragged item itself. Then -1, 0 or 1: towards the start of the
// bar, too close to the press to count, or towards the end.
std::optional<int> ShiftDirection(WZorvaToolBar& bar, const ItemPayload& payload, CPoint point) {
    WZorvaToolBarItem* previous = nullptr;
    WZorvaToolBarItem* next = nullptr;
    bar.GetDropTargets(previous, next, point);
    const auto isDragged = [&](WZorvaToolBarItem* item) {
        return item && ItemPair(*item).Primary() == payload.item;
    };
    if (!isDragged(previous) && !isDragged(next)) return std::nullopt;

    const int distance = bar.IsSingleColumn() ? point.y - payload.grab.y : point.x - payload.grab.x;
    return std::abs(distance) <= 1 ? 0 : distance / std::abs(distance);
}

HCURSOR LoadShiftCursor(int direction, bool column) {
    if (direction == 0) return nullptr;
    if (column) return LoadResourceCursor(direction < 0 ? IDC_ZRVUI_SHIFT_UP : IDC_ZRVUI_SHIFT_DOWN);
    return LoadResourceCursor(direction < 0 ? IDC_ZRVUI_SHIFT_LEFT : IDC_ZRVUI_SHIFT_RIGHT);
}

}  // namespace

class WZorvaToolBar::WDragSourceManagerMultiLitterToolbarItem : public WDragSourceManagerMultiLitter {
public:
    HRESULT GiveFeedback(DROPEFFECT effect) override {
        const HRESULT answer = WDragSourceManagerMultiLitter::GiveFeedback(effect);
        const HCURSOR cursor = std::exchange(g_shiftCursor, nullptr);
        if (!cursor || !(effect & DROPEFFECT_MOVE)) return answer;
        SetCursor(cursor);
        return S_OK;
    }
};

BOOL WZorvaToolBar::DragBegin(CPoint point) {
    const Watch<WZorvaToolBarItem> item = ItemFromPoint(point);
    if (!item) return FALSE;
    // Unless the system hears of the press, it may take the release of Alt for a call to the menu bar.
    ::DefWindowProc(m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    if (CanSizeItem(item, point)) {
        StartItemResize(ClientToScreen(point));
        return TRUE;
    }
    if (item->IsSpacer()) return FALSE;

    SelectItem(item, TRUE);
    const ScopedValue dragged(g_draggedItem, ItemPair(*item).Primary());
    COleDataSource data;
    CachePayload(data, WZorvaToolBarItem::cfZorvaToolbarButton,
                 ItemPayload{AfxGetApp(), g_draggedItem, point});

    const DROPEFFECT effects = DROPEFFECT_COPY | (IsReadOnly() ? 0 : DROPEFFECT_MOVE | kDropEffectLitter);
    WDragSourceManagerMultiLitterToolbarItem source;
    source.SetLittering(effects);
    const Watch<WZorvaToolBar> self(this);
    const DROPEFFECT dropped = data.DoDragDrop(effects | kDropEffectLitter, nullptr, source);
    // Callers go on using the bar after FALSE.
    if (!source.IsDragged()) return !self;

    if (item) FinishItemDrag(*item, dropped, source.GetLitterEffect());
    if (self) MarkChanged();
    if (!InCustomizeMode()) DeleteFlyout();
    return TRUE;
}

void WZorvaToolBar::FinishItemDrag(WZorvaToolBarItem& item, DROPEFFECT dropped, DROPEFFECT littered) {
    if (IsCustomizeDialog()) {
        if (littered & (DROPEFFECT_MOVE | DROPEFFECT_COPY)) MakeToolBarAtPointer(item);
    } else if (dropped == DROPEFFECT_MOVE || (littered & (DROPEFFECT_MOVE | kDropEffectLitter))) {
        NotifyItemChange(AppNotification::ItemDraggedOff, item);
        RemoveItem(&item);
        UpdateToolBar();
    }
}

void WZorvaToolBar::MakeToolBarAtPointer(WZorvaToolBarItem& item) {
    CPoint pointer;
    GetCursorPos(&pointer);
    if (FromHandle(GetAncestor(m_hWnd, GA_ROOT))->GetWindowRect().PtInRect(pointer)) return;

    CString name;
    GetUniqueName(m_frame, name);
    const CSize cell = GetFirstBarCell(m_frame, m_cell);
    const CSize inset(GetMargin(kEdgeLeftRight, m_dock.position),
                      GetMargin(kEdgeTopBottom, m_dock.position) + GetSystemMetrics(SM_CYSMCAPTION));
    NewToolBar(m_frame, name, cell.cx, cell.cy, pointer - inset, TRUE, &item);
}

BOOL WZorvaToolBar::IsDataAcceptable(COleDataObject* data) {
    return ReadPayload(data).has_value();
}

DROPEFFECT WZorvaToolBar::DropHitTest(CPoint point, std::unique_ptr<WHilite>& hilite) {
    const auto payload = ReadPayload(GetDragData());
    if (!payload) return DROPEFFECT_NONE;
    if (!IsOpenFlyout() && !payload->item->GetParentBar()->IsOpenFlyout()) OfferFlyoutAt(point);
    if (IsReadOnly() || (IsOpenFlyout() && payload->item->IsFlyout())) return DROPEFFECT_NONE;

    if (const auto direction = ShiftDirection(*this, *payload, point)) {
        g_shiftCursor = LoadShiftCursor(*direction, IsSingleColumn());
        return DROPEFFECT_MOVE;
    }
    int flag = 0;
    hilite = std::make_unique<WToolbarHilite>(*this, ClosestTargetFromPoint(point, flag));
    return DROPEFFECT_COPY | DROPEFFECT_MOVE;
}

void WZorvaToolBar::OfferFlyoutAt(CPoint point) {
    auto* button = dynamic_cast<WZorvaFlyoutButton*>(ItemFromPoint(point));
    if (!button || !button->IsFlyout()) return DeleteFlyout();

    UINT barId = 0;
    const bool showsItsBar = m_pFlyout && GetFlyoutToolBarID(m_frame, button->GetID(), barId) &&
                             barId == m_pFlyout->GetToolbarID();
    if (!showsItsBar && button != m_pFlyoutButton) button->CreateFlyout(point);
}

BOOL WZorvaToolBar::OnDrop(COleDataObject* data, DROPEFFECT /*effect*/, CPoint point) {
    OnDragLeave();
    const auto payload = ReadPayload(data);
    if (!payload) return FALSE;

    WZorvaToolBarItem* inserted = nullptr;
    if (const auto direction = ShiftDirection(*this, *payload, point)) {
        if (*direction != 0) ShiftItem(*direction > 0, ItemPair(*payload->item).For(IsHorizontal()));
    } else {
        inserted = InsertItem(point, payload->item);
    }
    if (inserted) {
        MarkChanged();
        NotifyItemChange(AppNotification::ItemDropped, *inserted);
    }
    UpdateToolBar();
    return inserted != nullptr;
}
