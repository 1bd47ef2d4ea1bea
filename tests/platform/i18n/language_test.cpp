/*
 * Checks that the language queries answer from shared overrides and from the process's layout.
 * Both outlive a test and are not put back here, so the first two tests set the code page they
 * need, and the last one expects a process that is not yet mirrored.
 */
#include "i18n/language.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kJapanese = 932;
constexpr UINT kWestern = 1252;

TEST(Language, FollowsTheCodePage) {
    GetLanguageOverrides().codePage = kWestern;
    EXPECT_FALSE(ZorIsFarEastWindow());
    EXPECT_FALSE(ZorIsDBCSLeadByte(0x82));
    EXPECT_EQ(ZorGetCharSet(), ANSI_CHARSET);
    EXPECT_STREQ(ZorGetDefaultFarEastFallbackFontName(), "");

    GetLanguageOverrides().codePage = kJapanese;
    EXPECT_TRUE(ZorIsFarEastWindow());
    EXPECT_TRUE(ZorIsDBCSLeadByte(0x82));
    EXPECT_EQ(ZorGetCharSet(), SHIFTJIS_CHARSET);
    EXPECT_STRNE(ZorGetDefaultFarEastFallbackFontName(), "");
}

TEST(Language, NarrowsOnlyTheCharactersOfNumbers) {
    GetLanguageOverrides().codePage = kJapanese;
    // In code page 932 the full-width digits are consecutive: 0x824F + 9 = 0x8258.
    EXPECT_EQ(IMENumCharConvert(0x824F), '0');
    EXPECT_EQ(IMENumCharConvert(0x8258), '9');
    EXPECT_EQ(IMENumCharConvert(0x817C), '-');
    EXPECT_EQ(IMENumCharConvert(0x8144), '.');
    EXPECT_EQ(IMENumCharConvert(0x8260), 0x8260);  // A full-width "A".
    EXPECT_EQ(IMENumCharConvert(0x82A0), 0x82A0);  // A syllable.
}

TEST(Language, ReadsRightToLeftWhenTheProcessIsMirrored) {
    EXPECT_FALSE(ZorIsRTLWindow());
    SetProcessDefaultLayout(LAYOUT_RTL);
    EXPECT_TRUE(ZorIsRTLWindow());
    // The process stays mirrored here, so the false answer must come from the override.
    GetLanguageOverrides().rightToLeft = false;
    EXPECT_FALSE(ZorIsRTLGUIEnabled());
}

}  // namespace
