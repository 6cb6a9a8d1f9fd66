/*
 * Makes the invented players on the first request and keeps their ids in one row of the world, so
 * that later requests only look them up. CreateSample builds each from its row in `kSamples`
 * through the rules for growth, rewards and circles. Those rules work on the call's acting player
 * and add to its rewards, so SamplePlayers saves both before the first sample is made and puts
 * them back after the last.
 */
#include "server/rules/sample_players.h"

#include <array>

#include <fmt/format.h>

#include "data/api/models/quest_models.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/id_list.h"
#include "data/master/music_tables.h"
#include "data/rules/deck_util.h"
#include "server/api/call.h"
#include "server/rules/circles.h"
#include "server/rules/growth.h"
#include "server/rules/new_player.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

struct Sample {
  const char* nickName;
  const char* introduction;
  int lives;  // About how many she has played.
  // In deck order, which is also the order on the profile. The ids within a sample must differ: a
  // repeat would be counted as a second copy and put the same card in two slots.
  std::array<int, DeckUtil::kSlotCount> cardIds;
  // What her profile shows.
  const char* joinedAt;
  // Empty for none; for the emblems and the background below, 0 means none.
  const char* socialId;
  int emblem1;
  int emblem2;
  int profileBgId;
  const char* favoriteMemberGroup;
  const char* favoriteMusic;
  // The view id of the sample circle that she is in; empty for none.
  const char* circleViewId = "";
};

// The circle of the players who aim at full combos.
constexpr char kFullComboCircle[] = "10000104";
// The circle whose name holds tags.
constexpr char kStargazingCircle[] = "10000106";

// The first joined on a 29 February, which has no anniversary in most years.
constexpr Sample kSamples[] = {
    {"すばる",
     "全曲フルコンボを目指しています。\nおすすめはアカツキ・ベルの曲！",
     400,
     {404102, 404108, 404101, 404104, 404112},
     "2024-02-29 21:30:00",
     "subaru_star",
     2004,
     1003,
     4,
     "1|3|2",
     "1001|1003|1002",
     kFullComboCircle},
    {"よぞら",
     "宵闇の四人が最推しです。<b>夜</b>のライブが好き。",
     150,
     {303110, 404108, 404104, 303112, 303102},
     "2025-03-10 02:15:00",
     "yozora&night",
     3101,
     2002,
     1,
     "2",
     "1002",
     kStargazingCircle},
    {"みなも",
     "のんびり遊んでいます。",
     60,
     {303105, 303106, 404103, 303109, 202101},
     "2026-04-01 12:00:00",
     "",
     1101,
     0,
     3,
     "3||1",
     ""},
    {"こんぺい",
     "毎日ログインが目標！",
     20,
     {202107, 303111, 303101, 303102, 202108},
     "2026-11-20 18:45:00",
     "konpei_daily",
     1101,
     2101,
     2,
     "",
     "1003"},
    {"あさひ",
     "はじめたばかりです。よろしく！",
     3,
     {202101, 202109, 303107, 202111, 101102},
     "2027-01-10 09:00:00",
     "",
     1001,
     0,
     0,
     "",
     ""},
    {"ほたる",
     "ひかりちゃんに一目ぼれ。",
     1,
     {202112, 101101, 303104, 202106, 202110},
     "2027-01-14 23:10:00",
     "",
     0,
     0,
     0,
     "1",
     ""},
};

// The more she has played, the harder the charts that she has cleared, with a full combo on the
// easier ones.
void RecordSongs(Player& player, int lives) {
  // Also the number of charts recorded for each song: 400 lives give 5, 150 give 4, 60 and 20 give
  // 2, 3 give 1, and a single live gives no record at all.
  const int hardest = lives >= 300 ? 5 : lives >= 100 ? 4 : lives >= 20 ? 2 : lives >= 3 ? 1 : 0;
  for (const auto& song : MasterDataAccessor::music.All()) {
    if (!MusicDetailVersionMasterAccessor::GetOriginal(song->id)) continue;
    for (int difficulty = 1; difficulty <= hardest; ++difficulty) {
      UserMusicModel& record = player.TableOf<UserMusicModel>().Add();
      record.musicId = song->id;
      record.difficult = difficulty;
      // With 150 lives the four charts get 76, 51, 38 and 31 clears. The first three have a full
      // combo, and only the first a perfect one, since 1 + 2 is below 4 and 2 + 2 is not.
      record.clearCount = lives / (difficulty + 1) + 1;
      record.isFullCombo = difficulty < hardest;
      record.isPerfectFullCombo = difficulty + 2 < hardest;
    }
  }
}

