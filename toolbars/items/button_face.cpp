// How large a button is, and how it is painted.
#include <algorithm>

#include "framework/thread.h"
#include "toolbars/images/button_text.h"
#include "zrvui/toolbars/button.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr int kImageTextGap = 3;
constexpr int kTextMargin = 2;

// Where a button's image comes from: its cell in the bar's strips, unless it has a bitmap of its own for
// the layout.
struct FaceImage {
    int row = 0;
    int column = 0;
    HBITMAP own = nullptr;
    BOOL exact = FALSE;  // Cleared when a small bitmap stands in for a large one.
};

FaceImage FaceImageOf(WZorvaToolBarButton& button, UINT layout) {
    FaceImage image;
    button.GetBitmapIndex(image.row, image.column);
    image.own = button.GetButtonBitmapHelper(layout, image.exact);
    return image;
}

// The length and the height of one line of text, with the room of a character at either end.
CSize MeasureText(const CDC& dc, const CString& text, DockPosition position) {
    const ScopedSelect font(dc, GetButtonFont(position));
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    return dc.GetTextExtent(text.Str()) + CSize(2 * metrics.tmAveCharWidth, 0);
}

// The reference point that centres text whose unrotated size is `extent`.
CPoint CenterText(const CRect& rect, CSize extent, DockPosition position) {
    CSize reach = -extent;
    if (position == DockPosition::Left) reach = CSize(-extent.cy, extent.cx);
    if (position == DockPosition::Right) reach = CSize(extent.cy, -extent.cx);
    return CPoint(std::max((rect.left + rect.right + reach.cx) / 2, rect.left + kTextMargin),
                  std::max((rect.top + rect.bottom + reach.cy) / 2, rect.top + kTextMargin));
}

UINT LayoutOfBar(const WZorvaToolBar& bar) {
    UINT layout = kLayoutHuge;
    if (bar.IsButtonLarge()) layout = kLayoutLarge;
    if (bar.IsButtonSmall()) layout = kLayoutSmall;
    if (bar.IsBmpTextBtn()) layout |= bar.IsBmpTextBtnVert() ? kLayoutTextBelow : kLayoutTextBeside;
    return layout;
}

ZTB_BTNBMP_SIZE BitmapSizeOfLayout(UINT layout) {
    if (layout & kLayoutSmall) return ZTB_BTNBMP_SMALL;
    return layout & kLayoutLarge ? ZTB_BTNBMP_LARGE : ZTB_BTNBMP_HUGE;
}

}  // namespace

bool WZorvaToolBarButton::IsOnImageAndTextBar() const {
    return GetParentBar() && GetParentBar()->IsBmpTextBtn();
}

void WZorvaToolBarButton::GetStandardButtonDimensions(int& width, int& height) const {
    const WZorvaToolBar* bar = GetParentBar();
    if (!bar || !(bar->GetTBStyle() & kBarButtonSizeMask)) return;
    const CSize size = ButtonSizeOfStyle(bar->GetTBStyle());
    width = size.cx;
    height = size.cy;
}

void WZorvaToolBarButton::SetItemSize(int /*width*/, int /*height*/) {
    GetStandardButtonDimensions(m_width, m_height);
    m_vertRect.right = m_vertRect.left + m_width;
    m_horzRect.bottom = m_horzRect.top + m_height;
    CalculateItemSizes();
}

void WZorvaToolBarButton::CalculateItemSizes() {
    const CSize standard(m_width, m_height);
    m_rightTextSize = m_leftTextSize = standard;
    if (!IsButtonTextShown()) {
        m_horzRect = CRect(m_horzRect.TopLeft(), standard);
        m_vertRect = CRect(m_vertRect.TopLeft(), standard);
        return;
    }

    const CClientDC dc(AfxGetMainWnd());
    const CString& text = GetLargestButtonText();
    const CSize least = IsOnImageAndTextBar() ? standard : CSize();
    const auto measureRotated = [&](DockPosition side) {
        const CSize line = MeasureText(dc, text, side);
        return CSize(line.cy + kTextMargin, std::max(line.cx, least.cy));
    };
    m_rightTextSize = measureRotated(DockPosition::Right);
    m_leftTextSize = measureRotated(DockPosition::Left);

    const CSize line = MeasureText(dc, text, DockPosition::Top);
    CSize size(std::max(line.cx, least.cx), m_horzRect.Height());
    if (IsOnImageAndTextBar() && !m_textOnly) {
        size.cy = m_height;
        size += GetParentBar()->IsBmpTextBtnVert() ? CSize(0, line.cy + kImageTextGap)
                                                   : CSize(m_width + kImageTextGap, 0);
    }
    m_horzRect = CRect(m_horzRect.TopLeft(), size);
}

void WZorvaToolBarButton::GetToolBarItemRect(CRect* rect, DockPosition position) {
    position = ResolvePosition(position);
    if (!IsVerticalPosition(position) || !IsButtonTextShown()) {
        *rect = m_horzRect;
        return;
    }
    CSize size = position == DockPosition::Right ? m_rightTextSize : m_leftTextSize;
    if (GetParentBar() && GetParentBar()->IsBmpTextBtnVert()) {
        size.cx += m_height;
    } else if (IsOnImageAndTextBar()) {
        // Text beside the image follows it along the bar, which is no wider for it.
        size = CSize(m_width, size.cy + m_height);
    }
    m_vertRect = CRect(m_vertRect.TopLeft(), size);
    *rect = m_vertRect;
}

