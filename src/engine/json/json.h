// Reads and writes records (engine/json/record.h), and lists of them, as JSON text.
//
// Reading: a key that is missing or null leaves the field as the constructor made it, a list that
// is present replaces the field's, and a null in a list is a default element. A value of the wrong
// type or out of range is an error.
//
// Writing: every field in order, without white space. An empty optional or pointer is left out.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/json_type.h"
#include "engine/json/record.h"

namespace ostrel {

// The message starts with the place, as in "data[3].name: expected a string".
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class UnknownKeys { kIgnore, kReject };

// No list is refused for its length unless its reader says so.
inline constexpr std::size_t kAnyListLength = static_cast<std::size_t>(-1);

// The two functions behind the templates below. Any thread may call them. A list longer than
// `mostListLength` is an error before any of its elements is made.
void ReadJson(std::string_view text, const JsonType& type, void* target,
              UnknownKeys unknownKeys = UnknownKeys::kIgnore,
              std::size_t mostListLength = kAnyListLength);
std::string WriteJson(const JsonType& type, const void* source);

template <class T>
void FromJsonInto(std::string_view text, T& target,
                  UnknownKeys unknownKeys = UnknownKeys::kIgnore) {
  ReadJson(text, JsonTypeOf<T>(), &target, unknownKeys);
}

template <class T>
T FromJson(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::kIgnore,
           std::size_t mostListLength = kAnyListLength) {
  T value = T();
  ReadJson(text, JsonTypeOf<T>(), &value, unknownKeys, mostListLength);
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return WriteJson(JsonTypeOf<T>(), &value);
}

}  // namespace ostrel
