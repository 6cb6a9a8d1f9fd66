// Notifications on the desktop, through its notification service on the session bus. Each is shown
// at its own time. A thread of its own does the talking, so a slow service holds no frame, and
// without a bus or a service nothing happens at all.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace ostrel {

class DesktopNotifications {
 public:
  struct Notification {
    std::string title;
    std::string body;
    // From the moment that it is scheduled, on the real clock: the player waits for it.
    std::chrono::milliseconds delay{};
  };

  // The session's bus when the game runs on a real display, and otherwise none, so that no test
  // or headless run ever shows the desktop anything.
  static std::optional<std::string> SessionBusAddress();

  explicit DesktopNotifications(std::optional<std::string> busAddress);
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;
  ~DesktopNotifications();

  void Schedule(Notification notification);
  // Drops those that are not shown yet.
  void CancelScheduled();
  // Withdraws those that are shown, also when the player has already closed them.
  void CloseShown();
  // Waits until the thread has done all that it was given and all that is due.
  void Flush();

 private:
  class Worker;
  std::unique_ptr<Worker> _worker;
};

}  // namespace ostrel
