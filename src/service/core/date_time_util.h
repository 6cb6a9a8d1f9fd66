// Reads, writes and compares dates. A date carries no zone, so none is ever converted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/date_format.h"

namespace ostrel::DateTimeUtil {

// How times travel between client and server.
inline constexpr std::string_view kWireFormat = "yyyy-MM-dd HH:mm:ss";

// A text that does not match the format exactly gives kDefaultDate.
bool StringToDateTime(std::string_view text, DateTime& date, std::string_view format);
DateTime StringToDateTime(std::string_view text, std::string_view format = kWireFormat);
std::string DateTimeTostring(DateTime date, std::string_view format = kWireFormat);

// Whole seconds from `start` to `end`, cut toward zero.
std::int64_t TimeDiffForSecond(DateTime start, DateTime end);
std::int64_t DiffTotalSecond(DateTime start, DateTime end);

// Both ends count.
bool IsBetween(DateTime start, DateTime end, DateTime t);

int SeccondToMin(std::int64_t seconds);
int SeccondToHour(std::int64_t seconds);
int SeccondToDay(std::int64_t seconds);

// Whether `t2` lies in the game day of `t1`, which starts at `resetHour`.
bool IsSameDay(DateTime t1, DateTime t2, int resetHour);

}  // namespace ostrel::DateTimeUtil
