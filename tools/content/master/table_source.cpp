#include "tools/content/master/table_source.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "data/master/master_data_archive.h"
#include "engine/json/json.h"
#include "engine/text/strings.h"
#include "tools/content/builder.h"
#include "tools/content/master/formula.h"
#include "tools/content/text_table.h"

namespace ostrel::content {
namespace {

using Words = std::span<const std::string>;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) {
  throw std::invalid_argument(fmt::format(message, std::forward<Args>(args)...));
}

int ToInt(std::string_view word) {
  const auto number = ParseInt(word);
  if (!number) Fail("\"{}\" is not an integer", word);
  return *number;
}

// "7", or "101..112".
std::vector<int> ExpandRange(std::string_view word) {
  constexpr int kLongestRange = 100'000;
  const std::vector<std::string> ends = Split(word, "..");
  const std::int64_t first = ToInt(ends.front());
  const std::int64_t last = ToInt(ends.back());
  if (ends.size() > 2 || last < first || last - first >= kLongestRange)
    Fail("\"{}\" is not a range", word);
  std::vector<int> numbers;
  for (std::int64_t number = first; number <= last; ++number)
    numbers.push_back(static_cast<int>(number));
  return numbers;
}

SourceRow::Value DefaultOf(const JsonField& field) {
  switch (field.type().kind) {
    case JsonKind::kString:
      return std::string();
    case JsonKind::kFloat:
      return 0.0f;
    default:
      return 0;
  }
}

SourceRow::Value ToValue(const JsonField& field, const std::string& text) {
  if (field.type().kind == JsonKind::kSigned) return ToInt(text);
  if (field.type().kind == JsonKind::kFloat) {
    const auto number = ParseFloat(text);
    if (!number) Fail("\"{}\" is not a number", text);
    return *number;
  }
  const bool isTime = field.name.ends_with("At") || field.name.ends_with("Date");
  if (isTime && !text.empty() && !AppliDateTimeUtil::IsValidStringForDateTime(text)) {
    Fail("{} must be a time such as \"2024-01-31 15:00:00\"", field.name);
  }
  return text;
}

class TableParser {
 public:
  TableParser(const MasterTableInfo& info, const TextReader& readText)
      : _table{.info = info, .path = SourcePathOf(info.keyPath)},
        _indexCount(std::ranges::count(info.keyPath, '{')),
        _readText(readText) {
    if (_indexCount == 0) OpenFile({});
  }

  SourceTable Parse(std::string_view text) && {
    for (const TableRow& line : ParseTextTable(_table.path, text)) {
      _line = line.line;
      try {
        ParseLine(line.words);
      } catch (const std::invalid_argument& error) {
        throw ContentError(_table.path, _line, error.what());
      }
    }
    return std::move(_table);
  }

 private:
  struct Cell {
    const JsonField* field;
    std::string text;
  };

  void ParseLine(Words words) {
    const std::string& first = words.front();
    if (first == "@columns") return SetColumns(words.subspan(1));
    if (first == "@set") return SetSharedCell(words.subspan(1));
    if (first == "@index") return OpenFiles(words.subspan(1));
    AddRows(words);
  }

  const JsonField* Field(std::string_view name) const {
    const JsonType& rowType = *_table.info.rowType;
    if (const JsonField* field = rowType.FindField(name)) return field;
    std::vector<std::string> known;
    for (const JsonField& field : rowType.fields) known.emplace_back(field.name);
    Fail("unknown field \"{}\"; this table has {}", name, Join(known, " "));
  }

  void SetColumns(Words names) {
    if (names.empty() || names.front() != "id") Fail("the first column must be id");
    _columns.clear();
    for (const std::string& name : names) _columns.push_back(Field(name));
  }

  void SetSharedCell(Words words) {
    if (words.size() != 2) Fail("@set takes a field and a value");
    const JsonField* field = Field(words[0]);
    const auto earlier = std::ranges::find(_sharedCells, field, &Cell::field);
    if (earlier == _sharedCells.end()) {
      _sharedCells.push_back({field, words[1]});
    } else {
      earlier->text = words[1];
    }
  }

