/*
 * Checks the circle helpers that turn ids, times, experience and error codes into texts and
 * numbers, by calling them directly and comparing with literal results. The fixture loads small
 * master tables before each test body, and the expected policy names, member maximum and gauge
 * values rest on those rows. Most cases sit on a boundary or outside the known values, so they fix
 * the fallbacks as well as the ordinary answers.
 */
#include <chrono>

#include "circle/common/guild_common_activity.h"
#include "circle/common/guild_common_popups.h"
#include "circle/facade/guild_requests.h"
#include "circle/facade/guild_texts.h"
#include "circle/home/guild_home_info_popup.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using namespace std::chrono;

class GuildUtilTest : public EngineTest {
 protected:
  GuildUtilTest() {
    // The tests depend on these numbers: five policies make a full selection, and the level
    // experience is a running total, so the second rank spans 300 - 100 = 200.
    LoadMasterTables({{"/guild/policy", R"([{"id":1,"description":"のんびり"},
        {"id":2,"description":"ランキング"},{"id":3,"description":"初心者"},
        {"id":4,"description":"イベント"},{"id":5,"description":"雑談"}])"},
                      {"/constant", R"([{"id":30201,"value":"30"}])"},
                      {"/guild/level", R"([{"id":1,"totalExperience":100},
        {"id":2,"totalExperience":300}])"}});
  }
};

TEST_F(GuildUtilTest, ThePostAgeCountsWholeUnitsAndAFutureTimeIsNow) {
  const DateTime now = sys_days{2027y / 1 / 15} + 12h;
  // Units are cut, not rounded: 59min 59s stays 59 minutes and 3 days 5h reads as 3 days. A post
  // five minutes ahead, as clocks that disagree can give, reads as just now.
  const std::pair<milliseconds, const char*> cases[] = {
      {59s, "たった今"},         {60s, "1分前"}, {59min + 59s, "59分前"}, {1h, "1時間前"},
      {23h + 59min, "23時間前"}, {24h, "1日前"}, {days(3) + 5h, "3日前"}, {-5min, "たった今"}};
  for (const auto& [age, text] : cases) {
    EXPECT_EQ(GuildUtil::GetBbsElapsedTimeText(now, now - age), text) << age.count();
  }
}

TEST_F(GuildUtilTest, ValuesOutsideTheEnumsFallBackAsEachTextSays) {
  // The fallbacks differ: an unknown join type reads as free to join, while 0 and unknown member
  // counts or positions read as unspecified.
  EXPECT_EQ(GuildUtil::GetJoinTypeText(7), "自由参加");
  EXPECT_EQ(GuildUtil::GetJoinTypeText(0), "指定なし");
  EXPECT_EQ(GuildUtil::GetJoinTypeText(2), "承認制");
  EXPECT_EQ(GuildUtil::GetJoinTypeId("承認制"), 2);
  // The trailing space matters: the text must match exactly, or the id is 0.
  EXPECT_EQ(GuildUtil::GetJoinTypeId("自由参加 "), 0);
  EXPECT_EQ(GuildUtil::GetJoinNumText(0), "指定なし");
  EXPECT_EQ(GuildUtil::GetJoinNumText(9), "指定なし");
  EXPECT_EQ(GuildUtil::GetJoinNumText(1), "1〜10");
  EXPECT_EQ(GuildUtil::GetJoinNumRange(2), std::make_pair(11, 19));
  EXPECT_EQ(GuildUtil::GetJoinNumRange(-1), std::make_pair(0, 0));
  EXPECT_EQ(GuildUtil::GetPositionName(4), "指定なし");
  EXPECT_EQ(GuildUtil::GetPositionName(2), "サブリーダー");
  EXPECT_EQ(GuildUtil::GetMaxMemberNum(), 30);
}

TEST_F(GuildUtilTest, PoliciesReadAllForAFullCountAndKeepEmptyPartsForUnknownOnes) {
  EXPECT_EQ(GuildUtil::GetActivityPoliesText({}), "");
  // Only the count decides here, since 9 is no loaded policy.
  EXPECT_EQ(GuildUtil::GetActivityPoliesText({9, 9, 9, 9, 9}), "すべて");
  EXPECT_EQ(GuildUtil::GetActivityPoliesText({2, 4}), "ランキング,イベント");
  // The unknown 99 adds an empty part, so the separator stays at the end.
  EXPECT_EQ(GuildUtil::GetActivityPoliesText({2, 99}), "ランキング,");
  EXPECT_EQ(GuildSearchInfo().policyIds, (std::vector<int>{1, 2, 3, 4, 5}));
}

// A rank's threshold reached counts as passed; past the last one the gauge is full.
TEST_F(GuildUtilTest, TheRankGaugeMeasuresFromTheLastThresholdPassed) {
  const struct {
    int exp;
    int max;
    int current;
    const char* label;
  } cases[] = {{0, 100, 0, "あと 100"},    {99, 100, 99, "あと 1"}, {100, 200, 0, "あと 200"},
               {250, 200, 150, "あと 50"}, {300, 1, 1, "MAX"},      {900, 1, 1, "MAX"}};
  for (const auto& row : cases) {
    const auto progress = GuildHomeInfoPopup::LevelProgress(row.exp);
    EXPECT_EQ(progress.min, 0) << row.exp;
    EXPECT_EQ(progress.max, row.max) << row.exp;
    EXPECT_EQ(progress.current, row.current) << row.exp;
    EXPECT_EQ(progress.label, row.label) << row.exp;
  }
}

TEST_F(GuildUtilTest, EachCircleCodeHasItsMessageAndOthersHaveNone) {
  // Codes from 600000 to 699999 without a message of their own share 3230; just outside that range
  // the result is 0.
  const std::pair<int, int> cases[] = {
      {603001, 3231}, {603002, 3232}, {603003, 3233}, {603004, 3234}, {603011, 3235},
      {603021, 3236}, {603031, 3239}, {603041, 3237}, {603051, 3240}, {600000, 3230},
      {699999, 3230}, {603000, 3230}, {599999, 0},    {700000, 0},    {0, 0}};
  for (const auto& [code, message] : cases) {
    EXPECT_EQ(GuildUtil::RequestErrorMessageId(code), message) << code;
  }
}

TEST_F(GuildUtilTest, ALimitShowsTheSecondThatItEndsInAndNoticesFillEveryMark) {
  EXPECT_EQ(GuildCommonLimitPopup::ReleaseTimeText("2024-05-01 09:05:00"), "2024/05/01 09:05:00");
  EXPECT_EQ(GuildCommonLimitPopup::ReleaseTimeText("2024-05-01 09:05:32"), "2024/05/01 09:05:32");
  // One name fills both marks.
  EXPECT_EQ(GuildCommonActivityPopup::ConvertMessage("%sと%s", "星組"), "星組と星組");
  EXPECT_EQ(GuildCommonActivityPopup::ConvertMessage("ようこそ", "星組"), "ようこそ");
}

}  // namespace
}  // namespace ostrel
