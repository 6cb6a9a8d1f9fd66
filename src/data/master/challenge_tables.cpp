#include "data/master/challenge_tables.h"

#include "data/master/master_data_archive.h"

namespace ostrel {

DtoPtr<DTOChallengeAchievementRank> ChallengeAchievementRankMasterAccessor::GetRank(int exp,
                                                                                    DateTime now) {
  const auto released = MasterDataAccessor::challengeAchievementRank.All().Where(
      [&](const auto& row) { return AppliDateTimeUtil::IsOver(row.startAt, now); });
  if (released.empty()) throw MasterDataError("No achievement rank is released");

  auto reached = released.front();
  for (const auto& rank : released) {
    if (rank->totalExp > exp) break;
    reached = rank;
  }
  return reached;
}

DtoPtr<DTOChallengeSpecialSeason> ChallengeSpecialSeasonMasterAccessor::GetCurrentSeason(
    DateTime now) {
  return MasterDataAccessor::challengeSpecialSeason.All().First(
      [&](const auto& row) { return AppliDateTimeUtil::IsBetween(row.startAt, row.endAt, now); });
}

}  // namespace ostrel
