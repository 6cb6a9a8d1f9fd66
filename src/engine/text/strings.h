// Everyday work on UTF-8 texts. Nothing here depends on the machine's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// White space is Unicode's, so it includes the full-width blank.
bool IsWhiteSpace(char32_t codePoint);
bool IsBlank(std::string_view text);
// The results of these three are views into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// These three know the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Pads to `width` UTF-16 units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
// Splits at each of the ASCII characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Join(std::span<const int> numbers, std::string_view separator);

// The whole text must be one decimal number that fits; a sign and white space around it are
// allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::uint32_t> ParseUInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// Encodes all but letters, digits and "-._~": for one value inside an address.
std::string PercentEncode(std::string_view text);
// Encodes only what no address may hold, and keeps existing escapes: for a whole address.
std::string EscapeUri(std::string_view address);
// A broken escape stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace ostrel
