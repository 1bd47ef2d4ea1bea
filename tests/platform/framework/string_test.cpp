/*
 * Checks the string class at its edges: null pointers, positions outside the text, double-byte
 * characters, lent buffers and format strings that do not match their arguments.
 */
#include "framework/string.h"

#include <gtest/gtest.h>
#include <mbctype.h>

#include <climits>
#include <cstring>

#include "framework/scoped.h"

namespace {

TEST(String, ANullPointerIsTheEmptyText) {
    const char* const null = nullptr;
    EXPECT_TRUE(CString(null).IsEmpty());
    EXPECT_TRUE(CString() == null);
    EXPECT_EQ(null + CString("a") + null, "a");
    EXPECT_GT(CString("a").CompareNoCase(null), 0);
}

TEST(String, PiecesStayWithinTheText) {
    const CString text = "abcde";
    EXPECT_EQ(text.Mid(1, 3), "bcd");
    // A negative start counts as 0 and the length stays 2, so two characters come back.
    EXPECT_EQ(text.Mid(-1, 2), "ab");
    // Adding the start to this length would overflow an int, so the length has to be limited
    // first.
    EXPECT_EQ(text.Mid(3, INT_MAX), "de");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(2), "de");
    EXPECT_EQ(text.Right(9), "abcde");
    EXPECT_EQ(CString(" \ta b\r\n").TrimLeft().TrimRight(), "a b");
    EXPECT_EQ(CString("  ").TrimRight(), "");
}

TEST(String, SearchesAndComparesText) {
    const CString text = "a.b.c";
    EXPECT_EQ(text.Find('.', 2), 3);
    EXPECT_EQ(text.Find(".c"), 3);
    EXPECT_EQ(text.Find("c."), -1);
    EXPECT_EQ(text.Find('a', 9), -1);
    EXPECT_EQ(text.ReverseFind('.'), 3);
    EXPECT_EQ(CString("Caf\xC9").CompareNoCase("cAF\xE9"), 0);
    EXPECT_LT(CString("a").CompareNoCase("B"), 0);
    EXPECT_TRUE("B" < CString("a"));
}

TEST(String, TheSecondByteOfACharacterIsNotACharacter) {
    constexpr int kJapanese = 932;
    // The code page holds for the whole process; the guard below restores it however the test
    // ends.
    ASSERT_EQ(_setmbcp(kJapanese), 0);
    const ScopeExit restore([] { _setmbcp(_MB_CP_ANSI); });

    // The second bytes are those of a backslash and of a small "a".
    CString text = "x\\\x95\x5C\x83\x61";
    // Byte 3 has the value of a backslash but belongs to the character that starts at byte 2, so
    // the real one at 1 is the answer.
    EXPECT_EQ(text.ReverseFind('\\'), 1);
    EXPECT_EQ(text.Find('\\', 3), -1);
    EXPECT_EQ(text.Find("a"), -1);
    // The last bytes differ as "a" and "A" do, yet they are parts of two different characters.
    EXPECT_NE(text.CompareNoCase("x\\\x95\x5C\x83\x41"), 0);
    EXPECT_EQ(text.MakeUpper(), "X\\\x95\x5C\x83\x61");
    // A lead byte without its second byte ends the text, and the search must not step over the
    // terminator.
    EXPECT_EQ(CString("\x95").Find('x'), -1);
}

TEST(String, FormatTakesLongTextAndItsOwn) {
    CString text('x', 5000);
    // The text is its own argument, so the result must be complete before the old buffer is
    // changed or released.
    text.Format("%s-%03d", text.GetString(), 7);
    EXPECT_EQ(text, CString('x', 5000) + "-007");
}

TEST(String, ALentBufferKeepsTheTextAndIsCutOnRelease) {
    CString text = "ab";
    // Three bytes include the terminator, by which ReleaseBuffer finds the new length. With a
    // length given, as further down, the text is cut there.
    std::memcpy(text.GetBuffer(100) + 2, "cd", 3);
    text.ReleaseBuffer();
    EXPECT_EQ(text, "abcd");
    text.GetBuffer(100);
    text.ReleaseBuffer(3);
    EXPECT_EQ(text, "abc");
}

TEST(String, AFaultyFormatDoesNoHarm) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%s has %ld", "a%s has -2"}, {"%d, %s", "a%s, -2"},  {"%s%s[%s]", "a%s-2[]"},
        {"100%% %.9s", "100% a%s"},   {"%n 5% %", "%n 5% %"}, {nullptr, ""},
    };
    // The arguments decide how they are printed: "%d" still shows the text and "%s" the number. A
    // conversion without an argument gives nothing, "%n" stays as it is, and the "%s" inside the
    // argument is not expanded.
    for (const auto& [format, expected] : cases) EXPECT_EQ(FormatText(format, "a%s", -2), expected);
}

}  // namespace
