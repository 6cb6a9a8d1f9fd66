// Hands reminders to the device's notification service.
#pragma once

#include <string>

#include "engine/core/singleton.h"

namespace ostrel {

class INotificationResister {
 public:
  // Withdraws what is scheduled and what is already shown.
  virtual void AllClear() = 0;
  // `elapsedTime` is in seconds from now.
  virtual void Register(const std::string& title, const std::string& message, int badgeCount,
                        int elapsedTime) = 0;

 protected:
  ~INotificationResister() = default;
};

class AndroidNotificationResister : public Singleton<AndroidNotificationResister>,
                                    public INotificationResister {
 public:
  static constexpr const char* ChannelID = "memory_channel_id";

  void RegisterChannel(const std::string& name, const std::string& description);
  void AllClear() override;
  void Register(const std::string& title, const std::string& message, int badgeCount,
                int elapsedTime) override;
};

}  // namespace ostrel
