#include "framework/drag_outline.h"

#include "framework/dc.h"

CLockedScreenDC::CLockedScreenDC()
    : m_dc(GetDCEx(GetDesktopWindow(), nullptr,
                   DCX_WINDOW | DCX_CACHE | (m_lock.IsHeld() ? DCX_LOCKWINDOWUPDATE : 0))) {}

CLockedScreenDC::~CLockedScreenDC() {
    ReleaseDC(GetDesktopWindow(), m_dc);
}

CDragOutline::~CDragOutline() {
    Invert();
}

void CDragOutline::Show(const CRect& rect, Look look) {
    if (rect == m_rect && look == m_look) return;
    Invert();
    m_rect = rect;
    m_look = look;
    Invert();
}

void CDragOutline::Invert() const {
    if (m_rect.IsRectEmpty()) return;

    const bool thin = m_look == Look::Thin;
    CRect inside = m_rect;
    inside.DeflateRect(thin ? CSize(1, 1)
                            : CSize(GetSystemMetrics(SM_CXFRAME) - 1, GetSystemMetrics(SM_CYFRAME) - 1));

    const ScopedDCState state(m_dc);
    SelectObject(m_dc, thin ? GetStockObject(WHITE_BRUSH) : CDC::GetHalftoneBrush());
    if (!inside.IsRectEmpty()) ExcludeClipRect(m_dc, inside.left, inside.top, inside.right, inside.bottom);
    PatBlt(m_dc, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), PATINVERT);
}
