/*
 * Parses the source of each known table, checks the links between them and writes each file of a
 * table as one JSON record.
 */
#include "tools/content/master/master_records.h"

#include "tools/content/builder.h"
#include "tools/content/master/table_links.h"

namespace ostrel::content {

std::map<std::string, std::string> BuildMasterRecords(std::map<std::string, std::string> sources,
                                                      const TextReader& readText) {
  SourceTables tables;
  for (const MasterTableInfo& info : AllMasterTables()) {
    // extract takes the source out of the map, so what is left afterwards belongs to no table. A
    // table without a source is parsed as empty text.
    const auto source = sources.extract(SourcePathOf(info.keyPath));
    tables.emplace(info.keyPath, ParseTableSource(info, source ? source.mapped() : "", readText));
  }
  if (!sources.empty()) throw ContentError(sources.begin()->first, 1, "no table has this key");
  CheckLinks(tables);

  std::map<std::string, std::string> records;
  for (const auto& [keyPath, table] : tables) {
    for (const auto& [index, file] : table.files) records[table.KeyOf(index)] = table.JsonOf(file);
  }
  return records;
}

}  // namespace ostrel::content