void WZorvaToolBarButton::GetButtonAppearenceStyle(UINT& state, UINT& layout) {
    const bool focused = ItemHasFocus();
    const bool checked = m_checkState == BST_CHECKED;
    state = GetBarLook();
    if (focused) state |= kButtonFocused;
    if (!m_enabled) state |= kButtonDisabled;
    if (m_checkState == BST_INDETERMINATE) state |= kButtonIndeterminate;
    if (m_pressed || (checked && m_hot)) {
        state |= kButtonPressed;
    } else if (checked) {
        state |= kButtonChecked;
    }
    if ((state & kButtonFlat) && !m_hot && !focused) state |= kButtonAtRest;
    if (!IsOnImageAndTextBar() && !m_textOnly) state |= kButtonCentered;

    // A flyout with a separate arrow part leaves the frame to that part.
    if (!IsFlyout()) {
        state |= kButtonFramed;
    } else if (ShowCornerArrow()) {
        state |= kButtonFramed | kButtonCornerArrow;
    }

    layout = LayoutOfBar(*GetParentBar());
    if (m_dockPosition == DockPosition::Left) layout |= kLayoutDockedLeft;
    if (m_dockPosition == DockPosition::Right) layout |= kLayoutDockedRight;
}

void WZorvaToolBarButton::GetBitmapIndex(int& first, int& second) {
    first = m_firstBitmapIndex;
    second = m_secondBitmapIndex;
}

HBITMAP WZorvaToolBarButton::GetButtonBitmapHelper(UINT layout, BOOL& exact) {
    const ZTB_BTNBMP_SIZE size = BitmapSizeOfLayout(layout);
    exact = TRUE;
    HBITMAP bitmap = GetButtonBitmap(size);
    if (!bitmap && size == ZTB_BTNBMP_LARGE) {
        bitmap = GetButtonBitmap(ZTB_BTNBMP_SMALL);
        exact = !bitmap;
    }
    return bitmap;
}

bool WZorvaToolBarButton::HasOwnBitmap() {
    BOOL exact = FALSE;
    return GetButtonBitmapHelper(LayoutOfBar(*GetParentBar()), exact) != nullptr;
}

void WZorvaToolBarButton::Draw(CDC* dc) {
    if (!IsItemVisible()) return;
    CRect rect = GetRect(DockPosition::Current);
    DrawButton(dc, rect);
}

void WZorvaToolBarButton::DrawButton(CDC* dc, CRect& rect) {
    UINT state = 0;
    UINT layout = 0;
    GetButtonAppearenceStyle(state, layout);
    DrawFace(*dc, rect, state, layout);
}

CRect WZorvaToolBarButton::GetImageArea(const CRect& rect) const {
    CRect area = rect;
    if (IsHorizontal() == GetParentBar()->IsBmpTextBtnVert()) {
        area.bottom = area.top + m_height;
    } else if (m_dockPosition == DockPosition::Right) {
        area.left = area.right - m_width;
    } else {
        area.right = area.left + m_width;
    }
    return area;
}

void WZorvaToolBarButton::DrawFace(CDC& dc, const CRect& rect, UINT state, UINT layout) {
    WTBBitmapManager* bitmaps = GetParentBar()->GetBitmapManager();
    if (!bitmaps) return;
    if (!IsButtonTextShown()) return DrawImageFace(dc, rect, state, layout);

    const FaceImage image = FaceImageOf(*this, layout);
    const BYTE* custom = m_customImage ? m_customImage->data() : nullptr;

    if (IsOnImageAndTextBar() && !m_textOnly && !m_imageOnly) {
        bitmaps->DrawButton(dc, rect, GetImageArea(rect), image.row, image.column, custom,
                            sizeof(ButtonImage), GetButtonText(), state, layout, image.own, image.exact);
    } else {
        bitmaps->DrawButton(dc, rect, CRect(), 0, 0, nullptr, 0, GetButtonText(), state,
                            layout | kLayoutTextOnly, image.own, image.exact);
    }
}

void WZorvaToolBarButton::DrawImageFace(CDC& dc, const CRect& rect, UINT state, UINT layout) {
    WTBBitmapManager* bitmaps = GetParentBar()->GetBitmapManager();
    if (!bitmaps) return;
    if (m_customImage) {
        bitmaps->DrawCustomizedButton(dc, rect, m_customImage->data(), sizeof(ButtonImage), state, layout);
        return;
    }

    const FaceImage image = FaceImageOf(*this, layout);
    bitmaps->DrawButton(dc, rect, image.row, image.column, state, layout, image.own, image.exact);
}

void WZorvaToolBarButton::DrawTextButton(CDC* dc, CRect* rect, UINT state) {
    CRect inside = *rect;
    WStateBitmap::DrawButtonFrame(*dc, inside, state | kButtonFramed);

    const DockPosition position = GetRotatedButtonFont(m_dockPosition) ? m_dockPosition : DockPosition::Top;
    const ScopedClip clip(*dc, inside);
    const ScopedSelect font(*dc, GetButtonFont(position));
    const CString& text = GetButtonText();
    const CPoint origin = CenterText(*rect, dc->GetTextExtent(text.Str()), position);
    DrawTextPasses(*dc, WStateBitmap::IsDisabled(state), COLOR_GRAYTEXT, [&](CSize offset) {
        TextOut(*dc, origin.x + offset.cx, origin.y + offset.cy, text, text.GetLength());
    });
}
