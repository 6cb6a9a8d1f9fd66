// The host of the banners: it shows what is queued, one at a time, whenever the page allows it.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "shell/notification/notification_info.h"

namespace ostrel {

class BaseNotification;

class AppliNotification : public Component {
  OSTREL_COMPONENT(AppliNotification, Component)

 public:
  // Once. Starts the queue, which runs until the host is destroyed.
  void Initialize();
  void Enqueue(BaseNotificationInfo info) {
    _notificationInfoQueue.push_back(std::move(info));
    ++_queuedCount;
  }
  void HideAll();
  // How many banners have been queued, and how many of them have gone by, shown to their end or
  // dropped unshown. The queue runs in order: those queued before a moment have all gone once the
  // second count reaches what the first was then.
  std::size_t QueuedCount() const { return _queuedCount; }
  std::size_t GoneCount() const { return _goneCount; }

 private:
  static constexpr double kFlickSeconds = 1;

  Task<> RunQueue();
  Task<> ShowNext();
  // Watches for the upward flick that dismisses all banners.
  void Update() override;
  void Dismiss();
  void DropQueue();

  std::vector<Ref<BaseNotification>> _notificationObjectList;
  Ref<Node> _notificationDefaultRoot;
  Ref<Node> _notificationShowRoot;
  Ref<Node> _showPosition;
  Ref<Node> _hidePosition;

  std::deque<BaseNotificationInfo> _notificationInfoQueue;
  std::size_t _queuedCount = 0;
  std::size_t _goneCount = 0;
  std::optional<float> _flickStartY;
  Deadline _flickDeadline{kFlickSeconds};
};

}  // namespace ostrel
