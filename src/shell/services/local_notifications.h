// The stand-in for the phone's notifications: it writes each reminder down and, when the game runs
// on a desktop with a notification service, has the desktop show it in its time.
#pragma once

#include <memory>
#include <string>

namespace ostrel {

class NotificationCenter;

// On the session's bus, when the game runs on a real display.
std::shared_ptr<NotificationCenter> MakeLocalNotificationCenter();
// On the bus at `busAddress`, whatever the display.
std::shared_ptr<NotificationCenter> MakeLocalNotificationCenter(std::string busAddress);

}  // namespace ostrel
