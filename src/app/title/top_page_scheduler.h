// Opens the title page.
#pragma once

#include "account/tutorial_manager.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

class TopPageScheduler : public BaseChangeSceneTaskScheduler<> {
  SceneSettingData GetSceneSettingData() const override { return {PageName::kTitle}; }
  void Init() override {
    if (TutorialManager::exists()) TutorialManager::instance->DestroyTutorial();
  }
};

}  // namespace ostrel
