/*
 * Turns errors from the engine's log, and exceptions handed over directly, into non-fatal reports
 * to the cloud service. The listener set up by Initialize feeds HandleAppLog, which wraps an error
 * in an exception for SendException, where both sources share one time limit.
 */
#include "shell/services/crash_report_controller.h"

#include <thread>

#include <fmt/format.h>

#include "engine/scene/register.h"
#include "shell/services/outside_services.h"

namespace ostrel {

OSTREL_REGISTER(CrashReportController);

void CrashReportController::Initialize() {
  _isDependencyStatusAvailable = true;
  // The thread that calls Initialize counts as the main one. Messages from others are dropped, so
  // the listener never touches the send time from a second thread.
  _listener.emplace(
      [this, mainThread = std::this_thread::get_id()](Severity type, std::string_view message) {
        // The engine's reports carry no stack trace.
        if (std::this_thread::get_id() == mainThread) HandleAppLog(message, "", type);
      });
}

void CrashReportController::SetCrashReportUserId(const std::string& playerId) {
  if (_isDependencyStatusAvailable) Outside().cloud->SetCrashUserId(playerId);
}

void CrashReportController::HandleAppLog(std::string_view logString, std::string_view stackTrace,
                                         Severity type) {
  if (type != Severity::Error) return;
  SendException(AppErrorException(
      fmt::format("{}\n-----------StackTrace-----------\n{}\n", logString, stackTrace)));
}

void CrashReportController::SendException(const std::exception& exception) {
  const double now = Time::Now(Clock::Real);
  // After a report at 100 s, those up to and including 400 s are lost, not queued. The lowest
  // double as the starting value lets the first one through.
  if (now <= _lastSendExceptionLogTime + INTERVAL_SEND_LOG_TIME) return;
  _lastSendExceptionLogTime = now;
  Outside().cloud->ReportNonFatal(exception.what());
}

}  // namespace ostrel
