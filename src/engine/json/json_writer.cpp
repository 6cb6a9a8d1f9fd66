/*
 * Writes a value as compact JSON text, led by a `JsonType` that says what lies at an untyped
 * address. `Write` branches on the kind and is entered again for record fields, list items and the
 * content of nullables, while a `JsonValue` is asked at run time what it holds. All of it appends
 * to one string, whose last character also decides whether a comma is due. A number that is not
 * finite ends the whole run with a `JsonError`.
 */
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <unicode/utf8.h>

#include "engine/json/json.h"
#include "engine/json/json_value.h"

namespace ostrel {
namespace {

// Copies bytes, because the source may be an enumeration.
template <class T>
T Load(const void* source) {
  // `T` has to be trivially copyable, as the bytes go in without a constructor.
  T value;
  std::memcpy(&value, source, sizeof value);
  return value;
}

class Writer {
 public:
  std::string Take() { return std::move(_text); }

  // `source` must point at an object of the very type that `type` describes, because the casts
  // rely on it.
  void Write(const JsonType& type, const void* source) {
    switch (type.kind) {
      case JsonKind::kBool:
        return WriteBool(Load<bool>(source));
      case JsonKind::kSigned:
        return WriteInteger<std::int8_t, std::int16_t, std::int32_t, std::int64_t>(type.size,
                                                                                   source);
      case JsonKind::kUnsigned:
        return WriteInteger<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>(type.size,
                                                                                       source);
      case JsonKind::kFloat:
        // Kept apart from double, because widening would add digits: 0.1f gives 0.1, but as a
        // double it would give 0.10000000149011612.
        return WriteReal(Load<float>(source));
      case JsonKind::kDouble:
        return WriteReal(Load<double>(source));
      case JsonKind::kString:
        return WriteString(*static_cast<const std::string*>(source));
      case JsonKind::kDynamic:
        return WriteDynamic(*static_cast<const JsonValue*>(source));
      case JsonKind::kBoolList:
        return WriteBoolList(*static_cast<const std::vector<bool>*>(source));
      case JsonKind::kRecord:
        return WriteRecord(type, source);
      case JsonKind::kList:
        return WriteList(type, source);
      case JsonKind::kNullable:
        return WriteNullable(type, source);
    }
  }

 private:
  // Needs text to look at, so an opening bracket must have been written first. A string item that
  // ends in a bracket does not mislead it, as the closing quote comes after that bracket.
  void Separate() {
    if (_text.back() != '[' && _text.back() != '{') _text += ',';
  }

  void WriteKey(std::string_view key) {
    Separate();
    WriteString(key);
    _text += ':';
  }

  void WriteBool(bool value) { _text += value ? "true" : "false"; }

  void WriteDigits(const fmt::format_int& digits) { _text.append(digits.data(), digits.size()); }

  // The byte size picks the width to load; any size but 1, 2 or 4 is read as eight bytes. A
  // one-byte value comes out as digits and not as a character: 65 gives 65, not A.
  template <class Int8, class Int16, class Int32, class Int64>
  void WriteInteger(std::size_t size, const void* source) {
    switch (size) {
      case sizeof(Int8):
        return WriteDigits(fmt::format_int(Load<Int8>(source)));
      case sizeof(Int16):
        return WriteDigits(fmt::format_int(Load<Int16>(source)));
      case sizeof(Int32):
        return WriteDigits(fmt::format_int(Load<Int32>(source)));
      default:
        return WriteDigits(fmt::format_int(Load<Int64>(source)));
    }
  }

  // The shortest digits that read back as the same value.
  template <class Real>
  void WriteReal(Real value) {
    // Without this, fmt would write nan or inf, which JSON has no form for.
    if (!std::isfinite(value)) throw JsonError("JSON cannot hold a number that is not finite");
    fmt::format_to(std::back_inserter(_text), "{}", value);
  }

  void WriteString(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    _text += '"';
    for (std::size_t next = 0; next < text.size();) {
      const std::size_t start = next;
      UChar32 character = 0;
      // Moves `next` past one character or a broken sequence, and sets `character` below zero for
      // the latter. It moves by at least one byte, so the loop ends.
      U8_NEXT(bytes, next, text.size(), character);
      WriteCharacter(character, text.substr(start, next - start));
    }
    _text += '"';
  }

  // `encoded` is the slice that `character` was read from, so text outside ASCII is copied as it
  // stands instead of being escaped.
  void WriteCharacter(UChar32 character, std::string_view encoded) {
    if (character < 0) {
      // Broken UTF-8 would make the whole document unreadable.
      _text += "\uFFFD";
    } else if (character == '"' || character == '\\') {
      _text += '\\';
      _text += encoded;
    } else if (character == '\n') {
      _text += "\\n";
    } else if (character < ' ') {
      fmt::format_to(std::back_inserter(_text), "\\u{:04x}", character);
    } else {
      _text += encoded;
    }
  }

  void WriteRecord(const JsonType& type, const void* source) {
    _text += '{';
    for (const JsonField& field : type.fields) {
      const JsonType& fieldType = field.type();
      const void* value = field.In(source);
      // An empty nullable is left out with its key, before `WriteKey` can add a comma. In a list
      // it is written as null, since the items after it must keep their places.
      if (fieldType.kind == JsonKind::kNullable && fieldType.elements(value).count == 0) continue;
      WriteKey(field.name);
      Write(fieldType, value);
    }
    _text += '}';
  }

  void WriteList(const JsonType& type, const void* source) {
    const JsonType& itemType = type.element();
    const JsonElements items = type.elements(source);
    _text += '[';
    for (std::size_t index = 0; index < items.count; ++index) {
      Separate();
      // Items lie side by side, `size` bytes apart: with 4-byte items, index 3 starts at byte 12.
      Write(itemType, static_cast<const char*>(items.first) + index * itemType.size);
    }
    _text += ']';
  }

  // A `std::vector<bool>` may pack its items into bits, which have no address to pass to `Write`,
  // hence a path of its own.
  void WriteBoolList(const std::vector<bool>& list) {
    _text += '[';
    for (const bool item : list) {
      Separate();
      WriteBool(item);
    }
    _text += ']';
  }

  void WriteNullable(const JsonType& type, const void* source) {
    const JsonElements content = type.elements(source);
    if (content.count == 0) {
      _text += "null";
    } else {
      Write(type.element(), content.first);
    }
  }

  // The last branch takes the value for an object, so a further kind needs its test before it. A
  // null member keeps its key here, unlike an empty nullable field of a record.
  void WriteDynamic(const JsonValue& value) {
    if (value.IsNull()) {
      _text += "null";
    } else if (value.IsBool()) {
      WriteBool(value.AsBool());
    } else if (value.IsInteger()) {
      // Tested before `IsNumber`, so a value that answers to both goes out as an integer.
      WriteDigits(fmt::format_int(value.AsInteger()));
    } else if (value.IsNumber()) {
      WriteReal(value.AsNumber());
    } else if (value.IsString()) {
      WriteString(value.AsString());
    } else if (value.IsArray()) {
      Write(JsonTypeOf<JsonValue::Array>(), &value.AsArray());
    } else {
      _text += '{';
      for (const auto& [key, member] : value.AsObject()) {
        WriteKey(key);
        WriteDynamic(member);
      }
      _text += '}';
    }
  }

  std::string _text;
};

}  // namespace

// If a number is refused, the caller gets the exception and no partial text, which goes with the
// local `writer`.
std::string WriteJson(const JsonType& type, const void* source) {
  Writer writer;
  writer.Write(type, source);
  return writer.Take();
}

}  // namespace ostrel
