/*
 * Parses a text with simdjson and walks the resulting tree alongside a JsonType, writing each
 * value straight into the target's memory. ReadJson is the entry; Reader goes down through
 * records, lists and nullables, and the free functions above it read the single values. A value
 * that does not fit throws a Mismatch, which gathers its path while it passes up through the
 * levels, and ReadJson turns it into a JsonError. The target is filled along the way, so after an
 * error it may hold part of the document.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/json/json.h"
#include "engine/json/json_value.h"

namespace ostrel {
namespace {

using Element = simdjson::dom::element;
using ElementType = simdjson::dom::element_type;

// Learns its place on the way out, so that reading a sound document keeps no path.
struct Mismatch {
  // Points to a string literal, so it stays valid while the stack unwinds.
  const char* complaint;
  std::string place;
};

template <class T>
T Expect(Element element, const char* complaint) {
  // simdjson converts between number types only where that fits: a whole number is accepted as a
  // double, but 1.0 is no whole number.
  T value{};
  if (element.get(value) != simdjson::SUCCESS) throw Mismatch{complaint};
  return value;
}

// Copies bytes, because the target may be an enumeration.
template <class Narrow, class Wide>
void StoreAs(Wide value, void* target) {
  // Checked before the cast, which would silently wrap: 200 fits an std::uint8_t but not an
  // std::int8_t.
  if (!std::in_range<Narrow>(value)) throw Mismatch{"the number is out of range"};
  const auto narrow = static_cast<Narrow>(value);
  std::memcpy(target, &narrow, sizeof narrow);
}

template <class Int8, class Int16, class Int32, class Int64>
void ReadInteger(Element element, std::size_t size, void* target) {
  // Read at full width first, then narrowed to the field's size. A negative number for an unsigned
  // field already fails here.
  const auto value = Expect<Int64>(element, "expected a whole number");
  switch (size) {
    case sizeof(Int8):
      return StoreAs<Int8>(value, target);
    case sizeof(Int16):
      return StoreAs<Int16>(value, target);
    case sizeof(Int32):
      return StoreAs<Int32>(value, target);
    default:
      return StoreAs<Int64>(value, target);
  }
}

float ReadFloat(Element element) {
  const auto value = static_cast<float>(Expect<double>(element, "expected a number"));
  // 1e39 is a valid double but lies above the largest float, about 3.4e38, and turns into infinity
  // in the cast.
  if (std::isinf(value)) throw Mismatch{"the number is out of range"};
  return value;
}

std::vector<bool> ReadBoolList(Element element) {
  std::vector<bool> list;
  for (const Element item : Expect<simdjson::dom::array>(element, "expected a list")) {
    // A null counts as false, the default element.
    list.push_back(!item.is_null() && Expect<bool>(item, "expected true or false"));
  }
  return list;
}

// Each branch has checked the type, so the unchecked getters can't fail.
JsonValue ReadDynamic(Element element) {
  switch (element.type()) {
    case ElementType::BOOL:
      return element.get_bool().value_unsafe();
    case ElementType::INT64:
      return element.get_int64().value_unsafe();
    // The parser uses UINT64 only for numbers too large for std::int64_t. JsonValue has no
    // unsigned form, so they become doubles and may lose their last digits.
    case ElementType::UINT64:
    case ElementType::DOUBLE:
      return element.get_double().value_unsafe();
    case ElementType::STRING:
      return std::string(element.get_string().value_unsafe());
    case ElementType::ARRAY: {
      JsonValue::Array array;
      for (const Element item : simdjson::dom::array(element)) array.push_back(ReadDynamic(item));
      return array;
    }
    case ElementType::OBJECT: {
      JsonValue::Object object;
      for (const auto [key, value] : simdjson::dom::object(element)) {
        // A key that occurs twice is kept twice; JsonValue's look-up then finds the first.
        object.emplace_back(key, ReadDynamic(value));
      }
      return object;
    }
    default:
      return {};
  }
}

std::size_t CountOf(simdjson::dom::array array) {
  // The parser's own count stops here.
  constexpr std::size_t kLargestKnownCount = 0xFFFFFF;
  // Below the limit the parser's count is exact. At the limit it may stand for any larger number,
  // so the elements are counted one by one.
  if (array.size() < kLargestKnownCount) return array.size();
  std::size_t count = 0;
  for (auto item = array.begin(); item != array.end(); ++item) ++count;
  return count;
}

// Holds only the options, which apply at every depth: the length limit also covers lists inside
// records and other lists.
class Reader {
 public:
  Reader(UnknownKeys unknownKeys, std::size_t mostListLength)
      : _unknownKeys(unknownKeys), _mostListLength(mostListLength) {}

  void Read(Element element, const JsonType& type, void* target) const {
    if (type.kind == JsonKind::kNullable) {
      // The refill drops what the nullable held and makes one default element, into which the same
      // JSON value is then read.
      return Read(element, type.element(), type.refill(target, 1));
    }
    if (element.is_null()) return;
    // The kind alone tells what the target points to, so each cast relies on the JsonType matching
    // the object.
    switch (type.kind) {
      case JsonKind::kBool:
        *static_cast<bool*>(target) = Expect<bool>(element, "expected true or false");
        break;
      case JsonKind::kSigned:
        ReadInteger<std::int8_t, std::int16_t, std::int32_t, std::int64_t>(element, type.size,
                                                                           target);
        break;
      case JsonKind::kUnsigned:
        ReadInteger<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>(element, type.size,
                                                                               target);
        break;
      case JsonKind::kFloat:
        *static_cast<float*>(target) = ReadFloat(element);
        break;
      case JsonKind::kDouble:
        *static_cast<double*>(target) = Expect<double>(element, "expected a number");
        break;
      case JsonKind::kString:
        *static_cast<std::string*>(target) = Expect<std::string_view>(element, "expected a string");
        break;
      case JsonKind::kDynamic:
        *static_cast<JsonValue*>(target) = ReadDynamic(element);
        break;
      case JsonKind::kBoolList:
        *static_cast<std::vector<bool>*>(target) = ReadBoolList(element);
        break;
      case JsonKind::kRecord:
        ReadRecord(element, type, target);
        break;
      case JsonKind::kList:
        ReadList(element, type, target);
        break;
      case JsonKind::kNullable:
        break;
    }
  }

 private:
  void ReadRecord(Element element, const JsonType& type, void* target) const {
    const JsonField* const end = type.fields.data() + type.fields.size();
    // The field after the last one matched. With fields a, b, c and keys a, c, it points to b when
    // c arrives, so c is searched for and it moves to the end.
    const JsonField* likely = type.fields.data();
    for (const auto [key, value] : Expect<simdjson::dom::object>(element, "expected an object")) {
      // Keys nearly always come in the order of the fields, which saves the search.
      const JsonField* field = likely != end && likely->name == key ? likely : type.FindField(key);
      try {
        if (field) {
          likely = field + 1;
          // Read would refill a nullable before it looks for null, so an empty optional would come
          // to hold a default value. The check here leaves the field untouched.
          if (!value.is_null()) Read(value, field->type(), field->In(target));
        } else if (_unknownKeys == UnknownKeys::kReject) {
          throw Mismatch{"unknown key"};
        }
      } catch (Mismatch& mismatch) {
        // Each level puts its part in front: ".name" becomes "[3].name" and then ".data[3].name".
        // Catching by reference and rethrowing with a bare throw keeps the same object.
        mismatch.place.insert(0, fmt::format(".{}", key));
        throw;
      }
    }
  }

  void ReadList(Element element, const JsonType& type, void* target) const {
    const auto array = Expect<simdjson::dom::array>(element, "expected a list");
    const JsonType& itemType = type.element();
    const std::size_t count = CountOf(array);
    // Must come before the refill, which allocates all the elements at once.
    if (count > _mostListLength) throw Mismatch{"the list is longer than its reader takes"};
    char* const first = static_cast<char*>(type.refill(target, count));
    // Declared outside the try block, so that the handler can name the element that failed.
    std::size_t index = 0;
    try {
      for (const Element item : array) {
        Read(item, itemType, first + index * itemType.size);
        ++index;
      }
    } catch (Mismatch& mismatch) {
      mismatch.place.insert(0, fmt::format("[{}]", index));
      throw;
    }
  }

  UnknownKeys _unknownKeys;
  std::size_t _mostListLength;
};

}  // namespace

void ReadJson(std::string_view text, const JsonType& type, void* target, UnknownKeys unknownKeys,
              std::size_t mostListLength) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Comes before the test for an empty text, so a lone byte order mark counts as empty too.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) throw JsonError("bad JSON: the text is empty");

  // One parser for each call: a record's constructor may read another document.
  simdjson::dom::parser parser;
  // Refers to memory that the parser owns, so the parser has to live until the walk is over.
  Element root;
  if (const auto error = parser.parse(text.data(), text.size()).get(root)) {
    throw JsonError(fmt::format("bad JSON: {}", simdjson::error_message(error)));
  }
  try {
    Reader(unknownKeys, mostListLength).Read(root, type, target);
  } catch (const Mismatch& mismatch) {
    // A path that starts with a key loses its leading dot. An empty path means that the root
    // itself did not fit, as in "JSON: expected an object".
    std::string_view place = mismatch.place;
    if (place.starts_with('.')) place.remove_prefix(1);
    throw JsonError(fmt::format("{}: {}", place.empty() ? "JSON" : place, mismatch.complaint));
  }
}

}  // namespace ostrel
