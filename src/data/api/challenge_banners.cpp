#include "data/api/challenge_banners.h"

#include <fmt/format.h>

#include "data/master/challenge_tables.h"
#include "data/master/master_data_archive.h"
#include "data/rules/challenge_data_util.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"

namespace ostrel {

namespace {

using ChallengeDataUtil::ChallengeData;

// These list all progress, not only what is new.
bool IsFullListing(std::string_view path) {
  return Contains(path, "user/info") || Contains(path, "challenge/info");
}

template <class Model, class Table>
void AddBanner(std::vector<ChallengeBanner>& banners, const Rows<Model>& progress,
               int Model::* masterId, const Table& table) {
  std::vector<ChallengeData> cleared;
  for (const Row<Model>& row : progress) {
    // The server may know a mission that this master data does not have yet.
    const auto mission = table.Find((*row).*masterId);
    if (!mission) continue;
    try {
      if (ChallengeData data(*mission); data.CanReceive()) cleared.push_back(std::move(data));
    } catch (const MasterDataError& error) {
      // A banner is not worth losing the rest of the answer.
      ReportWarning(fmt::format("no banner for mission {}: {}", mission->id, error.what()));
    }
  }
  if (cleared.empty()) return;
  const ChallengeData& first = cleared.front();
  banners.push_back({first.type, cleared.size() == 1
                                     ? first.description
                                     : fmt::format("{}個のミッション", cleared.size())});
}

}  // namespace

std::vector<ChallengeBanner> MakeChallengeBanners(const BaseAppliResponse& answer,
                                                  std::string_view path) {
  std::vector<ChallengeBanner> banners;
  if (IsFullListing(path)) return banners;
  AddBanner(banners, answer.user_challenge_achieve_beginner,
            &UserChallengeAchieveBeginnerModel::challengeBeginnerId,
            MasterDataAccessor::challengeBeginner);
  AddBanner(banners, answer.user_challenge_achieve_daily,
            &UserChallengeAchieveDailyModel::challengeDailyId, MasterDataAccessor::challengeDaily);
  AddBanner(banners, answer.user_challenge_achieve_weekly,
            &UserChallengeAchieveWeeklyModel::challengeWeeklyId,
            MasterDataAccessor::challengeWeekly);
  AddBanner(banners, answer.user_challenge_achieve_guide,
            &UserChallengeAchieveGuideModel::challengeGuideId, MasterDataAccessor::challengeGuide);
  AddBanner(banners, answer.user_challenge_achieve_achievement,
            &UserChallengeAchieveAchievementModel::challengeAchievementId,
            MasterDataAccessor::challengeAchievement);
  return banners;
}

}  // namespace ostrel
