// What a handler works with: the player who asks, everyone else, the time and the dice. All of it
// is one transaction. The master tables are read as in the client, through MasterDataAccessor, but
// the client's stores and clock are not the server's: pass `Now()` to every rule that takes a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/api/models/reward_models.h"
#include "engine/text/date_format.h"
#include "server/state/row_owner.h"
#include "service/api/api_records.h"

namespace ostrel::server {

class Call {
 public:
  Call(Database& database, DateTime utcNow, std::mt19937_64& dice);

  // The player who asks. An endpoint that is open to anyone has none until `ActAs`.
  Player& Me();
  bool HasMe() const { return _me != nullptr; }
  void ActAs(Player& player) { _me = &player; }

  // Null when there is no such player.
  Player* FindPlayer(const std::string& playerId);
  // Oldest first.
  std::vector<Player*> AllPlayers();
  // With ids and keys, and nothing else; see rules/new_player.h.
  Player& AddPlayer();
  RowOwner& World() { return _world; }

  // In the game's zone, like every time in rows and tables.
  DateTime Now() const { return _now; }
  std::string NowText() const;

  // From 0 up to but not including `count`.
  int RandomBelow(int count);

  void Save();

  // The reply's common block. Setting `r` here, unlike a Refusal, keeps the changes and the body.
  ResponseCommonData reply;
  // The IP address that the request came from; empty when it came from no client.
  std::string clientAddress;
  // What a user-authentication request wants its keys masked with; else empty.
  std::string guid;
  // What the content site serves.
  std::filesystem::path servedFolder;
  // With which the stand-in store signs its receipts.
  std::string storeReceiptKey;
  // What the player has been granted; the answer's `reward` key carries it.
  Rows<RewardModel> rewards;

 private:
  Player& Open(const std::string& playerId);

  Database& _database;
  DateTime _now;
  std::mt19937_64& _dice;
  RowOwner _world;
  std::map<std::string, Player> _players;
  Player* _me = nullptr;
};

}  // namespace ostrel::server
