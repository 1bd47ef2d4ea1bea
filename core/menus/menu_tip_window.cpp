#include "controls/text.h"
#include "framework/dc.h"
#include "utilities/stock_objects.h"
#include "zrvui/core/menu_tip_plugin.h"
#include "zrvui/core/settings.h"

namespace {

constexpr int kGapToMenu = 5;

CSize MeasureTip(const CWnd& window, const CString& text) {
    const CClientDC dc(&window);
    const ScopedSelect font(dc, ZorvaGetStockGDIObject(kStockTipFont));
    return GetTipRequiredSize(dc, text, ZRVUIGetTipWidth());
}

}  // namespace

BEGIN_MESSAGE_MAP(WMenuTipWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void WMenuTipWnd::Show(const CString& text, const CRect& placement) {
    Hide();
    m_text = text;

    const CSize size = MeasureTip(*this, m_text);
    const bool fitsOnTheRight = placement.left + size.cx <= GetSystemMetrics(SM_CXSCREEN);
    const int left =
        fitsOnTheRight ? placement.left + kGapToMenu : placement.left - m_horizontalOffset - size.cx;
    SetWindowPos(HWND_TOP, left, placement.top, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void WMenuTipWnd::Hide() {
    if (m_hWnd) ShowWindow(SW_HIDE);
}

void WMenuTipWnd::OnPaint() {
    const CPaintDC dc(this);
    const ScopedSelect font(dc, ZorvaGetStockGDIObject(kStockTipFont));
    PaintTipWindow(dc, m_text, GetClientRect());
}
