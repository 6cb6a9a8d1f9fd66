// Reads and writes lists of flat records as CSV or tab-separated text, under a header row of field
// names.
//
// Quotes let a value hold separators and line breaks, and are never kept. Columns may come in any
// order, one that names no field is skipped, and a number that cannot be read is 0.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/common/appli_string_util.h"
#include "engine/json/json_type.h"

namespace ostrel {

// The functions behind the parsers. `list` is a vector of records, which `listType` describes.
void ReadCsv(std::string_view csv, char separator, int rowOffset, const JsonType& listType,
             void* list);
std::string WriteCsv(char separator, const JsonType& listType, const void* list);

template <JsonRecord T, char kSeparator>
struct SeparatedTextParser {
  // The header is the row `rowOffset`. Throws ParseFailedException for an empty text, and for a
  // row that has not as many values as the header.
  static std::vector<T> Parse(std::string_view csv, int rowOffset = 0) {
    std::vector<T> records;
    ReadCsv(csv, kSeparator, rowOffset, JsonTypeOf<std::vector<T>>(), &records);
    return records;
  }

  // Nothing, whatever the failure: also for a field of a type that no column can fill.
  static std::optional<std::vector<T>> TryParse(std::string_view csv) {
    try {
      return Parse(csv);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // Quotes nothing.
  static std::string Reverse(const std::vector<T>& records) {
    return WriteCsv(kSeparator, JsonTypeOf<std::vector<T>>(), &records);
  }
};

template <JsonRecord T>
using CSVParser = SeparatedTextParser<T, ','>;
template <JsonRecord T>
using TSVParser = SeparatedTextParser<T, '\t'>;

}  // namespace ostrel
