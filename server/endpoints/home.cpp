// Arriving at the home page: the login bonuses, the badges and the notices.
#include <algorithm>

#include "data/api/endpoints/home_endpoints.h"
#include "data/api/models/story_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/login_bonus_tables.h"
#include "data/rules/talk_rules.h"
#include "server/api/route.h"
#include "server/rules/game_day.h"
#include "server/rules/missions.h"
#include "server/rules/paid_products.h"
#include "server/rules/presents.h"
#include "server/rules/rewards.h"
#include "server/rules/shop_counters.h"
#include "server/rules/videos.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// Adds the game day of the last grant to the player's row for a bonus. The inherited day says how
// far the player has come, not when, so Stamp needs both numbers to grant one day of the bonus and
// then refuse until the game day changes.
struct LoginBonusProgress : UserLoginBonusModel {
  int lastGameDay = 0;
  OSTREL_DERIVED_FIELDS(LoginBonusProgress, UserLoginBonusModel, lastGameDay)
};

// Grants the next day of the bonus, at most once a game day. Null when nothing is due.
Row<UserLoginBonusModel> Stamp(Call& call, const DTOLoginBonus& bonus) {
  // A reference to the stored row, so the changes below are the record itself; a copy would forget
  // today's grant and let the next visit stamp again.
  auto& progress =
      call.Me().TableOf<LoginBonusProgress>().Obtain(&LoginBonusProgress::bonusId, bonus.id);
  const int today = GameDay(call.Now());
  // Full means that the table has no reward for the day after the last one granted. With rewards
  // for days 1 to 7, a player at day 6 is not full, and one at day 7 is.
  const bool isFull = !Master::loginBonusReward.IsExistsId(bonus.id, progress.day + 1);
  if (progress.lastGameDay >= today || (isFull && !bonus.isRepeatable)) return nullptr;

  progress.lastGameDay = today;
  // A full bonus that repeats starts over at day 1; otherwise 3 becomes 4. The count follows the
  // visits and not the calendar, so a missed day neither skips a reward nor resets the row.
  progress.day = isFull ? 1 : progress.day + 1;
  GrantAll(call, Master::loginBonusReward.Find(bonus.id, progress.day)->rewards,
           static_cast<AppliEnum::ReasonType>(bonus.reasonId));
  // Copies only the base part of the row, which leaves lastGameDay out of the answer.
  return std::make_shared<UserLoginBonusModel>(progress);
}

// A bonus is listed only by the answer that grants it: the client comes back here after showing it.
HomeCheckResponse Check(Call& call, const BaseAppliPostBody&) {
  HomeCheckResponse answer;
  for (const auto& bonus : Master::loginBonus.All()) {
    // A bonus outside its period is passed over before Stamp, so its row is neither created nor
    // moved on.
    if (!AppliDateTimeUtil::IsBetween(bonus->startAt, bonus->endAt, call.Now())) continue;
    if (const auto stamped = Stamp(call, *bonus)) answer.user_login_bonus.push_back(stamped);
  }
  answer.user_ad_movie = TodaysVideos(call).All();
  return answer;
}

Row<MiscNotice> Notice(std::string id, int category, std::string picture, std::string transition) {
  const auto notice = std::make_shared<MiscNotice>();
  notice->id = std::move(id);
  notice->category = category;
  notice->bannerImages = std::move(picture);
  notice->transition = std::move(transition);
  return notice;
}

HomeGetResponse Get(Call& call, const BaseAppliPostBody&) {
  const auto badges = std::make_shared<HomeBadgeModel>();
  // Counts just the presents that IsWaitingPresent accepts at the time of the call, not every row
  // in the box.
  badges->presentCount = static_cast<int>(std::ranges::count_if(
      call.Me().TableOf<UserPresentModel>().All(),
      [&](const auto& present) { return IsWaitingPresent(*present, call.Now()); }));
  badges->beginnerCount = ReceivableBeginnerCount(call);
  badges->hasReceivableChallenge = HasReceivableMission(call) ? 1 : 0;
  // A number and not a flag, whatever the name suggests: three unread talks give 3, while the
  // challenge and shop fields beside it give only 0 or 1.
  badges->hasUnReadTalk = static_cast<int>(
      std::ranges::count_if(call.Me().TableOf<UserTalkModel>().All(),
                            [](const auto& talk) { return TalkRules::IsUnread(*talk); }));
  badges->hasFreeShop = HasFreeBuy(call) ? 1 : 0;
  return {.home_badge = {badges},
          .misc_notice = {Notice("1", 1, "banner_home_songs", "LIVE_MAIN"),
                          Notice("2", 2, "banner_home_gacha", "GACHA"),
                          Notice("3", 5, "banner_home_daily", "LIVE_DAILY")},
          .user_shop_product_trigger = OpenProductTriggers(call)};
}

const Route kRoutes[] = {{kHomeCheckEndpoint, Check}, {kHomeGetEndpoint, Get}};

}  // namespace
}  // namespace ostrel::server
