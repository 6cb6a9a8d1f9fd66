/*
 * Turns marked-up or literal text into characters with one style each. A cursor over the input is
 * eaten from the front: TakeTag gets the first try at each place, and where it takes nothing,
 * TakeCharacter shows one character as it is. Tags only change the builder's state of open sizes,
 * open colours and bold depth, which Append copies into the style of each character it adds. The
 * open sizes and colours are kept per thread and shared by its builders, so a thread may use only
 * one builder at a time.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/text/strings.h"
#include "engine/text/utf.h"

namespace ostrel {
namespace {

// A bracket followed by the invisible word joiner opens no tag.
constexpr std::string_view kEscapedBracket = "<\u2060";
// In bytes, with both brackets. It also bounds the search for ">" that each "<" sets off.
constexpr std::size_t kLongestTag = 32;
constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 400;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 8> kNamedColors = {{
    {"black", 0x000000FF},
    {"white", 0xFFFFFFFF},
    {"red", 0xFF0000FF},
    {"green", 0x00FF00FF},
    {"blue", 0x0000FFFF},
    {"yellow", 0xFFFF00FF},
    {"orange", 0xFF8000FF},
    {"purple", 0xA020F0FF},
}};

// Expects lower case names, as TakeTag delivers them. Three or four hex digits are doubled and a
// missing alpha becomes opaque: "#f80" grows to "ff8800", then to "ff8800ff".
std::optional<std::uint32_t> ReadColor(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (name == value) return color;
  }
  if (!value.starts_with('#')) return std::nullopt;
  value.remove_prefix(1);
  std::string digits;
  for (const char digit : value) digits.append(value.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  std::uint32_t color = 0;
  const char* end = digits.data() + digits.size();
  // Reading must stop exactly at the end, or a value such as "#12345g" would pass with only its
  // leading digits.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, color, 16).ptr != end) {
    return std::nullopt;
  }
  return color;
}

// Relative sizes refer to the text's own size and not to the enclosing tag: with a base of 20,
// "80%" is 16 and "+4" is 24, even inside <size=40>. The result is clamped, so "-30" gives 1.
std::optional<float> ReadSize(std::string_view value, float baseSize) {
  const bool isPercent = value.ends_with('%');
  std::optional<float> size = ParseFloat(value.substr(0, value.size() - (isPercent ? 1 : 0)));
  if (!size) return std::nullopt;
  if (isPercent) {
    *size *= baseSize / 100;
  } else if (value.starts_with('+') || value.starts_with('-')) {
    *size += baseSize;
  }
  return std::clamp(*size, kSmallestSize, kLargestSize);
}

std::string_view Unquote(std::string_view value) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// Fills a text in place, so that one parsed again into the same storage takes no heap once that has
// grown to fit.
class StyledTextBuilder {
 public:
  // Keeps a reference to `text`, which has to outlive the builder.
  StyledTextBuilder(float size, StyledText& text) : _text(text), _baseSize(size) {
    _text.characters.clear();
    _text.styles.clear();
    // The open tags' stacks keep their room from one text to the next.
    _sizes.clear();
    _colors.clear();
  }
  StyledTextBuilder(const StyledTextBuilder&) = delete;
  StyledTextBuilder& operator=(const StyledTextBuilder&) = delete;

  // Takes one character from the front of `text`.
  void TakeCharacter(std::string_view& text) {
    // Drops the "\r" of a pair, so that "\r\n" gives one line break; a lone "\r" is turned into
    // one below.
    if (text.starts_with("\r\n")) text.remove_prefix(1);
    std::size_t length = 0;
    const char32_t character = NextCodePoint(text, length);
    text.remove_prefix(length);
    Append(character == U'\r' ? U'\n' : character);
  }

  // Takes a tag from the front of `text`, if there is one.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    // Has to come before the search for a tag: it also swallows the word joiner, which would
    // otherwise be shown as a character of its own.
    if (text.starts_with(kEscapedBracket)) {
      Append(U'<');
      text.remove_prefix(kEscapedBracket.size());
      return true;
    }
    const std::size_t end = text.substr(0, kLongestTag).find('>');
    // Apply changes nothing when it refuses, so the caller can still show the "<" as plain text
    // and go on behind it.
    if (end == std::string_view::npos || !Apply(ToLower(text.substr(1, end - 1)))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

 private:
  float Size() const { return _sizes.empty() ? _baseSize : _sizes.back(); }
  std::optional<std::uint32_t> Color() const {
    return _colors.empty() ? std::nullopt : std::optional(_colors.back());
  }

  // The one place that adds output, which keeps `characters` and `styles` equally long.
  void Append(char32_t character) {
    _text.characters += character;
    _text.styles.push_back({Size(), Color(), _boldDepth > 0});
  }

  bool Apply(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    if (equals != std::string_view::npos) {
      return Open(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
    }
    if (tag == "br" || tag == "br/") {
      Append(U'\n');
    } else if (tag == "b") {
      ++_boldDepth;
    } else if (tag == "/b") {
      // Stays at zero for a stray closing tag; a negative depth would swallow the next <b>.
      _boldDepth = std::max(0, _boldDepth - 1);
    } else if (tag == "/color") {
      // Sizes, colours and bold are tracked apart, so tags of different kinds may close in any
      // order.
      if (!_colors.empty()) _colors.pop_back();
    } else if (tag == "/size") {
      if (!_sizes.empty()) _sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") {
      const std::optional<std::uint32_t> color = ReadColor(value);
      // Pushed only once the value has been read; otherwise the tag is shown as text and the style
      // stays as it was.
      if (color) _colors.push_back(*color);
      return color.has_value();
    }
    const auto size = name == "size" ? ReadSize(value, _baseSize) : std::nullopt;
    if (size) _sizes.push_back(*size);
    return size.has_value();
  }

  StyledText& _text;
  float _baseSize;
  // Of the tags still open, innermost last; the text's own size and colour lie beneath them.
  static thread_local std::vector<float> _sizes;
  static thread_local std::vector<std::uint32_t> _colors;
  int _boldDepth = 0;
};

thread_local std::vector<float> StyledTextBuilder::_sizes;
thread_local std::vector<std::uint32_t> StyledTextBuilder::_colors;

}  // namespace

void ParseMarkup(std::string_view markup, float size, StyledText& into) {
  StyledTextBuilder builder(size, into);
  while (!markup.empty()) {
    if (!builder.TakeTag(markup)) builder.TakeCharacter(markup);
  }
}

StyledText ParseMarkup(std::string_view markup, float size) {
  StyledText text;
  ParseMarkup(markup, size, text);
  return text;
}

// Line ends are still unified, as in markup.
void LiteralText(std::string_view text, float size, StyledText& into) {
  StyledTextBuilder builder(size, into);
  while (!text.empty()) builder.TakeCharacter(text);
}

StyledText LiteralText(std::string_view text, float size) {
  StyledText styled;
  LiteralText(text, size, styled);
  return styled;
}

// "<b>" comes back from ParseMarkup as the three characters "<b>", since TakeTag turns each
// escaped bracket into a plain one.
std::string EscapeMarkup(std::string_view text) {
  return Replace(text, "<", kEscapedBracket);
}

// The size is arbitrary, as only the characters are used. A <br> becomes a line break, and
// brackets that form no tag remain.
std::string StripMarkup(std::string_view markup) {
  return ToUtf8(ParseMarkup(markup, kSmallestSize).characters);
}

}  // namespace ostrel
