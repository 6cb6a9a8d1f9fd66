#include "tools/drive/written_forms.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "data/common/appli_date_time_util.h"

namespace ostrel::drive {
namespace {

constexpr std::size_t kLeastGrouped = 4;
constexpr std::string_view kYearMark = "年";
// What names the number after it, past blanks and a colon: a code or an id, or the year of a
// licence or a credit, which is no amount either.
constexpr std::string_view kNamingWords[] = {"code",     "CODE",      "コード", "ID",
                                             "プロセス", "Copyright", "©"};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What may stand inside an id, an address or a path, without a blank.
bool IsInWord(char c) {
  return IsLetter(c) || IsDigit(c) ||
         std::string_view("._:/#@?=&%-~").find(c) != std::string_view::npos;
}

std::size_t DigitsFrom(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// "2027/1/15", "2027-01-15" or "2027年": the run of four digits at `at` is a year.
bool IsYear(std::string_view text, std::size_t at) {
  const std::string_view after = text.substr(at + kLeastGrouped);
  if (after.starts_with(kYearMark)) return true;
  if (after.empty() || (after[0] != '/' && after[0] != '-')) return false;
  const std::size_t month = DigitsFrom(after, 1);
  if (month < 1 || month > 2 || after.size() <= month + 2 || after[month + 1] != after[0]) {
    return false;
  }
  return IsDigit(after[month + 2]);
}

bool FollowsLetters(std::string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && IsInWord(text[start - 1])) --start;
  for (std::size_t i = start; i < at; ++i) {
    if (IsLetter(text[i])) return true;
  }
  return false;
}

bool IsNamed(std::string_view text, std::size_t at) {
  std::string_view before = text.substr(0, at);
  for (const std::string_view gap : {" ", ":", "：", " "}) {
    while (before.ends_with(gap)) before.remove_suffix(gap.size());
  }
  for (const std::string_view word : kNamingWords) {
    if (before.ends_with(word)) return true;
  }
  return false;
}

// The pattern of the texts that a form of the game's formatter writes: "yyyy" four digits, "MM",
// "dd", "HH", "mm" and "ss" two, "M", "d" and "H" one or two without a leading zero, and any other
// character itself.
std::string FormPattern(std::string_view form) {
  constexpr std::pair<std::string_view, std::string_view> kFields[] = {
      {"yyyy", "[0-9]{4}"}, {"MM", "[0-9]{2}"},   {"dd", "[0-9]{2}"},
      {"HH", "[0-9]{2}"},   {"mm", "[0-9]{2}"},   {"ss", "[0-9]{2}"},
      {"M", "[1-9][0-9]?"}, {"d", "[1-9][0-9]?"}, {"H", "[1-9]?[0-9]"}};
  std::string pattern;
  for (std::size_t at = 0; at < form.size();) {
    const auto field = std::ranges::find_if(
        kFields, [&](const auto& one) { return form.substr(at).starts_with(one.first); });
    if (field != std::end(kFields)) {
      pattern += field->second;
      at += field->first.size();
      continue;
    }
    const char c = form[at++];
    if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

bool IsDecimals(std::string_view text, std::size_t at) {
  return at >= 2 && text[at - 1] == '.' && IsDigit(text[at - 2]);
}

}  // namespace

std::vector<std::string> UngroupedAmounts(std::string_view plainText) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < plainText.size();) {
    const std::size_t length = DigitsFrom(plainText, at);
    if (length == 0) {
      ++at;
      continue;
    }
    const bool isAmount = length >= kLeastGrouped && !IsDecimals(plainText, at) &&
                          !FollowsLetters(plainText, at) && !IsNamed(plainText, at) &&
                          !(length == kLeastGrouped && IsYear(plainText, at));
    if (isAmount) found.emplace_back(plainText.substr(at, length));
    at += length;
  }
  return found;
}

std::vector<std::string> DatesOutOfForm(std::string_view plainText, std::string_view form) {
  // A year, a month and a day by any of the marks, and the time of day after a blank. The regular
  // expression reads bytes, so a mark of several is grouped before it is made optional.
  static const std::regex date(
      "[0-9]{4}(?:/|-|年)[0-9]{1,2}(?:/|-|月)[0-9]{1,2}(?:日)?"
      "(?: [0-9]{1,2}:[0-9]{2}(?::[0-9]{2})?)?");
  static const std::regex day(FormPattern(AppliDateTimeUtil::kDayFormat));
  static const std::regex dayTime(FormPattern(AppliDateTimeUtil::kDayTimeFormat));
  const std::regex named = form.empty() ? std::regex() : std::regex(FormPattern(form));
  std::vector<std::string> found;
  const std::string text(plainText);
  for (auto match = std::sregex_iterator(text.begin(), text.end(), date);
       match != std::sregex_iterator(); ++match) {
    const std::string written = match->str();
    const bool isInForm = form.empty()
                              ? std::regex_match(written, day) || std::regex_match(written, dayTime)
                              : std::regex_match(written, named);
    if (!isInForm) found.push_back(written);
  }
  return found;
}

}  // namespace ostrel::drive
