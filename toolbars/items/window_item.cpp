#include "zrvui/toolbars/window_item.h"

#include "controls/messages.h"
#include "toolbars/images/button_text.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr WZorvaToolBarWindowItem::LABEL_POS kLabelPositions[] = {WZorvaToolBarWindowItem::kLabelBefore,
                                                                  WZorvaToolBarWindowItem::kLabelAfter};

}  // namespace

void WZorvaToolBarWindowItem::InitItem() {
    for (Label& label : m_labels) {
        if (label.text) {
            const CClientDC dc(GetParentBar());
            const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
            label.size = dc.GetTextExtent(label.text->Str());
        } else if (label.bitmap) {
            label.size = label.bitmap->Size();
        }
    }
}

void WZorvaToolBarWindowItem::DiscardZorvaToolBarItem() {
    if (HasWindow()) m_window->DestroyWindow();
}

int WZorvaToolBarWindowItem::GetLabelRoom(LABEL_POS position) const {
    const int width = m_labels[position].size.cx;
    return width == 0 ? 0 : width + static_cast<int>(m_unLabelMargin);
}

void WZorvaToolBarWindowItem::GetCaptionRect(LABEL_POS position, CRect& rect) {
    rect = GetRect(DockPosition::Current);
    const int width = IsHorizontal() ? m_labels[position].size.cx : 0;
    if (position == kLabelBefore) {
        rect.right = rect.left + width;
    } else {
        rect.left = rect.right - width;
    }
}

void WZorvaToolBarWindowItem::Draw(CDC* dc) {
    if (!IsHorizontal() || !IsItemVisible()) return;
    for (const LABEL_POS position : kLabelPositions) {
        if (IsLabelText(position)) {
            DrawTextLabel(position, *dc);
        } else if (IsLabelBitmap(position)) {
            DrawBitmapLabel(position, *dc);
        }
    }
}

void WZorvaToolBarWindowItem::DrawTextLabel(LABEL_POS position, CDC& dc) {
    CRect caption;
    GetCaptionRect(position, caption);
    const CString text = m_labels[position].text.value_or("");
    const UINT format =
        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (position == kLabelBefore ? DT_LEFT : DT_RIGHT);

    const ScopedDCState restore(dc);
    const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
    DrawTextPasses(dc, !IsItemEnabled(), COLOR_GRAYTEXT,
                   [&](CSize offset) { DrawText(dc, text, text.GetLength(), caption + offset, format); });
}

void WZorvaToolBarWindowItem::DrawBitmapLabel(LABEL_POS position, CDC& dc) {
    WTBBitmapManager* bitmaps = GetParentBar()->GetBitmapManager();
    if (!bitmaps) return;
    CRect caption;
    GetCaptionRect(position, caption);
    bitmaps->DrawLabel(dc, caption, m_labels[position].bitmap.value_or(CRect()), IsItemEnabled(), FALSE);
}

void WZorvaToolBarWindowItem::InvalidateCaption() {
    for (const LABEL_POS position : kLabelPositions) {
        if (!HasLabel(position)) continue;
        CRect caption;
        GetCaptionRect(position, caption);
        GetParentBar()->InvalidateRect(caption);
    }
}

void WZorvaToolBarWindowItem::DrawSelection(CDC* dc) {
    if (!IsCreated() || !HasWindow()) return;
    // A window that painted later would cover the selection.
    m_window->UpdateWindow();
    WZorvaToolBarItem::DrawSelection(dc);
}

void WZorvaToolBarWindowItem::GetToolBarItemRect(CRect* rect, DockPosition position) {
    position = ResolvePosition(position);
    CRect& own = IsVerticalPosition(position) ? m_vertRect : m_horzRect;
    if (HasWindow() && position == m_dockPosition)
        own = CRect(own.TopLeft(), m_window->GetWindowRect().Size());

    *rect = own;
    if (!IsVerticalPosition(position))
        rect->InflateRect(GetLabelRoom(kLabelBefore), 0, GetLabelRoom(kLabelAfter), 0);
}

