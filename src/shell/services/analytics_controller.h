// Sends analytics events, once the cloud service is known to be usable.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class AnalyticsController : public Component {
  OSTREL_COMPONENT(AnalyticsController, Component)

 public:
  struct EVENT_NAME {
    static constexpr const char* AUTH_SERVICE_AUTH_ERROR = "cloud_auth_error";
  };

  void Initialize();
  // An event with one parameter, both named `key`.
  void LogEvent(const std::string& key, const std::string& value) {
    LogEvent(key, {std::pair(key, value)});
  }
  void LogEvent(const std::string& name,
                const std::vector<std::pair<std::string, std::string>>& parameters);

 private:
  bool _isDependencyStatusAvailable = false;
};

}  // namespace ostrel
