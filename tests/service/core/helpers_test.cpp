/*
 * Checks the text and date helpers at the values where their results change: sizes at the edge of
 * a unit, amounts at the edge of a digit group, and times around the reset hour.
 */
#include <gmock/gmock.h>

#include "engine/text/number_format.h"
#include "service/core/date_time_util.h"
#include "service/core/string_util.h"

namespace ostrel {
namespace {

TEST(ServiceHelpers, SizesTakeTheLargestUnitThatTheyReach) {
  // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it stays in KB
  // and reads 1024.00KB. INT64_MAX is just under 2^63, and divided by 2^60 it rounds to 8.00EB.
  const std::pair<std::int64_t, const char*> cases[] = {{1023, "1023 B"},
                                                        {1536, "1.50KB"},
                                                        {1048575, "1024.00KB"},
                                                        {1048576, "1.00MB"},
                                                        {INT64_MAX, "8.00EB"}};
  for (const auto& [size, text] : cases) {
    EXPECT_EQ(Vyn::StringUtil::GetBytesReadable(size, "F2"), text);
  }
}

// Written by hand so that a live's score takes nothing from the heap, amounts still read as the
// general formatter writes them, at the edges of every group and of the type.
TEST(ServiceHelpers, AmountsReadAsTheGeneralFormatterWritesThem) {
  // INT64_MIN has no positive counterpart in its type, so a formatter that simply negates the
  // amount would overflow on the last row.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                        {7, "7"},
                                                        {999, "999"},
                                                        {1000, "1,000"},
                                                        {-3000, "-3,000"},
                                                        {122287, "122,287"},
                                                        {-999999, "-999,999"},
                                                        {INT64_MAX, "9,223,372,036,854,775,807"},
                                                        {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(Vyn::StringUtil::IntToAmountString(amount), text);
    EXPECT_EQ(FormatNumber(amount, "n0"), text);
  }
}

TEST(ServiceHelpers, TheGameDayTurnsAtTheResetHour) {
  const auto isSameDay = [](const char* first, const char* second) {
    return DateTimeUtil::IsSameDay(DateTimeUtil::StringToDateTime(first),
                                   DateTimeUtil::StringToDateTime(second), 4);
  };
  // Four hours are taken off before the dates are compared: 03:59:59 on March 1 falls at 23:59:59
  // on February 28, the same game day as 04:00:00 on February 28. One second later the next day
  // begins.
  EXPECT_TRUE(isSameDay("2030-03-01 03:59:59", "2030-02-28 04:00:00"));
  EXPECT_FALSE(isSameDay("2030-03-01 03:59:59", "2030-03-01 04:00:00"));
  EXPECT_TRUE(isSameDay("2030-03-01 04:00:00", "2030-03-02 03:59:59"));
  EXPECT_FALSE(isSameDay("", "2030-03-01 04:00:00"));
}

}  // namespace
}  // namespace ostrel
