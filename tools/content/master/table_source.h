// Reads the text form of a master table, which content/master/README.md describes.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/master/table_index.h"

namespace ostrel::content {

inline constexpr std::string_view kMasterFolder = "content/master";

struct SourceRow {
  using Value = std::variant<int, float, std::string>;

  int line = 0;
  // Every field of the row type.
  std::map<std::string_view, Value> values;

  int Int(std::string_view field) const { return std::get<int>(values.at(field)); }
};

// The numbers in a file's key: none, an index, or a pair.
using FileIndex = std::vector<int>;

struct SourceFile {
  int line = 1;
  std::vector<SourceRow> rows;
};

struct SourceTable {
  MasterTableInfo info;
  std::string path;
  std::map<FileIndex, SourceFile> files;

  std::string KeyOf(const FileIndex& index) const;
  std::string JsonOf(const SourceFile& file) const;
};

// "/card/exceed/{0}" gives "content/master/card/exceed.table".
std::string SourcePathOf(std::string_view keyPath);

// Gives the text of a file that a cell names.
using TextReader = std::function<std::string(const std::string& path)>;

// Throws ContentError. A one-file table always has its file, even when `text` is empty.
SourceTable ParseTableSource(const MasterTableInfo& info, std::string_view text,
                             const TextReader& readText);

}  // namespace ostrel::content
