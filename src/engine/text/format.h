// Fills the numbered placeholders of texts that come from tables and templates:
//   Format("{0}人 {1:#,0}pt {2:D2}", fans, points, day)
// After the colon stands a pattern of number_format.h or date_format.h; "{0,5}" pads on the left
// and
// "{0,-5}" on the right; "{{" and "}}" are braces.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/date_format.h"
#include "engine/text/format_error.h"
#include "engine/text/number_format.h"

namespace ostrel {

// One value for a placeholder. It only borrows a text.
class FormatArg {
 public:
  template <std::integral T>
  FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
  FormatArg(bool value) : _value(std::string_view(value ? "True" : "False")) {}
  FormatArg(float value) : _value(value) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(const char* value) : _value(std::string_view(value)) {}
  FormatArg(std::string_view value) : _value(value) {}
  FormatArg(const std::string& value) : _value(std::string_view(value)) {}
  FormatArg(DateTime value) : _value(value) {}

  std::string ToString(std::string_view pattern) const;

 private:
  std::variant<std::int64_t, float, double, std::string_view, DateTime> _value;
};

// Throws FormatError for a stray brace or a placeholder without a value. Spare values are fine.
std::string FormatList(std::string_view format, std::span<const FormatArg> values);

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
  return FormatList(format, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}

}  // namespace ostrel
