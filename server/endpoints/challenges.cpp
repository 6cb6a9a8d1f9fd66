// Missions: their state, and receiving what a reached step pays.
#include <algorithm>
#include <string>
#include <string_view>

#include "data/api/endpoints/challenge_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/challenge_type.h"
#include "data/common/id_list.h"
#include "data/master/challenge_tables.h"
#include "server/api/route.h"
#include "server/rules/missions.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using AppliEnum::ReasonType;
using ChallengeDataUtil::ChallengeAchievementCategory;

// Renewal runs before the tables are read, so the client sees the rows as they stand afterwards.
// The response holds the pass, the achievement totals and the completed beginner panels, but not
// the progress of single missions.
ChallengeInfoResponse GetInfo(Call& call, const BaseAppliPostBody&) {
  RenewMissions(call);
  Player& me = call.Me();
  return {.user_challenge_achieve_special = me.TableOf<UserChallengeAchieveSpecialModel>().All(),
          .user_challenge_achievement = me.TableOf<UserChallengeAchievementModel>().All(),
          .user_challenge_achieve_beginner_complete =
              me.TableOf<UserChallengeAchieveBeginnerCompleteModel>().All()};
}

// Credits the pass of the season that is running now, which is the row that ReceiveSpecial later
// checks. Obtain makes that row when the player has none for the season. Points earned while no
// season runs are dropped and are not kept for the next one.
void AddSpecialPoints(Call& call, int points) {
  const auto season = Master::challengeSpecialSeason.GetCurrentSeason(call.Now());
  if (points <= 0 || !season) return;
  call.Me()
      .TableOf<UserChallengeAchieveSpecialModel>()
      .Obtain(&UserChallengeAchieveSpecialModel::seasonId, season->id)
      .point += points;
}

// Adds to one of three totals held in the player's single achievement row. ReceiveSteps calls it
// only for step tables that have an exp field.
void AddExperience(Call& call, int category, int exp) {
  UserChallengeAchievementModel& total =
      call.Me().TableOf<UserChallengeAchievementModel>().Single();
  // The number comes from the master data and is cast without a check, so the default branch is
  // what stops an unknown category. A category added to the enum needs its own case and total
  // here.
  switch (ChallengeAchievementCategory{category}) {
    case ChallengeAchievementCategory::COLLECTION:
      total.collectionExp += exp;
      break;
    case ChallengeAchievementCategory::LIVE:
      total.liveExp += exp;
      break;
    case ChallengeAchievementCategory::TRAINING:
      total.trainingExp += exp;
      break;
    default:
      Require(false, "no such category");
  }
}

// Each step is received once, in order, and only once its target has been reached.
template <class Details, class Progress, class Link>
void ReceiveSteps(Call& call, const Details& details, Link Progress::* key,
                  const std::vector<int>& ids) {
  // An empty list is refused, so a successful call has paid at least one step.
  Require(!ids.empty(), "nothing to receive");
  const auto table = call.Me().TableOf<Progress>();
  for (const int id : ids) {
    // The ids name steps and not missions; the mission is read from the step's row below.
    const auto detail = details.Find(id);
    Require(detail != nullptr, "no such step");
    // Each step table names its mission column differently. These tests are settled at compile
    // time for the table in use, and a branch whose field is absent is not compiled. A new kind of
    // mission needs its own branch, or missionId stays 0.
    int missionId = 0;
    if constexpr (requires { detail->challengeDailyId; }) missionId = detail->challengeDailyId;
    if constexpr (requires { detail->challengeWeeklyId; }) missionId = detail->challengeWeeklyId;
    if constexpr (requires { detail->challengeGuideId; }) missionId = detail->challengeGuideId;
    if constexpr (requires { detail->challengeAchievementId; }) {
      missionId = detail->challengeAchievementId;
    }
    if constexpr (requires { detail->challengeBeginnerId; })
      missionId = detail->challengeBeginnerId;
    // This is a reference to the stored row, found or newly made, so the writes below count at
    // once for the next id in the list.
    Progress& progress = table.Obtain(key, missionId);
    // With receivedStep at 1, only step 2 passes. Ids for steps 2 and 3 therefore work in that
    // order, while 3 before 2 is refused, and so is step 2 sent twice, since step 3 is then
    // expected. The target itself is enough: a value of 10 meets a target of 10.
    Require(detail->step == progress.receivedStep + 1 && progress.value >= detail->value,
            "this step cannot be received");
    progress.receivedStep = detail->step;
    progress.currentStep = detail->step;
    GrantAll(call, detail->rewards, ReasonType::CHALLENGE);
    // Only some step tables carry pass points or experience, so these two are also chosen at
    // compile time by the field's presence.
    if constexpr (requires { detail->challengePoint; }) {
      AddSpecialPoints(call, detail->challengePoint);
    }
    if constexpr (requires { detail->exp; }) AddExperience(call, detail->category, detail->exp);
  }
}

