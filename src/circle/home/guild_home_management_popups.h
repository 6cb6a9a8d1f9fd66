// The changes of membership inside a circle: the leader's popup for one member, and the question
// that each change asks once more before it is sent.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

// Holds one member's data between taps. The four changes open the confirm popup with it; the
// profile is opened directly.
class GuildHomeLeaderManagementPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeLeaderManagementPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/home/popup/guildhomeleadermanagementpopup_prefab";
  static constexpr char MaxSubLeaderText[] = "これ以上サブリーダーを任命できません";

  void Initialize(std::string name, std::string playerId, int roleId, bool isMaxSubLeader,
                  Callback onUpdate);

  void OnClickProfile();
  Task<> OnClickExpulsion();
  Task<> OnClickLeader();
  Task<> OnClickSubLeader();
  Task<> OnClickSubLeaderDismissal();

 private:
  // Takes an int because ConfirmType belongs to a class that is defined only further down; the
  // .cpp casts it back.
  Task<> Confirm(int type);

  Ref<Node> _subLeaderButton;
  Ref<Node> _subLeaderDisable;
  Ref<Node> _subLeaderDismissalButton;
  // Optional: Initialize skips the name when there is no such text.
  OptionalRef<BaseRichText> _nameText;

  std::string _name;
  std::string _playerId;
  int _roleId = 0;
  // Told by the opener and not counted here; while true, OnClickSubLeader shows MaxSubLeaderText
  // instead of asking.
  bool _isMaxSubLeader = false;
  Callback _onUpdate;
};

// Asks one of five questions and sends the change itself, so an opener only supplies the data and
// a callback for the success.
class GuildHomeManagementConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeManagementConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/home/popup/guildhomemanagementconfirmpopup_prefab";
  enum class ConfirmType { LEAVE, EXPULSION, LEADER, SUB_LEADER, SUB_LEADER_DISMISSAL };

  // {0} is the name of a circle or player and {1} that of a position. The request texts break the
  // line before the question; the success texts, shown in the tooltip, stay on one line.
  static constexpr char LeaveRequestFormat[] = "「{0}」から\n脱退しますか?";
  static constexpr char LeaveSuccessFormat[] = "「{0}」から脱退しました";
  static constexpr char ExpulsionRequestFormat[] = "「{0}」さんを\nサークルから除名しますか？";
  static constexpr char ExpulsionSuccessFormat[] = "「{0}」さんを除名しました";
  static constexpr char AppointmentRequestFormat[] = "「{0}」さんを\n{1}に任命しますか？";
  static constexpr char AppointmentSuccessFormat[] = "「{0}」さんを{1}に任命しました";
  static constexpr char DismissalRequestFormat[] = "「{0}」さんを\n{1}から解任しますか？";
  static constexpr char DismissalSuccessFormat[] = "「{0}」さんを{1}から解任しました";

  // `callback` runs only after the server has made the change.
  void Initialize(ConfirmType type, std::string name, std::string playerId, int nowRoleId,
                  Callback callback);

 protected:
  Task<> OnClickPositive() override;

 private:
  // The success text, or nothing when the server refused.
  Task<std::optional<std::string>> Send();

  Ref<Node> _leaveParent;
  Ref<BaseRichText> _leaveDescription;
  Ref<Node> _expulsionParent;
  Ref<BaseRichText> _expulsionDescription;
  Ref<Node> _leaderParent;
  Ref<BaseRichText> _leaderDescription;
  Ref<Node> _subLeaderParent;
  Ref<BaseRichText> _subLeaderDescription;
  Ref<Node> _subLeaderDismissalParent;
  Ref<BaseRichText> _subLeaderDismissalDescription;

  ConfirmType _type = ConfirmType::LEAVE;
  std::string _name;
  std::string _playerId;
  // The member's role before the change; only the success text of a dismissal reads it.
  int _nowRoleId = 0;
  Callback _callback;
  // True from the tap until the server has answered and the popup has been told to close.
  bool _isSending = false;
};

}  // namespace ostrel
