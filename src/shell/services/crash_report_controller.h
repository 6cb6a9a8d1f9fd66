// Reports errors to the crash service, at most one every five minutes.
#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace ostrel {

class CrashReportController : public Component {
  OSTREL_COMPONENT(CrashReportController, Component)

 public:
  static constexpr double INTERVAL_SEND_LOG_TIME = 300;

  // An error message of the engine's log.
  class AppErrorException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  void Initialize();
  // Forgotten when it comes before the service is usable.
  void SetCrashReportUserId(const std::string& playerId);
  void HandleAppLog(std::string_view logString, std::string_view stackTrace, Severity type);
  void SendException(const std::exception& exception);

 private:
  void OnDestroy() override { _listener.reset(); }

  double _lastSendExceptionLogTime = std::numeric_limits<double>::lowest();
  bool _isDependencyStatusAvailable = false;
  std::optional<ReportListener> _listener;
};

}  // namespace ostrel
