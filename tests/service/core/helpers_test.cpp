#include <gmock/gmock.h>

#include "service/core/date_time_util.h"
#include "service/core/string_util.h"

namespace ostrel {
namespace {

TEST(ServiceHelpers, SizesTakeTheLargestUnitThatTheyReach) {
  const std::pair<std::int64_t, const char*> cases[] = {{1023, "1023 B"},
                                                        {1536, "1.50KB"},
                                                        {1048575, "1024.00KB"},
                                                        {1048576, "1.00MB"},
                                                        {INT64_MAX, "8.00EB"}};
  for (const auto& [size, text] : cases) {
    EXPECT_EQ(Vyn::StringUtil::GetBytesReadable(size, "F2"), text);
  }
}

TEST(ServiceHelpers, TheGameDayTurnsAtTheResetHour) {
  const auto isSameDay = [](const char* first, const char* second) {
    return DateTimeUtil::IsSameDay(DateTimeUtil::StringToDateTime(first),
                                   DateTimeUtil::StringToDateTime(second), 4);
  };
  EXPECT_TRUE(isSameDay("2030-03-01 03:59:59", "2030-02-28 04:00:00"));
  EXPECT_FALSE(isSameDay("2030-03-01 03:59:59", "2030-03-01 04:00:00"));
  EXPECT_TRUE(isSameDay("2030-03-01 04:00:00", "2030-03-02 03:59:59"));
  EXPECT_FALSE(isSameDay("", "2030-03-01 04:00:00"));
}

}  // namespace
}  // namespace ostrel
