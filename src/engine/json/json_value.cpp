/*
 * Holds a JSON value as a variant in which std::monostate stands for null. The As methods go
 * through Expect, which throws JsonError for another type, while operator[] answers a failed
 * look-up with null. Objects are vectors of pairs, so look-ups search from the front.
 */
#include "engine/json/json_value.h"

#include <algorithm>

#include "engine/json/json.h"

namespace ostrel {
namespace {

template <class T, class Variant>
auto& Expect(Variant& variant, const char* complaint) {
  auto* value = std::get_if<T>(&variant);
  if (!value) throw JsonError(complaint);
  return *value;
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : _value(value) {}
JsonValue::JsonValue(int value) : _value(std::int64_t{value}) {}
JsonValue::JsonValue(std::int64_t value) : _value(value) {}
JsonValue::JsonValue(double value) : _value(value) {}
// Without this overload a string literal would become a bool, as that built-in conversion wins
// over the one to std::string.
JsonValue::JsonValue(const char* value) : _value(std::string(value)) {}
JsonValue::JsonValue(std::string value) : _value(std::move(value)) {}
JsonValue::JsonValue(Array value) : _value(std::move(value)) {}
JsonValue::JsonValue(Object value) : _value(std::move(value)) {}

bool JsonValue::AsBool() const {
  return Expect<bool>(_value, "expected true or false");
}

std::int64_t JsonValue::AsInteger() const {
  return Expect<std::int64_t>(_value, "expected a whole number");
}

double JsonValue::AsNumber() const {
  // An integer also counts as a number; beyond 2^53 the conversion may round.
  if (IsInteger()) return static_cast<double>(AsInteger());
  return Expect<double>(_value, "expected a number");
}

const std::string& JsonValue::AsString() const {
  return Expect<std::string>(_value, "expected a string");
}

const JsonValue::Array& JsonValue::AsArray() const {
  return Expect<Array>(_value, "expected a list");
}

const JsonValue::Object& JsonValue::AsObject() const {
  return Expect<Object>(_value, "expected an object");
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  // Static, so the reference returned stays valid and value["a"]["b"] gives null when "a" is
  // missing.
  static const JsonValue null;
  if (!IsObject()) return null;
  const Object& object = AsObject();
  const auto found = std::ranges::find(object, key, &Object::value_type::first);
  return found == object.end() ? null : found->second;
}

void JsonValue::Set(std::string key, JsonValue value) {
  // Only null turns into an object; other types throw below and stay unchanged.
  if (IsNull()) _value = Object();
  Object& object = Expect<Object>(_value, "expected an object");
  const auto found = std::ranges::find(object, key, &Object::value_type::first);
  if (found == object.end()) {
    object.emplace_back(std::move(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
}

bool JsonValue::operator==(const JsonValue& other) const {
  // Types count, so the integer 1 differs from the double 1.0, and so does the order of an
  // object's keys.
  return _value == other._value;
}

}  // namespace ostrel
