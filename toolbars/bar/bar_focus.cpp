// The keyboard focus in the bars.
#include "zrvui/toolbars/toolbar.h"

#include "zrvui/toolbars/status_bar.h"

namespace {

// Goes once round the bar from the item at `start`. A call may change the list, or end the bar.
void CallEnabledItems(WZorvaToolBar& bar, int start, void (WZorvaToolBarItem::*operation)()) {
    const Watch<WZorvaToolBar> alive(&bar);
    // The bar object can outlive its window, so both are tested before each step.
    for (int step = 0; alive && bar.m_hWnd; ++step) {
        const WTBIArray* items = bar.GetItemArray();
        if (!items || step >= items->GetSize()) return;
        // List and size are read afresh at each step, since the last call may have changed them.
        // With start 3 and five items the order is 3, 4, 0, 1, 2.
        WZorvaToolBarItem* item = items->GetAt((start + step) % items->GetSize());
        if (item->IsItemEnabled()) (item->*operation)();
    }
}

}  // namespace

void WZorvaToolBar::SetFocusItem(WZorvaToolBarItem* item) {
    // The new item is stored before the old one is told, so a handler that looks at the focus item
    // already sees the new one. Null just clears the focus.
    if (WZorvaToolBarItem* old = std::exchange(m_input.focus, item)) old->OnTBKillFocus(nullptr);
    if (item) item->SetItemFocus();
}

void WZorvaToolBar::OnKillFocus(CWnd* /*newWindow*/) {
    // The item is told but stays the focus item.
    if (m_input.focus) m_input.focus->OnTBKillFocus(nullptr);
}

bool WZorvaToolBar::ContainsFocus() const {
    const HWND focus = ::GetFocus();
    // An item's own window is a child of the bar, so focus in it counts as well.
    return focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

WZorvaToolBar* WZorvaToolBar::GetToolBarWithFocus(CWnd* frame) {
    for (WZorvaToolBar* bar : BarsOf(frame)) {
        if (bar->ContainsFocus()) return bar;
    }
    return m_pStatusBar && m_pStatusBar->ContainsFocus() ? m_pStatusBar : nullptr;
}

void WZorvaToolBar::OkItems() {
    // Held before the calls, because an item's Ok may destroy this bar or its parent. The parent
    // is served even if this bar has no item that takes the focus.
    const Watch<WZorvaToolBar> parent(dynamic_cast<WZorvaToolBar*>(GetParent()));
    if (WZorvaToolBarItem* first = GetFirstItem())
        CallEnabledItems(*this, IndexFromItem(first), &WZorvaToolBarItem::Ok);
    if (parent) parent->OkItems();
}

void WZorvaToolBar::CancelItems() {
    CallEnabledItems(*this, 0, &WZorvaToolBarItem::Cancel);
}

void WZorvaToolBar::ProcessItemKeyDown(const MSG& message) {
    if (message.wParam == VK_TAB) {
        // GetKeyState is negative while a key is down, so Shift makes the step go backwards.
        const bool forward = GetKeyState(VK_SHIFT) >= 0;
        return GetKeyState(VK_CONTROL) < 0 ? ChangeToolBarFocus(forward)
                                           : TabToNextItem(message.hwnd, forward);
    }

    // The items' handlers may destroy the frame, so it is tested again before it gets the focus.
    const Watch<CFrameWnd> frame(m_frame);
    if (message.wParam == VK_ESCAPE) {
        CancelItems();
    } else {
        // A window item can have the keyboard focus without being the focus item.
        if (m_input.focus && !m_input.focus->GetShouldProcessOk()) return;
        OkItems();
    }
    if (frame) frame->SetFocus();
}

void WZorvaToolBar::TabToNextItem(HWND from, bool forward) {
    // If the bar's own window has the focus, the focus item is current; otherwise the focused
    // window is matched to an item by its place.
    WZorvaToolBarItem* current = from == m_hWnd ? m_input.focus : ItemAtCenterOf(::GetFocus());
    if (!current) current = GetFirstItem();
    WZorvaToolBarItem* next = current ? GetNextFocusItem(current, forward) : nullptr;
    if (!next) {
        if (m_frame) m_frame->SetFocus();
    } else if (next == current && current->ItemHasFocus()) {
        // Focusing the item afresh would undo the step that the focus took inside it.
        m_input.focus = current;
    } else {
        SetFocusItem(next);
    }
}

WZorvaToolBarItem* WZorvaToolBar::ItemAtCenterOf(HWND window) {
    CRect rect;
    // Going by the window's centre also finds the item for a window nested inside the item's own.
    return ::GetWindowRect(window, &rect) ? ItemFromPoint(ScreenToClient(rect.CenterPoint())) : nullptr;
}
