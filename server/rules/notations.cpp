/*
 * Keeps changes to master data as rows of the world and builds the changed tables as JSON on
 * request. The Revise functions check their input and store a revision; the loaded master data
 * stays as it is. RevisedMasterTables applies the stored revisions to copies and returns whole
 * tables by key, leaving out those without a revision.
 */
#include "server/rules/notations.h"

#include <algorithm>
#include <vector>

#include "data/master/constant_tables.h"
#include "data/master/master_accessor.h"
#include "data/master/master_data_cache.h"
#include "data/master/system_tables.h"
#include "engine/json/json.h"
#include "engine/json/json_value.h"
#include "server/api/call.h"
#include "server/api/refusal.h"

namespace ostrel::server {
namespace {

// Counts how much to add to a notation's version: version 4 with 2 revisions is served as 6.
struct NotationRevision : BaseModel {
  int notationId = 0;
  int revisions = 0;
  OSTREL_DERIVED_FIELDS(NotationRevision, BaseModel, notationId, revisions)
};

struct ConstantRevision : BaseModel {
  int constantId = 0;
  std::string value;
  OSTREL_DERIVED_FIELDS(ConstantRevision, BaseModel, constantId, value)
};

// A whole row as JSON text. Several can exist for the same table and id; they are applied one
// after another, and the last one applied wins.
struct TableRowRevision : BaseModel {
  std::string tableKey;
  std::string row;
  OSTREL_DERIVED_FIELDS(TableRowRevision, BaseModel, tableKey, row)
};

JsonValue RowOf(std::string_view rowJson) {
  JsonValue row = FromJson<JsonValue>(rowJson);
  Require(row.IsObject() && row["id"].IsInteger(), "a row is an object with an id");
  return row;
}

void AddRevisedNotations(Call& call, std::map<std::string, std::string>& tables) {
  const auto revisions = call.World().TableOf<NotationRevision>().All();
  if (revisions.empty()) return;

  BaseMasterData<DTONotation> notations;
  for (const auto& row : MasterDataAccessor::notation.All()) {
    // The copy keeps the loaded row unchanged. Rows without a revision are copied too, as the
    // whole table is served.
    auto revised = std::make_shared<DTONotation>(*row);
    for (const auto& revision : revisions) {
      if (revision->notationId == revised->id) revised->version += revision->revisions;
    }
    notations.data.push_back(std::move(revised));
  }
  tables.emplace(MasterDataAccessor::notation.GetFilePath(), ToJson(notations));
}

void AddRevisedConstants(Call& call, std::map<std::string, std::string>& tables) {
  const auto revisions = call.World().TableOf<ConstantRevision>().All();
  if (revisions.empty()) return;

  BaseMasterData<DTOConstant> constants;
  for (const auto& row : MasterDataAccessor::constant.All()) {
    auto revised = std::make_shared<DTOConstant>(*row);
    for (const auto& revision : revisions) {
      if (revision->constantId == revised->id) revised->value = revision->value;
    }
    constants.data.push_back(std::move(revised));
  }
  tables.emplace(MasterDataAccessor::constant.GetFilePath(), ToJson(constants));
}

// After the constants and notations, whose tables they may change again.
void AddRevisedRows(Call& call, std::map<std::string, std::string>& tables) {
  std::map<std::string, std::vector<JsonValue>> revisedRows;
  for (const auto& revision : call.World().TableOf<TableRowRevision>().All()) {
    // Grouped by table, so that each is parsed and written out once, however many of its rows are
    // revised.
    revisedRows[revision->tableKey].push_back(RowOf(revision->row));
  }
  for (const auto& [key, revisions] : revisedRows) {
    // Starts from the text that the notation or constant step already made, if there is one;
    // starting from the cached table would lose their changes.
    const auto served = tables.find(key);
    JsonValue table = FromJson<JsonValue>(served != tables.end() ? std::string_view(served->second)
                                                                 : MasterDataCache::Find(key));
    JsonValue::Array rows = table["data"].AsArray();
    for (const JsonValue& revised : revisions) {
      const auto same = std::ranges::find_if(
          rows, [&](const JsonValue& row) { return row["id"] == revised["id"]; });
      // A revised row replaces the old one entirely, so fields it leaves out are gone; a row with
      // a new id is added at the end.
      if (same != rows.end()) {
        *same = revised;
      } else {
        rows.push_back(revised);
      }
    }
    table.Set("data", std::move(rows));
    // The key may already be present, and emplace would then keep the older text.
    tables.insert_or_assign(key, ToJson(table));
  }
}

}  // namespace

void ReviseNotation(Call& call, int notationId) {
  Require(MasterDataAccessor::notation.IsExistsId(notationId), "there is no such notation");
  ++call.World()
        .TableOf<NotationRevision>()
        .Obtain(&NotationRevision::notationId, notationId)
        .revisions;
}

void ReviseConstant(Call& call, int constantId, std::string value) {
  Require(MasterDataAccessor::constant.IsExistsId(constantId), "there is no such constant");
  call.World().TableOf<ConstantRevision>().Obtain(&ConstantRevision::constantId, constantId).value =
      std::move(value);
}

void ReviseTableRow(Call& call, std::string tableKey, std::string rowJson) {
  Require(MasterDataCache::IsExists(tableKey), "there is no such table");
  // Called only for its checks, so a malformed row is refused here and not each time the tables
  // are built.
  RowOf(rowJson);
  TableRowRevision& revision = call.World().TableOf<TableRowRevision>().Add();
  revision.tableKey = std::move(tableKey);
  revision.row = std::move(rowJson);
}

std::map<std::string, std::string> RevisedMasterTables(Call& call) {
  std::map<std::string, std::string> tables;
  AddRevisedNotations(call, tables);
  AddRevisedConstants(call, tables);
  AddRevisedRows(call, tables);
  return tables;
}

}  // namespace ostrel::server
