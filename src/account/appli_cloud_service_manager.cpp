#include "account/appli_cloud_service_manager.h"

#include "account/analytics_controller.h"
#include "account/crash_report_controller.h"
#include "account/services/outside_services.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(AppliCloudServiceManager, _crashReport, _analytics);

Task<> AppliCloudServiceManager::Initialize() {
  if (!co_await Outside().cloud->CheckAndFixDependencies()) co_return;
  _analytics->Initialize();
  _crashReport->Initialize();
}

}  // namespace ostrel
