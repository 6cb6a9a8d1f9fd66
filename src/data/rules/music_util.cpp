/*
 * Derives song ranks, the base score and singers from master tables, a player's record and a
 * chart. The three rank getters each pick one value of the record and hand it to GetRank, which
 * compares it with the song's goals. The singer functions read one id that may belong to a member
 * or to a group, and try the member table first. Apart from the purchase request at the end,
 * nothing here changes any state.
 */
#include "data/rules/music_util.h"

#include <algorithm>

#include "data/api/requests/shop_requests.h"
#include "data/common/id_list.h"
#include "data/master/ingame_tables.h"
#include "data/master/member_tables.h"
#include "data/master/song_score_data.h"

namespace ostrel::MusicUtil {

using AppliEnum::Rank;

namespace {

// Summed type by type in the order of first appearance: in single precision the order shows.
float WeightOf(const SongScoreData& chart) {
  struct TypeCount {
    int type;
    int count;
  };
  // A vector searched in line keeps the types in order of first appearance, which a map keyed by
  // type wouldn't.
  std::vector<TypeCount> counts;
  for (const ScoreData& note : chart.ScoreDataList) {
    const auto known = std::ranges::find(counts, note.notesType, &TypeCount::type);
    if (known == counts.end()) {
      counts.push_back({note.notesType, 1});
    } else {
      ++known->count;
    }
  }
  float weight = 0;
  for (const auto [type, count] : counts) {
    // Each note type in the chart needs a row in the table, as the result is dereferenced
    // unchecked. Two types with coefficients 1 and 2 and counts 100 and 50 weigh 100 + 100 = 200.
    weight +=
        MasterDataAccessor::ingameNotesType.Get(type)->scoreCoefficient * static_cast<float>(count);
  }
  return weight;
}

}  // namespace

MusicRankInfo GetRankInfo(const Row<UserMusicModel>& record) {
  return {GetScoreRank(record), GetComboRank(record), GetClearRank(record)};
}

Rank GetScoreRank(const Row<UserMusicModel>& record) {
  if (!record) return Rank::NONE;
  return GetRank(record->musicId, record->difficult, MusicChallengeType::Score, record->highScore);
}

Rank GetComboRank(const Row<UserMusicModel>& record) {
  if (!record) return Rank::NONE;
  return GetRank(record->musicId, record->difficult, MusicChallengeType::Combo, record->maxCombo);
}

Rank GetClearRank(const Row<UserMusicModel>& record) {
  if (!record) return Rank::NONE;
  return GetRank(record->musicId, record->difficult, MusicChallengeType::Clear, record->clearCount);
}

Rank GetRank(int musicId, int difficult, MusicChallengeType type, int value) {
  Rank rank = Rank::NONE;
  for (const auto& goal : MasterDataAccessor::musicDetailChallenge.All(musicId)) {
    if (goal->difficult == difficult && goal->type == static_cast<int>(type) &&
        goal->from <= value) {
      // No break here: a later match replaces an earlier one. With goals from 100, 200 and 300 in
      // that order, a value of 250 ends with the rank of the second, and a value of 50 stays at
      // NONE.
      rank = static_cast<Rank>(goal->rank);
    }
  }
  return rank;
}

int CalculateBaseScore(int deckTotalScore, int musicId, int difficult, const SongScoreData& chart) {
  const auto row = MasterDataAccessor::musicDetailDifficult.All(musicId).First(
      [difficult](const DTOMusicDetailDifficult& row) { return row.difficult == difficult; });
  const float weight = WeightOf(chart);
  // Also keeps the division below from a zero weight, which a chart without notes has.
  if (!row || weight <= 0) return 0;
  const float coefficient = MasterDataAccessor::musicLevel.Get(row->level)->scoreCoefficient;
  // The cast drops the fraction. Coefficient 2, deck score 100000 and weight 300 give 666.
  return static_cast<int>(coefficient * static_cast<float>(deckTotalScore) / weight);
}

std::string GetSinger(int musicId) {
  const auto original = MusicDetailVersionMasterAccessor::GetOriginal(musicId);
  return original ? GetSinger(*original) : std::string();
}

std::string GetSinger(const DTOMusicDetailVersion& version) {
  // memberId may hold a group's id, so an id found in both tables would count as the member.
  if (const auto member = MasterDataAccessor::member.Find(version.memberId)) return member->name;
  if (const auto group = MasterDataAccessor::memberGroup.Find(version.memberId)) return group->name;
  return {};
}

std::vector<int> GetSingerMemberIdList(const DTOMusicDetailVersion& version) {
  if (MasterDataAccessor::member.IsExistsId(version.memberId)) return {version.memberId};
  const auto group = MasterDataAccessor::memberGroup.Find(version.memberId);
  // A group is spread into its members' ids; an id in neither table gives an empty list.
  return group ? IdList::Ids(group->memberIds) : std::vector<int>();
}

std::vector<int> GetAllSingerMemberIdList(int musicId) {
  std::vector<int> singers;
  for (const auto& version : MasterDataAccessor::musicDetailVersion.All(musicId)) {
    for (const int id : GetSingerMemberIdList(*version)) {
      // Singers keep the order in which the versions first name them.
      if (std::ranges::find(singers, id) == singers.end()) singers.push_back(id);
    }
  }
  return singers;
}

Task<> PostMusicRelease(int musicId, int versionId) {
  ShopMusicBuyPost body;
  body.musicId = musicId;
  body.version = versionId;
  // The answer isn't handed back; the caller only learns that the request has finished.
  co_await PostRequest<ShopMusicBuyRequest>(body);
}

}  // namespace ostrel::MusicUtil
