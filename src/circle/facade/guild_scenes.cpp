/*
 * Opens the circle's pages. ChangeSceneGuild starts EnterGuild, which asks the server about the
 * player and picks home or plaza; those two pages go through OpenCirclePage, while trade and
 * donation go through CircleDoor.
 */
#include "circle/facade/guild_scenes.h"

#include <memory>

#include "circle/circle_doors.h"
#include "circle/facade/guild_requests.h"
#include "circle/guild_schedulers.h"
#include "data/stores/guild_stores.h"

namespace ostrel::GuildUtil {
namespace {

template <class Scheduler>
void OpenCirclePage(bool isClearHistory) {
  const auto scheduler = std::make_shared<Scheduler>();
  scheduler->clearHistory = isClearHistory;
  OpenPage(scheduler);
}

Task<> EnterGuild() {
  co_await GuildUserInfoRequest();
  // The answer itself is ignored and the store is read after the wait; a refusal leaves the store
  // as it was, and a missing record leads to the plaza.
  const auto info = ServerData::userGuild->UserGuildInfo();
  if (info && info->IsJoin()) {
    ChangeSceneToHome(false);
  } else {
    ChangeSceneToTop(false);
  }
}

}  // namespace

void ChangeSceneGuild() {
  EnterGuild();
}

void ChangeSceneToTop(bool isClearHistory) {
  OpenCirclePage<GuildTopScheduler>(isClearHistory);
}

void ChangeSceneToHome(bool isClearHistory) {
  OpenCirclePage<GuildHomeScheduler>(isClearHistory);
}

void ChangeSceneToTrade(GuildTradeTabType tabType, bool isClearHistory) {
  CircleDoor::Trade(tabType, isClearHistory);
}

void ChangeSceneToDonation(bool isClearHistory) {
  CircleDoor::Donation(isClearHistory);
}

}  // namespace ostrel::GuildUtil
