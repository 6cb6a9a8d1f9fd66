#include "server/api/call.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "server/state/database.h"
#include "service/core/guid.h"

namespace ostrel::server {
namespace {

// Nine digits, short enough to read out to a friend.
constexpr std::int64_t kViewIdBase = 100'000'000;

}  // namespace

Call::Call(Database& database, DateTime utcNow, std::mt19937_64& dice)
    : _database(database),
      _now(std::chrono::floor<std::chrono::seconds>(utcNow) + AppliDateTimeUtil::kZoneOffset),
      _dice(dice),
      _world(database, "world") {}

Player& Call::Me() {
  if (!_me) throw std::logic_error("this request has no player");
  return *_me;
}

Player& Call::Open(const std::string& playerId) {
  return _players.try_emplace(playerId, _database, playerId).first->second;
}

Player* Call::FindPlayer(const std::string& playerId) {
  Player& player = Open(playerId);
  return player.TableOf<Credentials>().All().empty() ? nullptr : &player;
}

std::vector<Player*> Call::AllPlayers() {
  // Those whom this request has added must be found too.
  for (auto& [id, player] : _players) player.TableOf<Credentials>().Save();
  std::vector<Player*> players;
  for (const std::string& id : _database.OwnersOf(Credentials::kRecordName))
    players.push_back(&Open(id));
  return players;
}

Player& Call::AddPlayer() {
  const std::int64_t number = _database.NextNumber("player");
  Player& player = Open(fmt::format("p{:09}", number));
  player.Keys().commonKey = NewCompactGuid();
  player.User().playerId = player.Id();
  player.User().viewId = std::to_string(kViewIdBase + number);
  return player;
}

std::string Call::NowText() const {
  return AppliDateTimeUtil::DateTimeTostring(_now);
}

int Call::RandomBelow(int count) {
  if (count <= 0) throw std::logic_error("there is nothing to draw from");
  return std::uniform_int_distribution<int>(0, count - 1)(_dice);
}

void Call::Save() {
  _world.Save();
  for (auto& [id, player] : _players) player.Save();
}

}  // namespace ostrel::server
