/*
 * Checks how numbers, dates and composite strings are written, and how dates are read back. Number
 * patterns go straight through FormatArg::ToString, while Format parses placeholders around them
 * and throws FormatError on a broken one. Dates run both ways: ParseDate holds the text to its
 * exact pattern, ParseDateLeniently takes several shapes, and both answer a refused text with an
 * empty result.
 */
#include "engine/text/format.h"

#include <limits>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Format, WritesNumbersByPattern) {
  const struct {
    FormatArg value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {0, "", "0"},
      {-5, "D2", "-05"},
      {1200, "d3", "1200"},
      {0, "#,0", "0"},
      {-1234567, "#,0", "-1,234,567"},
      {100000, "n0", "100,000"},
      {std::numeric_limits<std::int64_t>::min(), "n0", "-9,223,372,036,854,775,808"},
      {0xACF8, "X6", "00ACF8"},
      {512, "0 B", "512 B"},
      {7, "00", "07"},
      {1.5, "F2", "1.50"},
      {2.675f, "F2", "2.68"},
      {0.5, "F0", "1"},
      {999.999, "N2", "1,000.00"},
      {-0.001, "F2", "0.00"},
      {1.5, "0.##", "1.5"},
      {0.0f, "", "0"},
      {10.0f, "", "10"},
      {0.1f + 0.2f, "", "0.3"},
      {100.0f / 3, "", "33.33333"},
      {0.0001f, "", "0.0001"},
      {12345678.0f, "", "1.234568E+07"},
  };
  // Rounding goes by decimal digits: 2.675f is stored slightly below 2.675 yet gives 2.68, and 0.5
  // goes up to 1, not to the even 0. A value rounded to zero loses its minus sign.
  for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(value.ToString(pattern), expected);
}

TEST(Format, FillsPlaceholdersAndRefusesBrokenOnes) {
  // Argument text is not scanned again, so the "{0}" put in for {1} stays literal. {0,3} pads 5 to
  // three places.
  EXPECT_EQ(Format("{1}は{0:D2}日 {{{0,3}}}", 5, "{0}"), "{0}は05日 {  5}");
  EXPECT_EQ(Format("{0:HH:mm}", kDefaultDate, "spare"), "00:00");
  for (const char* broken : {"{1}", "{0", "a}b", "{}", "{x}", "{0:Q}"}) {
    EXPECT_THROW(Format(broken, 1), FormatError) << broken;
  }
}

TEST(DateFormat, ReadsExactlyAndWritesWithLiterals) {
  constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
  const DateTime date = ParseDate("2024-02-29 09:05:07", kPattern).value();
  EXPECT_EQ(FormatDate(date, "yyyy年MM月dd日(ddd) HH:mmまで"), "2024年02月29日(木) 09:05まで");
  EXPECT_EQ(FormatDate(date, "yy/M/d H'h'"), "24/2/29 9h");
  EXPECT_EQ(FormatDate(kDefaultDate, kPattern), "0001-01-01 00:00:00");
  EXPECT_EQ(SplitDate(ParseDate("22:30", "HH:mm").value()).hour, 22);
  for (const char* bad : {"", "2023-02-29 00:00:00", "2024-2-01 00:00:00", "2024-02-01 24:00:00",
                          "2024-02-01 00:00:00 ", "2024-02-01", "0000-00-00 00:00:00"}) {
    EXPECT_FALSE(ParseDate(bad, kPattern)) << bad;
  }
}

TEST(DateFormat, ReadsLeniently) {
  // The last text is 09:00 at nine hours ahead of UTC, the same instant as midnight UTC.
  for (const char* text : {"2024-01-05", "2024/1/5 0:00", "2024-01-05T00:00:00.000000Z",
                           "2024-01-05 09:00:00+09:00"}) {
    EXPECT_EQ(ParseDateLeniently(text), MakeDate({2024, 1, 5})) << text;
  }
  EXPECT_FALSE(ParseDateLeniently("2024-01-05 noon"));
}

}  // namespace
}  // namespace ostrel
