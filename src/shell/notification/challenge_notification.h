// The banner of a cleared mission. A tap leads to the missions of its kind.
#pragma once

#include "shell/notification/base_notification.h"

namespace ostrel {

class BaseRichText;

class ChallengeNotification : public BaseNotification {
  OSTREL_COMPONENT(ChallengeNotification, BaseNotification)

 public:
  // A longer mission text keeps one character fewer and ends in "...".
  static constexpr int DESCRIPTION_MAX_CHAR_COUNT = 12;
  static constexpr std::string_view DESCRIPTION_FORMAT = "{0}をクリアしました";

  NotificationType type() const override { return NotificationType::CHALLENGE; }

 private:
  Task<> Fill(BaseNotificationInfo info) override;
  std::string GetSeName() const override { return "se_get_3"; }
  Task<> OnClick();

  Ref<BaseRichText> _titleText;
  Ref<BaseRichText> _descriptionText;
  ChallengeInfo _info;
};

}  // namespace ostrel
