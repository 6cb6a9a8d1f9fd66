/*
 * Counts a player's progress in missions and tells which rewards can be received. A progress row
 * holds a running value and the last received step; a step is reached when the value is at least
 * what the step after that one asks for. Values grow through AdvanceMissions, which, like
 * HasReceivableMission, first renews the daily and weekly rows so that counts of a past period are
 * not used. The beginner count skips the renewal, as RenewMissions leaves beginner rows alone.
 */
#include "server/rules/missions.h"

#include "data/api/models/challenge_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/id_list.h"
#include "data/master/challenge_tables.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// The game day and week of the last renewal. Day 0 means there has been none yet.
struct MissionPeriods : BaseModel {
  int day = 0;
  int week = 0;
  OSTREL_DERIVED_FIELDS(MissionPeriods, BaseModel, day, week)
};

// Weeks begin on a Monday; the first game day fell on a Thursday.
int GameWeek(int day) {
  // Days 0 to 3 give week 0, as 6 / 7 is 0; day 4, the first Monday, gives 7 / 7 = 1, and day 11
  // gives 2.
  return (day + 3) / 7;
}

template <class Progress>
void Reset(Call& call) {
  // The received step goes back to 0 along with the value, so the same steps can be reached and
  // received again.
  for (const auto& row : call.Me().TableOf<Progress>().All()) {
    row->value = 0;
    row->currentStep = 0;
    row->receivedStep = 0;
  }
}

// A mission that names nothing counts everything of its type. One that names "3" counts only a
// `condition` of "3", so a caller that passes none does not advance it, unless its convert type is
// NONE.
bool Counts(const DTOChallengeContent& content, std::string_view condition,
            std::string_view wanted) {
  // A plain condition is only a text to show.
  if (content.conditionConvertType == "NONE" || wanted.empty()) return true;
  return wanted == condition;
}

// Beginner missions pass false for `keepsPeriods`, which skips the date check at run time only:
// their table must still have startAt and endAt for this to compile.
template <class Missions, class Progress, class Key>
void Advance(Call& call, const Missions& missions, Key Progress::* key, bool keepsPeriods,
             std::string_view contentType, int amount, std::string_view condition) {
  const auto table = call.Me().TableOf<Progress>();
  for (const auto& mission : missions.All()) {
    if (keepsPeriods &&
        !AppliDateTimeUtil::IsBetween(mission->startAt, mission->endAt, call.Now())) {
      continue;
    }
    const auto content = Master::challengeContent.Find(mission->challengeContentId);
    if (!content || content->type != contentType ||
        !Counts(*content, condition, mission->condition)) {
      continue;
    }
    table.Obtain(key, mission->id).value += amount;
  }
}

// The step after the last received one is reached; a mission without progress has reached none
// but a step that asks for nothing.
template <class Missions, class Details, class Progress, class Detail>
bool AnyReached(Call& call, const Missions& missions, const Details& details, int Progress::* key,
                int Detail::* missionId) {
  const auto table = call.Me().TableOf<Progress>();
  const auto steps = details.All();
  for (const auto& mission : missions.All()) {
    if (!AppliDateTimeUtil::IsBetween(mission->startAt, mission->endAt, call.Now())) continue;
    const auto progress = table.FindBy(key, mission->id);
    const int received = progress ? progress->receivedStep : 0;
    // With step 1 received, step 2 is looked up; if it asks for 10, a value of 12 reaches it. When
    // there is no such step, the mission has nothing more to give.
    const auto next = steps.First([&](const Detail& step) {
      return step.*missionId == mission->id && step.step == received + 1;
    });
    if (next && (progress ? progress->value : 0) >= next->value) return true;
  }
  return false;
}

bool AnyPassRewardReached(Call& call) {
  const auto season = Master::challengeSpecialSeason.GetCurrentSeason(call.Now());
  if (!season) return false;
  const auto pass = call.Me().TableOf<UserChallengeAchieveSpecialModel>().FindBy(
      &UserChallengeAchieveSpecialModel::seasonId, season->id);
  if (!pass) return false;
  for (const auto& reward : Master::challengeSpecialReward.All(season->id)) {
    if (reward->challengePoint > pass->point) continue;
    if (!IdList::Contains(pass->receivedIds, reward->id)) return true;
    // A reward can be received twice, once from each list, the second time by premium users only.
    if (pass->isPremiumUser && !IdList::Contains(pass->premiumReceivedIds, reward->id)) return true;
  }
  return false;
}

