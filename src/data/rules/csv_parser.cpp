/*
 * Turns separated text into a vector of records and back, guided by the field descriptions of the
 * record type, so the same functions serve different record types. Reading splits the whole text
 * into rows first, takes one of them as the header, sizes the list for the rows after it and fills
 * the records in place. A row that fails therefore leaves the list resized and partly filled.
 * Writing follows the order of the type's fields, which sets the order of the columns.
 */
#include "data/rules/csv_parser.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/text/strings.h"

namespace ostrel {

namespace {

using CsvRow = std::vector<std::string>;

// A quote only switches the quoted state and is dropped, so a doubled quote inside a value
// vanishes too. With a comma as separator, a,"b,c" gives the two values a and b,c. A blank line
// still makes a row, holding one empty value.
std::vector<CsvRow> SplitRows(std::string_view csv, char separator) {
  std::string text = Replace(Replace(csv, "\r\n", "\n"), "\r", "\n");
  // A row is stored only when its line break is met, so the last one needs a break as well.
  if (!text.ends_with('\n')) text += '\n';

  std::vector<CsvRow> rows;
  CsvRow row;
  std::string value;
  bool isQuoted = false;
  for (const char character : text) {
    if (character == '"') {
      isQuoted = !isQuoted;
    } else if (isQuoted || (character != separator && character != '\n')) {
      value += character;
    } else {
      row.push_back(std::exchange(value, {}));
      if (character == '\n') rows.push_back(std::exchange(row, {}));
    }
  }
  // Everything after the stray quote would be lost without a word.
  if (isQuoted)
    throw ParseFailedException(fmt::format("Unclosed quote in row {}.", rows.size() + 1));
  return rows;
}

// Types are told apart by the address of their description, which relies on JsonTypeOf giving the
// same object for a type each time.
void SetValue(const JsonField& field, void* record, const std::string& value) {
  const JsonType* const type = &field.type();
  void* const target = field.In(record);
  if (type == &JsonTypeOf<std::string>()) {
    *static_cast<std::string*>(target) = value;
  } else if (type == &JsonTypeOf<int>()) {
    *static_cast<int*>(target) = StringUtil::StringToInt(value);
  } else if (type == &JsonTypeOf<std::uint32_t>()) {
    *static_cast<std::uint32_t*>(target) = StringUtil::StringToUInt(value);
  } else if (type == &JsonTypeOf<std::int64_t>()) {
    *static_cast<std::int64_t*>(target) = StringUtil::StringToLong(value);
  } else if (type == &JsonTypeOf<float>()) {
    *static_cast<float*>(target) = StringUtil::StringToFloat(value);
  } else {
    // Reached only when the header names such a field and a row follows it.
    throw std::logic_error(fmt::format("The field {} cannot be a CSV column", field.name));
  }
}

void ParseLine(const CsvRow& keys, const CsvRow& values, const JsonType& type, void* record) {
  if (keys.size() != values.size()) {
    throw ParseFailedException(
        fmt::format("Vals Length Error : key = {} vals =  {}", keys.size(), values.size()));
  }
  for (std::size_t column = 0; column < keys.size(); ++column) {
    if (const JsonField* field = type.FindField(keys[column]))
      SetValue(*field, record, values[column]);
  }
}

// Strings are taken as they are, because WriteJson would put them in quotes.
std::string ValueText(const JsonField& field, const void* record) {
  const void* const source = field.In(record);
  if (field.type().kind == JsonKind::kString) return *static_cast<const std::string*>(source);
  return WriteJson(field.type(), source);
}

}  // namespace

void ReadCsv(std::string_view csv, char separator, int rowOffset, const JsonType& listType,
             void* list) {
  if (csv.empty()) throw ParseFailedException("Empty text cannot be parsed.");
  const std::vector<CsvRow> rows = SplitRows(csv, separator);
  // A negative offset turns into a huge number here and so ends like one past the last row, with
  // the list left as it was.
  const auto header = static_cast<std::size_t>(rowOffset);
  if (header >= rows.size()) return;

  const JsonType& type = listType.element();
  // Five rows with offset 1 make 5 - 1 - 1 = 3 records. Their C++ type is unknown here, so the
  // pointer advances by type.size bytes.
  auto* record = static_cast<char*>(listType.refill(list, rows.size() - header - 1));
  for (std::size_t row = header + 1; row < rows.size(); ++row, record += type.size) {
    ParseLine(rows[header], rows[row], type, record);
  }
}

std::string WriteCsv(char separator, const JsonType& listType, const void* list) {
  const JsonType& type = listType.element();
  CsvRow row;
  for (const JsonField& field : type.fields) row.emplace_back(field.name);
  std::string csv = Join(row, {&separator, 1});

  const JsonElements records = listType.elements(list);
  for (std::size_t index = 0; index < records.count; ++index) {
    const char* const record = static_cast<const char*>(records.first) + index * type.size;
    row.clear();
    for (const JsonField& field : type.fields) row.push_back(ValueText(field, record));
    // The line break goes before each record, so the text ends without one and an empty list gives
    // the header alone.
    csv += '\n' + Join(row, {&separator, 1});
  }
  return csv;
}

}  // namespace ostrel
