#include "data/api/challenge_banners.h"

#include <fmt/format.h>

#include "data/api/models/challenge_models.h"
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

// The answer's missions of one kind that can be received now, as the stores have them.
template <class Model, class Table>
std::vector<ChallengeData> Receivable(const Rows<Model>& progress, int Model::* masterId,
                                      const Table& table) {
  std::vector<ChallengeData> receivable;
  for (const Row<Model>& row : progress) {
    // The server may know a mission that this master data does not have yet.
    const auto mission = table.Find((*row).*masterId);
    if (!mission) continue;
    try {
      if (ChallengeData data(*mission); data.CanReceive()) receivable.push_back(std::move(data));
    } catch (const MasterDataError& error) {
      // A banner is not worth losing the rest of the answer.
      ReportWarning(fmt::format("no banner for mission {}: {}", mission->id, error.what()));
    }
  }
  return receivable;
}

// Calls `visit` with the receivable missions of each kind, in the order of their banners.
template <class Visit>
void ForEachKind(const BaseAppliResponse& answer, Visit visit) {
  namespace Master = MasterDataAccessor;
  visit(Receivable(answer.user_challenge_achieve_beginner,
                   &UserChallengeAchieveBeginnerModel::challengeBeginnerId,
                   Master::challengeBeginner));
  visit(Receivable(answer.user_challenge_achieve_daily,
                   &UserChallengeAchieveDailyModel::challengeDailyId, Master::challengeDaily));
  visit(Receivable(answer.user_challenge_achieve_weekly,
                   &UserChallengeAchieveWeeklyModel::challengeWeeklyId, Master::challengeWeekly));
  visit(Receivable(answer.user_challenge_achieve_guide,
                   &UserChallengeAchieveGuideModel::challengeGuideId, Master::challengeGuide));
  visit(Receivable(answer.user_challenge_achieve_achievement,
                   &UserChallengeAchieveAchievementModel::challengeAchievementId,
                   Master::challengeAchievement));
}

ChallengeStep StepOf(const ChallengeData& mission) {
  return {mission.type, mission.id, mission.detailId};
}

}  // namespace

std::set<ChallengeStep> FindReceivableSteps(const BaseAppliResponse& answer,
                                            std::string_view path) {
  std::set<ChallengeStep> steps;
  if (IsFullListing(path)) return steps;
  ForEachKind(answer, [&](const std::vector<ChallengeData>& receivable) {
    for (const ChallengeData& mission : receivable) steps.insert(StepOf(mission));
  });
  return steps;
}

std::vector<ChallengeBanner> MakeChallengeBanners(const BaseAppliResponse& answer,
                                                  std::string_view path,
                                                  const std::set<ChallengeStep>& receivableBefore) {
  std::vector<ChallengeBanner> banners;
  if (IsFullListing(path)) return banners;
  ForEachKind(answer, [&](std::vector<ChallengeData> cleared) {
    std::erase_if(cleared, [&](const ChallengeData& mission) {
      return receivableBefore.contains(StepOf(mission));
    });
    if (cleared.empty()) return;
    const ChallengeData& first = cleared.front();
    banners.push_back({first.type, cleared.size() == 1
                                       ? first.description
                                       : fmt::format("{}個のミッション", cleared.size())});
  });
  return banners;
}

}  // namespace ostrel
