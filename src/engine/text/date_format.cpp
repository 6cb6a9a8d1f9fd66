#include "engine/text/date_format.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace ostrel {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kFieldLetters = "yMdHhmsf";
constexpr std::array<std::string_view, 7> kWeekdays = {"日", "月", "火", "水", "木", "金", "土"};
constexpr int kLastYear = 9999;
constexpr int kCenturyOfShortYears = 2000;

// A run of one field letter, or literal text when `field` is 0.
struct Token {
  char field = 0;
  std::string_view text;

  bool IsWeekday() const { return field == 'd' && text.size() >= 3; }
  bool IsShortYear() const { return field == 'y' && text.size() <= 2; }
};

std::string_view Take(std::string_view& text, std::size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

bool SkipOneOf(std::string_view& text, std::string_view characters) {
  return text.find_first_of(characters) == 0 && !Take(text, 1).empty();
}

Token NextToken(std::string_view& pattern) {
  const char first = pattern.front();
  if (kFieldLetters.find(first) != std::string_view::npos) {
    return {first, Take(pattern, pattern.find_first_not_of(first))};
  }
  if (Skip(pattern, "'")) {
    const std::string_view quoted = Take(pattern, pattern.find('\''));
    Skip(pattern, "'");
    return {0, quoted};
  }
  Skip(pattern, "\\");
  return {0, Take(pattern, 1)};
}

int& Field(DateParts& parts, char letter) {
  switch (letter) {
    case 'y':
      return parts.year;
    case 'M':
      return parts.month;
    case 'd':
      return parts.day;
    case 'H':
    case 'h':
      return parts.hour;
    case 'm':
      return parts.minute;
    default:
      return parts.second;
  }
}

std::string_view TakeDigits(std::string_view& text, std::size_t most) {
  return Take(text, std::min(most, text.find_first_not_of("0123456789")));
}

bool ReadNumber(std::string_view& text, std::size_t fewest, std::size_t most, int& value) {
  const std::string_view digits = TakeDigits(text, most);
  const std::optional<int> number = ParseInt(digits);
  value = number.value_or(0);
  return number && digits.size() >= fewest;
}

int Milliseconds(std::string_view fraction) {
  return ParseInt(PadRight(fraction.substr(0, 3), 3, '0')).value_or(0);
}

bool ReadToken(std::string_view& text, const Token& token, DateParts& parts) {
  const std::size_t width = token.text.size();
  if (token.field == 0) return Skip(text, token.text);
  if (token.IsWeekday()) {
    return std::ranges::any_of(kWeekdays, [&](std::string_view name) { return Skip(text, name); });
  }
  if (token.field == 'f') {
    const std::string_view fraction = TakeDigits(text, width);
    parts.millisecond = Milliseconds(fraction);
    return fraction.size() == width;
  }
  if (!ReadNumber(text, width, std::max<std::size_t>(width, 2), Field(parts, token.field))) {
    return false;
  }
  if (token.IsShortYear()) parts.year += kCenturyOfShortYears;
  return true;
}

bool ReadCalendarDay(std::string_view& text, DateParts& parts) {
  return ReadNumber(text, 4, 4, parts.year) && SkipOneOf(text, "-/") &&
         ReadNumber(text, 1, 2, parts.month) && SkipOneOf(text, "-/") &&
         ReadNumber(text, 1, 2, parts.day);
}

bool ReadTimeOfDay(std::string_view& text, DateParts& parts) {
  if (!ReadNumber(text, 1, 2, parts.hour) || !Skip(text, ":")) return false;
  if (!ReadNumber(text, 1, 2, parts.minute)) return false;
  if (Skip(text, ":") && !ReadNumber(text, 1, 2, parts.second)) return false;
  if (Skip(text, ".")) parts.millisecond = Milliseconds(TakeDigits(text, text.size()));
  return true;
}

std::optional<chrono::minutes> ParseOffset(std::string_view text) {
  if (text.empty() || text == "Z") return chrono::minutes{0};
  const int sign = text.front() == '-' ? -1 : 1;
  int hours = 0;
  int minutes = 0;
  if (!SkipOneOf(text, "+-") || !ReadNumber(text, 1, 2, hours)) return std::nullopt;
  Skip(text, ":");
  if (!text.empty() && !(ReadNumber(text, 2, 2, minutes) && text.empty())) return std::nullopt;
  return sign * (chrono::hours{hours} + chrono::minutes{minutes});
}

}  // namespace

DateParts SplitDate(DateTime date) {
  const chrono::sys_days midnight = chrono::floor<chrono::days>(date);
  const chrono::year_month_day day(midnight);
  const chrono::hh_mm_ss time(date - midnight);
  return {static_cast<int>(day.year()),
          static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

std::optional<DateTime> MakeDate(const DateParts& parts) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(parts.year, 1, kLastYear) || !within(parts.month, 1, 12) ||
      !within(parts.day, 1, DaysInMonth(parts.year, parts.month)) || !within(parts.hour, 0, 23) ||
      !within(parts.minute, 0, 59) || !within(parts.second, 0, 59) ||
      !within(parts.millisecond, 0, 999)) {
    return std::nullopt;
  }
  return chrono::sys_days{chrono::year{parts.year} / parts.month / parts.day} +
         chrono::hours{parts.hour} + chrono::minutes{parts.minute} + chrono::seconds{parts.second} +
         chrono::milliseconds{parts.millisecond};
}

int DayOfWeek(DateTime date) {
  return static_cast<int>(chrono::weekday(chrono::floor<chrono::days>(date)).c_encoding());
}

int DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year{year} / month / chrono::last).day()));
}

std::string FormatDate(DateTime date, std::string_view pattern) {
  DateParts parts = SplitDate(date);
  std::string result;
  while (!pattern.empty()) {
    const Token token = NextToken(pattern);
    if (token.field == 0) {
      result += token.text;
    } else if (token.IsWeekday()) {
      result += kWeekdays[DayOfWeek(date)];
    } else if (token.field == 'f') {
      result += fmt::format("{:03}", parts.millisecond).substr(0, token.text.size());
    } else {
      int value = Field(parts, token.field);
      if (token.IsShortYear()) value %= 100;
      if (token.field == 'h') value = (value + 11) % 12 + 1;
      result += fmt::format("{:0{}}", value, token.text.size());
    }
  }
  return result;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
  DateParts parts;
  while (!pattern.empty()) {
    if (!ReadToken(text, NextToken(pattern), parts)) return std::nullopt;
  }
  return text.empty() ? MakeDate(parts) : std::nullopt;
}

std::optional<DateTime> ParseDateLeniently(std::string_view text) {
  text = Trim(text);
  DateParts parts;
  if (!ReadCalendarDay(text, parts)) return std::nullopt;
  if (SkipOneOf(text, " T")) {
    text = TrimStart(text);
    if (!ReadTimeOfDay(text, parts)) return std::nullopt;
  }
  const std::optional<chrono::minutes> offset = ParseOffset(TrimStart(text));
  const std::optional<DateTime> date = MakeDate(parts);
  if (!date || !offset) return std::nullopt;
  return *date - *offset;
}

}  // namespace ostrel
