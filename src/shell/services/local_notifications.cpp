/*
 * Records what is asked of the notification service and passes sending and cancelling on to the
 * desktop. These calls go through Desktop(), which creates its object at the first of them and
 * keeps it for the rest. Registering a channel is recorded and goes no further.
 */
#include "shell/services/local_notifications.h"

#include <optional>

#include <fmt/format.h>

#include "engine/os/desktop_notifications.h"
#include "shell/services/outside_services.h"

namespace ostrel {
namespace {

class LocalNotificationCenter : public NotificationCenter {
 public:
  explicit LocalNotificationCenter(std::optional<std::string> busAddress)
      : _busAddress(std::move(busAddress)) {}

 private:
  void RegisterChannel(const Channel& channel) override {
    Outside().Record(fmt::format("notification channel: {}", channel.id));
  }
  void Send(const Notification& notification) override {
    // The absolute fire time becomes a delay from now. Rounding hides the moments lost since the
    // time was computed: 3599.9998 s becomes 3,600,000 ms, where cutting off would give 3,599,999.
    const auto wait =
        std::chrono::round<std::chrono::milliseconds>(notification.fireTime - Time::UtcNow());
    Outside().Record(fmt::format("notification in {} s: {}: {}",
                                 std::chrono::round<std::chrono::seconds>(wait).count(),
                                 notification.title, notification.text));
    Desktop().Schedule({notification.title, notification.text, wait});
  }
  void CancelScheduled() override {
    Outside().Record("notifications: scheduled ones cancelled");
    Desktop().CancelScheduled();
  }
  void CancelDisplayed() override {
    Outside().Record("notifications: displayed ones cancelled");
    Desktop().CloseShown();
  }

  // Looked for only when first needed: the display is not known before the window opens.
  DesktopNotifications& Desktop() {
    if (!_desktop) {
      // A given address wins; otherwise the session is asked for its own. The choice is made once
      // and holds for the life of this object.
      _desktop.emplace(_busAddress ? _busAddress : DesktopNotifications::SessionBusAddress());
    }
    return *_desktop;
  }

  // Unset means that the session's address is looked up on first use.
  std::optional<std::string> _busAddress;
  std::optional<DesktopNotifications> _desktop;
};

}  // namespace

std::shared_ptr<NotificationCenter> MakeLocalNotificationCenter() {
  return std::make_shared<LocalNotificationCenter>(std::nullopt);
}

std::shared_ptr<NotificationCenter> MakeLocalNotificationCenter(std::string busAddress) {
  return std::make_shared<LocalNotificationCenter>(std::move(busAddress));
}

}  // namespace ostrel
