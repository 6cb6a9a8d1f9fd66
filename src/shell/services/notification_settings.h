// Plans the reminder of each kind from the player's data.
#pragma once

#include <optional>

#include "data/master/dto.h"

namespace ostrel::AppliEnum {
enum class NotificationType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

struct DTONotificationMessage;
struct DTONotificationPush;

struct NotificationOption {
  // Of the push row.
  int _id = 0;
  // Seconds until it fires; with 0 it is dropped.
  int _firstTime = 0;
  DtoPtr<DTONotificationMessage> _dtoNotificationMessage;
};

namespace NotificationSettings {

// Nothing when there is nothing to remind of, or no text for it.
std::optional<NotificationOption> CreateNotificationOption(AppliEnum::NotificationType type);
// For a row with a fixed time. It has no message.
std::optional<NotificationOption> CreateOptionSpecifyTime(const DTONotificationPush& push);

}  // namespace NotificationSettings
}  // namespace ostrel
