// Describes a C++ type at run time, so that one reader and one writer serve every record.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ostrel {

class JsonValue;
struct JsonType;

// Types refer to each other through functions, which lets a record hold a list of itself.
using JsonTypeGetter = const JsonType& (*)();

enum class JsonKind {
  kBool,
  kSigned,
  kUnsigned,
  kFloat,
  kDouble,
  kString,
  kDynamic,
  kRecord,
  kList,
  kBoolList,  // std::vector<bool>, whose elements have no address.
  kNullable,  // An optional or a shared pointer.
};

struct JsonField {
  std::string_view name;
  std::ptrdiff_t offset = 0;
  JsonTypeGetter type = nullptr;

  void* In(void* record) const { return static_cast<char*>(record) + offset; }
  const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

// Elements that lie one after another, `element().size` bytes apart.
struct JsonElements {
  const void* first = nullptr;
  std::size_t count = 0;
};

struct JsonType {
  JsonKind kind = JsonKind::kBool;
  std::size_t size = 0;

  // Records only.
  std::string_view name;
  std::span<const JsonField> fields;

  // Lists, and nullables, which count as lists of none or one.
  JsonTypeGetter element = nullptr;
  JsonElements (*elements)(const void* container) = nullptr;
  // Replaces the content with `count` default elements and returns the first.
  void* (*refill)(void* container, std::size_t count) = nullptr;

  // Null when the record has no such field.
  const JsonField* FindField(std::string_view fieldName) const;
};

template <class T>
concept JsonRecord = requires { T::kRecordName; };

template <class T>
const JsonType& JsonTypeOf();

namespace json_detail {

// Collects a record's fields from where they lie in one sample of it.
class FieldTable {
 public:
  explicit FieldTable(const void* sample) : _sample(sample) {}

  template <class... Fields>
  void Add(std::string_view names, const Fields&... fields) {
    (AddNext(names, &fields, &JsonTypeOf<Fields>), ...);
    static_cast<void>(names);
  }

  JsonType Finish(std::string_view recordName, std::size_t size);

 private:
  // Takes the field's name off the front of the comma-separated `names`.
  void AddNext(std::string_view& names, const void* field, JsonTypeGetter type);

  const void* _sample;
  std::vector<JsonField> _fields;
};

// One kind of control block for all rows, in place of an instantiation for each.
std::shared_ptr<void> Share(void* object, void (*destroy)(void*));

template <class T>
JsonType Describe(const std::vector<T>*) {
  using List = std::vector<T>;
  if constexpr (std::is_same_v<T, bool>) {
    return {.kind = JsonKind::kBoolList, .size = sizeof(List)};
  } else {
    return {.kind = JsonKind::kList,
            .size = sizeof(List),
            .element = &JsonTypeOf<T>,
            .elements = [](const void* container) -> JsonElements {
              const auto* list = static_cast<const List*>(container);
              return {list->data(), list->size()};
            },
            .refill = [](void* container, std::size_t count) -> void* {
              auto* list = static_cast<List*>(container);
              List(count).swap(*list);
              return list->data();
            }};
  }
}

template <class T>
JsonType Describe(const std::optional<T>*) {
  return {.kind = JsonKind::kNullable,
          .size = sizeof(std::optional<T>),
          .element = &JsonTypeOf<T>,
          .elements = [](const void* container) -> JsonElements {
            const auto& value = *static_cast<const std::optional<T>*>(container);
            return value ? JsonElements{&*value, 1} : JsonElements{};
          },
          .refill = [](void* container, std::size_t) -> void* {
            return &static_cast<std::optional<T>*>(container)->emplace(T());
          }};
}

template <class T>
JsonType Describe(const std::shared_ptr<T>*) {
  using Row = std::remove_const_t<T>;
  return {.kind = JsonKind::kNullable,
          .size = sizeof(std::shared_ptr<T>),
          .element = &JsonTypeOf<Row>,
          .elements = [](const void* container) -> JsonElements {
            const T* row = static_cast<const std::shared_ptr<T>*>(container)->get();
            return row ? JsonElements{row, 1} : JsonElements{};
          },
          .refill = [](void* container, std::size_t) -> void* {
            Row* row = new Row();
            *static_cast<std::shared_ptr<T>*>(container) = std::shared_ptr<T>(
                Share(row, [](void* object) { delete static_cast<Row*>(object); }), row);
            return row;
          }};
}

template <class T>
JsonType Describe(const T*) {
  if constexpr (JsonRecord<T>) {
    const T sample = T();
    FieldTable table(&sample);
    sample.ListFields(table);
    return table.Finish(T::kRecordName, sizeof(T));
  } else if constexpr (std::is_enum_v<T>) {
    return JsonTypeOf<std::underlying_type_t<T>>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return {JsonKind::kBool, sizeof(T)};
  } else if constexpr (std::is_integral_v<T>) {
    return {std::is_signed_v<T> ? JsonKind::kSigned : JsonKind::kUnsigned, sizeof(T)};
  } else if constexpr (std::is_same_v<T, float>) {
    return {JsonKind::kFloat, sizeof(T)};
  } else if constexpr (std::is_same_v<T, double>) {
    return {JsonKind::kDouble, sizeof(T)};
  } else if constexpr (std::is_same_v<T, std::string>) {
    return {JsonKind::kString, sizeof(T)};
  } else {
    static_assert(std::is_same_v<T, JsonValue>, "This type needs an OSTREL_FIELDS line.");
    return {JsonKind::kDynamic, sizeof(T)};
  }
}

}  // namespace json_detail

template <class T>
const JsonType& JsonTypeOf() {
  static const JsonType type = json_detail::Describe(static_cast<const T*>(nullptr));
  return type;
}

}  // namespace ostrel
