#include "server/rules/sample_players.h"

#include <array>

#include <fmt/format.h>

#include "data/common/id_list.h"
#include "data/rules/deck_util.h"
#include "server/api/call.h"
#include "server/rules/growth.h"
#include "server/rules/new_player.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

struct Sample {
  const char* nickName;
  const char* introduction;
  int lives;  // About how many she has played.
  std::array<int, DeckUtil::kSlotCount> cardIds;
};

constexpr Sample kSamples[] = {
    {"すばる", "全曲フルコンボを目指しています。", 400, {404102, 404108, 404101, 404104, 404112}},
    {"よぞら", "宵闇の四人が最推しです。", 150, {303110, 404108, 404104, 303112, 303102}},
    {"みなも", "のんびり遊んでいます。", 60, {303105, 303106, 404103, 303109, 202101}},
    {"こんぺい", "毎日ログインが目標！", 20, {202107, 303111, 303101, 303102, 202108}},
    {"あさひ", "はじめたばかりです。よろしく！", 3, {202101, 202109, 303107, 202111, 101102}},
    {"ほたる", "ひかりちゃんに一目ぼれ。", 1, {202112, 101101, 303104, 202106, 202110}},
};

// What an ordinary live brings.
constexpr int kUserExperiencePerLive = 100;
constexpr int kCardExperiencePerLive = 120;
constexpr int kFansPerLive = 50;

struct SamplePlayerList : BaseModel {
  std::vector<std::string> playerIds;
  OSTREL_DERIVED_FIELDS(SamplePlayerList, BaseModel, playerIds)
};

const std::string& CreateSample(Call& call, const Sample& sample) {
  Player& player = CreatePlayer(call);
  UserModel& user = player.User();
  user.nickName = sample.nickName;
  user.introduction = sample.introduction;
  user.profileCards.clear();
  AddUserExperience(call, sample.lives * kUserExperiencePerLive);

  std::array<std::string, DeckUtil::kSlotCount> slots;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const int cardId = sample.cardIds[slot];
    Grant(call, RewardType::CARD, cardId, 1, AppliEnum::ReasonType::GACHA);
    UserCardModel& card = *player.TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, cardId);
    AddCardExperience(card, sample.lives * kCardExperiencePerLive);
    AddCardFans(call, card, sample.lives * kFansPerLive);
    slots[slot] = card.id;
    user.profileCards = IdList::Append(user.profileCards, fmt::format("{}_0", cardId));
  }
  DeckUtil::SetCardIds(player.TableOf<UserDeckModel>().Single(), slots);
  return player.Id();
}

}  // namespace

std::vector<Player*> SamplePlayers(Call& call) {
  std::vector<std::string>& ids = call.World().TableOf<SamplePlayerList>().Single().playerIds;
  if (ids.empty()) {
    // What they are granted is no part of the asker's answer.
    Player& asker = call.Me();
    Rows<RewardModel> askersRewards = call.rewards;
    for (const Sample& sample : kSamples) ids.push_back(CreateSample(call, sample));
    call.ActAs(asker);
    call.rewards = std::move(askersRewards);
  }
  std::vector<Player*> players;
  for (const std::string& id : ids) players.push_back(call.FindPlayer(id));
  return players;
}

}  // namespace ostrel::server
