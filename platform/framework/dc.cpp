#include "framework/dc.h"

#include "framework/exception.h"
#include "framework/window.h"

namespace {

HWND HandleOf(const CWnd* window) {
    return window ? window->m_hWnd : nullptr;
}

UniqueRegion OutlineRegion(CRect rect, SIZE border) {
    UniqueRegion outline(CreateRectRgnIndirect(rect));
    rect.DeflateRect(border);
    if (!rect.IsRectEmpty())
        CombineRgn(outline, outline, UniqueRegion(CreateRectRgnIndirect(rect)), RGN_DIFF);
    return outline;
}

UniqueBrush MakeHalftoneBrush() {
    constexpr WORD kRows[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    const UniqueBitmap pattern(CreateBitmap(8, 8, 1, 1, kRows));
    return UniqueBrush(CreatePatternBrush(pattern));
}

}  // namespace

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
    SetBkColor(m_hDC, color);
    ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void CDC::Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillSolidRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void CDC::DrawDragRect(const RECT& rect, SIZE size, const RECT* last, SIZE lastSize) {
    // Where the two outlines overlap nothing is drawn, so the moving one does not flicker.
    const UniqueRegion changed = OutlineRegion(rect, size);
    if (last) CombineRgn(changed, changed, OutlineRegion(*last, lastSize), RGN_XOR);

    const ScopedDCState state(m_hDC);
    SelectClipRgn(m_hDC, changed);
    SelectObject(m_hDC, GetHalftoneBrush());
    CRect box;
    GetClipBox(m_hDC, &box);
    PatBlt(m_hDC, box.left, box.top, box.Width(), box.Height(), PATINVERT);
}

CSize CDC::GetTextExtent(std::string_view text) const {
    CSize size;
    GetTextExtentPoint32(m_hDC, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

HBRUSH CDC::GetHalftoneBrush() {
    static const UniqueBrush brush = MakeHalftoneBrush();
    return brush;
}

CClientDC::CClientDC(const CWnd* window) : CClientDC(HandleOf(window), GetDC(HandleOf(window))) {}

CClientDC::~CClientDC() {
    if (m_hDC) ReleaseDC(m_window, m_hDC);
}

CWindowDC::CWindowDC(const CWnd* window) : CClientDC(HandleOf(window), GetWindowDC(HandleOf(window))) {}

CPaintDC::CPaintDC(const CWnd* window) : CDC(nullptr), m_window(window->m_hWnd) {
    m_hDC = BeginPaint(m_window, &m_ps);
}

CPaintDC::~CPaintDC() {
    EndPaint(m_window, &m_ps);
}

CMemoryDC::CMemoryDC(HBITMAP bitmap, HDC compatibleWith)
    : CDC(CreateCompatibleDC(compatibleWith)), m_owned(m_hDC), m_bitmap(m_hDC, bitmap) {
    if (!m_hDC) throw CResourceException();
}

CBufferedDC::CBufferedDC(HDC target, const RECT& area)
    : CDC(nullptr),
      m_target(target),
      m_area(area),
      m_bitmap(CreateCompatibleBitmap(target, m_area.Width(), m_area.Height())),
      m_memory(m_bitmap, target) {
    // Without memory for a buffer, drawing that flickers is better than none.
    m_hDC = m_bitmap && m_memory.m_hDC ? m_memory.m_hDC : target;
    if (m_hDC != target) SetWindowOrgEx(m_hDC, m_area.left, m_area.top, nullptr);
}

CBufferedDC::~CBufferedDC() {
    if (m_hDC == m_target) return;
    BitBlt(m_target, m_area.left, m_area.top, m_area.Width(), m_area.Height(), m_hDC, m_area.left, m_area.top,
           SRCCOPY);
}
