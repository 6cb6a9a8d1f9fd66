/*
 * Runs the start in a fixed order: services, then the resource manager, then the app's managers.
 * Each step is awaited, so Init completes only when the managers have been initialized.
 */
#include "app/startup/appli_init_scheduler.h"

#include "app/startup/create_manager_controller.h"
#include "service/core/vyn_service_initializer.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/page/load_template.h"

namespace ostrel::AppliInitScheduler {

Task<> Init() {
  VynServiceInitializer::Init();
  co_await SetResourceManager();
  co_await InitManagerObject();
}

Task<> SetResourceManager() {
  AppliResourceManager::Init();
  AppliResourceManager::SetGlobalAssetBundleNameList(
      {"common/animations", "common/fonts", "common/material", "common/shaders", "common/textures",
       "misc/textures/item", "misc/textures/currency", "ostrel_shader"});
  // The load type is set before the manifest is read, and both are done before InitManagerObject
  // loads its template.
  co_await AppliResourceManager::SetResourceLoadType(VynEnum::ResourceLoadType::STREAMING);
  co_await AppliResourceManager::LoadStreamingAssetBundleManifest();
}

Task<> InitManagerObject() {
  const auto managers =
      co_await LoadTemplate("common/prefabs/managers/createmanagercontroller_prefab");
  co_await managers->Instantiate<CreateManagerController>()->Initialize();
}

}  // namespace ostrel::AppliInitScheduler
