#include "core/menus/menu_text.h"

#include <tuple>

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "support/printers.h"

namespace {

using StripCase = std::tuple<const char*, int, const char*>;

void ExpectStripped(std::initializer_list<StripCase> cases) {
    for (const auto& [text, flags, expected] : cases) {
        EXPECT_EQ(StrippedMenuText(text, flags), expected) << text << ", flags " << flags;
    }
}

TEST(MenuText, LosesItsMnemonicOrWhatFollowsTheTab) {
    ExpectStripped({{"&Open\tCtrl+O", 3, "Open"},
                    {"&Open\tCtrl+O", 2, "&Open"},
                    {"&Open\tCtrl+O", 1, "Open\tCtrl+O"},
                    {"R&&D", 1, "R&D"},
                    {"Cut & &Paste&", 1, "Cut & Paste&"},
                    {"Open(&O)", 1, "Open(O)"}});
}

TEST(MenuText, InTheFarEastLosesOnlyAMnemonicGroup) {
    GetLanguageOverrides().codePage = 932;
    ExpectStripped({{"Open(&O)...\tCtrl+O", 3, "Open..."},
                    {"Open(&O)", 2, "Open(&O)"},
                    {"Open(&O", 1, "Open"},
                    {"Open(", 1, "Open"},
                    {"Zoom (100%)", 1, "Zoom (100%)"},
                    {"Size (mm)(&S)", 1, "Size (mm)"},
                    {"Zoom (&All)", 1, "Zoom (All)"}});
}

TEST(MenuText, SaysWhereACommandMayBeUsed) {
    const std::pair<const char*, DWORD> cases[] = {{"Open", 7},       {"Open\t", 7},      {"Open\tTM", 3},
                                                   {"Open\tc", 0x17}, {"Open\tR", 0x27},  {"Open\taC", 0x14},
                                                   {"Open\tT M", 0},  {"Open\tCtrl+O", 0}};
    for (const auto& [text, flags] : cases) EXPECT_EQ(ParseCommandAvailability(text), flags) << text;

    GetLanguageOverrides().codePage = 932;
    EXPECT_EQ(ParseCommandAvailability("\x83\t!\tM"), 2U);
}

}  // namespace