void WZorvaToolBarWindowItem::SetPosition(CPoint topLeft) {
    if (IsHorizontal()) topLeft.x += GetLabelRoom(kLabelBefore);
    m_horzRect.MoveToXY(topLeft);
    m_vertRect.MoveToXY(topLeft);
    if (HasWindow()) m_window->SetWindowPos(HWND_TOP, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOREDRAW);
}

int WZorvaToolBarWindowItem::GetMinimumLength() {
    if (!HasLabel(kLabelBefore) && !HasLabel(kLabelAfter)) return WZorvaToolBarItem::GetMinimumLength();
    return m_labels[kLabelBefore].size.cx + m_labels[kLabelAfter].size.cx;
}

void WZorvaToolBarWindowItem::SetItemLength(int length) {
    if (IsHorizontal()) {
        const int labels = GetLabelRoom(kLabelBefore) + GetLabelRoom(kLabelAfter);
        m_horzRect.right = m_horzRect.left + std::max(length - labels, 0);
    } else {
        m_vertRect.bottom = m_vertRect.top + length;
    }
    if (HasWindow()) SizeChild(*m_window, (IsHorizontal() ? m_horzRect : m_vertRect).Size());
}

void WZorvaToolBarWindowItem::SizeChild(CWnd& window, CSize size) {
    window.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
}

void WZorvaToolBarWindowItem::ShowChild(CWnd& window, BOOL show) {
    const UINT change = show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    window.SetWindowPos(nullptr, 0, 0, 0, 0, change | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
}

void WZorvaToolBarWindowItem::ShowItem(BOOL show) {
    if (!IsCreated() || !HasWindow()) return;
    InvalidateCaption();
    ShowChild(*m_window, show);
}

BOOL WZorvaToolBarWindowItem::IsItemVisible() {
    return IsCreated() && HasWindow() && m_window->IsWindowVisible();
}

void WZorvaToolBarWindowItem::EnableItem(BOOL enable) {
    if (!HasWindow() || !enable == !IsItemEnabled()) return;
    m_window->EnableWindow(enable);
    InvalidateCaption();
}

BOOL WZorvaToolBarWindowItem::IsItemEnabled() {
    return IsCreated() && HasWindow() && m_window->IsWindowEnabled();
}

BOOL WZorvaToolBarWindowItem::ItemHasFocus() {
    const HWND focus = GetFocus();
    return HasWindow() && (focus == m_window->m_hWnd || IsChild(*m_window, focus));
}

void WZorvaToolBarWindowItem::SetItemText(const char* text) {
    if (HasWindow()) m_window->SetWindowText(text);
}

void WZorvaToolBarWindowItem::SetItemFont(HFONT font) {
    if (HasWindow()) m_window->SetFont(font, FALSE);
}

BOOL WZorvaToolBarWindowItem::OnTBLButtonDown(UINT /*flags*/, CPoint point) {
    for (const LABEL_POS position : kLabelPositions) {
        CRect caption;
        GetCaptionRect(position, caption);
        if (!caption.PtInRect(point)) continue;
        GetParentBar()->StartDrag(GetParentBar()->ClientToScreen(point));
        return TRUE;
    }
    return FALSE;
}

void WZorvaToolBarWindowItem::OnTBMouseEnter() {
    if (HasWindow()) m_window->PostMessage(kMsgMouseEnter);
}

void WZorvaToolBarWindowItem::OnTBMouseLeave() {
    if (HasWindow()) m_window->PostMessage(kMsgMouseLeave);
}

WZorvaToolBarItem* WZorvaToolBarWnd::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarWnd>();
}

WZorvaToolBarItem* WZorvaToolBarProgress::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarProgress>();
}

WZorvaToolBarItem* WZorvaToolBarStatic::ConstructItem() {
    return NewToolBarItem<WZorvaToolBarStatic>();
}
