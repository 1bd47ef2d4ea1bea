#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "controls/settings.h"
#include "controls/sounds.h"
#include "controls/text.h"
#include "framework/handle.h"
#include "framework/scoped.h"

namespace {

class TextFitting : public testing::Test {
protected:
    int Width(const CString& text) const {
        SIZE size{};
        GetTextExtentPoint32(m_dc, text, text.GetLength(), &size);
        return size.cx;
    }

    CString Fitted(CString text, const CRect& rect, BOOL vertical = FALSE) const {
        FitTextToRect(m_dc, text, rect, vertical);
        return text;
    }

    const UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    const ScopedSelect m_font{m_dc, GetZrvCtlData()->GetDialogFont()};
};

TEST_F(TextFitting, KeepsAsMuchAsFitsBeforeTheDots) {
    const CString text = "Object Manager";
    EXPECT_STREQ(Fitted(text, {0, 0, Width(text), 1}), text);
    EXPECT_STREQ(Fitted(text, {0, 0, Width("Object..."), 500}), "Object...");
    EXPECT_STREQ(Fitted(text, {0, 0, 500, Width("Object...")}, TRUE), "Object...");
    EXPECT_STREQ(Fitted(text, {0, 0, Width("...") - 1, 500}), "");
}

TEST_F(TextFitting, WrapsATipAtItsWidth) {
    const CSize oneLine = GetTipRequiredSize(m_dc, "Opens a drawing", 1000);
    const CSize wrapped = GetTipRequiredSize(m_dc, "Opens a drawing", Width("Opens a draw"));
    EXPECT_GT(oneLine.cx, Width("Opens a drawing"));
    EXPECT_LT(oneLine.cx, Width("Opens a drawing") + 20);
    EXPECT_LT(wrapped.cx, oneLine.cx);
    EXPECT_GT(wrapped.cy, oneLine.cy);
}

TEST(DialogUnits, SurviveTheWayToPixelsAndBack) {
    for (const float factor : {GetHorzPixelsPerDlgUnit(), GetVertPixelsPerDlgUnit()}) {
        ASSERT_GE(factor, 1);
        for (int units = 0; units < 200; ++units) ASSERT_EQ(Divide(Multiply(units, factor), factor), units);
    }
}

TEST(Sounds, AreListedForTheUserAndPlayedOnceRegistered) {
    std::vector<std::string> played;
    CMNUISetSoundObserver([&](const char* name) { played.emplace_back(name); });

    CMNUIPlaySound("TestEvent");
    CMNUIRegisterSoundEvent("TestEvent", "Test event");
    CMNUIPlaySound("TestEvent");
    CMNUISetSoundObserver(nullptr);

    EXPECT_THAT(played, testing::ElementsAre("TestEvent"));
    char label[32] = {};
    LONG size = sizeof label;
    RegQueryValue(HKEY_CURRENT_USER, "AppEvents\\EventLabels\\TestEvent", label, &size);
    EXPECT_STREQ(label, "Test event");
}

}  // namespace
