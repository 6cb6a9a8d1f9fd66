// The home of the player's circle: its name and rank, the board, and the ways to its members, its
// information, the trading space and the donations. Once it stands it plays the first-visit tips,
// the circle's login bonus and the waiting notices, each after the one before has closed; a new
// rank that waits comes before the bonus, which shows that rank's shield and pays its rewards.
#pragma once

#include <functional>

#include "data/api/models/guild_models.h"
#include "data/api/models/reward_models.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseRichText;
class GuildCommonActivityController;
class Image;

class GuildHomePrefabsSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(GuildHomePrefabsSceneController, BasePrefabSceneController)

 public:
  static constexpr char kLoginBonusView[] =
      "misc/prefabs/page/guild/loginbonus/view/guildloginbonusviewcontent_prefab";

  void PlayLoginBonus();
  void PlayActivities();
  void UpdateGuildInfo(Row<GuildModel> guildInfo);
  Task<> SetGuildInfo();
  void SetRegistrationBadge();

  Task<> OnClickMemberList();
  Task<> OnClickInfo();
  void OnClickTradingSpace();
  void OnClickDonation();

  Row<GuildModel> ShownCircle() const { return _guildInfo; }
  int ShownLevel() const { return _levelId; }

 private:
  Task<> OnCreate() override;
  Task<> OnCreateComplete() override;
  Task<> OpenLoginBonus(Rows<RewardModel> rewards);
  bool IsRankUpWaiting() const;
  Task<> TellRankUp(std::function<void()> then);

  Ref<BaseRichText> _circleName;
  Ref<Image> _circleRankIcon;
  Ref<Node> _registrationBadge;
  Ref<Node> _Bbs;
  Ref<GuildCommonActivityController> _activityController;

  Row<GuildUserModel> _userGuildInfo;
  Row<GuildModel> _guildInfo;
  Rows<GuildUserModel> _guildMembers;
  Rows<GuildUserRegistrationModel> _guildRegistrations;
  int _levelId = -1;
  // The new rank has been told ahead of the bonus, and the notices after it leave it out.
  bool _isRankUpTold = false;
  // The member list asks for the members first: a second tap meanwhile would open it twice.
  bool _isOpeningMembers = false;
};

}  // namespace ostrel
