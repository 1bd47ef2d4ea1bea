#include "controls/text.h"

#include "framework/handle.h"
#include "framework/scoped.h"
#include "i18n/language.h"

namespace {

constexpr CSize kTipMargin(4, 2);
constexpr UINT kTipFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

CSize TextExtent(HDC dc, const CString& text) {
    CSize extent;
    GetTextExtentPoint32(dc, text, text.GetLength(), &extent);
    return extent;
}

// The longest run of whole characters that fits with the dots after it.
CString Shorten(HDC dc, const CString& text, int room) {
    CString fitting;
    for (int length = 0; length < text.GetLength(); length += ZorIsDBCSLeadByte(text[length]) ? 2 : 1) {
        const CString candidate = text.Left(length) + "...";
        if (TextExtent(dc, candidate).cx > room) break;
        fitting = candidate;
    }
    return fitting;
}

}  // namespace

CharDimensions GetAvgCharDimensions(HGDIOBJ font) {
    const CString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const ScopedSelect selected(dc, font);
    const CSize extent = TextExtent(dc, alphabet);
    return {static_cast<float>(extent.cx) / static_cast<float>(alphabet.GetLength()),
            static_cast<float>(extent.cy)};
}

BOOL FitTextToRect(HDC dc, CString& text, const RECT& rect, BOOL vertical) {
    const int room = vertical ? CRect(rect).Height() : CRect(rect).Width();
    if (text.IsEmpty() || TextExtent(dc, text).cx <= room) return FALSE;
    text = Shorten(dc, text, room);
    return TRUE;
}

CSize GetTipRequiredSize(HDC dc, const char* text, int maxTextWidth) {
    CRect rect(0, 0, maxTextWidth, 0);
    DrawText(dc, text, -1, rect, kTipFormat | DT_CALCRECT);
    rect.InflateRect(kTipMargin);
    return rect.Size();
}

void PaintTipWindow(HDC dc, const char* text, const RECT& rect) {
    const ScopedDCState state(dc);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_INFOBK));
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));

    CRect inside = rect;
    inside.DeflateRect(kTipMargin);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawText(dc, text, -1, inside, kTipFormat);
}
