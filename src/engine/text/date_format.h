// Dates to and from text by patterns such as "yyyy/MM/dd HH:mmまで". No time zone or locale is ever
// consulted: a date reads exactly as it is stored.
//
// Patterns know yyyy yy, MM M, dd d, ddd (the weekday, 日 to 土), HH H, hh h (12-hour, for writing
// only), mm m, ss s and f to fff. All else is literal, as is what stands in '…' or after a
// backslash.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// Coarser time points (sys_seconds, sys_days) convert by themselves.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// What a date that could not be read stands for: year 1, January 1, 00:00:00.
inline constexpr DateTime kDefaultDate = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

// A date as a calendar and a clock show it.
struct DateParts {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

DateParts SplitDate(DateTime date);
// Nothing when there is no such date or time, or the year is outside 1 to 9999.
std::optional<DateTime> MakeDate(const DateParts& parts);
// 0 is Sunday.
int DayOfWeek(DateTime date);
int DaysInMonth(int year, int month);

std::string FormatDate(DateTime date, std::string_view pattern);
// The text must match the pattern exactly. What the pattern lacks is taken from kDefaultDate.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);
// Reads "2024-01-05" or "2024/1/5", then optionally a blank or "T" and "9:30", "09:30:15" or
// "09:30:15.250", then optionally "Z" or an offset such as "+09:00", which is taken off.
std::optional<DateTime> ParseDateLeniently(std::string_view text);

}  // namespace ostrel
