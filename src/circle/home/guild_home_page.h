// The home of the player's circle: its name and rank, the board, and the ways to its members, its
// information, the trading space and the donations. Once it stands it plays the first-visit tips,
// the circle's login bonus and the waiting notices, each after the one before has closed.
#pragma once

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
};

}  // namespace ostrel
