#include "shell/notification/appli_notification_manager.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(AppliNotificationManager);

Task<> AppliNotificationManager::Initialize() {
  return {};
}
void AppliNotificationManager::Destroy() {}
void AppliNotificationManager::HideAll() {}
void AppliNotificationManager::ResistTalkNotification(TalkInfo) {}
void AppliNotificationManager::ResistChallengeNotification(ChallengeInfo) {}

}  // namespace ostrel
