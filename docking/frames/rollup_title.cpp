// The painting of the roll-up frame's title band.
#include "controls/state_bitmap.h"
#include "docking/tabs/tab_outlines.h"
#include "utilities/platform_info.h"
#include "zrvui/docking/float_frame.h"
#include "zrvui/docking/resources.h"

namespace {

constexpr CRect kExpandGlyph(1, 0, 10, 8);
constexpr CRect kCollapseGlyph(12, 0, 21, 8);
constexpr CRect kCloseGlyph(111, 2, 119, 7);
constexpr int kMargin = 2;
constexpr int kGripHeight = 4;

}  // namespace

void WCmnUIRollupDockingFloatFrame::OnNcPaint() {
    WDockingFloatFrame::OnNcPaint();
    PaintTitle(GetActiveWindow() == m_hWnd);
}

BOOL WCmnUIRollupDockingFloatFrame::OnNcActivate(BOOL active) {
    // The base paints the border, of which the band covers a line.
    const BOOL proceed = WDockingFloatFrame::OnNcActivate(active);
    PaintTitle(active);
    return proceed;
}

LRESULT WCmnUIRollupDockingFloatFrame::OnSetText(WPARAM, LPARAM) {
    const LRESULT result = Default();
    PaintTitle(GetActiveWindow() == m_hWnd);
    return result;
}

void WCmnUIRollupDockingFloatFrame::PaintTitle(BOOL active) {
    if (m_paintingTitle) return;
    const ScopedValue painting(m_paintingTitle, true);

    const CRect band = GetTitleBand();
    CalcButtonRects(band);
    CRect besideButtons = band;
    besideButtons.right = m_rectRollupBtn.left - kMargin;

    const CWindowDC window(this);
    CBufferedDC dc(window, band);
    if (m_bShowStandardTitle) {
        PaintCaption(dc, band, besideButtons, active);
    } else {
        dc.FillSolidRect(band, GetSysColor(COLOR_BTNFACE));
        PaintGripper(dc, besideButtons);
    }
    PaintRollupBtn(dc);
    PaintCloseBox(dc);
}

void WCmnUIRollupDockingFloatFrame::PaintCaption(CDC& dc, const CRect& band, const CRect& textArea,
                                                 BOOL active) {
    UINT flags = DC_SMALLCAP | DC_TEXT;
    if (UTLGetOperatingSystem() >= OperatingSystem::Windows98) flags |= DC_GRADIENT;
    if (active) flags |= DC_ACTIVE;

    // Drawn first without its text, so that a long title does not run under the buttons.
    const CString title = GetWindowText();
    SetWindowText("");
    DrawCaption(m_hWnd, dc, &band, flags);
    SetWindowText(title);
    DrawCaption(m_hWnd, dc, &textArea, flags);
}

void WCmnUIRollupDockingFloatFrame::PaintGripper(CDC& dc, CRect rect) {
    rect.DeflateRect(kMargin, kMargin);
    rect.top += (rect.Height() - kGripHeight) / 2;
    DrawEtchedGrip(dc, rect, false);
}

void WCmnUIRollupDockingFloatFrame::PaintRollupBtn(CDC& dc) {
    PaintButton(dc, kHitRollupButton, m_rectRollupBtn, IsRolledUp() ? kExpandGlyph : kCollapseGlyph);
}

void WCmnUIRollupDockingFloatFrame::PaintCloseBox(CDC& dc) {
    PaintButton(dc, kHitCloseButton, m_rectCloseBtn, kCloseGlyph);
}

void WCmnUIRollupDockingFloatFrame::PaintButton(CDC& dc, UINT button, const CRect& rect,
                                                const CRect& glyph) const {
    const bool hot = m_nHotBtn == button && (m_nPressedBtn == button || m_nPressedBtn == 0);
    UINT state = kButtonFramed | kButtonCentered;
    if (hot && m_nPressedBtn == button) state |= kButtonPressed;
    if (!m_bShowStandardTitle) state |= hot ? kButtonFlat : kButtonFlat | kButtonAtRest;

    WButtonsBitmap glyphs;
    glyphs.Initialize(IDB_ZRVUI_DOCKER_GLYPHS);
    glyphs.Draw(dc, rect, glyph, state);
}
