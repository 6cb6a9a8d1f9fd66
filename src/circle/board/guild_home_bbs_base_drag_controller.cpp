/*
 * Turns drags on a list into refresh requests, stepping through None, Pull and Refresh. While the
 * list moves, the scroll handler picks the end being pulled, notes whether a release now would
 * count, and moves that end's mark. The release then either lets the mark go or starts a refresh.
 * From there scroll moves are ignored until the tab runs the OnRefreshEnd callback it was handed,
 * or a new drag resets the step.
 */
#include "circle/board/guild_home_bbs_base_drag_controller.h"

#include <algorithm>

#include "circle/board/guild_home_bbs_common_refresh.h"
#include "engine/core/timer.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/ui/recycling_list.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeBbsBaseDragController, refreshBorder, _scroller, _refreshTop,
                _refreshButtom);

void GuildHomeBbsBaseDragController::Awake() {
  // The list takes the drags itself; its state each frame tells when one begins and ends.
  _dragWatch = Timer::Watch(
      this, [this] { return _scroller->IsDragging(); },
      [this](bool isDragging) {
        if (isDragging) {
          OnBeginDrag();
        } else if (_isDragging) {
          // An end counts only after a begin, so a report of no drag while none runs changes
          // nothing.
          OnEndDrag();
        }
      });
  _refreshTop->SetActive(false);
  _refreshButtom->SetActive(false);
}

Ref<GuildHomeBbsCommonRefresh> GuildHomeBbsBaseDragController::Indicator() const {
  return _pullDirection == PullDirection::Top ? _refreshTop : _refreshButtom;
}

void GuildHomeBbsBaseDragController::OnBeginDrag() {
  // Also during a refresh: a second release beyond the border asks again.
  _isDragging = true;
  _isRefresh = false;
  _pullStep = PullStep::None;
}

void GuildHomeBbsBaseDragController::OnScrollerScrolled(RecyclingList& scroller) {
  if (_pullStep == PullStep::Refresh) return;
  const float y = scroller.Offset();
  const float scrollSize = scroller.MaxOffset();
  if (_isDragging) {
    if (y > scrollSize) {
      _pullDirection = PullDirection::Buttom;
    } else if (y < 0) {
      _pullDirection = PullDirection::Top;
    }
  }
  float offset = 0;
  if (_pullDirection == PullDirection::Buttom) {
    offset = y - scrollSize;
    // Worked out anew at every move, so pulling back before the release cancels the request. With
    // a border of 60 and a MaxOffset of 500, y = 565 gives 65 and would refresh; y = 550 gives 50
    // and would not.
    _isRefresh = _isDragging && offset >= refreshBorder;
  } else {
    offset = y;
    _isRefresh = _isDragging && offset <= -refreshBorder;
  }
  if (_pullStep == PullStep::Pull) {
    OnPulling(offset);
  } else {
    OnPullStart(offset);
    _pullStep = PullStep::Pull;
  }
}

void GuildHomeBbsBaseDragController::OnPullStart(float offset) {
  const auto indicator = Indicator();
  indicator->SetPosition(offset);
  indicator->SetActive(true);
  indicator->AnimationStart(false);
}

// The mark stops at the border however far the list is pulled: 85 at the bottom gives 60, -85 at
// the top gives -60.
void GuildHomeBbsBaseDragController::OnPulling(float offset) {
  if (_pullDirection == PullDirection::Buttom) {
    _refreshButtom->SetPosition(std::min(offset, refreshBorder));
  } else {
    _refreshTop->SetPosition(std::max(offset, -refreshBorder));
  }
}

void GuildHomeBbsBaseDragController::OnEndDrag() {
  _isDragging = false;
  if (_pullStep == PullStep::None) return;
  if (!_isRefresh) {
    // The mark stays and follows the list as it springs back.
    _pullStep = PullStep::None;
    return;
  }
  OnRefreshStart();
  // Set before the tab is called: if the tab finished at once, the None from OnRefreshEnd would
  // otherwise be overwritten.
  _pullStep = PullStep::Refresh;
  if (_onPullToRefreshStart) {
    _onPullToRefreshStart(_pullDirection == PullDirection::Top,
                          Bind(this, &GuildHomeBbsBaseDragController::OnRefreshEnd));
  }
}

void GuildHomeBbsBaseDragController::OnRefreshStart() {
  const auto indicator = Indicator();
  indicator->SetPosition(_pullDirection == PullDirection::Top ? -refreshBorder : refreshBorder);
  indicator->SetActive(true);
  indicator->AnimationStart(true);
}

void GuildHomeBbsBaseDragController::StartRefresh(bool isTop) {
  _pullStep = PullStep::Refresh;
  // Must precede OnRefreshStart, which picks the mark and its side by the direction.
  _pullDirection = isTop ? PullDirection::Top : PullDirection::Buttom;
  OnRefreshStart();
  if (_onPullToRefreshStart) {
    _onPullToRefreshStart(isTop, Bind(this, &GuildHomeBbsBaseDragController::OnRefreshEnd));
  }
}

void GuildHomeBbsBaseDragController::OnRefreshEnd() {
  const auto indicator = Indicator();
  indicator->SetPosition(0);
  indicator->SetActive(false);
  _pullStep = PullStep::None;
  _isRefresh = false;
}

}  // namespace ostrel
