// The integer arithmetic that a table's cells may hold, as in "${50*id*(id-1)}".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ostrel::content {

using FormulaValues = std::map<std::string, int, std::less<>>;

// Replaces each "${…}" by its value. A formula has numbers, names, + - * / % and parentheses.
// Throws std::invalid_argument for one that makes no sense.
std::string ExpandFormulas(std::string_view text, const FormulaValues& values);

}  // namespace ostrel::content
