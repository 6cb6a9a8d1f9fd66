/*
 * Passes analytics events to the cloud service. Events logged before Initialize are dropped, not
 * queued; Initialize sets the flag first so that its own app_open event gets through.
 */
#include "shell/services/analytics_controller.h"

#include "engine/scene/register.h"
#include "shell/services/outside_services.h"

namespace ostrel {

OSTREL_REGISTER(AnalyticsController);

void AnalyticsController::Initialize() {
  _isDependencyStatusAvailable = true;
  LogEvent("app_open", CloudService::Parameters());
}

void AnalyticsController::LogEvent(const std::string& name,
                                   const CloudService::Parameters& parameters) {
  if (_isDependencyStatusAvailable) Outside().cloud->LogEvent(name, parameters);
}

}  // namespace ostrel
