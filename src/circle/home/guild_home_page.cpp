/*
 * Fills the circle's home from the store and keeps its copies current. OnCreate sends a player
 * without a circle away; otherwise it takes the rows, draws name, rank and badge, sets up the
 * board and subscribes to later changes. OnCreateComplete then starts a chain in which the tips
 * lead to the login bonus and the bonus to the notices, each step handed on as a callback. Popups
 * report their changes the same way, and the page then renews `_guildInfo` from the store and
 * redraws it.
 */
#include "circle/home/guild_home_page.h"

#include "circle/circle_doors.h"
#include "circle/common/guild_common_activity.h"
#include "circle/common/guild_common_member_list_popup.h"
#include "circle/facade/guild_scenes.h"
#include "circle/guild_schedulers.h"
#include "circle/home/guild_home_info_popup.h"
#include "circle/home/guild_login_bonus_view.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_obverver.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomePrefabsSceneController, _circleName, _circleRankIcon, _registrationBadge,
                _Bbs, _activityController, OnClickMemberList, OnClickInfo, OnClickTradingSpace,
                OnClickDonation);

Task<> GuildHomePrefabsSceneController::OnCreate() {
  const auto context = GetSceneContext<GuildHomeSceneContext>();
  if (context && !context->hasGuild) {
    // Expelled or dissolved meanwhile: nothing here is the player's any more.
    GuildUtil::ChangeSceneToTop(true);
    co_return;
  }
  const auto store = ServerData::userGuild.Get();
  _userGuildInfo = store->UserGuildInfo();
  _guildInfo = store->GuildInfo();
  _guildMembers = store->Members();
  _guildRegistrations = store->GuildRegistrations();
  SetGuildInfo();
  SetRegistrationBadge();
  co_await CircleDoor::Board(_Bbs, _guildMembers,
                             Bind(this, &GuildHomePrefabsSceneController::UpdateGuildInfo));
  // The first two subscriptions only replace the copies, which the popups read when they open. The
  // registrations also drive the badge, so that one redraws.
  ServerObverver::UserGuild::UpdateSubject.Subscribe(
      this, [this](const Row<GuildUserModel>& info) { _userGuildInfo = info; });
  ServerObverver::UserGuildMember::UpdateSubject.Subscribe(
      this, [this](const Rows<GuildUserModel>& members) { _guildMembers = members; });
  ServerObverver::UserGuildRegistration::UpdateSubject.Subscribe(
      this, [this](const Rows<GuildUserRegistrationModel>& registrations) {
        _guildRegistrations = registrations;
        SetRegistrationBadge();
      });
}

Task<> GuildHomePrefabsSceneController::OnCreateComplete() {
  // `_guildInfo` is still null when OnCreate left early, so no tips, bonus or notices start on a
  // page that is being left.
  if (!_guildInfo) co_return;
  co_await ShowFirstTransitionTips(Bind(this, &GuildHomePrefabsSceneController::PlayLoginBonus));
}

void GuildHomePrefabsSceneController::PlayLoginBonus() {
  const auto context = GetSceneContext<GuildHomeSceneContext>();
  const auto& rewards = ServerData::userGuild->LoginBonusRewards();
  // A missing context counts as permission; only a context that says there is no bonus skips it.
  // Missing or empty rewards skip it as well, and the notices start straight away, since no view
  // will close to start them.
  if ((context && !context->hasLoginBonus) || !rewards || rewards->empty()) {
    PlayActivities();
    return;
  }
  OpenLoginBonus(*rewards);
}

// Takes the rewards by value, so they do not hang on a reference into the store while the view
// loads.
Task<> GuildHomePrefabsSceneController::OpenLoginBonus(Rows<RewardModel> rewards) {
  const auto view = co_await OpenView<GuildLoginBonusPrefabViewController>(kLoginBonusView);
  // Without a view nothing would call back, so the chain goes on from here.
  if (!view) co_return PlayActivities();
  co_await view->Initialize(std::move(rewards),
                            Bind(this, &GuildHomePrefabsSceneController::PlayActivities));
}

// The end of the chain, reached with no bonus to show, with a view that did not open, or when the
// bonus view ends. Again only a context that rules the notices out stops them.
void GuildHomePrefabsSceneController::PlayActivities() {
  const auto context = GetSceneContext<GuildHomeSceneContext>();
  if (context && !context->hasNotices) return;
  const auto& activities = ServerData::userGuildNotification->Activities();
  if (!activities.empty()) _activityController->Initialize(&activities);
}

void GuildHomePrefabsSceneController::UpdateGuildInfo(Row<GuildModel> guildInfo) {
  // A null row keeps the last known circle on screen.
  if (!guildInfo) return;
  _guildInfo = std::move(guildInfo);
  SetGuildInfo();
}

Task<> GuildHomePrefabsSceneController::SetGuildInfo() {
  if (!_guildInfo) co_return;
  _circleName->SetText(_guildInfo->name);
  // The name is written each time, the picture loaded only for a new rank: from 3 to 3 stops here,
  // from 3 to 4 loads. `_levelId` is set before the wait, so a second call for the same rank
  // meanwhile does not load again.
  if (_guildInfo->levelId == _levelId) co_return;
  _levelId = _guildInfo->levelId;
  co_await LoaderGuild::LoadImageRank(_levelId, _circleRankIcon);
}

void GuildHomePrefabsSceneController::SetRegistrationBadge() {
  _registrationBadge->SetActive(!_guildRegistrations.empty());
}

// The members as the page holds them, which follow the circle's store. The member list's changes
// renew the page's copy of the circle first, so that the count that the information shows is the
// server's.
Task<> GuildHomePrefabsSceneController::OnClickMemberList() {
  const auto popup = co_await AppliUiPopupManager::Show<GuildCommonMemberListPopup>(
      GuildCommonMemberListPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(ServerData::userGuild->UserGuildInfo(), _guildMembers, _guildRegistrations,
                    Bind(this, [this] {
                      _guildInfo = ServerData::userGuild->GuildInfo();
                      SetGuildInfo();
                    }));
}

Task<> GuildHomePrefabsSceneController::OnClickInfo() {
  const auto popup =
      co_await AppliUiPopupManager::Show<GuildHomeInfoPopup>(GuildHomeInfoPopup::kPrefab);
  if (!popup || !_userGuildInfo || !_guildInfo) co_return;
  popup->Initialize(_userGuildInfo, _guildInfo, _guildMembers, Bind(this, [this] {
                      _guildInfo = ServerData::userGuild->GuildInfo();
                      SetGuildInfo();
                    }));
}

void GuildHomePrefabsSceneController::OnClickTradingSpace() {
  GuildUtil::ChangeSceneToTrade(GuildTradeTabType::REQUEST, false);
}

void GuildHomePrefabsSceneController::OnClickDonation() {
  GuildUtil::ChangeSceneToDonation(false);
}

}  // namespace ostrel
