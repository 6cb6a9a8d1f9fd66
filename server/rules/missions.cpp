#include "server/rules/missions.h"

#include "data/api/models/challenge_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/challenge_tables.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

struct MissionPeriods : BaseModel {
  int day = 0;
  int week = 0;
  OSTREL_DERIVED_FIELDS(MissionPeriods, BaseModel, day, week)
};

// Weeks begin on a Monday; the first game day fell on a Thursday.
int GameWeek(int day) {
  return (day + 3) / 7;
}

template <class Progress>
void Reset(Call& call) {
  for (const auto& row : call.Me().TableOf<Progress>().All()) {
    row->value = 0;
    row->currentStep = 0;
    row->receivedStep = 0;
  }
}

bool Counts(const DTOChallengeContent& content, std::string_view condition,
            std::string_view wanted) {
  // A plain condition is only a text to show.
  if (content.conditionConvertType == "NONE" || wanted.empty()) return true;
  return wanted == condition;
}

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

}  // namespace

void RenewMissions(Call& call) {
  MissionPeriods& periods = call.Me().TableOf<MissionPeriods>().Single();
  const int today = GameDay(call.Now());
  if (today == periods.day) return;
  // A new player's rows are all fresh; only a day that has passed resets them.
  if (periods.day != 0) {
    Reset<UserChallengeAchieveDailyModel>(call);
    if (GameWeek(today) != periods.week) Reset<UserChallengeAchieveWeeklyModel>(call);
  }
  periods.day = today;
  periods.week = GameWeek(today);
}

void AdvanceMissions(Call& call, std::string_view contentType, int amount,
                     std::string_view condition) {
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
