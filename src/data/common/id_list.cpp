/*
 * Reads and extends id lists held as text; Ids and Contains both go through Entries, so they split
 * alike.
 */
#include "data/common/id_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace ostrel::IdList {

std::vector<std::string> Entries(std::string_view list) {
  return list.empty() ? std::vector<std::string>() : Split(list, kSeparator);
}

std::vector<int> Ids(std::string_view list) {
  std::vector<int> ids;
  for (const std::string& entry : Entries(list)) {
    if (const auto id = ParseInt(entry)) ids.push_back(*id);
  }
  return ids;
}

bool Contains(std::string_view list, int id) {
  // The id is written out and compared as text, so an entry "012" does not match 12.
  return std::ranges::count(Entries(list), std::to_string(id)) > 0;
}

std::string Append(std::string_view list, std::string_view entries) {
  // The empty case avoids a leading separator. Duplicates are kept.
  return list.empty() ? std::string(entries) : fmt::format("{}{}{}", list, kSeparator, entries);
}

}  // namespace ostrel::IdList
