/*
 * Pins down how date texts are read, how remaining time is worded, and how daily windows and ages
 * are decided. The functions get the current time as an argument, so no result depends on the
 * clock.
 */
#include "data/common/appli_date_time_util.h"

#include <gtest/gtest.h>

namespace ostrel::AppliDateTimeUtil {
namespace {

using namespace std::chrono_literals;

const DateTime kNewYear = std::chrono::sys_days{2024y / 1 / 1};

TEST(AppliDateTimeUtilTest, OnlyIsoTextsAreShifted) {
  // The form with a space is taken as it stands, the one with "T" and "Z" moves forward nine
  // hours, and anything else gives the default date.
  EXPECT_EQ(StringToDateTime("2024-01-01 00:00:00"), kNewYear);
  EXPECT_EQ(StringToDateTime("2024-01-01T00:00:00Z"), kNewYear + 9h);
  EXPECT_EQ(StringToDateTime("2024-01-01"), kDefaultDate);
  EXPECT_EQ(StringToDateTime("Tomorrow"), kDefaultDate);
}

TEST(AppliDateTimeUtilTest, TheRemainingTimeShowsItsLargestUnit) {
  const std::pair<std::chrono::seconds, std::string_view> cases[] = {
      {-5s, "0秒"}, {59s, "59秒"},        {90s, "1分"},         {1h, "1時間"},
      {47h, "1日"}, {24h * 365, "365日"}, {24h * 366, "無期限"}};
  for (const auto& [left, text] : cases) {
    EXPECT_EQ(RemainingTimeStr(kNewYear + left, "無期限", 365, kNewYear), text);
  }
}

TEST(AppliDateTimeUtilTest, ADailyWindowMayRunOverMidnight) {
  EXPECT_TRUE(IsBetweenTime("22:00", "02:00", "HH:mm", kNewYear + 23h));
  EXPECT_TRUE(IsBetweenTime("22:00", "02:00", "HH:mm", kNewYear + 2h));
  EXPECT_FALSE(IsBetweenTime("22:00", "02:00", "HH:mm", kNewYear + 12h));
  EXPECT_TRUE(IsBetweenTime("02:00", "22:00", "HH:mm", kNewYear + 12h));
  EXPECT_FALSE(IsBetweenTime("noon", "22:00", "HH:mm", kNewYear + 12h));
}

TEST(AppliDateTimeUtilTest, AgesTurnOnTheBirthday) {
  const DateTime leapDay = std::chrono::sys_days{2024y / 2 / 29};
  // Without a day, the age changes on the last day of the month.
  EXPECT_EQ(GetAge(2000, 2, leapDay - 24h), 23);
  EXPECT_EQ(GetAge(2000, 2, leapDay), 24);
  EXPECT_EQ(GetAge("2000-03-01", leapDay), 23);
  EXPECT_EQ(GetAge("2030-01-01", leapDay), 0);
  EXPECT_EQ(GetAge("soon", leapDay), 0);
}

}  // namespace
}  // namespace ostrel::AppliDateTimeUtil
