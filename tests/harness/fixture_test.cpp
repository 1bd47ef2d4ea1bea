#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest-spi.h>

#include "framework/callback.h"
#include "framework/handle.h"
#include "framework/menu.h"
#include "framework/string.h"
#include "support/bytes.h"
#include "support/static_reach.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture's whole life around a body, so that its verdict can be examined.
class Trial : public UiTest {
    void TestBody() override {}
};

template <class Body>
void RunTrial(Body body) {
    const Trial trial;
    body();
}

TEST(Fixture, FailsForWhatIsLeftBehind) {
    HBRUSH brush = nullptr;
    EXPECT_NONFATAL_FAILURE(RunTrial([&] { brush = CreateSolidBrush(0); }), "a GDI object");
    EXPECT_NONFATAL_FAILURE(RunTrial([] { CreatePopupMenu(); }), "a menu");
    EXPECT_NONFATAL_FAILURE(
        RunTrial(
            [] { CreateWindow("STATIC", "Lost", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr); }),
        "Lost");
}

TEST(Fixture, FailsForAnExceptionThatReachedAGuard) {
    EXPECT_NONFATAL_FAILURE(RunTrial([] { GuardCallback([] { throw std::runtime_error("Oops"); }); }),
                            "Oops");
}

TEST(Fixture, SeesWhatTheLibrariesLeak) {
    const LeakCheck check;
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_THAT(check.FindLeaks(), ElementsAre(HasSubstr("a menu")));
}

TEST(Fixture, ToleratesCaches) {
    const LeakCheck check;
    static std::vector<std::unique_ptr<UniqueBrush>> cache;
    cache.push_back(std::make_unique<UniqueBrush>(CreateSolidBrush(0)));
    GetSysColorBrush(COLOR_INFOBK);
    EXPECT_THAT(check.FindLeaks(), IsEmpty());
}

// Many loads leave a full heap and stale words in static memory. A walk of such a heap needs a buffer that
// the heap takes straight from the system and hands back when it is freed; a stale word that points where
// that buffer was must not lead the search into memory that is gone.
TEST(Fixture, FindsCachesInAFullHeapPastStaleWords) {
    constexpr int kManyBlocks = 21'000;
    std::vector<std::unique_ptr<int>> many;
    for (int i = 0; i < kManyBlocks; ++i) many.push_back(std::make_unique<int>(i));

    constexpr size_t kStaleBytes = 4 << 20;
    constexpr size_t kPage = 4096;
    static std::array<const void*, kStaleBytes / kPage> stale;
    {
        const auto gone = std::make_unique<std::byte[]>(kStaleBytes);
        for (size_t i = 0; i < stale.size(); ++i) stale[i] = gone.get() + i * kPage;
    }
    static std::unique_ptr<int> cached;
    cached = std::make_unique<int>(1);
    const int held = 2;
    EXPECT_THAT(FindHeldByStatics({cached.get(), &held}), ElementsAre(cached.get()));
    cached.reset();
}

TEST(Fixture, SeesAnOverrunOfAHeapBlock) {
    std::vector<char> block(10);
    volatile char* beyond = block.data() + block.size();
    const char guard = *beyond;
    *beyond = static_cast<char>(~guard);
    EXPECT_FALSE(AreHeapsSound());
    *beyond = guard;
    EXPECT_TRUE(AreHeapsSound());
}

using MessageBoxRecord = UiTest;

TEST_F(MessageBoxRecord, AnswersInTheUsersPlace) {
    AnswerMessageBox(IDNO);
    EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("Done."), IDOK);
    EXPECT_THAT(MessageBoxTexts(), ElementsAre("Sure?", "Done."));
}

TEST(HandWrittenBytes, AreLittleEndian) {
    EXPECT_THAT(Hex("A4 0b") + Counted("A") + Int16(-2) + Int32(0x80000102),
                ElementsAre(0xA4, 0x0B, 1, 'A', 0xFE, 0xFF, 2, 1, 0, 0x80));
}

// GoogleTest prints a C string compared with anything but a std::string as its address.
TEST(FailedComparisons, ShowTheCStringComparedWithACStringAsText) {
    const CString text("abc");
    const char* other = "abd";
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(text, other), "Which is: \"abd\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(other, text), "Which is: \"abd\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_NE(text, "abc"), "\"abc\" vs \"abc\"");
}

}  // namespace
