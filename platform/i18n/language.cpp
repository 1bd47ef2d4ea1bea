/*
 * Answers questions about character sets, fonts and reading direction from the overrides where
 * they are set, and from the system otherwise. The code page in force decides the character set,
 * the lead bytes and the fallback font, and a match in a small table is what makes the interface a
 * Far-East one. Nothing is cached, so a changed override counts from the next call on.
 */
#include "i18n/language.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

struct FarEastLanguage {
    UINT codePage;
    const char* fallbackFont;
};

constexpr FarEastLanguage kFarEastLanguages[] = {
    {932, "MS UI Gothic"}, {936, "SimSun"}, {949, "Gulim"}, {950, "PMingLiU"}, {1361, "Gulim"}};

UINT CodePage() {
    return GetLanguageOverrides().codePage.value_or(GetACP());
}

const FarEastLanguage* FindFarEastLanguage() {
    const auto* found = std::ranges::find(kFarEastLanguages, CodePage(), &FarEastLanguage::codePage);
    return found == std::end(kFarEastLanguages) ? nullptr : found;
}

}  // namespace

LanguageOverrides& GetLanguageOverrides() {
    static LanguageOverrides overrides;
    return overrides;
}

BOOL ZorIsFarEastWindow() {
    return FindFarEastLanguage() != nullptr;
}

BOOL ZorIsDBCSLeadByte(BYTE byte) {
    return IsDBCSLeadByteEx(CodePage(), byte);
}

BYTE ZorGetCharSet() {
    // The system takes the code page in place of the pointer.
    auto* const source = reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(CodePage()));
    CHARSETINFO info{};
    // A code page that the system cannot translate gives DEFAULT_CHARSET.
    return TranslateCharsetInfo(source, &info, TCI_SRCCODEPAGE) ? static_cast<BYTE>(info.ciCharset)
                                                                : DEFAULT_CHARSET;
}

const char* ZorGetDefaultFarEastFallbackFontName() {
    const FarEastLanguage* language = FindFarEastLanguage();
    return language ? language->fallbackFont : "";
}

BOOL ZorIsRTLGUIEnabled() {
    if (const auto rightToLeft = GetLanguageOverrides().rightToLeft) return *rightToLeft;
    DWORD layout = 0;
    return GetProcessDefaultLayout(&layout) && (layout & LAYOUT_RTL);
}

BOOL ZorIsRTLWindow(HWND window) {
    if (!window) return ZorIsRTLGUIEnabled();
    // value_or converts the masked style to bool, so the answer is 0 or 1 and not the bit itself.
    return GetLanguageOverrides().rightToLeft.value_or(GetWindowLong(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
}

WORD IMENumCharConvert(WORD character) {
    constexpr wchar_t kFullWidthOffset = 0xFEE0;
    constexpr std::wstring_view kNumeric = L"0123456789+-.,";

    const char bytes[] = {static_cast<char>(HIBYTE(character)), static_cast<char>(LOBYTE(character))};
    wchar_t wide = 0;
    // The two bytes must form exactly one character. A pair of single-byte characters needs more
    // room than the one given, so the call fails and the input is returned.
    if (MultiByteToWideChar(CodePage(), 0, bytes, 2, &wide, 1) != 1 || wide < kFullWidthOffset)
        return character;
    // In code page 932, 0x824F is U+FF10, and less 0xFEE0 that is 0x30, the digit 0. A full-width
    // A gives a plain A, which is not in the list, so the input comes back.
    const auto narrow = static_cast<wchar_t>(wide - kFullWidthOffset);
    return kNumeric.find(narrow) == std::wstring_view::npos ? character : narrow;
}
