// The banners that the server's answers set off.
#include "data/api/answer_effects.h"
#include "shell/notification/appli_notification_manager.h"

namespace ostrel::AnswerEffects {

void ShowTalkBanner(int talkId) {
  if (const auto manager = AppliNotificationManager::instance) {
    manager->ResistTalkNotification({talkId});
  }
}

void ShowChallengeBanner(ChallengeDataUtil::ChallengeType challengeType,
                         std::string_view description) {
  if (const auto manager = AppliNotificationManager::instance) {
    manager->ResistChallengeNotification({challengeType, std::string(description)});
  }
}

}  // namespace ostrel::AnswerEffects
