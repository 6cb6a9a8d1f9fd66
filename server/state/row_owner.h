// Whoever has tables: a player, or the world, which holds what players share.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/api/models/user_models.h"
#include "server/state/table.h"

namespace ostrel::server {

class RowOwner {
 public:
  RowOwner(Database& database, std::string id);
  RowOwner(const RowOwner&) = delete;
  RowOwner& operator=(const RowOwner&) = delete;

  const std::string& Id() const { return _id; }

  template <class T>
  Table<T> TableOf() {
    return Table<T>(Open({.type = &JsonTypeOf<T>(),
                          .make = []() -> Row<BaseModel> { return std::make_shared<T>(); },
                          .whole = [](BaseModel& row) -> void* { return &static_cast<T&>(row); }}));
  }

  // Whether this request has looked at that table at all.
  template <class T>
  bool HasOpened() const {
    return _tables.contains(T::kRecordName);
  }

  // Drops every row of every kind.
  void Erase();
  void Save();

 private:
  RowSet& Open(const RowSet::Kind& kind);

  Database& _database;
  std::string _id;
  std::map<std::string_view, RowSet> _tables;
};

// The keys of a player. They never leave the server unmasked.
struct Credentials : BaseModel {
  // The most keys of devices that the player was taken from that are kept, the newest.
  static constexpr std::size_t kMostFormerKeys = 8;

  std::string commonKey;
  std::string sessionKey;
  // Handed to the device that took the player over, it replaces the common key when that device
  // first uses it. Until then the device before plays on, so that a takeover that the new device
  // could not keep (its answer lost, a full disk) leaves the player where it was.
  std::string nextCommonKey;
  // The common keys of the devices that the player was taken over from, oldest first: a request
  // with one of them is told that the player plays on another device now.
  std::vector<std::string> formerCommonKeys;
  OSTREL_DERIVED_FIELDS(Credentials, BaseModel, commonKey, sessionKey, nextCommonKey,
                        formerCommonKeys)
};

class Player : public RowOwner {
 public:
  using RowOwner::RowOwner;

  UserModel& User();
  Credentials& Keys();
};

}  // namespace ostrel::server
