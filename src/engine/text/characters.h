// What a character does, as Unicode has it, for checking what a player writes for others to read.
#pragma once

#include <string_view>

namespace ostrel {

// A control, format or direction character, or a line or paragraph separator: it shows nothing of
// itself, and may change how the text around it shows.
bool IsControlCharacter(char32_t character);
// Whether a character of `text` is one; the line break counts as none where `mayBreakLines`.
bool HoldsControlCharacter(std::string_view text, bool mayBreakLines = false);
// Whether no character of `text` shows anything: white space and characters drawn as nothing, as
// the zero-width space and the filler of the Korean script are. An empty text shows nothing.
bool ShowsNothing(std::string_view text);

}  // namespace ostrel
