#include "service/core/date_time_util.h"

#include <chrono>

namespace ostrel::DateTimeUtil {
namespace {

namespace chrono = std::chrono;

template <class Unit>
int WholeUnits(std::int64_t seconds) {
  return static_cast<int>(chrono::duration_cast<Unit>(chrono::seconds(seconds)).count());
}

}  // namespace

bool StringToDateTime(std::string_view text, DateTime& date, std::string_view format) {
  const auto parsed = ParseDate(text, format);
  date = parsed.value_or(kDefaultDate);
  return parsed.has_value();
}

DateTime StringToDateTime(std::string_view text, std::string_view format) {
  return ParseDate(text, format).value_or(kDefaultDate);
}

std::string DateTimeTostring(DateTime date, std::string_view format) {
  return FormatDate(date, format);
}

std::int64_t TimeDiffForSecond(DateTime start, DateTime end) {
  return chrono::duration_cast<chrono::seconds>(end - start).count();
}

std::int64_t DiffTotalSecond(DateTime start, DateTime end) {
  return TimeDiffForSecond(start, end);
}

bool IsBetween(DateTime start, DateTime end, DateTime t) {
  return start <= t && t <= end;
}

int SeccondToMin(std::int64_t seconds) {
  return WholeUnits<chrono::minutes>(seconds);
}

int SeccondToHour(std::int64_t seconds) {
  return WholeUnits<chrono::hours>(seconds);
}

int SeccondToDay(std::int64_t seconds) {
  return WholeUnits<chrono::days>(seconds);
}

bool IsSameDay(DateTime t1, DateTime t2, int resetHour) {
  const chrono::hours reset(resetHour);
  const DateTime start = chrono::floor<chrono::days>(t1 - reset) + reset;
  // By whole seconds, so that the day's last second counts to its end.
  return IsBetween(start, start + chrono::days(1) - chrono::seconds(1),
                   chrono::floor<chrono::seconds>(t2));
}

}  // namespace ostrel::DateTimeUtil