ChallengeReceiveResponse Receive(Call& call, const ChallengeReceivePost& body) {
  // Renewal comes first so that the step checks work on renewed progress and not on what an
  // earlier request left.
  RenewMissions(call);
  const std::string_view type = body.challengeType;
  // The names are compared exactly, capital letter included, so "daily" ends in the refusal below.
  // Each branch pairs a step table with the id column of its progress table, and the two must
  // belong to the same kind.
  if (type == "Daily") {
    ReceiveSteps(call, Master::challengeDailyDetail,
                 &UserChallengeAchieveDailyModel::challengeDailyId, body.challengeDetailIds);
  } else if (type == "Weekly") {
    ReceiveSteps(call, Master::challengeWeeklyDetail,
                 &UserChallengeAchieveWeeklyModel::challengeWeeklyId, body.challengeDetailIds);
  } else if (type == "Guide") {
    ReceiveSteps(call, Master::challengeGuideDetail,
                 &UserChallengeAchieveGuideModel::challengeGuideId, body.challengeDetailIds);
  } else if (type == "Achievement") {
    ReceiveSteps(call, Master::challengeAchievementDetail,
                 &UserChallengeAchieveAchievementModel::challengeAchievementId,
                 body.challengeDetailIds);
  } else if (type == "Beginner") {
    ReceiveSteps(call, Master::challengeBeginnerDetail,
                 &UserChallengeAchieveBeginnerModel::challengeBeginnerId, body.challengeDetailIds);
  } else {
    Require(false, "no such kind of mission");
  }
  Player& me = call.Me();
  return {.user_challenge_achieve_special = me.TableOf<UserChallengeAchieveSpecialModel>().All(),
          .user_challenge_achievement = me.TableOf<UserChallengeAchievementModel>().All()};
}

// The pass's rewards of the running season: a normal one once its points are reached, and a premium
// one only for the holder of the season's pass.
ChallengeSpecialResponse ReceiveSpecial(Call& call, const ChallengeSpecialPost& body) {
  // One filled list is enough; the premium list alone is a valid request.
  Require(!body.ids.empty() || !body.premiumIds.empty(), "nothing to receive");
  const auto season = Master::challengeSpecialSeason.GetCurrentSeason(call.Now());
  Require(season != nullptr, "no season is running");
  const auto table = call.Me().TableOf<UserChallengeAchieveSpecialModel>();
  // A player without a row for this season gets one here. It is held by reference, so what the
  // lambda below records is in the table that the response reads.
  UserChallengeAchieveSpecialModel& pass =
      table.Obtain(&UserChallengeAchieveSpecialModel::seasonId, season->id);
  // Both kinds of reward go through the same checks. The two member pointers choose the list of
  // received ids and the column of rewards, so one id can be received once as a normal reward and
  // once as a premium one.
  const auto take = [&](int id, std::string UserChallengeAchieveSpecialModel::* received,
                        std::string DTOChallengeSpecialReward::* rewards) {
    // Rewards are looked up by season and id together, so an id that exists only in another season
    // is refused.
    Require(Master::challengeSpecialReward.IsExistsId(season->id, id), "no such reward");
    const auto row = Master::challengeSpecialReward.Find(season->id, id);
    // Points are a threshold and are not spent: a pass with 300 points can receive the rewards set
    // at 100, 200 and 300.
    Require(pass.point >= row->challengePoint, "the points are short");
    Require(!IdList::Contains(pass.*received, id), "already received");
    // The id is recorded before the next one is handled, so an id that stands twice in the same
    // list is refused the second time.
    pass.*received = IdList::Append(pass.*received, std::to_string(id));
    GrantAll(call, (*row).*rewards, ReasonType::CHALLENGE);
  };
  for (const int id : body.ids) {
    take(id, &UserChallengeAchieveSpecialModel::receivedIds, &DTOChallengeSpecialReward::rewards);
  }
  // The pass is asked for only when premium ids were sent, so players without it can still receive
  // normal rewards.
  if (!body.premiumIds.empty()) Require(pass.isPremiumUser, "the pass is not held");
  for (const int id : body.premiumIds) {
    take(id, &UserChallengeAchieveSpecialModel::premiumReceivedIds,
         &DTOChallengeSpecialReward::premiumRewards);
  }
  return {.user_challenge_achieve_special = table.All()};
}

// A beginner panel pays its own reward once every step of each of its missions was received.
ChallengeCompleteResponse Complete(Call& call, const ChallengeCompletePost& body) {
  const auto group = Master::challengeBeginnerGroup.Find(body.groupId);
  Require(group != nullptr, "no such panel");
  const auto completed = call.Me().TableOf<UserChallengeAchieveBeginnerCompleteModel>();
  Require(!completed.FindBy(&UserChallengeAchieveBeginnerCompleteModel::groupId, group->id),
          "already completed");
  const auto progress = call.Me().TableOf<UserChallengeAchieveBeginnerModel>();
  for (const auto& mission : Master::challengeBeginner.All()) {
    if (mission->groupId != group->id) continue;
    // The last step is the highest step number among the mission's details. With steps 1, 2 and 3
    // it is 3, and a receivedStep of 2 refuses the panel.
    int lastStep = 0;
    for (const auto& detail : Master::challengeBeginnerDetail.All()) {
      if (detail->challengeBeginnerId == mission->id) lastStep = std::max(lastStep, detail->step);
    }
    // FindBy is used here rather than Obtain, so the check makes no rows. A mission without a
    // progress row counts as not done.
    const auto row =
        progress.FindBy(&UserChallengeAchieveBeginnerModel::challengeBeginnerId, mission->id);
    Require(row && row->receivedStep >= lastStep, "the panel is not done");
  }
  // This row is what the check at the top finds on a second request, so a panel pays once.
  UserChallengeAchieveBeginnerCompleteModel& done = completed.Add();
  done.groupId = group->id;
  done.receivedAt = AppliDateTimeUtil::DateTimeTostring(call.Now());
  GrantAll(call, group->rewards, ReasonType::CHALLENGE);
  return {.user_challenge_achieve_beginner_complete = completed.All()};
}

const Route kRoutes[] = {
    {kChallengeInfoEndpoint, GetInfo},
    {kChallengeReceiveEndpoint, Receive},
    {kChallengeSpecialEndpoint, ReceiveSpecial},
    {kChallengeCompleteEndpoint, Complete},
};

}  // namespace
}  // namespace ostrel::server
