#include "engine/text/format.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace ostrel {
namespace {

constexpr std::string_view kDefaultDatePattern = "yyyy/MM/dd HH:mm:ss";
constexpr int kWidestPadding = 1000;

// Cuts `text` at `separator` and returns what stood after it.
std::string_view CutAt(std::string_view& text, char separator) {
  const std::size_t position = text.find(separator);
  if (position == std::string_view::npos) return {};
  const std::string_view tail = text.substr(position + 1);
  text = text.substr(0, position);
  return tail;
}

// `placeholder` is what stands between the braces: index[,width][:pattern].
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> values) {
  const std::string_view pattern = CutAt(placeholder, ':');
  const std::string_view widthText = CutAt(placeholder, ',');
  const std::optional<std::uint32_t> index = ParseUInt(placeholder);
  const std::optional<int> width = widthText.empty() ? 0 : ParseInt(widthText);
  if (!index || *index >= values.size()) return std::nullopt;
  if (!width || *width < -kWidestPadding || *width > kWidestPadding) return std::nullopt;
  const std::string text = values[*index].ToString(pattern);
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return FormatDate(value, pattern.empty() ? kDefaultDatePattern : pattern);
        } else {
          return FormatNumber(value, pattern);
        }
      },
      _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> values) {
  std::string result;
  for (std::string_view rest = format; !rest.empty();) {
    const char first = rest.front();
    if (first != '{' && first != '}') {
      result += first;
      rest.remove_prefix(1);
    } else if (rest.size() > 1 && rest[1] == first) {
      result += first;
      rest.remove_prefix(2);
    } else {
      const std::size_t end = rest.find('}');
      const bool isClosed = first == '{' && end != std::string_view::npos;
      const auto filled = isClosed ? Fill(rest.substr(1, end - 1), values) : std::nullopt;
      if (!filled) {
        throw FormatError(fmt::format("cannot fill \"{}\" with {} values", format, values.size()));
      }
      result += *filled;
      rest.remove_prefix(end + 1);
    }
  }
  return result;
}

}  // namespace ostrel
