// The game's clock, and every test of a period against it.
//
// All game times are the server's clock plus nine hours, and travel as "yyyy-MM-dd HH:mm:ss". The
// client leaves `now` out; the server, which has a clock of its own, passes it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/text/date_format.h"
#include "service/core/date_time_util.h"

namespace ostrel::AppliDateTimeUtil {

inline constexpr std::chrono::hours kZoneOffset{9};
// How every page writes a day, and a day with its time: "2027/01/15", "2027/01/15 12:00".
inline constexpr std::string_view kDayFormat = "yyyy/MM/dd";
inline constexpr std::string_view kDayTimeFormat = "yyyy/MM/dd HH:mm";

DateTime GetServerDateTime();

// A text with a "T" is universal time in ISO form. One that cannot be read gives kDefaultDate.
DateTime StringToDateTime(std::string_view text);
std::string DateTimeTostring(DateTime date, std::string_view format = DateTimeUtil::kWireFormat);
bool IsValidStringForDateTime(std::string_view text);

// A moment is over from the instant that it comes, and a period includes both of its ends.
bool IsOver(DateTime date, DateTime now = GetServerDateTime());
bool IsOver(std::string_view text, DateTime now = GetServerDateTime());
bool IsBetween(std::string_view startAt, std::string_view endAt,
               DateTime now = GetServerDateTime());
// A window of each day, such as "22:00" to "02:00". False when a text does not match `format`.
bool IsBetweenTime(std::string_view startTime, std::string_view endTime, std::string_view format,
                   DateTime now = GetServerDateTime());

// The time left in its largest unit, as "3日" or "59分"; `unlimitStr` beyond `limitDay` days.
std::string RemainingTimeStr(DateTime date, std::string_view unlimitStr, int limitDay,
                             DateTime now = GetServerDateTime());

// From "yyyy-MM-dd"; 0 for a text that is empty or cannot be read.
int GetAge(std::string_view birthday, DateTime now = GetServerDateTime());
// Without a day, the birthday counts as the last day of its month.
int GetAge(int year, int month, DateTime now = GetServerDateTime());

}  // namespace ostrel::AppliDateTimeUtil
