// Lists of ids inside one text, joined by "|".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel::IdList {

inline constexpr std::string_view kSeparator = "|";

// An empty text has no entries.
std::vector<std::string> Entries(std::string_view list);
// Entries that are no numbers are left out.
std::vector<int> Ids(std::string_view list);
// Compares whole entries as texts: "1|123" does not contain 12.
bool Contains(std::string_view list, int id);
// `entries` may be one entry or a list.
std::string Append(std::string_view list, std::string_view entries);

}  // namespace ostrel::IdList
