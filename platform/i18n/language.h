// What the language of the user interface asks of text and layout: double-byte characters, fallback
// fonts and the reading direction.
#pragma once

#include <optional>

#include "i18n/api.h"

// Whatever is set here is answered in place of the system's own setting.
struct LanguageOverrides {
    std::optional<UINT> codePage;  // 932, for one, makes the user interface a Far-East one.
    std::optional<bool> rightToLeft;
};

ZRVI18N_API LanguageOverrides& GetLanguageOverrides();

// Whether windows show Chinese, Japanese or Korean text.
ZRVI18N_API BOOL ZorIsFarEastWindow();
ZRVI18N_API BOOL ZorIsDBCSLeadByte(BYTE byte);
ZRVI18N_API BYTE ZorGetCharSet();

// A face that has the glyphs of the Far-East language in use; empty for any other language.
ZRVI18N_API const char* ZorGetDefaultFarEastFallbackFontName();

ZRVI18N_API BOOL ZorIsRTLGUIEnabled();

// Without a window, answers for the user interface as a whole.
ZRVI18N_API BOOL ZorIsRTLWindow(HWND window = nullptr);

// Turns a full-width digit, sign or separator, as an input method types it, into its ASCII form. The
// lead byte is the high one. Any other character comes back unchanged.
ZRVI18N_API WORD IMENumCharConvert(WORD character);
