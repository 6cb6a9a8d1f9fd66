/*
 * Turns server times and texts into the game's clock and answers questions of periods, time left
 * and age. Universal times gain the nine hours once, on the way in, so everything after compares
 * like with like. The text overloads parse first and then use the same comparisons as the dates.
 */
#include "data/common/appli_date_time_util.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/text/strings.h"
#include "service/api/http_manager.h"

namespace ostrel::AppliDateTimeUtil {
namespace {

std::chrono::milliseconds TimeOfDay(DateTime date) {
  // Floor, unlike a plain cast, rounds down before the epoch too, so the result stays from 0 up to
  // just under 24 hours.
  return date - std::chrono::floor<std::chrono::days>(date);
}

int AgeOn(DateTime now, const DateParts& birth) {
  const DateParts today = SplitDate(now);
  // Month and day compare as a pair. For a birth on 2000-05-20, 2024-05-19 gives 23 and the next
  // day 24.
  const bool birthdayIsAhead =
      std::pair(today.month, today.day) < std::pair(birth.month, birth.day);
  return std::max(0, today.year - birth.year - (birthdayIsAhead ? 1 : 0));
}

}  // namespace

DateTime GetServerDateTime() {
  // Already shifted; adding kZoneOffset again would put it nine hours ahead.
  return HttpManager::GetServerTime() + kZoneOffset;
}

DateTime StringToDateTime(std::string_view text) {
  // Text without a "T" is in game time already and gets no offset. "2027-01-15T03:00:00" becomes
  // 12:00 that day.
  if (!Contains(text, "T")) return DateTimeUtil::StringToDateTime(text);
  const auto universal = ParseDateLeniently(text);
  return universal ? *universal + kZoneOffset : kDefaultDate;
}

std::string DateTimeTostring(DateTime date, std::string_view format) {
  return FormatDate(date, format);
}

bool IsValidStringForDateTime(std::string_view text) {
  return ParseDate(text, DateTimeUtil::kWireFormat).has_value();
}

bool IsOver(DateTime date, DateTime now) {
  return date <= now;
}

bool IsOver(std::string_view text, DateTime now) {
  return IsOver(StringToDateTime(text), now);
}

bool IsBetween(std::string_view startAt, std::string_view endAt, DateTime now) {
  // At the very moment of `endAt` this is true, and so is IsOver for the same text.
  return StringToDateTime(startAt) <= now && now <= StringToDateTime(endAt);
}

bool IsBetweenTime(std::string_view startTime, std::string_view endTime, std::string_view format,
                   DateTime now) {
  const auto startDate = ParseDate(startTime, format);
  const auto endDate = ParseDate(endTime, format);
  if (!startDate || !endDate) return false;

  const auto start = TimeOfDay(*startDate);
  const auto end = TimeOfDay(*endDate);
  const auto time = TimeOfDay(now);
  // The window crosses midnight. From 22:00 to 02:00, 23:00 passes by the start and 01:00 by the
  // end, while 12:00 fails both.
  if (end < start) return time <= end || time >= start;
  return start <= time && time <= end;
}

std::string RemainingTimeStr(DateTime date, std::string_view unlimitStr, int limitDay,
                             DateTime now) {
  using namespace std::chrono;
  // A past date counts as zero and ends as "0秒".
  const seconds left = std::max(duration_cast<seconds>(date - now), 0s);
  if (left >= days(1)) {
    const auto dayCount = left / days(1);
    // With a limit of 30, 30 days and 23 hours give "30日", and 31 days give `unlimitStr`. Times
    // under a day never meet the limit.
    return dayCount > limitDay ? std::string(unlimitStr) : fmt::format("{}日", dayCount);
  }
  if (left >= 1h) return fmt::format("{}時間", left / 1h);
  if (left >= 1min) return fmt::format("{}分", left / 1min);
  return fmt::format("{}秒", left.count());
}

int GetAge(std::string_view birthday, DateTime now) {
  const auto birth = ParseDate(birthday, "yyyy-MM-dd");
  return birth ? AgeOn(now, SplitDate(*birth)) : 0;
}

int GetAge(int year, int month, DateTime now) {
  // Taking the last day keeps the age from being too high: for May 2000, 2024-05-30 still gives
  // 23.
  return AgeOn(now, {.year = year, .month = month, .day = DaysInMonth(year, month)});
}

}  // namespace ostrel::AppliDateTimeUtil
