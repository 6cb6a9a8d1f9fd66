// What a player writes for others to read: names, introductions, a circle's name and description.
#pragma once

#include <string_view>

namespace ostrel::server {

// The longest names of a player, in UTF-16 units: the nickname, and the family and given names.
inline constexpr int kNickNameLength = 10;
inline constexpr int kPersonalNameLength = 5;

// A text with a refused word; the client says so with its own message, and shows no error.
inline constexpr int kNgWordRefusal = 610001;

// Refuses a text that is empty (unless it may be), longer than `limit` UTF-16 units, holds a
// character outside the basic plane or a refused word.
void RequireText(std::string_view text, int limit, bool mayBeEmpty = false);
// Refuses a name, which others read, as RequireText does, and one that shows nothing or holds a
// control, format or direction character.
void RequireName(std::string_view name, int limit);
// Refuses a text of lines that others read, such as a description, as RequireText does, and one
// that holds a control, format or direction character other than the line break.
void RequireFitText(std::string_view text, int limit);

}  // namespace ostrel::server
