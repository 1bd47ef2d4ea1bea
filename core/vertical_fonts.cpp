// The dialog font turned on its side, for the texts of vertical bars.
#include "framework/dc.h"
#include "i18n/language.h"
#include "zrvui/core/ui_data.h"

namespace {

// In tenths of a degree.
constexpr LONG kTopToBottom = 2700;
constexpr LONG kBottomToTop = 900;

constexpr BYTE kFamilyBits = 0xF0;

UniqueFont CreateTurnedFont(LOGFONT font, LONG angle) {
    font.lfEscapement = angle;
    font.lfOrientation = angle;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfClipPrecision = CLIP_LH_ANGLES;
    return UniqueFont(CreateFontIndirect(&font));
}

TEXTMETRIC MeasureFont(HFONT font) {
    const CClientDC dc(nullptr);
    const ScopedSelect selected(dc, font);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    return metrics;
}

// Only TrueType fonts can be turned, so the mapper has to find a stand-in for any other.
LOGFONT DescribeTurnableFont(HFONT model) {
    LOGFONT font{};
    GetObject(model, sizeof font, &font);
    const TEXTMETRIC metrics = MeasureFont(model);
    font.lfPitchAndFamily = metrics.tmPitchAndFamily & kFamilyBits;
    if (!(metrics.tmPitchAndFamily & TMPF_TRUETYPE)) font.lfFaceName[0] = '\0';

    if (ZorIsFarEastWindow()) {
        lstrcpyn(font.lfFaceName, ZorGetDefaultFarEastFallbackFontName(), LF_FACESIZE);
        font.lfCharSet = ZorGetCharSet();
    }
    return font;
}

// Each asks less of the font mapper than the one before.
constexpr void (*kConcessions[])(LOGFONT&) = {
    [](LOGFONT& font) { font.lfPitchAndFamily = 0; },
    [](LOGFONT& font) { font.lfCharSet = DEFAULT_CHARSET; },
    [](LOGFONT& font) { font.lfHeight = font.lfWidth = 0; },
    [](LOGFONT& font) { font = {}; },
};

}  // namespace

HFONT WZrvUiData::GetTopToBottomFont() {
    if (!m_verticalFontsMade) InitializeVerticalFonts();
    return m_topToBottomFont;
}

HFONT WZrvUiData::GetBottomToTopFont() {
    if (!m_verticalFontsMade) InitializeVerticalFonts();
    return m_bottomToTopFont;
}

void WZrvUiData::InitializeVerticalFonts() {
    m_verticalFontsMade = true;
    m_topToBottomFont.Reset();
    m_bottomToTopFont.Reset();
    const HFONT dialogFont = GetDialogFont();
    if (!dialogFont) return;

    LOGFONT font = DescribeTurnableFont(dialogFont);
    m_topToBottomFont = CreateTurnedFont(font, kTopToBottom);
    for (const auto concede : kConcessions) {
        if (m_topToBottomFont) break;
        concede(font);
        m_topToBottomFont = CreateTurnedFont(font, kTopToBottom);
    }
    if (m_topToBottomFont) m_bottomToTopFont = CreateTurnedFont(font, kBottomToTop);
}
