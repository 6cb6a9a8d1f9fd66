/*
 * Checks the text helpers: UTF conversion and cutting, trimming and splitting, number parsing, URI
 * and domain encoding, and regular expressions. Bad input is met in three ways: the parsers and
 * DomainToAscii return an empty result, the UTF conversions put in U+FFFD, and Regex throws.
 */
#include "engine/text/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/idna.h"
#include "engine/text/regex.h"
#include "engine/text/utf.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

TEST(Strings, CountsAndCutsInUtf16Units) {
  EXPECT_EQ(Utf16Length("aあ🎵"), 4);
  // The emoji takes units 2 and 3, so a cut at 3 falls inside it. Utf16Left drops the whole
  // character and Utf16Substring keeps it, so the two halves neither lose nor repeat it.
  EXPECT_EQ(Utf16Left("aあ🎵b", 3), "aあ");
  EXPECT_EQ(Utf16Substring("aあ🎵b", 3, 99), "🎵b");
  EXPECT_EQ(ToUtf8(ToUtf16("aあ🎵")), "aあ🎵");
  EXPECT_EQ(ToUtf32("a\xE3\x81"), U"a\uFFFD");
  EXPECT_EQ(ToUtf8(ToUtf16("🎵").substr(0, 1)), "\uFFFD");
}

TEST(Strings, TrimsSplitsAndReplaces) {
  EXPECT_TRUE(IsBlank(" \u3000\n"));
  EXPECT_EQ(Trim("\u3000あ い\t"), "あ い");
  EXPECT_THAT(Split("a、、b、", "、"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(SplitAny("a\r\nb\n", "\r\n", EmptyPieces::Drop), ElementsAre("a", "b"));
  // Replaced text is not searched again: the first two letters become one, and the third is left
  // over.
  EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
  for (const char* bad : {"", "12a", "1.0", "+-1", "2147483648"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseUInt("-1"));
  EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Strings, EncodesAddresses) {
  EXPECT_EQ(PercentEncode("a b&あ"), "a%20b%26%E3%81%82");
  // Delimiters and complete escapes such as %2F stay as they are; only the lone % at the end
  // becomes %25.
  EXPECT_EQ(EscapeUri("https://a.test/あ?q=1 2&r=%2F%"),
            "https://a.test/%E3%81%82?q=1%202&r=%2F%25");
  EXPECT_EQ(PercentDecode("%E3%81%82%2%zz"), "あ%2%zz");
  EXPECT_EQ(DomainToAscii("例え.jp"), "xn--r8jz45g.jp");
  EXPECT_FALSE(DomainToAscii("a..b"));
}

TEST(Regex, MatchesAndReplacesJapanese) {
  const Regex word("\\《(.+?)\\》");
  EXPECT_THAT(word.Match("この《新語》と《次》")->groups, ElementsAre("《新語》", "新語"));
  EXPECT_EQ(word.Replace("この《新語》と《次》。", "[$1$$]"), "この[新語$]と[次$]。");
  EXPECT_FALSE(word.IsMatch({}));
  EXPECT_TRUE(Regex("^abc$", {.ignoreCase = true}).IsMatch("ABC"));
}

TEST(Regex, ReportsBadAndRunawayExpressions) {
  EXPECT_THROW(Regex("(a"), RegexError);
  // Without a b at the end, the nested repeats can divide 60 letters in 2^59 ways, far more than
  // can be tried in 10 ms.
  const Regex runaway("(a+)+b", {.timeout = std::chrono::milliseconds(10)});
  EXPECT_THROW(runaway.IsMatch(std::string(60, 'a')), RegexTimeout);
}

}  // namespace
}  // namespace ostrel
