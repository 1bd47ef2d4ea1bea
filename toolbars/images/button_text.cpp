#include "toolbars/images/button_text.h"

#include "framework/dc.h"
#include "framework/thread.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/bitmap_manager.h"

namespace {

DockPosition PositionOfLayout(UINT layout) {
    if (layout & kLayoutDockedRight) return DockPosition::Right;
    return layout & kLayoutDockedLeft ? DockPosition::Left : DockPosition::Top;
}

// The reference point of rotated text whose unrotated size is `extent`.
CPoint PlaceRotatedText(const CRect& rect, CSize extent, DockPosition position) {
    const int margin = (rect.Height() - extent.cx) / 2;
    if (position == DockPosition::Right) return CPoint(rect.right, rect.top + margin);
    return CPoint(rect.left + (rect.Width() - extent.cy) / 2, rect.bottom - margin);
}

void DrawTextHelper(CDC& dc, const CString& text, CRect rect, DockPosition position) {
    if (GetRotatedButtonFont(position)) {
        const CPoint origin = PlaceRotatedText(rect, dc.GetTextExtent(text.Str()), position);
        ExtTextOut(dc, origin.x, origin.y, 0, nullptr, text, text.GetLength(), nullptr);
    } else {
        DrawText(dc, text, text.GetLength(), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

}  // namespace

HFONT GetRotatedButtonFont(DockPosition position) {
    WZrvUiData* data = GetZrvUiData();
    if (!data || !IsVerticalPosition(position)) return nullptr;
    return position == DockPosition::Right ? data->GetTopToBottomFont() : data->GetBottomToTopFont();
}

HFONT GetButtonFont(DockPosition position) {
    if (const HFONT rotated = GetRotatedButtonFont(position)) return rotated;
    return GetZrvUiData() ? GetZrvUiData()->GetDialogFont() : nullptr;
}

void WTBBitmapManager::DrawButtonText(CDC& dc, const CString& text, const CRect& rect, UINT state,
                                      UINT layout) {
    const DockPosition position = PositionOfLayout(layout);
    const ScopedDCState restore(dc);
    const ScopedSelect font(dc, GetButtonFont(position));
    DrawTextPasses(dc, WStateBitmap::IsDisabled(state), COLOR_BTNSHADOW,
                   [&](CSize offset) { DrawTextHelper(dc, text, rect + offset, position); });
}

int WTBBitmapManager::GetButtonTextHeight(UINT layout) {
    constexpr int kPadding = 2;
    if (!GetZrvUiData()) return 0;
    const CClientDC dc(AfxGetMainWnd());
    const ScopedSelect font(dc, GetButtonFont(PositionOfLayout(layout)));
    return dc.GetTextExtent("TEST").cy + kPadding;
}
