#include "server/state/row_owner.h"

#include <stdexcept>
#include <utility>

#include "server/state/database.h"

namespace ostrel::server {

RowOwner::RowOwner(Database& database, std::string id) : _database(database), _id(std::move(id)) {}

RowSet& RowOwner::Open(const RowSet::Kind& kind) {
  RowSet& table = _tables.try_emplace(kind.type->name, _database, _id, kind).first->second;
  if (&table.Type() != kind.type) {
    throw std::logic_error("two kinds of row are named " + std::string(kind.type->name));
  }
  return table;
}

void RowOwner::Erase() {
  for (auto& [kind, table] : _tables) table.Clear();
  _database.DeleteOwner(_id);
}

void RowOwner::Save() {
  for (auto& [kind, table] : _tables) table.Save();
}

UserModel& Player::User() {
  return TableOf<UserModel>().Single();
}

Credentials& Player::Keys() {
  return TableOf<Credentials>().Single();
}

}  // namespace ostrel::server