DtoPtr<DTOChallengeBeginnerDetail> BeginnerStep(int missionId, int step) {
  return Master::challengeBeginnerDetail.All().First([&](const DTOChallengeBeginnerDetail& row) {
    return row.challengeBeginnerId == missionId && row.step == step;
  });
}

}  // namespace

int ReceivableBeginnerCount(Call& call) {
  const auto progress = call.Me().TableOf<UserChallengeAchieveBeginnerModel>();
  const auto completed = call.Me().TableOf<UserChallengeAchieveBeginnerCompleteModel>();
  int count = 0;
  for (const auto& group : Master::challengeBeginnerGroup.All()) {
    bool isAllReceived = true;
    for (const auto& mission : Master::challengeBeginner.All()) {
      if (mission->groupId != group->id) continue;
      const auto row =
          progress.FindBy(&UserChallengeAchieveBeginnerModel::challengeBeginnerId, mission->id);
      const auto next = BeginnerStep(mission->id, (row ? row->receivedStep : 0) + 1);
      if (!next) continue;
      isAllReceived = false;
      // A mission adds at most one, even if its value already covers several steps.
      if ((row ? row->value : 0) >= next->value) ++count;
    }
    // Groups are walked in table order up to the first without a completion row, so reached steps
    // of later panels stay out of the count. If that panel has two missions ready, it adds 2; if
    // all its steps are received, it adds 1 for its own reward.
    if (!completed.FindBy(&UserChallengeAchieveBeginnerCompleteModel::groupId, group->id)) {
      // The panels open one after another.
      return isAllReceived ? count + 1 : count;
    }
  }
  return count;
}

bool HasReceivableMission(Call& call) {
  RenewMissions(call);
  return AnyReached(call, Master::challengeDaily, Master::challengeDailyDetail,
                    &UserChallengeAchieveDailyModel::challengeDailyId,
                    &DTOChallengeDailyDetail::challengeDailyId) ||
         AnyReached(call, Master::challengeWeekly, Master::challengeWeeklyDetail,
                    &UserChallengeAchieveWeeklyModel::challengeWeeklyId,
                    &DTOChallengeWeeklyDetail::challengeWeeklyId) ||
         AnyReached(call, Master::challengeGuide, Master::challengeGuideDetail,
                    &UserChallengeAchieveGuideModel::challengeGuideId,
                    &DTOChallengeGuideDetail::challengeGuideId) ||
         AnyReached(call, Master::challengeAchievement, Master::challengeAchievementDetail,
                    &UserChallengeAchieveAchievementModel::challengeAchievementId,
                    &DTOChallengeAchievementDetail::challengeAchievementId) ||
         AnyPassRewardReached(call);
}

void RenewMissions(Call& call) {
  MissionPeriods& periods = call.Me().TableOf<MissionPeriods>().Single();
  const int today = GameDay(call.Now());
  if (today == periods.day) return;
  // A new player's rows are all fresh; only a day that has passed resets them.
  if (periods.day != 0) {
    Reset<UserChallengeAchieveDailyModel>(call);
    // Comparing week numbers also covers days away: going from day 10 (week 1) to day 12 (week 2)
    // resets both kinds, from day 5 to day 8 only the daily one.
    if (GameWeek(today) != periods.week) Reset<UserChallengeAchieveWeeklyModel>(call);
  }
  periods.day = today;
  periods.week = GameWeek(today);
}

void AdvanceMissions(Call& call, std::string_view contentType, int amount,
                     std::string_view condition) {
  // Must come first: a reset after the counting would wipe out the amount just added.
  RenewMissions(call);
  Advance(call, Master::challengeDaily, &UserChallengeAchieveDailyModel::challengeDailyId, true,
          contentType, amount, condition);
  Advance(call, Master::challengeWeekly, &UserChallengeAchieveWeeklyModel::challengeWeeklyId, true,
          contentType, amount, condition);
  Advance(call, Master::challengeGuide, &UserChallengeAchieveGuideModel::challengeGuideId, true,
          contentType, amount, condition);
  Advance(call, Master::challengeAchievement,
          &UserChallengeAchieveAchievementModel::challengeAchievementId, true, contentType, amount,
          condition);
  // Beginner missions keep no periods.
  Advance(call, Master::challengeBeginner, &UserChallengeAchieveBeginnerModel::challengeBeginnerId,
          false, contentType, amount, condition);
}

}  // namespace ostrel::server
