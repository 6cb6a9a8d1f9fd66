/*
 * Builds the field list of a record's JsonType by pairing each name in a comma-separated string
 * with the offset of its member in a sample, and keeps the finished lists for the life of the
 * program.
 */
#include "engine/json/json_type.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace ostrel {

const JsonField* JsonType::FindField(std::string_view fieldName) const {
  const auto found = std::ranges::find(fields, fieldName, &JsonField::name);
  return found == fields.end() ? nullptr : &*found;
}

namespace json_detail {

void FieldTable::AddNext(std::string_view& names, const void* field, JsonTypeGetter type) {
  constexpr std::string_view kSeparators = ", ";
  names.remove_prefix(names.find_first_not_of(kSeparators));
  std::string_view name = names.substr(0, names.find_first_of(kSeparators));
  names.remove_prefix(name.size());
  // From "id, hp_" the calls take "id" and then "hp". The names stay views into that string, which
  // must outlive the table.
  if (name.ends_with('_')) name.remove_suffix(1);
  _fields.push_back(
      {name, static_cast<const char*>(field) - static_cast<const char*>(_sample), type});
}

JsonType FieldTable::Finish(std::string_view recordName, std::size_t size) {
  // Never freed, so that a record can still be written while the program shuts down.
  static auto& tables = *new std::deque<std::vector<JsonField>>();
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  // The JsonType holds only a span; a deque that grows at its end leaves its elements in place.
  return {JsonKind::kRecord, size, recordName, tables.emplace_back(std::move(_fields))};
}

std::shared_ptr<void> Share(void* object, void (*destroy)(void*)) {
  return {object, destroy};
}

}  // namespace json_detail
}  // namespace ostrel
