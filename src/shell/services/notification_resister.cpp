/*
 * Completes reminders with the channel, icons and fire time and passes them to the outside
 * notification service. Reminders name their channel by ChannelID, so RegisterChannel belongs
 * before the first Register.
 */
#include "shell/services/notification_resister.h"

#include "shell/services/outside_services.h"

namespace ostrel {

void AndroidNotificationResister::RegisterChannel(const std::string& name,
                                                  const std::string& description) {
  constexpr int kHighImportance = 4;
  Outside().notifications->RegisterChannel({ChannelID, name, description, kHighImportance});
}

void AndroidNotificationResister::AllClear() {
  // Waiting and displayed notifications are withdrawn separately, so both calls are needed to
  // leave nothing behind.
  Outside().notifications->CancelScheduled();
  Outside().notifications->CancelDisplayed();
}

void AndroidNotificationResister::Register(const std::string& title, const std::string& message,
                                           int badgeCount, int elapsedTime) {
  // The relative time becomes an absolute one: 3600 at 10:00:00 UTC fires at 11:00:00 UTC.
  Outside().notifications->Send({.channelId = ChannelID,
                                 .title = title,
                                 .text = message,
                                 .smallIcon = "small",
                                 .largeIcon = "large",
                                 .number = badgeCount,
                                 .fireTime = Time::UtcNow() + std::chrono::seconds(elapsedTime)});
}

}  // namespace ostrel
