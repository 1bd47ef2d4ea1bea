// Resizing the selected item by its trailing edge. An outline follows the pointer, and the item takes its
// length when the button is released.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "framework/tracking_loop.h"

namespace {

constexpr int kResizeEdge = 3;
constexpr int kOutlineThickness = 3;

}  // namespace

HCURSOR WZorvaToolBar::m_hOldCursor = nullptr;

BOOL WZorvaToolBar::CanSizeItem(WZorvaToolBarItem* item, CPoint point) {
    if (!item || item != m_pSelectedItem || !item->IsSizeable() || IsReadOnly()) return FALSE;
    const CRect rect = item->GetRect(m_dock.position);
    return IsHorizontal() ? point.x >= rect.right - kResizeEdge : point.y >= rect.bottom - kResizeEdge;
}

BOOL WZorvaToolBar::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    if (!InCustomizeMode()) return CControlBar::OnSetCursor(window, hitTest, message);
    CPoint pointer;
    GetCursorPos(&pointer);
    const CPoint point = ScreenToClient(pointer);
    WZorvaToolBarItem* item = ItemFromPoint(point);
    SetCursor(item && CanSizeItem(item, point) ? GetResizeCursor() : m_hArrowCursor);
    return TRUE;
}

void WZorvaToolBar::StartItemResize(CPoint screenPoint) {
    if (!DispatchPendingPaints()) return;
    m_resize.item = ItemFromPoint(ScreenToClient(screenPoint));
    if (!m_resize.item) return;

    m_hOldCursor = SetCursor(GetResizeCursor());
    m_resize.rect = ClientToScreen(m_resize.item->GetRect(m_dock.position));
    DrawThickFocusRect(m_resize.screen.emplace(), m_resize.rect);
    TrackItemResize();
}

BOOL WZorvaToolBar::TrackItemResize() {
    if (::GetCapture()) {
        CancelItemResize();
        return FALSE;
    }

    const Watch<WZorvaToolBar> self(this);
    CPoint pointer;
    SetCapture();
    const bool released = RunTrackingLoop(m_hWnd, [&](const MSG& message) {
        pointer = message.pt;
        if (message.message == WM_MOUSEMOVE) ResizeItem(pointer);
        if (message.message == WM_LBUTTONDOWN) return Tracking::Cancel;
        return message.message == WM_RBUTTONUP ? Tracking::Finish : UsualDragRule(message);
    });

    if (released) {
        EndItemResize(pointer);
    } else if (self) {
        CancelItemResize();
    }
    return released;
}

void WZorvaToolBar::ResizeItem(CPoint screenPoint) {
    CRect rect = m_resize.rect;
    const int minimum = m_resize.item->GetMinimumLength();
    if (IsHorizontal()) {
        rect.right = screenPoint.x;
        m_resize.item->QueryItemLength(&rect);
        rect.right = std::max(rect.right, rect.left + minimum);
    } else {
        rect.bottom = std::max(screenPoint.y, rect.top + minimum);
    }
    MoveResizeOutline(rect);
}

void WZorvaToolBar::MoveResizeOutline(const CRect& screenRect) {
    if (!m_resize.screen) return;
    DrawThickFocusRect(*m_resize.screen, m_resize.rect);
    m_resize.rect = screenRect;
    DrawThickFocusRect(*m_resize.screen, m_resize.rect);
}

void WZorvaToolBar::EndItemResize(CPoint /*screenPoint*/) {
    WZorvaToolBarItem* item = m_resize.item;
    CancelItemResize();
    if (!item) return;
    item->SetItemLength(IsHorizontal() ? m_resize.rect.Width() : m_resize.rect.Height());
    MarkChanged();
    UpdateToolBar();
}

void WZorvaToolBar::CancelItemResize() {
    m_resize.item = nullptr;
    if (!m_resize.screen) return;
    DrawThickFocusRect(*m_resize.screen, m_resize.rect);
    m_resize.screen.reset();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    SetCursor(m_hOldCursor);
}

void WZorvaToolBar::DrawThickFocusRect(HDC dc, CRect rect) {
    for (int line = 0; line < kOutlineThickness && !rect.IsRectEmpty(); ++line) {
        ::DrawFocusRect(dc, &rect);
        rect.DeflateRect(1, 1);
    }
}
