// The plaza: the circles that match the search, the one chosen in a side panel, and the ways to
// join it, ask to, withdraw an application, look at its members, search and found a circle.
#pragma once

#include <memory>
#include <string>

#include "circle/facade/guild_requests.h"
#include "data/api/models/guild_models.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class GuildCommonActivityController;
class Image;

struct GuildTopCellData : ScrollRectViewItemData {
  Row<GuildModel> guildinfo;
  std::function<void(int, Row<GuildModel>)> callBack;
  bool isApply = false;
  bool isSelect = false;
};

// One circle: in the list, and alone in the join popups.
class GuildTopCell : public ListCell<GuildTopCellData> {
  OSTREL_COMPONENT(GuildTopCell, ScrollRectViewCell)

 public:
  using Data = GuildTopCellData;
  static constexpr char JoinNumFormat[] = "{0}/{1}";

  using ListCell<GuildTopCellData>::Initialize;
  // Shows one circle outside a list.
  void Initialize(Row<GuildModel> circle);
  void SetData(Row<GuildModel> circle);
  void OnClickCell();

 private:
  void Show(const Data& data) override;
  // The circle's rank; a load still under way for the circle shown before is given up.
  void LoadRank(const Row<GuildModel>& circle);

  Ref<Image> _rankIconImage;
  Ref<BaseRichText> _guildNameText;
  Ref<BaseRichText> _activityPolicyText;
  Ref<BaseRichText> _joinPolicyText;
  Ref<BaseRichText> _joinNumText;
  OptionalRef<Node> _applyObj;
  OptionalRef<Node> _selectedObj;
  CancellationSource _rankLoad;
};

class GuildTopPrefabsSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(GuildTopPrefabsSceneController, BasePrefabSceneController)

 public:
  static constexpr char JoinLimitDescription[] =
      "サークルの「脱退」および「解散」後24 時間は\n「参加」「設立」の機能が利用できません";

  void SetGuildList(bool isScrollTop);
  void SetGuildInfo();
  void UpdateUi(bool isScrollTop);
  void SelectedGuild(int index, Row<GuildModel> circle);
  // Shows the limit popup and answers true while the player may neither join nor found.
  bool IsJoinLimit();
  void ShowJoinLimit(std::string description, std::string releaseTime);
  Task<> SearchGuild(std::shared_ptr<GuildSearchInfo> conditions);
  void SuccessJoin();
  void SuccessApply();

  Task<> OnClickSearch();
  Task<> OnClickRefresh();
  Task<> OnClickMember();
  Task<> OnClickCreate();
  Task<> OnClickJoin();
  Task<> OnClickJoinApply();
  Task<> OnClickJoinCansel();

  const GuildSearchInfo& SearchInfo() const { return _guildSearchInfo; }
  Row<GuildModel> SelectedCircle() const { return _selectGuildInfo; }

 private:
  Task<> OnCreate() override;
  Task<> OpenJoin(bool isApply);

  Ref<Node> _circleInfoSelect;
  Ref<Node> _circleInfoNoSelect;
  Ref<Image> _circleRankIcon;
  Ref<BaseRichText> _circleName;
  Ref<BaseRichText> _message;
  Ref<Node> _joinButton;
  Ref<Node> _joinApplyButton;
  Ref<Node> _joinCanselButton;
  Ref<BaseRichText> _searchActivityPolicy;
  Ref<BaseRichText> _searchJoinPolicy;
  Ref<BaseRichText> _searchJoinNum;
  Ref<ScrollRectView> _scrollRectView;
  Ref<GuildCommonActivityController> _activityController;
  Ref<Node> _touchMaskObj;

  Row<GuildUserRegistrationModel> _userGuildRegistration;
  Row<GuildModel> _selectGuildInfo;
  GuildSearchInfo _guildSearchInfo;
  // The rank of the circle chosen: only the latest choice's picture may arrive.
  CancellationSource _rankLoad;
};

// Joining a circle that takes anyone, or asking to join one that approves.
class GuildTopJoinConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildTopJoinConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/top/popup/guildtopjoinconfirmpopup_prefab";
  static constexpr char JoinSuccessFormat[] = "「{0}」に参加しました";
  static constexpr char ApplySuccessFormat[] = "「{0}」に参加を申請しました";

  void Initialize(Row<GuildModel> circle, Callback onSuccess);
  // Sends the request, and on success tells the player, calls back and closes. A refusal leaves
  // the popup open.
  static Task<> Join(Ref<BasePopup> popup, Row<GuildModel> circle, Callback onSuccess);
  static Task<std::shared_ptr<GuildApplyResponse>> GuildApplyRequest(Row<GuildModel> circle);

 protected:
  Task<> OnClickPositive() override;

 private:
  Ref<Node> _descriptionJoin;
  Ref<Node> _descriptionApply;
  Ref<GuildTopCell> _circleTopCell;
  Row<GuildModel> _guildInfo;
  Callback _onSuccess;
  bool _isSending = false;
};

// Asking to join another circle while an application waits: that application is replaced.
class GuildTopJoinChangeConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildTopJoinChangeConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/top/popup/guildtopjoinchangeconfirmpopup_prefab";

  void Initialize(Row<GuildModel> circle, Callback onSuccess);

 protected:
  Task<> OnClickPositive() override;

 private:
  Ref<GuildTopCell> _circleTopCell_before;
  Ref<GuildTopCell> _circleTopCell_after;
  Row<GuildModel> _beforeGuildInfo;
  Row<GuildModel> _afterGuildInfo;
  Callback _onSuccess;
  bool _isSending = false;
};

class GuildTopJoinCanselConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildTopJoinCanselConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/top/popup/guildtopjoincancelconfirmpopup_prefab";
  static constexpr char ApplyCancelText[] = "参加申請を取り下げました ";

  void Initialize(Row<GuildModel> circle, Callback onSuccess);
  static Task<std::shared_ptr<GuildApplyCancelResponse>> GuildApplyCancelRequest();

 protected:
  Task<> OnClickPositive() override;

 private:
  Ref<GuildTopCell> _circleTopCell;
  Row<GuildModel> _guildInfo;
  Callback _onSuccess;
  bool _isSending = false;
};

}  // namespace ostrel
