// The rows of one kind that one owner has, for the length of one request. Change them in place:
// what differs at the end is written back, and the common keys of the answer carry it.
//
// A kind is any record that derives from BaseModel, the client's or one that only the server
// knows. It is filed under the name in its own OSTREL_DERIVED_FIELDS line.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/api/models/base_model.h"
#include "engine/json/json_type.h"
#include "server/api/refusal.h"

namespace ostrel::server {

class Database;

// The untyped half of a Table.
class RowSet {
 public:
  struct Kind {
    const JsonType* type;
    // Makes a default row, and gives the address of the whole record.
    Row<BaseModel> (*make)();
    void* (*whole)(BaseModel& row);
  };

  RowSet(Database& database, std::string owner, const Kind& kind);

  const JsonType& Type() const { return *_kind.type; }
  const Rows<BaseModel>& All() const { return _rows; }
  Rows<BaseModel> Changed() const;
  Row<BaseModel> Find(std::string_view id) const;
  // A default row with that id, or with a new one when it is empty.
  Row<BaseModel> Add(std::string id = {});
  void Remove(std::string_view id);
  void Clear() { _rows.clear(); }
  void Save();

 private:
  std::string JsonOf(BaseModel& row) const;
  bool Differs(const std::string& id, const std::string& json) const;

  Database& _database;
  std::string _owner;
  Kind _kind;
  Rows<BaseModel> _rows;
  std::map<std::string, std::string> _storedJson;
};

template <class T>
class Table {
 public:
  explicit Table(RowSet& rows) : _rows(rows) {}

  // Oldest first.
  Rows<T> All() const { return Typed(_rows.All()); }
  // Those that this request has added or changed so far.
  Rows<T> Changed() const { return Typed(_rows.Changed()); }

  // Null when there is none.
  Row<T> Find(std::string_view id) const { return std::static_pointer_cast<T>(_rows.Find(id)); }
  // Refuses the request when there is none.
  T& Get(std::string_view id) const {
    const Row<T> row = Find(id);
    Require(row != nullptr, "no such row");
    return *row;
  }

  // `FindBy(&UserItemModel::itemId, 7)`: the first such row, or null.
  template <class Value, class Record>
  Row<T> FindBy(Value Record::* field, const std::type_identity_t<Value>& value) const {
    for (const auto& row : _rows.All()) {
      if (static_cast<T&>(*row).*field == value) return std::static_pointer_cast<T>(row);
    }
    return nullptr;
  }

  // The same, but adds the row when there is none.
  template <class Value, class Record>
  T& Obtain(Value Record::* field, const std::type_identity_t<Value>& value) const {
    if (const Row<T> row = FindBy(field, value)) return *row;
    T& row = Add();
    row.*field = value;
    return row;
  }

  // The row of a kind of which an owner has only one; added on first use.
  T& Single() const { return _rows.All().empty() ? Add() : static_cast<T&>(*_rows.All().front()); }

  // A default row with a new id, or with the given one.
  T& Add(std::string id = {}) const { return static_cast<T&>(*_rows.Add(std::move(id))); }

  // A merge on the client drops no row, so what is merely spent should stay, with number 0.
  void Remove(std::string_view id) const { _rows.Remove(id); }
  void Clear() const { _rows.Clear(); }

  // Writes early what would be written at the end. `Changed` then starts afresh.
  void Save() const { _rows.Save(); }

 private:
  static Rows<T> Typed(const Rows<BaseModel>& rows) {
    Rows<T> typed;
    for (const auto& row : rows) typed.push_back(std::static_pointer_cast<T>(row));
    return typed;
  }

  RowSet& _rows;
};

}  // namespace ostrel::server
