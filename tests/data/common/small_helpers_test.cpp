/*
 * Checks the string, bit and color helpers with fixed inputs and results. The helpers are called
 * directly, and only the banned words need master tables loaded first.
 */
#include <gmock/gmock.h>

#include "data/common/appli_string_util.h"
#include "data/common/bit_util.h"
#include "data/common/color_util.h"
#include "tests/fixtures/master_data.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

TEST(AppliStringUtilTest, ConvertsListsAndRanges) {
  // Empty elements are skipped, but an unreadable element, missing brackets or an empty result
  // gives no list.
  EXPECT_THAT(*StringUtil::StringToIntArray("[1,,2]"), ElementsAre(1, 2));
  for (const char* text : {"[1,x]", "[]", "[,]", "1,2"})
    EXPECT_FALSE(StringUtil::StringToIntArray(text)) << text;

  EXPECT_EQ(StringUtil::ReplaceStrInTargetRange("a <a a> a <a>", "<", ">", "a", "bb"),
            "a <bb bb> a <bb>");
  // An unclosed range fails the whole call, even though the first one is complete.
  EXPECT_FALSE(StringUtil::ReplaceStrInTargetRange("<a> <a", "<", ">", "a", "b"));
  // Counts characters, not bytes.
  EXPECT_THAT(StringUtil::SplitCount("あいうえおかき", 3), ElementsAre("あいう", "えおか", "き"));
  EXPECT_EQ(StringUtil::SnakeToUpperCamel("_abc__def"), "AbcDef");
}

TEST(AppliStringUtilTest, ChecksWhatPlayersType) {
  // The null character tells the input field to drop what was typed.
  EXPECT_EQ(StringUtil::ValidateInput("", 0, U'😀'), U'\0');
  EXPECT_EQ(StringUtil::ValidateInput("", 0, U'星'), U'星');
  for (const char* email : {"a.b@example.com", "A@例え.jp", "a@[10.0.0.1]"})
    EXPECT_TRUE(StringUtil::IsValidEmail(email)) << email;
  for (const char* email : {"", "a@", "a@b", "a..b@example.com", "a@b@example.com"})
    EXPECT_FALSE(StringUtil::IsValidEmail(email)) << email;

  // Keywords match literally anywhere in the text, so "a.c" does not hit "abc". Rows of another
  // type are ignored.
  LoadMasterTables({{"/ngword", R"([{"type":"Keyword","word":"a.c"},{"type":"Regexp","word":"^x+$"},
                                    {"type":"Other","word":"ok"}])"}});
  for (const char* word : {"-a.c-", "xxx"}) EXPECT_TRUE(StringUtil::IsNgWord(word)) << word;
  for (const char* word : {"abc", "xy", "ok"}) EXPECT_FALSE(StringUtil::IsNgWord(word)) << word;
}

TEST(BitUtilTest, CountsDigitsFromOne) {
  // 5 is 101 in binary, so digits 1 and 3 are on. Digit 33 wraps around to digit 1.
  EXPECT_TRUE(BitUtil::IsBitOn(5, 3));
  EXPECT_FALSE(BitUtil::IsBitOn(5, 2));
  EXPECT_TRUE(BitUtil::IsBitOn(5, 33));
  EXPECT_EQ(BitUtil::BitNum(17, 4), "00010001");
  EXPECT_EQ(BitUtil::ToAnyBase(10, 2, 4), "0000 0000 0000 1010");
}

TEST(ColorUtilTest, AFourthByteIsAlpha) {
  EXPECT_EQ(ColorUtil::GetColorRGBA(0xFF0000u), (Color{1, 0, 0, 1}));
  // The last byte, 0x80, becomes an alpha of 128/255.
  EXPECT_EQ(ColorUtil::GetColorRGBA(0xFF000080u), (Color{1, 0, 0, 128 / 255.0f}));
}

}  // namespace
}  // namespace ostrel
