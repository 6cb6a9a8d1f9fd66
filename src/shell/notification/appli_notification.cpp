/*
 * Shows queued notifications one at a time as banners. Initialize prepares the banners and starts
 * RunQueue, which keeps polling until the component is destroyed and lets ShowNext take one entry
 * whenever MayShowBanner agrees. Update watches for a flick that dismisses the visible banner
 * together with the waiting entries. Entries that were shown or dropped are added to `_goneCount`.
 */
#include "shell/notification/appli_notification.h"

#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/notification/base_notification.h"
#include "shell/page/appli_ui_change_scene_manager.h"

namespace ostrel {
namespace {

bool MayShowBanner() {
  const auto pages = AppliUiChangeSceneManager::instance;
  return pages->GetChangeSceneStatus() == AppliUiChangeSceneManager::ChangeSceneStatus::FINISH &&
         ServerData::userInfo->IsCompleteTutorial() && pages->IsCurrentSceneNotificationDisplay() &&
         !AppliNotificationManager::instance->IsPause();
}

}  // namespace

OSTREL_REGISTER(AppliNotification, _notificationObjectList, _notificationDefaultRoot,
                _notificationShowRoot, _showPosition, _hidePosition);

void AppliNotification::Initialize() {
  for (const auto& banner : _notificationObjectList) {
    banner->Initialize(_showPosition, _hidePosition, _notificationDefaultRoot);
  }
  // Started last, because the loop may use the banners at once. Calling Initialize again would
  // start a second loop on the same queue.
  RunQueue();
}

void AppliNotification::HideAll() {
  for (const auto& banner : _notificationObjectList) banner->Hide(false);
}

Task<> AppliNotification::RunQueue() {
  constexpr double kPollSeconds = 0.1;
  while (true) {
    // What the tutorial clears goes untold: the player cannot follow a banner there, and they
    // would all come at once when it ends.
    if (!ServerData::userInfo->IsCompleteTutorial()) DropQueue();
    if (!_notificationInfoQueue.empty() && MayShowBanner()) {
      // A banner that fails is reported and skipped; it must not end the queue.
      const Task<> shown = ShowNext();
      // Waits for the task to be done instead of awaiting it, so an exception from ShowNext does
      // not reach this loop.
      co_await WaitUntil([&] { return shown.IsDone(); }, DestroyToken());
    }
    // While banners are not allowed, the queue stays filled and the wait below passes immediately;
    // this delay keeps the loop from spinning.
    co_await Delay(kPollSeconds, DestroyToken());
    co_await WaitUntil([this] { return !_notificationInfoQueue.empty(); }, DestroyToken());
  }
}

Task<> AppliNotification::ShowNext() {
  const BaseNotificationInfo info = std::move(_notificationInfoQueue.front());
  _notificationInfoQueue.pop_front();
  const auto found = std::ranges::find_if(_notificationObjectList, [&](const auto& banner) {
    return banner->type() == TypeOf(info) && !banner->isShow();
  });
  // Its turn comes again once a banner of its kind is free.
  if (found == _notificationObjectList.end()) {
    // Goes to the back so that other kinds get their turn: with A and B waiting and no free banner
    // for A, the queue becomes B, A. A requeued entry is not counted as gone.
    _notificationInfoQueue.push_back(info);
    co_return;
  }

  const Ref<BaseNotification> banner = *found;
  banner->GetNode().SetParent(_notificationShowRoot);
  co_await banner->Show(info, DestroyToken());
  co_await banner->Hide(true, DestroyToken());
  ++_goneCount;
}

void AppliNotification::Update() {
  constexpr float kFlickPixels = 100;
  if (Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  if (touch.phase == TouchPhase::Began) {
    _flickStartY = touch.position.y;
    _flickDeadline = Deadline(kFlickSeconds);
  }
  // Also guards the dereference below, as there is no start position before a touch begins or
  // after a flick has been decided.
  if (!_flickStartY || _flickDeadline.HasPassed()) return;
  const float rise = touch.position.y - *_flickStartY;
  // Forgetting the start makes a touch count at most once. From y 500, reaching 600 dismisses,
  // reaching 400 gives up, and lifting at 560 does nothing.
  if (std::abs(rise) >= kFlickPixels || touch.phase == TouchPhase::Ended) _flickStartY.reset();
  if (rise >= kFlickPixels) Dismiss();
}

void AppliNotification::Dismiss() {
  const auto isShown = [](const auto& banner) { return banner->isShow(); };
  // Without a visible banner, a flick belongs to the page, and the waiting entries are kept.
  if (std::ranges::none_of(_notificationObjectList, isShown)) return;
  HideAll();
  DropQueue();
}

void AppliNotification::DropQueue() {
  // Counted before clearing, while the size is still known: 5 gone and 3 waiting make 8.
  _goneCount += _notificationInfoQueue.size();
  _notificationInfoQueue.clear();
}

}  // namespace ostrel
