// The circle's profile for a member: rank, progress, name, id, join type, policy, members and
// introduction; with the rank rewards for everybody, and editing and dissolving by position.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/guild_models.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class CommonGauge;
class IconUnitComponent;
class Image;

class GuildHomeInfoPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeInfoPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/guild/home/popup/guildhomeinfopopup_prefab";
  static constexpr char ExpNumFormat[] = "あと {0}";
  static constexpr char ExpMaxFormat[] = "MAX";
  static constexpr char CanNotDeleteMessage[] = "自分以外のメンバーがいるため解散できません";

  void Initialize(Row<GuildUserModel> userGuildInfo, Row<GuildModel> guildInfo,
                  Rows<GuildUserModel> guildMembers, Callback onUpdate);
  Task<> UpdateUi();

  Task<> OnClickReward();
  Task<> OnClickDelete();
  Task<> OnClickEdit();

  // The gauge's minimum, maximum and value for a circle's experience, with its label.
  struct Progress {
    int min = 0;
    int max = 1;
    int current = 1;
    std::string label;
  };
  static Progress LevelProgress(int exp);

 private:
  Ref<Image> _rankImage;
  Ref<CommonGauge> _gauge;
  Ref<BaseRichText> _guildNameText;
  Ref<BaseRichText> _idText;
  Ref<BaseRichText> _joinPolicyText;
  Ref<BaseRichText> _activePolicyText;
  Ref<BaseRichText> _joinNumText;
  Ref<BaseRichText> _messageText;
  Ref<Node> _deleteButtonObj;
  Ref<Node> _editButtonObj;

  Row<GuildUserModel> _userGuildInfo;
  Row<GuildModel> _guildInfo;
  Rows<GuildUserModel> _guildMembers;
  Callback _onUpdate;
};

class GuildHomeDeleteConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeDeleteConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/home/popup/guildhomedeleteconfirmpopup_prefab";
  static constexpr char DeleteRequestFormat[] = "「{0}」を解散します\n本当によろしいですか？";
  static constexpr char DeleteSuccessFormat[] = "「{0}」を解散しました";

  void Initialize(Callback callback);

 protected:
  Task<> OnClickPositive() override;

 private:
  Ref<BaseRichText> _description;
  std::string _guildName;
  Callback _callback;
  bool _isSending = false;
};

// Two popups of the circle home that have no content of their own and no door yet.
class GuildHomeRewardPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeRewardPopup, BasePopup)

 public:
  void Initialize() {}
};

class GuildHomeProfilePopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeProfilePopup, BasePopup)

 public:
  void Initialize() {}
};

}  // namespace ostrel
