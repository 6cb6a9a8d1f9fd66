// Plays the circle's waiting notices over the plaza or the home, one after another: a rank-up as
// a view with the new rank, a completed trade as the trade's view, and every other kind as a small
// popup whose text comes from "/guild/notification/activity".
#pragma once

#include <functional>
#include <string>

#include "data/api/models/guild_models.h"
#include "shell/popup/base_popup.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class Image;

class GuildCommonActivityController : public Component {
  OSTREL_COMPONENT(GuildCommonActivityController, Component)

 public:
  // Highest kind first; notices of one kind keep the server's order.
  void Initialize(const Rows<GuildActivityModel>* activities);
  Task<> PlayActivity();

  int Index() const { return index; }

 private:
  void PlayNext();

  int index = 0;
  Rows<GuildActivityModel> _activities;
};

class GuildCommonActivityPopup : public BasePopup {
  OSTREL_COMPONENT(GuildCommonActivityPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/common/popup/guildcommonactivitypopup_prefab";
  static constexpr char guildNameMark[] = "%s";

  void Initialize(int activityId, std::string guildName, Callback callback);
  static std::string ConvertMessage(std::string message, const std::string& guildName);

 protected:
  Task<> OnClickNegative() override;

 private:
  Ref<BaseRichText> _description1;
  Ref<BaseRichText> _description2;
  Callback _callBack;
};

struct GuildCommonRankUpViewContext : BaseUIViewContext {
  int guildLevel = 0;
  std::function<void()> onClose;
};

class GuildCommonRankUpPrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(GuildCommonRankUpPrefabViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/common/view/guildcommonrankupviewcontent_prefab";
  using Context = GuildCommonRankUpViewContext;

  void OnClickNext();

 protected:
  Task<> OnCreate() override;

 private:
  Ref<Image> _rankIconImage;
  Ref<AnimationController> _rankUpAnimation;
  Ref<Node> _touchMaskObj;
  std::function<void()> _onClose;
};

}  // namespace ostrel
