/*
 * Compiles expressions with ICU and runs them over UTF-8 text. Match, Matches and both forms of
 * Replace end in Search, which makes a matcher of its own, collects the matches and turns ICU's
 * status into an exception. ICU reads the bytes in place, so its offsets are byte offsets that cut
 * `text` directly.
 */
#include "engine/text/regex.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <unicode/regex.h>

namespace ostrel {
namespace {

using Clock = std::chrono::steady_clock;

// Returning false makes ICU give up the search with U_REGEX_STOPPED_BY_CALLER. `deadline` points
// to a local of Search, which outlives the matcher's work.
UBool IsBeforeDeadline(const void* deadline, std::int32_t /*steps*/) {
  return Clock::now() < *static_cast<const Clock::time_point*>(deadline);
}

RegexMatch ReadMatch(const icu::RegexMatcher& matcher, std::string_view text, UErrorCode& status) {
  RegexMatch match{.position = static_cast<std::size_t>(matcher.start64(status))};
  for (int group = 0; group <= matcher.groupCount(); ++group) {
    // ICU gives -1 for a group that took no part. It still gets an entry, so that group numbers
    // stay equal to indexes.
    const std::int64_t start = matcher.start64(group, status);
    const std::int64_t end = matcher.end64(group, status);
    match.groups.emplace_back(start < 0 ? std::string_view() : text.substr(start, end - start));
  }
  return match;
}

// Reads one digit after "$": "$12" is group 1 and then "2". "$0" is the whole match, and a group
// that the expression lacks stays as written, as does a "$" at the end.
std::string Expand(std::string_view replacement, const RegexMatch& match) {
  std::string result;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char next = replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] : 0;
    if (next >= '0' && next <= '9' && next - '0' < std::ssize(match.groups)) {
      result += match.groups[next - '0'];
      ++i;
    } else {
      result += replacement[i];
      if (next == '$') ++i;
    }
  }
  return result;
}

}  // namespace

struct Regex::Compiled {
  std::string source;
  std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, RegexOptions options) : _timeout(options.timeout) {
  // Only "\n" ends a line for ".", "^" and "$"; "\r" is an ordinary character.
  std::uint32_t flags = UREGEX_UNIX_LINES;
  if (options.ignoreCase) flags |= UREGEX_CASE_INSENSITIVE;
  if (options.multiline) flags |= UREGEX_MULTILINE;
  if (options.dotMatchesAll) flags |= UREGEX_DOTALL;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, status));
  if (U_FAILURE(status)) {
    throw RegexError(fmt::format("bad expression \"{}\": {}", pattern, u_errorName(status)));
  }
  _compiled = std::make_shared<Compiled>(std::string(pattern), std::move(compiled));
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
  std::vector<RegexMatch> matches = Search(text, 1);
  if (matches.empty()) return std::nullopt;
  return std::move(matches.front());
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
  return Search(text, std::numeric_limits<std::size_t>::max());
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [&](const RegexMatch& match) { return Expand(replacement, match); });
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replace) const {
  std::string result;
  // Bytes of `text` already dealt with. For "-" in "a-b", "a" is copied, `copied` becomes 2, and
  // "b" follows after the loop.
  std::size_t copied = 0;
  for (const RegexMatch& match : Matches(text)) {
    result += text.substr(copied, match.position - copied);
    result += replace(match);
    copied = match.position + match.Value().size();
  }
  return result.append(text.substr(copied));
}

std::vector<RegexMatch> Regex::Search(std::string_view text, std::size_t mostMatches) const {
  // One deadline for all the matches of a call together, not for each.
  const Clock::time_point deadline = Clock::now() + _timeout;
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUTextPointer input(
      utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
  const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(status));
  std::vector<RegexMatch> matches;
  if (U_SUCCESS(status)) {
    matcher->reset(input.getAlias());
    matcher->setMatchCallback(IsBeforeDeadline, &deadline, status);
    // The count comes first, so that Match never searches on after its one match. ICU steps past
    // an empty match by itself, so "x*" ends too.
    while (matches.size() < mostMatches && matcher->find(status)) {
      matches.push_back(ReadMatch(*matcher, text, status));
    }
  }
  // A stop is a failure code as well, so it must be tested before the general case.
  if (status == U_REGEX_STOPPED_BY_CALLER) {
    throw RegexTimeout(fmt::format("\"{}\" took too long", _compiled->source));
  }
  if (U_FAILURE(status)) {
    throw RegexError(fmt::format("\"{}\" failed: {}", _compiled->source, u_errorName(status)));
  }
  return matches;
}

}  // namespace ostrel
