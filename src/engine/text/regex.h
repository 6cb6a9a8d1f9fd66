// Regular expressions over Unicode text, with a limit on how long one search may take.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// An expression that is not valid, or a search that could not be finished.
class RegexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RegexTimeout : public RegexError {
 public:
  using RegexError::RegexError;
};

struct RegexOptions {
  bool ignoreCase = false;
  // "^" and "$" also match at each line.
  bool multiline = false;
  // "." also matches a line break.
  bool dotMatchesAll = false;
  // Expressions come from tables too, so even the default must not hang the game.
  std::chrono::milliseconds timeout{2000};
};

struct RegexMatch {
  // Where the match starts, in bytes.
  std::size_t position = 0;
  // The whole match, then each group; one that took no part is empty.
  std::vector<std::string> groups;

  const std::string& Value() const { return groups.front(); }
};

// Cheap to copy, and safe to use from several threads.
class Regex {
 public:
  explicit Regex(std::string_view pattern, RegexOptions options = {});

  // Whether the expression matches anywhere in `text`.
  bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
  std::optional<RegexMatch> Match(std::string_view text) const;
  std::vector<RegexMatch> Matches(std::string_view text) const;

  // Replaces every match. In `replacement`, "$1" is a group and "$$" a dollar sign.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text,
                      const std::function<std::string(const RegexMatch&)>& replace) const;

 private:
  struct Compiled;

  std::vector<RegexMatch> Search(std::string_view text, std::size_t mostMatches) const;

  std::shared_ptr<const Compiled> _compiled;
  std::chrono::milliseconds _timeout;
};

}  // namespace ostrel
