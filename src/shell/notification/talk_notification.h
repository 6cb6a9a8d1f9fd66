// The banner of a new talk. A tap leads to its room.
#pragma once

#include "shell/notification/base_notification.h"

namespace ostrel {

class BaseRichText;
class Image;

class TalkNotification : public BaseNotification {
  OSTREL_COMPONENT(TalkNotification, BaseNotification)

 public:
  NotificationType type() const override { return NotificationType::TALK; }

 private:
  Task<> Fill(BaseNotificationInfo info) override;
  std::string GetSeName() const override { return "slide_talk"; }
  void OnShown() override;
  void OnClick();

  Ref<Image> _iconImage;
  Ref<BaseRichText> _talkRoomNameText;
  Ref<BaseRichText> _previewText;
  TalkInfo _info;
};

}  // namespace ostrel
