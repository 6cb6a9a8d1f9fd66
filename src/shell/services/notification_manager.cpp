/*
 * Plans reminders when the application is paused and clears them at the start and on return.
 * RegisterNotification asks NotificationSettings for an option for each wanted kind, sorts them
 * and hands them to the resister. The pointer to the resister is also the switch: while it is
 * null, OnApplicationPause does nothing.
 */
#include "shell/services/notification_manager.h"

#include <algorithm>

#include "data/common/appli_enum/account.h"
#include "data/master/system_tables.h"
#include "data/saves/local_save_setting.h"
#include "engine/scene/register.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/services/notification_resister.h"
#include "shell/services/notification_settings.h"

namespace ostrel {

OSTREL_REGISTER(NotificationManager);

void NotificationManager::Initialize() {
  auto& resister = AndroidNotificationResister::instance();
  resister.RegisterChannel("memory", "local push");
  _notificationResister = &resister;
  // Withdraws reminders left from an earlier run. It uses the pointer, so that must be set first.
  ClearSchedule();
}

void NotificationManager::OnApplicationPause(bool isPaused) {
  if (!_notificationResister) return;
  if (!isPaused) return ClearSchedule();
  // The tables are away while the title loads them anew.
  if (AppliInitialStatusManager::instance().isEnvironmentPrepared) RegisterNotification();
}

void NotificationManager::RegisterNotification() {
  std::vector<NotificationOption> options;
  const auto plan = [&](bool isWanted, AppliEnum::NotificationType type) {
    if (!isWanted) return;
    if (auto option = NotificationSettings::CreateNotificationOption(type))
      options.push_back(*option);
  };
  const LocalSaveSetting& setting = LocalSaveSetting::Instance();
  plan(setting.isNotificateStaminaRecover, AppliEnum::NotificationType::STAMINA_RECOVER);
  plan(setting.isNotificateTalk, AppliEnum::NotificationType::TALK);

  // Earliest first; with equal times stamina stays before talk. Options with time 0 sort to the
  // front and are left out by RegisterSchedule.
  std::ranges::stable_sort(options, {}, &NotificationOption::_firstTime);
  for (const NotificationOption& option : options) RegisterSchedule(option);
}

void NotificationManager::RegisterSchedule(const NotificationOption& option) {
  constexpr int badgeNum = 0;
  if (option._firstTime <= 0) return;
  // The message must be set. Options from CreateNotificationOption have one; those from
  // CreateOptionSpecifyTime do not and cannot be passed here.
  const DTONotificationMessage& text = *option._dtoNotificationMessage;
  _notificationResister->Register(text.title, text.message, badgeNum, option._firstTime);
}

// Does not check the pointer: its callers have set or tested it.
void NotificationManager::ClearSchedule() {
  _notificationResister->AllClear();
}

}  // namespace ostrel
