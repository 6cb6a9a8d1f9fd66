#include "server/state/table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/json/json.h"
#include "server/state/database.h"

namespace ostrel::server {

RowSet::RowSet(Database& database, std::string owner, const Kind& kind)
    : _database(database), _owner(std::move(owner)), _kind(kind) {
  for (std::string& json : _database.LoadRows(_owner, _kind.type->name)) {
    BaseModel& row = *_rows.emplace_back(_kind.make());
    ReadJson(json, *_kind.type, _kind.whole(row));
    _storedJson[row.id] = std::move(json);
  }
}

Rows<BaseModel> RowSet::Changed() const {
  Rows<BaseModel> changed;
  for (const auto& row : _rows) {
    if (Differs(row->id, JsonOf(*row))) changed.push_back(row);
  }
  return changed;
}

Row<BaseModel> RowSet::Find(std::string_view id) const {
  const auto found = std::ranges::find(_rows, id, &BaseModel::id);
  return found == _rows.end() ? nullptr : *found;
}

Row<BaseModel> RowSet::Add(std::string id) {
  if (id.empty()) id = std::to_string(_database.NextNumber("row"));
  if (Find(id)) throw std::logic_error("two rows have the id " + id);
  const Row<BaseModel> row = _rows.emplace_back(_kind.make());
  row->id = std::move(id);
  return row;
}

void RowSet::Remove(std::string_view id) {
  const auto found = std::ranges::find(_rows, id, &BaseModel::id);
  if (found != _rows.end()) _rows.erase(found);
}

void RowSet::Save() {
  std::map<std::string, std::string> current;
  for (const auto& row : _rows) {
    if (row->id.empty()) throw std::logic_error("a row has lost its id");
    std::string json = JsonOf(*row);
    if (Differs(row->id, json)) _database.PutRow(_owner, _kind.type->name, row->id, json);
    current[row->id] = std::move(json);
  }
  for (const auto& [id, json] : _storedJson) {
    if (!current.contains(id)) _database.DeleteRow(_owner, _kind.type->name, id);
  }
  _storedJson = std::move(current);
}

std::string RowSet::JsonOf(BaseModel& row) const {
  return WriteJson(*_kind.type, _kind.whole(row));
}

bool RowSet::Differs(const std::string& id, const std::string& json) const {
  const auto stored = _storedJson.find(id);
  return stored == _storedJson.end() || stored->second != json;
}

}  // namespace ostrel::server
