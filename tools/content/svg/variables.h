// The "${name}" placeholders of SVG sources, and the tables that fill them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::content {

using Variables = std::map<std::string, std::string, std::less<>>;

// Fills in "${name}", which may be followed by steps: "${hair|darken 0.2}", "${hair|lighten 0.5}",
// "${pose|default standing}". Throws std::invalid_argument.
std::string Substitute(std::string_view text, const Variables& variables);

// The rows of a text table whose first line names its columns.
std::vector<Variables> ParseVariableTable(std::string_view file, std::string_view text);

// Pairs each left row with every right row that agrees with it in all columns that both have.
std::vector<Variables> JoinRows(const std::vector<Variables>& left,
                                const std::vector<Variables>& right);

}  // namespace ostrel::content