  void OpenFiles(Words words) {
    _openFiles.clear();
    for (const std::string& word : words) {
      const std::vector<std::string> parts = Split(word, "/");
      if (parts.size() != _indexCount) Fail("\"{}\" is no index of {}", word, _table.info.keyPath);
      for (const int last : ExpandRange(parts.back())) {
        OpenFile(parts.size() == 1 ? FileIndex{last} : FileIndex{ToInt(parts.front()), last});
      }
    }
  }

  void OpenFile(const FileIndex& index) {
    _table.files.try_emplace(index, SourceFile{.line = _line});
    _openFiles.push_back(index);
  }

  void AddRows(Words cells) {
    if (_openFiles.empty()) Fail("a row needs an @index line before it");
    if (cells.size() != _columns.size())
      Fail("{} cells for {} columns", cells.size(), _columns.size());
    for (const FileIndex& index : _openFiles) {
      FormulaValues values;
      if (!index.empty()) values["index"] = index.back();
      std::vector<SourceRow>& rows = _table.files.at(index).rows;
      for (const int id : ExpandRange(ExpandFormulas(cells.front(), values))) {
        if (std::ranges::any_of(rows, [&](const SourceRow& row) { return row.Int("id") == id; })) {
          Fail("a second row with the id {}", id);
        }
        rows.push_back(MakeRow(id, cells, values));
      }
    }
  }

  SourceRow MakeRow(int id, Words cells, FormulaValues values) const {
    SourceRow row{.line = _line};
    for (const JsonField& field : _table.info.rowType->fields)
      row.values[field.name] = DefaultOf(field);

    const auto fill = [&](const JsonField& field, const std::string& cell) {
      const auto& value = row.values[field.name] = ToValue(field, TextOf(cell, values));
      if (const int* number = std::get_if<int>(&value)) values[std::string(field.name)] = *number;
    };
    fill(*_columns.front(), std::to_string(id));
    for (std::size_t i = 1; i < cells.size(); ++i) fill(*_columns[i], cells[i]);
    for (const Cell& cell : _sharedCells) {
      if (std::ranges::count(_columns, cell.field) == 0) fill(*cell.field, cell.text);
    }
    return row;
  }

  std::string TextOf(std::string_view cell, const FormulaValues& values) const {
    if (cell.starts_with('@') && cell.ends_with(".txt")) {
      return std::string(TrimEnd(_readText(fmt::format("{}/{}", kMasterFolder, cell.substr(1)))));
    }
    return Replace(ExpandFormulas(cell, values), "\\n", "\n");
  }

  SourceTable _table;
  std::size_t _indexCount;
  const TextReader& _readText;
  int _line = 1;
  std::vector<const JsonField*> _columns;
  std::vector<Cell> _sharedCells;
  std::vector<FileIndex> _openFiles;
};

}  // namespace

std::string SourceTable::KeyOf(const FileIndex& index) const {
  if (index.empty()) return std::string(info.keyPath);
  return TableAddress{info.keyPath, index.front(), index.back()}.Key();
}

std::string SourceTable::JsonOf(const SourceFile& file) const {
  std::vector<std::string> rows;
  for (const SourceRow& row : file.rows) {
    std::vector<std::string> members;
    for (const JsonField& field : info.rowType->fields) {
      const auto json =
          std::visit([](const auto& value) { return ToJson(value); }, row.values.at(field.name));
      members.push_back(fmt::format("\"{}\":{}", field.name, json));
    }
    rows.push_back("{" + Join(members, ",") + "}");
  }
  return "{\"data\":[" + Join(rows, ",") + "]}";
}

std::string SourcePathOf(std::string_view keyPath) {
  return fmt::format("{}{}.table", kMasterFolder,
                     Replace(Replace(keyPath, "/{0}", ""), "/{1}", ""));
}

SourceTable ParseTableSource(const MasterTableInfo& info, std::string_view text,
                             const TextReader& readText) {
  return TableParser(info, readText).Parse(text);
}

}  // namespace ostrel::content
