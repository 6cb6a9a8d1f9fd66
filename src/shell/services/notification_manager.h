// Schedules reminders of full stamina and of talks when the player leaves the application, and
// withdraws them all when the player returns.
#pragma once

#include "engine/scene/singleton_component.h"

namespace ostrel {

class INotificationResister;
struct NotificationOption;

class NotificationManager : public SingletonComponent<NotificationManager> {
  OSTREL_COMPONENT(NotificationManager, Component)

 public:
  // Needs the master data. Until then, and after Dispose, pausing schedules nothing.
  void Initialize();
  void Dispose() { _notificationResister = nullptr; }

 private:
  void OnApplicationPause(bool isPaused) override;
  void RegisterNotification();
  void RegisterSchedule(const NotificationOption& option);
  void ClearSchedule();

  INotificationResister* _notificationResister = nullptr;
};

}  // namespace ostrel
