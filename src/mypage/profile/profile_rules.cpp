/*
 * Turns dates, stored texts and link formats into the values that the profile screens show. The
 * functions share no state, and only the fan history relies on the two date helpers. Text that
 * holds no number yields 0 instead of an error, so a caller can treat 0 as nothing set.
 */
#include "mypage/profile/profile_rules.h"

#include <chrono>

#include "engine/text/format.h"
#include "engine/text/strings.h"

namespace ostrel::ProfileRules {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr char kNotSet[] = "未設定";

// The same day and time of another year. 29 February becomes 28 February where the year has none,
// or a player who joined on that day could not see the profile in three years out of four.
DateTime SameDayIn(const DateParts& parts, int year) {
  DateParts moved = parts;
  moved.year = year;
  if (moved.month == 2 && moved.day > DaysInMonth(year, 2)) moved.day = DaysInMonth(year, 2);
  return *MakeDate(moved);
}

std::int64_t SecondsBetween(DateTime from, DateTime to) {
  return std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
}

}  // namespace

std::pair<int, int> CalculateFanHistory(DateTime createdAt, int resetHour, DateTime now) {
  using namespace std::chrono;
  DateTime day = floor<days>(createdAt);
  // Before the reset hour the previous game day still runs: with a reset at 4, joining on 10
  // January at 3:00 starts the count on 9 January at 4:00.
  if (createdAt < day + hours(resetHour)) day -= days(1);
  const DateTime start = day + hours(resetHour);

  std::int64_t seconds = SecondsBetween(start, now);
  int years = 0;
  const DateParts begun = SplitDate(start);
  const int thisYear = SplitDate(now).year;
  if (begun.year < thisYear) {
    const DateTime anniversary = SameDayIn(begun, thisYear);
    DateTime from = anniversary;
    years = thisYear - begun.year;
    // With this year's anniversary still ahead, the current fan year began last year. For a start
    // on 9 January 2023 at 4:00, 9 January 2024 at 3:00 gives 0 years and day 365, and at 5:00
    // gives 1 year and day 1.
    if (now < anniversary) {
      years -= 1;
      from = SameDayIn(begun, thisYear - 1);
    }
    seconds = SecondsBetween(from, now);
  }
  int dayCount = static_cast<int>(seconds / kSecondsPerDay);
  if (seconds - dayCount * kSecondsPerDay >= 0) dayCount += 1;
  return {years, dayCount};
}

std::string BirthdayText(std::string_view birthday) {
  if (birthday.empty()) return kNotSet;
  const std::vector<std::string> parts = Split(birthday, "-");
  const int month = ParseInt(parts.front()).value_or(0);
  const int day = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
  return Format("{0}/{1}", month, day);
}

int EmblemIdOf(std::string_view emblemData) {
  if (emblemData.empty()) return 0;
  // Without a "_", find returns npos and substr keeps the whole text, so a bare "120" reads like
  // "120_3".
  return ParseInt(emblemData.substr(0, emblemData.find('_'))).value_or(0);
}

std::vector<int> SlotIds(std::string_view joined, int slotCount) {
  const std::vector<std::string> entries =
      joined.empty() ? std::vector<std::string>{} : Split(joined, "|");
  std::vector<int> ids(slotCount, 0);
  // Entries beyond the slots are dropped and missing ones stay 0: "5||8" gives {5, 0, 8, 0} for
  // four slots and {5, 0} for two.
  for (int slot = 0; slot < slotCount && slot < std::ssize(entries); ++slot) {
    ids[slot] = ParseInt(entries[slot]).value_or(0);
  }
  return ids;
}

int EntryCount(std::string_view joined) {
  return joined.empty() ? 0 : static_cast<int>(Split(joined, "|").size());
}

std::optional<std::string> SocialUrl(std::string_view format, std::string_view socialId) {
  // The id is the player's own text: encoded, it cannot add a path, a query or another host.
  std::string url(format);
  const std::size_t place = url.find("{0}");
  if (place != std::string::npos) url.replace(place, 3, PercentEncode(socialId));
  // Checked on the finished address. Without a ":" the whole text counts as the scheme and is
  // turned down.
  const std::string scheme = ToLower(url.substr(0, url.find(':')));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return url;
}

}  // namespace ostrel::ProfileRules
