// The common and pop-up sliders on a bar, and the command menu button that paints its own face.
#include <algorithm>

#include "framework/module.h"
#include "zrvui/toolbars/control_items.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr CSize kSliderLength{75, 20};
constexpr CSize kPopUpSliderSize{60, 20};
constexpr int kImageTextGap = 4;
constexpr int kImageInset = 2;

}  // namespace

WTBICmnUISliderCtrl::WTBICmnUISliderCtrl() {
    WTBICmnUISliderCtrl::SetDefaultDimensions(kSliderLength.cx, kSliderLength.cy, kSliderLength.cy,
                                              kSliderLength.cx);
}

WZorvaToolBarItem* WTBICmnUISliderCtrl::ConstructItem() {
    return NewToolBarItem<WTBICmnUISliderCtrl>();
}

void WTBICmnUISliderCtrl::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
    const DWORD style = GetStyle();
    m_horzOnlyStyle = 0;
    if (style & kSliderTicksAbove) m_horzOnlyStyle = kSliderTicksAbove;
    if (style & kSliderTicksBoth) m_horzOnlyStyle = kSliderTicksBoth;
}

void WTBICmnUISliderCtrl::SetOrientation(DockPosition position) {
    WTBWindowItemOf::SetOrientation(position);
    if (!HasWindow()) return;
    const bool vertical = IsVerticalPosition(position);
    const CRect rect = vertical ? m_vertRect : m_horzRect;
    if (vertical) {
        ModifyStyle(m_horzOnlyStyle, kSliderUpright);
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_SHOWWINDOW);
    } else {
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_SHOWWINDOW);
        ModifyStyle(kSliderUpright, m_horzOnlyStyle);
    }
}

WTBICmnUIPopUpSlider::WTBICmnUIPopUpSlider() {
    WTBICmnUIPopUpSlider::SetDefaultDimensions(kPopUpSliderSize.cx, kPopUpSliderSize.cy, kPopUpSliderSize.cx,
                                               kPopUpSliderSize.cy);
}

WZorvaToolBarItem* WTBICmnUIPopUpSlider::ConstructItem() {
    return NewToolBarItem<WTBICmnUIPopUpSlider>();
}

BEGIN_MESSAGE_MAP(WTBICmdImageMenuButton, WCommandMenuButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

WZorvaToolBarItem* WTBICmdImageMenuButton::ConstructItem() {
    return NewToolBarItem<WTBICmdImageMenuButton>();
}

void WTBICmdImageMenuButton::SetItemSize(int /*width*/, int height) {
    if (!HasWindow() || GetClientRect().Height() == height) return;
    SetWindowPos(nullptr, 0, 0, GetWindowRect().Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WTBICmdImageMenuButton::OnPaint() {
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    // Drawn off the screen where it can be, so that the face does not flicker.
    const UniqueDC memory(CreateCompatibleDC(paint));
    const UniqueBitmap bitmap(memory ? CreateCompatibleBitmap(paint, client.Width(), client.Height())
                                     : nullptr);
    CDC offScreen(bitmap ? memory.Get() : paint.m_hDC);
    const ScopedSelect canvas(offScreen, bitmap ? bitmap.Get() : nullptr);
    offScreen.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    DDBDrawButton(offScreen, GetButtonAppearenceStyle());
    CRect face = client;
    face.right -= DDBGetDropDownBtnWidth();
    DrawButtonFace(offScreen, GetCurSel(), face);
    if (bitmap) BitBlt(paint, 0, 0, client.Width(), client.Height(), offScreen, 0, 0, SRCCOPY);
}

void WTBICmdImageMenuButton::DrawItem(CDC& dc, int entry, const CRect& rect, UINT state) {
    const ScopedDCState restore(dc);
    const bool inMenu = (state & kCMBItemInMenu) != 0;
    if (inMenu) dc.FillSolidRect(rect, GetSysColor(state & kCMBItemSelected ? COLOR_HIGHLIGHT : COLOR_MENU));

    const bool image = DrawButtonImage() != FALSE;
    const bool text = IsTextOnButton() != FALSE;
    const bool both = image && text;
    const CSize size = GetImageSize();
    if (image || inMenu) {
        CPoint place(rect.left + kImageInset,
                     rect.top + std::max(static_cast<int>(rect.Height() - size.cy) / 2, 0));
        if (both) place = CPoint(rect.left + (rect.Width() - size.cx) / 2, rect.top + kImageInset);
        DrawItemImage(dc, entry, CRect(place, size), state);
    }
    if (text || inMenu) {
        CRect textRect = rect;
        if (both) {
            textRect.top += size.cy + kImageTextGap;
        } else if (DrawMenuImage() && inMenu) {
            textRect.left += size.cx + kImageTextGap;
        }
        DrawItemText(dc, GetButtonText(entry), textRect, state);
    }
}

BOOL WTBICmdImageMenuButton::OnTBContextMenu(CPoint /*screenPoint*/) {
    WZorvaToolBar* bar = GetParentBar();
    if (!WZorvaToolBar::InCustomizeMode() || !bar || bar->IsReadOnly()) return FALSE;
    const UniqueMenu menu = LoadResourceMenu(IDR_ZRVUI_BUTTON_MENU);
    const HMENU popup = GetSubMenu(menu, 0);
    if (!popup) return TRUE;

    const bool imageBar = bar->IsBMPOnlyButton() != FALSE;
    const bool textBar = bar->IsTextOnlyButton() != FALSE;
    const bool bothBar = bar->IsBmpTextBtn() != FALSE;
    const bool image = DrawButtonImage() != FALSE;
    const bool text = IsTextOnButton() != FALSE;
    const bool both = image && text;
    const auto check = [popup](UINT command, bool on) {
        CheckMenuItem(popup, command, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    };
    check(ID_ZRVUI_BUTTON_TEXT_ONLY, (imageBar && text) || (bothBar && !image));
    check(ID_ZRVUI_BUTTON_IMAGE_ONLY, (textBar && image) || (bothBar && !text));
    check(ID_ZRVUI_BUTTON_BAR_STYLE, (bothBar && both) || (textBar && text) || (imageBar && image));
    EnableMenuItem(popup, ID_ZRVUI_BUTTON_EDIT, MF_BYCOMMAND | MF_GRAYED);

    const CRect window = GetWindowRect();
    const UINT choice = TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, window.left, window.bottom, 0,
                                       bar->GetSafeHwnd(), nullptr);
    const DWORD style = GetCMBStyle();
    const auto textOnly = (style & ~kCMBImageOnButton) | kCMBTextOnButton;
    const auto imageOnly = (style & ~kCMBTextOnButton) | kCMBImageOnButton;
    switch (choice) {
        case ID_ZRVUI_BUTTON_TEXT_ONLY: SetCMBStyle(textOnly); break;
        case ID_ZRVUI_BUTTON_IMAGE_ONLY: SetCMBStyle(imageOnly); break;
        case ID_ZRVUI_BUTTON_BAR_STYLE:
            if (bothBar) {
                SetCMBStyle(style | kCMBImageOnButton | kCMBTextOnButton);
            } else if (textBar) {
                SetCMBStyle(textOnly);
            } else if (imageBar) {
                SetCMBStyle(imageOnly);
            }
            break;
        default: break;
    }
    return TRUE;
}
