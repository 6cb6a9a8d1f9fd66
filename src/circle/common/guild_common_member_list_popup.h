// The members of a circle. From the plaza it only lists them; for the player's own circle it also
// shows the count, the applications for a position that judges them, the leave button on the
// player's own row and, for the leader, the management of every other member.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/guild_models.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class CardUnit;
class EmblemUnit;
class Image;

struct GuildCommonMemberCellData : ScrollRectViewItemData {
  Row<UserModel> userInfo;
  int contribute = 0;
  // The viewer's position, and the member's.
  int userRoleId = 0;
  int roleId = 0;
  bool isJoin = false;
  bool isSelf = false;
  std::function<void(int, std::string, std::string, int)> onClickManagement;
  std::function<void(int, std::string, std::string, int)> onClickLeave;
  std::function<void(int, std::string, std::string)> onClickProfile;
};

class GuildCommonMemberCell : public ListCell<GuildCommonMemberCellData> {
  OSTREL_COMPONENT(GuildCommonMemberCell, ScrollRectViewCell)

 public:
  using Data = GuildCommonMemberCellData;

  void OnClickManagement();
  void OnClickLeave();
  void OnClickProfile();

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;
  void SetManagementButton();

  Ref<CardUnit> _cardUnit;
  Ref<Node> _emptyIcon;
  Ref<Image> _rankIcon;
  Ref<BaseRichText> _userName;
  Ref<BaseRichText> _contribute;
  Ref<EmblemUnit> _emblem1;
  Ref<EmblemUnit> _emblem2;
  Ref<Node> _leaderRribbon;
  Ref<Node> _subLeaderRribbon;
  Ref<Node> _managementButton;
  Ref<Node> _leaveButton;
  Ref<Node> _profileButton;
};

class GuildCommonMemberListPopup : public BasePopup {
  OSTREL_COMPONENT(GuildCommonMemberListPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/common/popup/guildcommonmemberlistpopup_prefab";

  // Another circle's, seen from the plaza.
  void Initialize(Rows<GuildUserModel> guildMembers);
  // The player's own circle.
  void Initialize(Row<GuildUserModel> userGuildInfo, Rows<GuildUserModel> guildMembers,
                  Rows<GuildUserRegistrationModel> guildRegistrations, Callback onGuildUpdate);

  Task<> OnClickManagement(int index, std::string name, std::string playerId, int roleId);
  Task<> OnClickLeave(int index, std::string name, std::string playerId, int roleId);
  void OnClickProfile(int index, std::string name, std::string playerId);
  Task<> OnClickApplyManagement();
  Task<> OnUpdate();

 private:
  void SetSwitchingUi();
  void SetMemberList();
  void SetRegistrationBadge();

  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _numPeopleParent;
  Ref<BaseRichText> _numPeopleText;
  Ref<Node> _applyManagementButton;
  Ref<Node> _registrationBadge;

  Row<GuildUserModel> _userGuildInfo = MakeRow(GuildUserModel());
  Rows<GuildUserModel> _guildMembers;
  Rows<GuildUserRegistrationModel> _guildRegistrations;
  Callback _onGuildUpdate;
  bool _isJoin = false;
};

}  // namespace ostrel
