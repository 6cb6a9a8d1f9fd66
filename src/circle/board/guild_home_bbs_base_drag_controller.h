// The pull beyond either end of a board tab's list, which asks the tab for more posts at that end.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/subscription.h"
#include "engine/scene/component.h"

namespace ostrel {

class GuildHomeBbsCommonRefresh;
class RecyclingList;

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

}  // namespace ostrel