// `place` is the user's emblem field. The emblem is granted as well as shown, so that the player
// owns what the profile displays; for 0 the field is left as it was.
void GrantEmblem(Call& call, std::string& place, int emblemId) {
  if (emblemId == 0) return;
  Grant(call, RewardType::EMBLEM, emblemId, 1, AppliEnum::ReasonType::TUTORIAL);
  place = fmt::format("{}_0", emblemId);
}

// What an ordinary live brings.
constexpr int kUserExperiencePerLive = 100;
constexpr int kCardExperiencePerLive = 120;
constexpr int kFansPerLive = 50;

// Kept in the world's tables and not in a player's, so whoever asks first makes the samples for
// everyone.
struct SamplePlayerList : BaseModel {
  std::vector<std::string> playerIds;
  OSTREL_DERIVED_FIELDS(SamplePlayerList, BaseModel, playerIds)
};

const std::string& CreateSample(Call& call, const Sample& sample) {
  Player& player = CreatePlayer(call);
  UserModel& user = player.User();
  user.nickName = sample.nickName;
  user.introduction = sample.introduction;
  // The loop below appends to this list, so whatever CreatePlayer put there has to go first.
  user.profileCards.clear();
  AddUserExperience(call, sample.lives * kUserExperiencePerLive);

  std::array<std::string, DeckUtil::kSlotCount> slots;
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const int cardId = sample.cardIds[slot];
    Grant(call, RewardType::CARD, cardId, 1, AppliEnum::ReasonType::GACHA);
    // Grant has just made this row, so the result of FindBy is not null. That holds only while the
    // call acts for the new player, because Grant gives to `call.Me()` and this line reads from
    // `player`.
    UserCardModel& card = *player.TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, cardId);
    // For 400 lives each of the cards gets 48000 experience and 20000 fans.
    AddCardExperience(card, sample.lives * kCardExperiencePerLive);
    AddCardFans(call, card, sample.lives * kFansPerLive);
    // The deck names a card by the id of the player's own row, the profile by its master id with
    // "_0" after it.
    slots[slot] = card.id;
    user.profileCards = IdList::Append(user.profileCards, fmt::format("{}_0", cardId));
  }
  DeckUtil::SetCardIds(player.TableOf<UserDeckModel>().Single(), slots);

  RecordSongs(player, sample.lives);
  user.createdAt = sample.joinedAt;
  user.twitterId = sample.socialId;
  user.favoriteMemberGroup = sample.favoriteMemberGroup;
  user.favoriteMusic = sample.favoriteMusic;
  GrantEmblem(call, user.emblem1, sample.emblem1);
  GrantEmblem(call, user.emblem2, sample.emblem2);
  if (sample.profileBgId != 0) {
    Grant(call, RewardType::PROFILEBG, sample.profileBgId, 1, AppliEnum::ReasonType::TUTORIAL);
  }
  user.bgId = sample.profileBgId;
  // Only a sample that names a circle joins one; the default of `circleViewId` is an empty string.
  if (*sample.circleViewId != '\0') JoinSampleCircle(call, sample.circleViewId, player.Id());
  return player.Id();
}

}  // namespace

std::vector<Player*> SamplePlayers(Call& call) {
  std::vector<std::string>& ids = call.World().TableOf<SamplePlayerList>().Single().playerIds;
  if (ids.empty()) {
    // What they are granted is no part of the asker's answer.
    Player& asker = call.Me();
    // A copy and not a move, though the list is replaced afterwards: Grant goes on adding to
    // `call.rewards` while the samples are made.
    Rows<RewardModel> askersRewards = call.rewards;
    for (const Sample& sample : kSamples) ids.push_back(CreateSample(call, sample));
    // Without this the rest of the request would act for the last sample instead of the player who
    // asked.
    call.ActAs(asker);
    call.rewards = std::move(askersRewards);
  }
  std::vector<Player*> players;
  for (const std::string& id : ids) players.push_back(call.FindPlayer(id));
  return players;
}

}  // namespace ostrel::server
