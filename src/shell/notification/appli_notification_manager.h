// Owns the host of the banners that announce a new talk or a cleared mission.
#pragma once

#include <cstddef>

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"
#include "shell/notification/notification_info.h"

namespace ostrel {

class AppliNotification;

class AppliNotificationManager : public SingletonComponent<AppliNotificationManager> {
  OSTREL_COMPONENT(AppliNotificationManager, Component)

 public:
  static constexpr char PREFAB[] =
      "common/prefabs/components/notification/applinotification_prefab";

  Task<> Initialize();
  void Destroy();
  void HideAll();

  // Lost while there is no host.
  void ResistTalkNotification(TalkInfo info);
  void ResistChallengeNotification(ChallengeInfo info);

  // As the host counts them; none while there is no host.
  std::size_t QueuedCount() const;
  std::size_t GoneCount() const;

  // Holds new banners back, until Restart or the next page change.
  void Pause() { _isPause = true; }
  void Restart() { _isPause = false; }
  bool IsPause() const { return _isPause; }

 private:
  Ref<AppliNotification> _notification;
  bool _isPause = false;
};

}  // namespace ostrel
