// Opens the page that downloads a list of bundles.
#pragma once

#include <string>
#include <vector>

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct DownloadSceneContext : BaseUISceneContext {
  std::vector<std::string> downloadList;
  // The list holds storage names.
  bool isHashAssetBundle = true;
  // Unloads every downloaded bundle before leaving, the global ones too.
  bool isUnload = false;
  // Null for the title page.
  SchedulerPtr nextScheduler;
};

class DownloadScheduler : public BaseChangeSceneTaskScheduler<DownloadSceneContext> {
  SceneSettingData GetSceneSettingData() const override {
    return {"misc/prefabs/page/download/download_content_prefab"};
  }
};

}  // namespace ostrel
