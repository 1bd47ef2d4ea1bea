#include "controls/spinner.h"

#include "controls/appearance_plug_in.h"
#include "controls/spin.h"
#include "utilities/arrows.h"

SpinnerLook SpinnerLook::Of(CWnd& window) {
    SpinnerLook look{.enabled = window.IsWindowEnabled() != FALSE};
    auto* client = dynamic_cast<WWndPlugInClient*>(&window);
    if (const auto* appearance = client ? client->GetPlugIn<WWndAppearancePlugIn>() : nullptr) {
        look.flat = appearance->GetWindowAppearance() == kAppearanceFlat;
        look.border = appearance->IsBorderVisible();
    }
    return look;
}

void WSpinner::Attach(WSpinBase* spin) {
    m_spin = spin;
}

WSpinBase* WSpinner::GetSpin() const {
    return m_spin;
}

void WSpinner::RecalcRect(const CRect& rect, BOOL vertical) {
    m_rect = rect;
    m_vertical = vertical;
}

CRect WSpinner::GetPartRect(SpinnerPart part) const {
    // The bar takes one pixel or two, so that the arrows are alike.
    const int length = m_vertical ? m_rect.Height() : m_rect.Width();
    const int arrow = std::max(length - 1, 0) / 2;
    const int before = part == kSpinnerDown ? length - arrow : (part == kSpinnerBar ? arrow : 0);
    const int after = part == kSpinnerUp ? length - arrow : (part == kSpinnerBar ? arrow : 0);

    CRect rect = m_rect;
    if (m_vertical) {
        rect.DeflateRect(0, before, 0, after);
    } else {
        rect.DeflateRect(before, 0, after, 0);
    }
    return rect;
}

SpinnerPart WSpinner::HitTest(CPoint point) const {
    for (const SpinnerPart part : {kSpinnerUp, kSpinnerDown, kSpinnerBar}) {
        if (GetPartRect(part).PtInRect(point)) return part;
    }
    return kSpinnerNone;
}

UINT WSpinner::GetArrowState(SpinnerPart arrow, bool enabled) const {
    const SpinnerPart pressed = m_spin ? m_spin->GetPressedPart() : kSpinnerNone;
    UINT state = arrow == kSpinnerUp ? kArrowUp : kArrowDown;
    if (pressed == arrow || pressed == kSpinnerBar) state |= kArrowPressed;
    if (!enabled) state |= kArrowDisabled;
    return state;
}

void WSpinner::Draw(CDC& dc, SpinnerPart part, SpinnerLook look, BOOL erase, HBRUSH brush) {
    if (erase) FillRect(dc, m_rect, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    const UINT edge = look.flat && !look.border ? kArrowFlat : kArrowThinEdge;
    for (const SpinnerPart arrow : {kSpinnerUp, kSpinnerDown}) {
        if (part == arrow || part == kSpinnerAll || part == kSpinnerBar)
            BMBDrawArrowButton(dc, GetPartRect(arrow), GetArrowState(arrow, look.enabled) | edge);
    }
}

void WSpinner::OnLButtonDown(SpinnerPart part) {
    if (m_spin && part != kSpinnerNone) m_spin->OnSpinDown(part);
}

void WSpinner::OnLButtonUp() {
    if (m_spin && m_spin->GetPressedPart() != kSpinnerNone) m_spin->OnSpinUp();
}
