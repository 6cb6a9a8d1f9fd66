// The markup of rich text: <color=#rrggbb>, <size=24> (or =+4, =80%), <b>, their closing tags, and
// <br>. Tags nest; one that is never closed runs to the end; a closing tag without an opening one
// is dropped; anything else between angle brackets is shown as it stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

struct CharacterStyle {
  float size = 0;
  // 0xRRGGBBAA; none stands for the text's own colour.
  std::optional<std::uint32_t> color;
  bool isBold = false;

  bool operator==(const CharacterStyle&) const = default;
};

// The characters to show, and one style for each.
struct StyledText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;
};

StyledText ParseMarkup(std::string_view markup, float size);
// Takes every character as it stands.
StyledText LiteralText(std::string_view text, float size);
// The same into `into`, whose old contents go: a text read again into the storage of one as long
// takes nothing from the heap.
void ParseMarkup(std::string_view markup, float size, StyledText& into);
void LiteralText(std::string_view text, float size, StyledText& into);

// Makes what a player wrote safe to put inside markup: it will be shown as written. The result
// stays safe however it is cut.
std::string EscapeMarkup(std::string_view text);
// What a reader sees of `markup`.
std::string StripMarkup(std::string_view markup);

}  // namespace ostrel
