// A banner that slides in from the top of the screen, stays a while and slides out again.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shell/notification/notification_info.h"

namespace ostrel {

class BaseNotification : public Component {
  OSTREL_COMPONENT(BaseNotification, Component)

 public:
  static constexpr double SHOW_TIME = 5;

  virtual NotificationType type() const = 0;
  // From the end of the slide in to the end of the slide out.
  bool isShow() const { return _isShow; }

  // The places are nodes, because they move when the window is resized.
  void Initialize(Ref<Node> showPosition, Ref<Node> hidePosition, Ref<Node> defaultRoot);
  Task<> Show(BaseNotificationInfo info, CancellationToken ct);
  // With `isWait` it first stays for SHOW_TIME. Does nothing unless it is shown.
  Task<> Hide(bool isWait, CancellationToken ct = {});

 protected:
  // Sets the texts and pictures, before the banner appears.
  virtual Task<> Fill(BaseNotificationInfo info) = 0;
  virtual std::string GetSeName() const = 0;
  virtual void OnShown() {}

 private:
  Task<> SlideTo(Ref<Node> place, float seconds, CancellationToken ct);
  void SetWorldY(float y);

  Ref<Node> _showPosition;
  Ref<Node> _hidePosition;
  Ref<Node> _defaultRoot;
  bool _isShow = false;
};

}  // namespace ostrel
