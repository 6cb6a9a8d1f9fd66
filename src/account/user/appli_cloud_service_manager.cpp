/*
 * Starts signing in at once, and analytics and crash reporting after the cloud service's
 * dependencies have been checked.
 */
#include "account/user/appli_cloud_service_manager.h"

#include "account/user/auth_controller.h"
#include "engine/scene/register.h"
#include "shell/services/analytics_controller.h"
#include "shell/services/crash_report_controller.h"
#include "shell/services/outside_services.h"

namespace ostrel {

OSTREL_REGISTER(AppliCloudServiceManager, _crashReport, _analytics, _auth);

Task<> AppliCloudServiceManager::Initialize() {
  // Signing in needs nothing of the checks below.
  _auth->Initialize();
  // A false answer ends the start here, with signing in already initialized.
  if (!co_await Outside().cloud->CheckAndFixDependencies()) co_return;
  _analytics->Initialize();
  _crashReport->Initialize();
}

}  // namespace ostrel
