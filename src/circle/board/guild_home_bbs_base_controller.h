// What the three tabs of the circle's board share: the list with its pull at either end, the
// footers of writing and of deleting, the minute timer that renews the posts' ages, and the popup
// that deletes the posts that the player has chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/models/guild_models.h"
#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class AnimationController;
class RecyclingList;

// The mark that follows a pull beyond an end of the list: an arrow, then the loading animation.
class GuildHomeBbsCommonRefresh : public Component {
  OSTREL_COMPONENT(GuildHomeBbsCommonRefresh, Component)

 public:
  // Along the list, keeping the place across it.
  void SetPosition(float position);
  // The arrow while pulling, the loading animation while a refresh runs.
  void AnimationStart(bool isLoading);

 private:
  Ref<Node> _iconObj;
  Ref<AnimationController> _loadingAnimation;
  // The mark's own rectangle, which moves with the pull.
  Ref<Node> _rectTransform;
};

// Watches the drags of a tab's list: a drag released at least `refreshBorder` beyond an end asks
// the tab for more posts at that end, and the mark of that end shows the loading until it is done.
class GuildHomeBbsBaseDragController : public Component {
  OSTREL_COMPONENT(GuildHomeBbsBaseDragController, Component)

 public:
  enum class PullStep { None, Pull, Refresh };
  enum class PullDirection { Top, Buttom };
  using RefreshStart = std::function<void(bool isTop, std::function<void()> onEnd)>;

  void SetOnPullToRefreshStart(RefreshStart onStart) { _onPullToRefreshStart = std::move(onStart); }

  // Every change of the list's position.
  void OnScrollerScrolled(RecyclingList& scroller);
  void OnBeginDrag();
  void OnEndDrag();
  // As if a pull at that end had been released.
  void StartRefresh(bool isTop);
  void OnRefreshEnd();

  PullStep Step() const { return _pullStep; }
  PullDirection Direction() const { return _pullDirection; }
  bool IsRefresh() const { return _isRefresh; }

  float refreshBorder = 60;

 private:
  void Awake() override;
  void OnPullStart(float offset);
  void OnPulling(float offset);
  void OnRefreshStart();
  Ref<GuildHomeBbsCommonRefresh> Indicator() const;

  Ref<RecyclingList> _scroller;
  Ref<GuildHomeBbsCommonRefresh> _refreshTop;
  Ref<GuildHomeBbsCommonRefresh> _refreshButtom;
  PullStep _pullStep = PullStep::None;
  PullDirection _pullDirection = PullDirection::Top;
  bool _isDragging = false;
  bool _isRefresh = false;
  RefreshStart _onPullToRefreshStart;
  Subscription _dragWatch;
};

class GuildHomeBbsBaseController : public Component {
  OSTREL_COMPONENT(GuildHomeBbsBaseController, Component)

 public:
  using GuildInfoUpdate = std::function<void(Row<GuildModel>)>;
  using SwitchingMessage = std::function<void()>;

  virtual Task<> Initialize(Rows<GuildUserModel> guildUsers, GuildInfoUpdate onGuildInfoUpdate,
                            bool isDeleteMode);
  virtual void OnClickUpdate() {}
  virtual void OnClickDelete(SwitchingMessage /*switchingMessage*/) {}
  virtual void OnSuccessStamp(SwitchingMessage /*switchingMessage*/) {}
  virtual void OnSuccessEnter(SwitchingMessage /*switchingMessage*/) {}

  // The tab is left: its timer stops.
  void End() { StopUpdateTimer(); }
  void StopUpdateTimer();
  // From now on, a minute apart.
  void StartUpdateTimer();
  void SetUpdateTimer(std::function<void()> onTime) { _onTime = std::move(onTime); }
  bool IsUpdateTimerRunning() const { return _updateTimerRoutine.IsActive(); }

  void JumpToDataIndex(int index, std::function<void()> jumpComplete);
  // At the end of the list, where the newest post is; a list too short to scroll is there too.
  bool IsScrollTop() const;
  bool IsDeleteEnable() const { return _isDeleteEnable; }
  void SetDeleteEnable(bool enable);

  Ref<RecyclingList> Scroller() const { return _scroller; }
  Ref<GuildHomeBbsBaseDragController> DragController() const { return _dragController; }

  static constexpr float _UpdateTimerInterval = 60.0f;

 protected:
  Ref<GuildHomeBbsBaseDragController> _dragController;
  Ref<RecyclingList> _scroller;
  Ref<Node> _footerMessageMode;
  Ref<Node> _footerDeleteMode;
  Ref<Node> _footerDeleteDisable;
  Rows<GuildUserModel> _guildUsers;
  GuildInfoUpdate _onGuildInfoUpdate;
  std::function<void()> _onTime;
  Subscription _updateTimerRoutine;
  bool _isDeleteEnable = false;
};

// Asks before deleting the chosen posts. Closes itself once the server has answered.
class GuildHomeBbsDeleteConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildHomeBbsDeleteConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/home/popup/guildhomebbsdeleteconfirmpopup_prefab";

  // `onSuccess` runs only when the server has deleted the posts.
  void Initialize(std::vector<std::string> deleteIds, Callback onSuccess);
  // The answer's body when the server deleted them, else null.
  static Task<std::shared_ptr<GuildBbsDeleteResponse>> BbsDeleteRequest(
      std::vector<std::string> bbsIds);

 protected:
  Task<> OnClickPositive() override;

 private:
  std::vector<std::string> _deleteIds;
  Callback _onSuccess;
  bool _isSending = false;
};

}  // namespace ostrel
