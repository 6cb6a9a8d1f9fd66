/*
 * Answers questions about mission progress from the stored rows and the master tables. The season
 * getters all go through GetBySeasonId and take a missing season as no points, no received rewards
 * and no pass. Experience is read by category and becomes a rank through GetExp.
 */
#include "data/stores/challenge_stores.h"

#include <algorithm>

#include "data/common/id_list.h"
#include "data/master/challenge_tables.h"
#include "data/rules/challenge_data_util.h"

namespace ostrel {

using ChallengeDataUtil::ChallengeAchievementCategory;

Row<UserChallengeAchieveSpecialModel> UserChallengeAchieveSpecial::GetBySeasonId(int seasonId) {
  // The class names no master id field, so GetByMasterId would find nothing here; the rows are
  // scanned and the first match wins.
  return FirstWhere([&](const auto& row) { return row.seasonId == seasonId; });
}

int UserChallengeAchieveSpecial::GetPoint(int seasonId) {
  const auto season = GetBySeasonId(seasonId);
  return season ? season->point : 0;
}

std::vector<int> UserChallengeAchieveSpecial::GetReceivedIdsNormal(int seasonId) {
  const auto season = GetBySeasonId(seasonId);
  return IdList::Ids(season ? season->receivedIds : "");
}

std::vector<int> UserChallengeAchieveSpecial::GetReceivedIdsPremium(int seasonId) {
  const auto season = GetBySeasonId(seasonId);
  return IdList::Ids(season ? season->premiumReceivedIds : "");
}

bool UserChallengeAchieveSpecial::IsPremiumUser(int seasonId) {
  const auto season = GetBySeasonId(seasonId);
  return season && season->isPremiumUser;
}

int UserChallengeAchievement::GetExp(ChallengeAchievementCategory category) {
  // One row holds the experience of all categories, and until it arrives each of them counts as 0.
  const auto row = First();
  if (!row) return 0;
  switch (category) {
    case ChallengeAchievementCategory::COLLECTION:
      return row->collectionExp;
    case ChallengeAchievementCategory::LIVE:
      return row->liveExp;
    case ChallengeAchievementCategory::TRAINING:
      return row->trainingExp;
    default:
      return 0;
  }
}

DtoPtr<DTOChallengeAchievementRank> UserChallengeAchievement::GetCurrentRank(
    ChallengeAchievementCategory category) {
  return ChallengeAchievementRankMasterAccessor::GetRank(GetExp(category));
}

bool UserChallengeBeginnerComplete::CanGroupCompleteNow(int groupId) {
  if (IsGroupCompleted(groupId)) return false;
  // Missions of other panels pass at once, so a single unfinished mission of this panel is what
  // makes the result false.
  return std::ranges::all_of(MasterDataAccessor::challengeBeginner.All(), [&](const auto& mission) {
    return mission->groupId != groupId || ChallengeDataUtil::ChallengeData(*mission).isCompleted;
  });
}

}  // namespace ostrel
