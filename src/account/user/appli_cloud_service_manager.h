// Holds the controllers of the cloud service, and starts them once.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class AnalyticsController;
class AuthController;
class CrashReportController;

class AppliCloudServiceManager : public SingletonComponent<AppliCloudServiceManager> {
  OSTREL_COMPONENT(AppliCloudServiceManager, Component)

 public:
  // Nobody waits for it. When the service is unusable, the controllers stay off for the run.
  Task<> Initialize();

  Ref<CrashReportController> CrashReport() const { return _crashReport; }
  Ref<AnalyticsController> Analytics() const { return _analytics; }
  Ref<AuthController> Auth() const { return _auth; }

 private:
  Ref<CrashReportController> _crashReport;
  Ref<AnalyticsController> _analytics;
  Ref<AuthController> _auth;
};

}  // namespace ostrel
